// The manager of a drawing's sheet pages, told of sheet changes. Implemented outside
// the system; callers do nothing when the drawing does not offer it.
#pragma once

#include "QELInterface.h"
#include "QELISheet.h"

QEL_DEFINE_IID(QELISheetPageManager, "80BF39B5-FBEF-0000-0280-020C06000000");

class QELISheetPageManager : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISheetPageManager, QELBaseUnknown)
  virtual HRESULT NotifySheetRemoved(QELISheet_var sheet) = 0;
  virtual HRESULT NotifySheetAdded(QELISheet_var sheet) = 0;
  virtual HRESULT NotifySheetModified(QELISheet_var sheet) = 0;
  virtual HRESULT NotifySheetCreated(QELISheet_var sheet, int mode) = 0;
  virtual HRESULT RefreshPages() = 0;
};

QEL_DECLARE_HANDLE(QELISheetPageManager, QELBaseUnknown);
