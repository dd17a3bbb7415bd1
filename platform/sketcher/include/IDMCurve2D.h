// The sketcher's query of a 2D curve: its kind, limits, parameters and evaluation.
// Points and vectors are two doubles each, arrays of them laid out x0, y0, x1, y1, ...;
// sketch lines are parameterised by length from their start, circles by angle from the
// x axis. Required pointers that are absent give E_INVALIDARG; a curve without usable
// geometry gives E_FAIL. The order of the operations is part of the interface.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(IDMCurve2D, "5B7E2A05-3C44-4D19-8E2A-71C0D4E5F601");

class IDMCurve2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(IDMCurve2D, QELBaseUnknown)
  // IID_IDMLine2D, IID_IDMCircle2D, IID_IDMEllipse2D, IID_IDMCurve2D for a free-form
  // curve, IID_QELBaseUnknown when the curve is of no known kind (still S_OK).
  virtual HRESULT GetCurveKind(IID* kind) = 0;
  // The low and high corners of the box of the curve's points.
  virtual HRESULT GetParamBox(double* low, double* high) = 0;
  virtual HRESULT GetEndPoints(double* start, double* end) = 0;
  virtual HRESULT GetParamRange(double* start, double* end) = 0;
  // For each of count points, the parameter of the nearest curve point. guesses (one
  // parameter per point) narrow the search of the curves that need one; distances and
  // flags (one per point, set to 0) may be null.
  virtual HRESULT GetParamsOfPoints(unsigned int count, const double* points, const double* guesses,
                                    double* distances, double* params, int* flags) = 0;
  virtual HRESULT EvalPoints(unsigned int count, const double* params, double* points) = 0;
  virtual HRESULT EvalTangents(unsigned int count, const double* params, double* tangents) = 0;
  // Unit normals ((0, 0) on a straight curve) and curvatures; either array may be null.
  virtual HRESULT EvalNormalsAndCurvatures(unsigned int count, const double* params, double* normals,
                                           double* curvatures) = 0;
  // The first three derivatives; an absent array is not filled.
  virtual HRESULT Eval(unsigned int count, const double* params, double* first, double* second,
                       double* third) = 0;
  // The parameter reached by moving an arc length (signed) from a parameter.
  virtual HRESULT GetParamAtLength(double from, double length, double* param) = 0;
  // The arc length between two parameters.
  virtual HRESULT GetLength(double from, double to, double* length) = 0;
  // The dimension of the space the curve lies in: 2.
  virtual HRESULT GetSpaceDimension(int* dimension) = 0;
  // periods: two doubles, the period of the parameter (0 for a curve that is not
  // periodic) and a second value, 0; flag: one byte, 0.
  virtual HRESULT GetPeriodicity(double* periods, unsigned char* flag) = 0;
  // The dimension of the curve itself: 1.
  virtual HRESULT GetCurveDimension(int* dimension) = 0;
};

QEL_DECLARE_HANDLE(IDMCurve2D, QELBaseUnknown);
