// The lock of a view, and the view a drawing element lies in.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIView.h"
#include "QELMetaClass.h"

// Keeps whether a view is locked in the view's boolean attribute "Lock", added on the
// first SetLock; no attribute or no value means unlocked.
class QELDrwLock : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwLock() = default;
  ~QELDrwLock() override = default;

  // QELIDrwLock; the context text is not read.
  HRESULT SetLock(int locked, const char* context);
  HRESULT GetLock(int& locked, const char* context);
};

// The view of a 2D element, dress-up element or annotation: the element itself or
// the nearest of its feature fathers that answers QELIView.
class QELDrwEltInViewExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwEltInViewExt() = default;
  ~QELDrwEltInViewExt() override = default;

  // QELIDrwEltInView
  QELIView_var GetParentView();
};
