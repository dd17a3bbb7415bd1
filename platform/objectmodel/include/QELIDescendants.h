// The features a feature owns, directly or at any depth, through its components.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIDescendants, "1B3A7E5C-7C11-11D1-A26C-0000F87546FD");

class QELIDescendants : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDescendants, QELBaseUnknown)
  // Appends the components offering the named interface (every component for an
  // empty name), each as that interface, in attribute order.
  virtual HRESULT GetDirectChildren(const char* interfaceName, QELListValQELBaseUnknown_var& children) = 0;
  // The same at any depth, each component before its own components.
  virtual HRESULT GetAllChildren(const char* interfaceName, QELListValQELBaseUnknown_var& children) = 0;
};

QEL_DECLARE_HANDLE(QELIDescendants, QELBaseUnknown);
