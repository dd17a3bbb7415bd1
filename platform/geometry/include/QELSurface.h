// Surfaces of the geometry stand-in. The canonical kind is the class: QELPlane,
// QELCylinder, QELCone, QELSphere, QELTorus, QELRevolutionSurface for any other
// surface swept by revolving a curve (the kind those four share), or QELSurface for any
// other.
#pragma once

#include "QELGeometry.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELSurface : public QELGeometry {
  QEL_DECLARE_CLASS
 public:
  // Parameter box (the face's box for the surface of a face; infinite bounds are
  // clipped to the factory's model extent).
  void GetLimits(double& uMin, double& uMax, double& vMin, double& vMax) const;
  QELMathPoint Eval(double u, double v) const;
  // Natural normal at (u, v), normalized; the null vector at a singular point.
  QELMathVector EvalNormal(double u, double v) const;
  // Parameters of the point of the surface nearest to point.
  void GetParams(const QELMathPoint& point, double& u, double& v) const;
  // The surface this one is built on: the basis of an offset surface (made once in the
  // same factory, which owns it), the surface itself for any other. Null when the basis
  // cannot be made (a factory gone).
  QELSurface* GetUnderlyingSurface() const;

  struct Impl;
  Impl* GetImplData() const { return _data; }

  // Made by the factory and the operators (the data is theirs to build); the object
  // takes over data.
  QELSurface(QELGeoFactory* factory, Impl* data);

 protected:
  ~QELSurface() override;

 private:
  Impl* _data = nullptr;
};

// Axis frame of the canonical surfaces: origin, first and second directions, and the
// third (the axis of revolution, or the plane's normal).
struct QELAxis {
  QELMathPoint origin;
  QELMathDirection first;
  QELMathDirection second;
  QELMathDirection third;
};

class QELPlane : public QELSurface {
  QEL_DECLARE_CLASS
 public:
  // The plane with the surface's parametrization: P(u, v) = O + u·U + v·V.
  QELMathPlane GetMathPlane() const;
  QELAxis GetAxis() const;

 public:
  using QELSurface::QELSurface;
};

// A surface of revolution: its axis system's third direction is the axis.
class QELRevolutionSurface : public QELSurface {
  QEL_DECLARE_CLASS
 public:
  QELAxis GetAxis() const;

 public:
  using QELSurface::QELSurface;
};

class QELCylinder : public QELRevolutionSurface {
  QEL_DECLARE_CLASS
 public:
  QELAxis GetAxis() const;
  double GetRadius() const;
  // Limits along the axis from the origin (the v limits of the surface).
  void GetHeightLimits(double& start, double& end) const;

 public:
  using QELRevolutionSurface::QELRevolutionSurface;
};

class QELCone : public QELRevolutionSurface {
  QEL_DECLARE_CLASS
 public:
  QELAxis GetAxis() const;
  // Angle between the axis and a generatrix, in radians.
  double GetSemiAngle() const;
  // Radius in the plane of the origin.
  double GetRefRadius() const;
  // Limits along a generatrix from the origin circle (the v limits of the surface).
  void GetGeneratrixLimits(double& startLength, double& endLength) const;
  // Radius of the section at a length along the generatrix.
  double GetRadiusAtLength(double length) const;
  // The apex.
  QELMathPoint GetApex() const;

 public:
  using QELRevolutionSurface::QELRevolutionSurface;
};

class QELSphere : public QELRevolutionSurface {
  QEL_DECLARE_CLASS
 public:
  QELAxis GetAxis() const;
  QELMathPoint GetCenter() const;
  double GetRadius() const;

 public:
  using QELRevolutionSurface::QELRevolutionSurface;
};

class QELTorus : public QELRevolutionSurface {
  QEL_DECLARE_CLASS
 public:
  QELAxis GetAxis() const;
  QELMathPoint GetCenter() const;
  double GetMajorRadius() const;
  double GetMinorRadius() const;

 public:
  using QELRevolutionSurface::QELRevolutionSurface;
};
