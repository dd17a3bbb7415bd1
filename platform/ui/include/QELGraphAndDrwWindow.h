// The window of a drawing: it shows the current sheet through that sheet's viewer.
// Headless, whoever shows a sheet in the window gives it the sheet's viewer.
#pragma once

#include "QELFrmWindow.h"

class QELDraftingViewer;

class QELGraphAndDrwWindow : public QELFrmWindow {
 public:
  // The viewer of the sheet shown; null when the window shows none.
  QELDraftingViewer* GetCurrentSheetViewer() const { return _sheetViewer; }
  // Not owned: the viewer must outlive its use here or be replaced first (null: no sheet).
  void SetCurrentSheetViewer(QELDraftingViewer* viewer) { _sheetViewer = viewer; }

 private:
  QELDraftingViewer* _sheetViewer = nullptr;
};
