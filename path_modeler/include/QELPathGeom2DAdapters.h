// The path geometry adapters: a path object answers the sketcher's 2D queries by
// asking its root element the same query and mapping the answer into the coordinates
// of the path's top (inputs the other way). One adapter per path object and query.
#pragma once

#include "QELPathObject.h"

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
  HRESULT GetCurveType(int* type);
  HRESULT GetEndPoints(double* start, double* end);
  HRESULT GetExtremities(double* first, double* last);
  HRESULT GetParamRange(double* start, double* end);
  HRESULT GetParamsOfPoints(int count, const double* points, double tolerance, double* params, double* distances,
                            int* onCurve);
  HRESULT EvalPoints(int count, const double* params, double* points);
  HRESULT EvalTangents(int count, const double* params, double* tangents);
  HRESULT EvalDerivatives(int count, const double* params, double* derivatives, int order);
  HRESULT Eval(int count, const double* params, double* first, double* second, double* third);
  HRESULT GetLength(double from, double to, double* length);
  HRESULT GetParamAtLength(double from, double length, double* param);
  HRESULT IsClosed(int* closed);
  HRESULT GetCurvature(double param, double* curvature);
  HRESULT GetPeriod(double* period);
};
