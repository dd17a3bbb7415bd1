// 2D curves in the parameter space of a surface (a plane, in practice): lines,
// circles, ellipses and splines drawn on the surface, the curve kinds a projection
// onto a view plane gives.
#pragma once

#include "QELGeometry.h"
#include "QELMathBox2D.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"

class QELSurface;

class QELPCurve : public QELGeometry {
  QEL_DECLARE_CLASS
 public:
  // The surface the curve lies on (owned by the factory); null when not set.
  QELSurface* GetSupport() const;
  // Puts the curve on another surface (its (u, v) values are kept).
  void SetSupport(QELSurface* surface);
  void GetLimits(double& start, double& end) const;
  HRESULT SetLimits(double start, double end);
  // (u, v) of a parameter, and the 3D point on the support.
  QELMathPoint2D EvalUV(double parameter) const;
  QELMathPoint Eval(double parameter) const;
  // (u, v) of the start and end of the limits.
  void GetExtremities(QELMathPoint2D& start, QELMathPoint2D& end) const;
  // Parameter of the point of the curve nearest to (u, v).
  double GetParam(const QELMathPoint2D& uv) const;
  int IsClosed() const;

  // The box of the curve's (u, v) between its limits.
  QELMathBox2D GetUVBox() const;
  // The derivative of order 1, 2 or 3 of (u, v) at a parameter; raises a
  // QELTopOpIntError for another order or a parameter that is not finite.
  QELMathVector2D EvalUVDerivative(double parameter, int order) const;
  // Arc lengths in (u, v), the curve's one-dimensional mass properties: the length
  // between two parameters (in either order), and the parameter reached by moving a
  // signed length from a parameter. Both raise a QELTopOpIntError when the modeler
  // cannot measure (a value that is not finite, a length beyond a bounded curve).
  double GetLengthFromParams(double first, double second) const;
  double GetParamFromLength(double from, double length) const;

  struct Impl;
  Impl* GetImplData() const { return _data; }

  // Made by the factory and the operators (the data is theirs to build); the object
  // takes over data.
  QELPCurve(QELGeoFactory* factory, Impl* data);

 protected:
  ~QELPCurve() override;

 private:
  Impl* _data = nullptr;
};

class QELPLine : public QELPCurve {
  QEL_DECLARE_CLASS
 public:
  using QELPCurve::QELPCurve;
};

// Angles from the u direction, counterclockwise in (u, v).
class QELPCircle : public QELPCurve {
  QEL_DECLARE_CLASS
 public:
  QELMathPoint2D GetCenter() const;
  double GetRadius() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

 public:
  using QELPCurve::QELPCurve;
};

class QELPEllipse : public QELPCurve {
  QEL_DECLARE_CLASS
 public:
  QELMathPoint2D GetCenter() const;
  double GetMajorRadius() const;
  double GetMinorRadius() const;
  // Angle of the major axis from the u direction.
  double GetAxisAngle() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

 public:
  using QELPCurve::QELPCurve;
};

class QELPSpline : public QELPCurve {
  QEL_DECLARE_CLASS
 public:
  using QELPCurve::QELPCurve;
};

// Handles on one kind of curve: each holds one reference on the curve it is built from
// when the curve is of its kind, and nothing otherwise.
#include "QELTopologyHandles.h"

using QELPLine_var = QELTopHandle<QELPLine>;
using QELPCircle_var = QELTopHandle<QELPCircle>;
using QELPEllipse_var = QELTopHandle<QELPEllipse>;
using QELPSpline_var = QELTopHandle<QELPSpline>;
