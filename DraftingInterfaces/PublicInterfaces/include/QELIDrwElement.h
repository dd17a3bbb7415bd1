// A drawing element as cut, copy and paste see it: the elements it points to, and its
// adjustment after a paste.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwElement, "80C84377-941B-0000-0280-030BF0000000");

class QELIDrwElement : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwElement, QELBaseUnknown)
  // target may be empty.
  virtual void AdjustForPaste(QELISpecObject_var& target) = 0;
  virtual HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first, QELListValQELBaseUnknown_var& second) = 0;
  // The lists are laid out as GetPointedElements gives them.
  virtual HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first, QELListValQELBaseUnknown_var& second) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwElement, QELBaseUnknown);
