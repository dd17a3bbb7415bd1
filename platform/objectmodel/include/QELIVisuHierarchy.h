// The visual hierarchy of a feature shown under another object than its father.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIVisuHierarchy, "1B3A7E5D-7C11-11D1-A26C-0000F87546FD");

class QELIVisuHierarchy : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIVisuHierarchy, QELBaseUnknown)
  virtual HRESULT GetVisuChildren(QELListValQELBaseUnknown_var& children) = 0;
  // *parent receives the object this one is shown under, with a reference; E_FAIL
  // (and null) when it has none.
  virtual HRESULT GetVisuParent(QELBaseUnknown** parent) = 0;
};

QEL_DECLARE_HANDLE(QELIVisuHierarchy, QELBaseUnknown);
