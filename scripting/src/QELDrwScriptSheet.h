// The scripting face of a drawing sheet (late type "Sheet"): its views and its update.
#pragma once

#include "QELDrwScriptNamed.h"

class QELIADrawingViews;

class QELDrwScriptSheet : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  QELDrwScriptSheet() = default;

  HRESULT GetViews(QELIADrawingViews** views);
  // E_FAIL when a view's update failed; the other views are updated all the same.
  HRESULT Update();
};
