// The scripting collection of a drawing's sheets, made for the drawing it is asked of.
#pragma once

#include "QELDrwScriptNamed.h"
#include "QELIDrawing.h"

class QELIADrawingSheet;
class QELIADrawingSheets;

class QELDrwScriptSheets : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  // A new collection over drawing, one reference in *sheets.
  static HRESULT Make(const QELIDrawing_var& drawing, QELIADrawingSheets** sheets);

  HRESULT get_Count(int* count);
  HRESULT GetActiveSheet(QELIADrawingSheet** sheet);

 private:
  QELIDrawing_var _drawing;
};
