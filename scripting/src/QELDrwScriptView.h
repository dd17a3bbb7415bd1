// The scripting face of a drawing view (late type "View"): its place, scale and angle,
// which are its make-up's, its generative behaviour and its activation.
#pragma once

#include <memory>

#include "QELDrwScriptNamed.h"
#include "QELIDftViewMakeUp.h"

class QELIAGenerativeViewBehavior;

// A make-up pointer released when it goes (the make-up is a light interface).
struct QELDrwMakeUpRelease {
  void operator()(QELIDftViewMakeUp* makeUp) const { makeUp->Release(); }
};
using QELDrwScriptMakeUp = std::unique_ptr<QELIDftViewMakeUp, QELDrwMakeUpRelease>;

class QELDrwScriptView : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  QELDrwScriptView() = default;

  // The make-up placing view on its sheet; empty when it is on no sheet.
  static QELDrwScriptMakeUp MakeUpOf(QELBaseUnknown* view);

  // Each fails with E_FAIL when the view is on no sheet; E_INVALIDARG without an out
  // argument, or for a scale that is not positive.
  HRESULT get_X(double* x);
  HRESULT put_X(double x);
  HRESULT get_Y(double* y);
  HRESULT put_Y(double y);
  HRESULT get_Scale(double* scale);
  HRESULT put_Scale(double scale);
  HRESULT get_Angle(double* angle);
  HRESULT put_Angle(double angle);
  HRESULT GetGenerativeBehavior(QELIAGenerativeViewBehavior** behavior);
  // Makes the view its sheet's current view.
  HRESULT Activate();

 private:
  HRESULT GetPosition(double* value, bool wantX);
  HRESULT SetPosition(double value, bool setX);
};
