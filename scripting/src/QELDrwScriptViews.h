// The scripting collection of a sheet's views: where views are added and the active
// one is found.
#pragma once

#include "QELDrwScriptNamed.h"
#include "QELISheet.h"

class QELIADrawingView;
class QELIADrawingViews;

class QELDrwScriptViews : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  // A new collection over sheet, one reference in *views.
  static HRESULT Make(const QELISheet_var& sheet, QELIADrawingViews** views);

  HRESULT get_Count(int* count);
  // Only "AutomaticNaming" is understood: the view takes the name the drawing gives
  // its views. Other names are not supported yet (E_NOTIMPL); no name: E_INVALIDARG.
  HRESULT Add(BSTR name, QELIADrawingView** view);
  HRESULT GetActiveView(QELIADrawingView** view);

 private:
  QELISheet_var _sheet;
};
