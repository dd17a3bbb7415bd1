// The knowledge engine's publisher of a feature's children: the features parameters
// and relations can find below a feature.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELListVal.h"

QEL_DEFINE_IID(QELIParmPublisher, "1B3A7E60-7C11-11D1-A26C-0000F87546FD");

class QELIParmPublisher : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIParmPublisher, QELBaseUnknown)
  virtual HRESULT Append(QELISpecObject* feature) = 0;
  virtual HRESULT RemoveChild(QELISpecObject* feature) = 0;
  // Both append to the caller's list, which they do not empty.
  virtual HRESULT GetDirectChildren(const char* interfaceName,
                                    QELListVal<QELISpecObject_var>& children) = 0;
  virtual HRESULT GetAllChildren(const char* interfaceName,
                                 QELListVal<QELISpecObject_var>& children) = 0;
};

QEL_DECLARE_HANDLE(QELIParmPublisher, QELBaseUnknown);
