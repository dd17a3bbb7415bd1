// The path geometry adapters: a path object answers the sketcher's 2D queries by
// asking its root element the same query and mapping the answer into the coordinates
// of the path's top (inputs the other way). One adapter per path object and query.
#pragma once

#include "QELPathObject.h"

class IDMCurve2D;

class QELPathGeom2DCircle : public QELPathGeom2D {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetCircleData(double* centre, double* radius);
};

class QELPathGeom2DEllipse : public QELPathGeom2D {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetEllipseData(double* centre, double* firstAxis, double* secondAxis);
};

class QELPathGeom2DLine : public QELPathGeom2D {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetLineData(double* point, double* direction);
};

class QELPathGeom2DPoint : public QELPathGeom2D {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetPointData(double* point);
};

class QELPathGeom2DCurve : public QELPathGeom2D {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetCurveKind(IID* kind);
  HRESULT GetParamBox(double* low, double* high);
  HRESULT GetEndPoints(double* start, double* end);
  HRESULT GetParamRange(double* start, double* end);
  HRESULT GetParamsOfPoints(unsigned int count, const double* points, const double* guesses, double* distances,
                            double* params, int* flags);
  HRESULT EvalPoints(unsigned int count, const double* params, double* points);
  HRESULT EvalTangents(unsigned int count, const double* params, double* tangents);
  HRESULT EvalNormalsAndCurvatures(unsigned int count, const double* params, double* normals, double* curvatures);
  HRESULT Eval(unsigned int count, const double* params, double* first, double* second, double* third);
  HRESULT GetParamAtLength(double from, double length, double* param);
  HRESULT GetLength(double from, double to, double* length);
  HRESULT GetSpaceDimension(int* dimension);
  HRESULT GetPeriodicity(double* periods, unsigned char* flag);
  HRESULT GetCurveDimension(int* dimension);

 private:
  // Operations 1 and 2: the root's two points, mapped to the path's top.
  HRESULT TwoPoints(HRESULT (IDMCurve2D::*operation)(double*, double*), double* first, double* second);
};
