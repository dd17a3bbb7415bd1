// 3D curves of the geometry stand-in. A curve is parametrized and limited; its
// canonical kind is its class: QELLine, QELCircle, QELEllipse, QELConic for another
// conic, or QELCurve for any other (splines, offsets, intersections).
#pragma once

#include "QELGeometry.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELCurve : public QELGeometry {
  QEL_DECLARE_CLASS
 public:
  // Parameter limits of the curve.
  void GetLimits(double& start, double& end) const;
  // Narrows or widens the limits (within the curve's natural range for a bounded curve).
  HRESULT SetLimits(double start, double end);
  QELMathPoint Eval(double parameter) const;
  QELMathPoint GetStartPoint() const;
  QELMathPoint GetEndPoint() const;
  // First, second and third derivatives at parameter (any output may be null).
  void EvalDerivatives(double parameter, QELMathVector* d1, QELMathVector* d2 = nullptr,
                       QELMathVector* d3 = nullptr) const;
  int IsClosed() const;
  int IsPeriodic() const;
  // Length between two parameters, and the parameter at a signed length from one.
  double GetLength(double from, double to) const;
  double GetParamFromLength(double from, double length) const;
  // Parameter of the point of the curve nearest to point.
  double GetParam(const QELMathPoint& point) const;

  struct Impl;
  Impl* GetImplData() const { return _data; }

  // Made by the factory and the operators (the data is theirs to build); the object
  // takes over data.
  QELCurve(QELGeoFactory* factory, Impl* data);

 protected:
  ~QELCurve() override;

 private:
  Impl* _data = nullptr;
};

class QELLine : public QELCurve {
  QEL_DECLARE_CLASS
 public:
  QELMathPoint GetOrigin() const;
  QELMathDirection GetDirection() const;

 public:
  using QELCurve::QELCurve;
};

// A conic: the common kind of circles and ellipses; a parabola or a hyperbola is a
// conic of no further kind.
class QELConic : public QELCurve {
  QEL_DECLARE_CLASS
 public:
  using QELCurve::QELCurve;
};

// A circle or arc; the angles are measured from the plane's first direction about its
// normal, and equal the curve's parameters.
class QELCircle : public QELConic {
  QEL_DECLARE_CLASS
 public:
  QELMathPlane GetPlane() const;  // origin at the centre
  QELMathPoint GetCenter() const;
  double GetRadius() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

 public:
  using QELConic::QELConic;
};

// An ellipse or elliptic arc; the plane's first direction is the major axis.
class QELEllipse : public QELConic {
  QEL_DECLARE_CLASS
 public:
  QELMathPlane GetPlane() const;
  QELMathPoint GetCenter() const;
  double GetMajorRadius() const;
  double GetMinorRadius() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

 public:
  using QELConic::QELConic;
};
