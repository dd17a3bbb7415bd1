// The scripting face of how a view (late type "View") is generated from its 3D model:
// its orientation, the model it is linked to, its update and its reference view.
#pragma once

#include "QELDrwScriptNamed.h"

class QELIADrawingView;
class QELIAGenerativeViewBehavior;
class QELMathPlane;

class QELDrwScriptBehavior : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  QELDrwScriptBehavior() = default;

  // The projection plane through the model's origin with the two directions (the second
  // made square to the first), and the view type of a front (1) or isometric (8) view.
  // E_INVALIDARG for a null or for parallel directions.
  HRESULT DefineFrontView(double d1x, double d1y, double d1z, double d2x, double d2y, double d2z);
  HRESULT DefineIsometricView(double d1x, double d1y, double d1z, double d2x, double d2y, double d2z);
  // The plane of the reference view turned a quarter about its vertical (0 right,
  // 1 left) or horizontal (2 top, 3 bottom) direction, so that the view shows the model
  // from that side; E_INVALIDARG for another type or no reference.
  HRESULT DefineProjectionView(QELIAGenerativeViewBehavior* reference, int type);
  // The object the view is linked to, one reference for the caller; E_FAIL when none.
  HRESULT get_Document(QELBaseUnknown** document);
  // Links the view to a linkable model object, or to the first root of a part or
  // product document; E_INVALIDARG for anything else.
  HRESULT put_Document(QELBaseUnknown* document);
  // E_FAIL when the view could not be generated.
  HRESULT Update();
  // A positional relation of this view's make-up to the reference view's.
  HRESULT SetReferenceView(QELIADrawingView* view);

 private:
  HRESULT Orient(const double d[6], int viewType);
  HRESULT Define(const QELMathPlane& plane, int viewType);
};
