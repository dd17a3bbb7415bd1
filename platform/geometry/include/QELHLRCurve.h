// A curve of the hidden-line result. Two kinds exist: the projected curve of a
// result edge, exact, in the coordinates of the view plane (x along the view's right
// direction, y along its up direction), shared by every piece of that edge so that a
// caller can recognise pieces of one curve by identity; and the 3D curve of a face's
// coedge, in the model space the body was placed in.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"

class QELHLRCurve : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  enum Kind { Line = 1, Circle = 2, Ellipse = 3, Spline = 4, Other = 5 };

  // 2 for a projected result curve, 3 for a model curve.
  int GetDimension() const;
  Kind GetKind() const;
  // Parameter range the curve was made for (it may be evaluated a little outside).
  void GetLimits(double& start, double& end) const;
  // A projected curve answers its view-plane coordinates; a model curve its point
  // projected on the view plane when the curve knows the view, else (x, y).
  QELMathPoint2D Eval2D(double parameter) const;
  // A model curve answers its point; a projected curve the point x*right + y*up,
  // which lies on the view plane through the origin.
  QELMathPoint Eval(double parameter) const;

  const char* IsA() const override { return "QELHLRCurve"; }
  int IsAKindOf(const char* className) const override;

  struct Impl;
  explicit QELHLRCurve(Impl* data);
  Impl* GetImplData() const { return _data; }

 protected:
  ~QELHLRCurve() override;

 private:
  Impl* _data = nullptr;
};
