// Lets a generated edge be measured like a hand-drawn 2D element: its curve on the view
// plane answers the sketcher's IDMCurve2D in the view's (u, v) coordinates. The curve
// and its kind are taken once, when the extension is made.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELPCurve.h"

class QELDrawEdgeIDMCurve2DExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrawEdgeIDMCurve2DExt();
  ~QELDrawEdgeIDMCurve2DExt() override;
  QELDrawEdgeIDMCurve2DExt(const QELDrawEdgeIDMCurve2DExt&) = delete;
  QELDrawEdgeIDMCurve2DExt& operator=(const QELDrawEdgeIDMCurve2DExt&) = delete;

  // The platform tells a new extension the item it extends: the curve is taken then.
  void SetImpl(QELBaseUnknown* implementation) override;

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
  bool Recognised() const;
  // The circle's centre and radius, and the line's direction, from the item's own
  // single-kind answers.
  bool CircleData(double* centre, double* radius);
  bool LineDirection(double* direction);
  // The nearest curve point of a free-form or elliptic curve by sampling.
  double Nearest(const double* point, const double* guess, double* distance);
  double Distance(const double* point, double t) const;
  // Runs a mass-properties measure; E_FAIL when it raises a drafting or modeler error.
  template <class Measure>
  HRESULT Measured(double* out, Measure measure);

  QELPCurve* _curve = nullptr;  // not owned
  QELPSpline_var _spline;
  QELPLine_var _line;
  QELPCircle_var _circle;
  QELPEllipse_var _ellipse;
  double _rangeStart = 0.0;
  double _rangeEnd = 0.0;
  int _rangeCached = 0;
};
