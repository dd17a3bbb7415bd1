// The refresh of an element's properties. Elements register the text-properties
// interface derived from it and are reached through that registration.
#pragma once

#include "QELInterface.h"

// Why a refresh is asked; its values belong to the elements that refresh.
enum QELDrwRefreshContext : int {};

QEL_DEFINE_IID(QELIDrwProperties, "88FEBEA4-732D-0000-0280-030BF0000000");

class QELIDrwProperties : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwProperties, QELBaseUnknown)
  virtual HRESULT Refresh(const QELDrwRefreshContext& context) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwProperties, QELBaseUnknown);
