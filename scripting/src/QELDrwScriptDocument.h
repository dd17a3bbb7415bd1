// The scripting face of a drawing document (late type "QELDrawing"): its sheets.
#pragma once

#include "QELDrwScriptNamed.h"

class QELIADrawingSheets;

class QELDrwScriptDocument : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  QELDrwScriptDocument() = default;

  HRESULT GetSheets(QELIADrawingSheets** sheets);
};
