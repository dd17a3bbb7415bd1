// The sketcher's answers to the 2D geometry queries (IDMPoint2D, IDMLine2D,
// IDMCircle2D, IDMCurve2D): the sketch elements "2DPoint", "2DLine" and "2DCircle"
// answer them from their coordinates, and the transient line and circle
// (QELDftFurtiveLine, QELDftFurtiveCircle), which belong to no document, from the
// values they were made with.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// A line segment (kind 1: start, end) or a circle (kind 2: centre, radius); kind 0
// when the object holds no usable geometry.
struct QEL2DCurveData {
  int kind = 0;
  double values[4] = {0, 0, 0, 0};
};

// The curve answers shared by sketch elements and transient curves: a derived class
// says where its geometry comes from.
class QEL2DCurveAnswers : public QELBaseUnknown {
 public:
  HRESULT GetPointData(double* point);
  HRESULT GetLineData(double* point, double* direction);
  HRESULT GetCircleData(double* centre, double* radius);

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

 protected:
  virtual QEL2DCurveData Geometry() const = 0;
  // A point element's coordinates; false for anything else.
  virtual bool PointGeometry(double* /*point*/) const { return false; }

 private:
  // The derivative of one order at each parameter, into out.
  HRESULT Evaluate(unsigned int count, const double* params, double* out, int order);
  // Derivative of order 0 (the point) to 3 at a parameter, into out (two doubles).
  static void Derivative(const QEL2DCurveData& curve, double param, int order, double* out);
};

// Code extensions of the sketch elements, reading "Coordinates".
class QELSketch2DPoint : public QEL2DCurveAnswers {
  QEL_DECLARE_CLASS
 protected:
  QEL2DCurveData Geometry() const override { return {}; }
  bool PointGeometry(double* point) const override;
};
class QELSketch2DLine : public QEL2DCurveAnswers {
  QEL_DECLARE_CLASS
 protected:
  QEL2DCurveData Geometry() const override;
};
class QELSketch2DCircle : public QEL2DCurveAnswers {
  QEL_DECLARE_CLASS
 protected:
  QEL2DCurveData Geometry() const override;
};

// A transient 2D line of the dress-up commands. Made with new (count 1).
class QELDftFurtiveLine : public QEL2DCurveAnswers {
  QEL_DECLARE_CLASS
 public:
  QELDftFurtiveLine(double startX, double startY, double endX, double endY) : _data{1, {startX, startY, endX, endY}} {}

 protected:
  QEL2DCurveData Geometry() const override { return _data; }

 private:
  QEL2DCurveData _data;
};

// A transient 2D circle of the dress-up commands. Made with new (count 1).
class QELDftFurtiveCircle : public QEL2DCurveAnswers {
  QEL_DECLARE_CLASS
 public:
  QELDftFurtiveCircle(double centreX, double centreY, double radius) : _data{2, {centreX, centreY, radius, 0}} {}

 protected:
  QEL2DCurveData Geometry() const override { return _data; }

 private:
  QEL2DCurveData _data;
};
