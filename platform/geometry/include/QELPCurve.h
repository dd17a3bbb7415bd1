// 2D curves in the parameter space of a surface (a plane, in practice): lines,
// circles, ellipses and splines drawn on the surface, the curve kinds a projection
// onto a view plane gives.
#pragma once

#include "QELGeometry.h"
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
