// The sketcher's query of a 2D curve: limits, parameters and evaluation. Points and
// vectors are two doubles each, arrays of them laid out x0, y0, x1, y1, ...; lines
// are parameterised by length from their start, circles by angle from the x axis.
// Pointers that are required and absent give E_INVALIDARG, a negative count too.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMCurve2D, "5B7E2A05-3C44-4D19-8E2A-71C0D4E5F601");

class IDMCurve2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMCurve2D, QELBaseUnknown)
  // 1 line, 2 circle.
  virtual HRESULT GetCurveType(int* type) = 0;
  virtual HRESULT GetEndPoints(double* start, double* end) = 0;
  // The points at the ends of the parameter range (those of GetEndPoints here).
  virtual HRESULT GetExtremities(double* first, double* last) = 0;
  virtual HRESULT GetParamRange(double* start, double* end) = 0;
  // For each point, the parameter of its projection, its distance to the curve and
  // whether that distance is within tolerance; distances and onCurve may be null.
  virtual HRESULT GetParamsOfPoints(int count, const double* points, double tolerance, double* params,
                                    double* distances, int* onCurve) = 0;
  virtual HRESULT EvalPoints(int count, const double* params, double* points) = 0;
  virtual HRESULT EvalTangents(int count, const double* params, double* tangents) = 0;
  // order 1 or 2.
  virtual HRESULT EvalDerivatives(int count, const double* params, double* derivatives, int order) = 0;
  // The first three derivatives; an absent array is not filled.
  virtual HRESULT Eval(int count, const double* params, double* first, double* second, double* third) = 0;
  virtual HRESULT GetLength(double from, double to, double* length) = 0;
  virtual HRESULT GetParamAtLength(double from, double length, double* param) = 0;
  virtual HRESULT IsClosed(int* closed) = 0;
  virtual HRESULT GetCurvature(double param, double* curvature) = 0;
  // 0 for a curve that is not periodic.
  virtual HRESULT GetPeriod(double* period) = 0;
};

QEL_DECLARE_HANDLE(IDMCurve2D, QELBaseUnknown);
