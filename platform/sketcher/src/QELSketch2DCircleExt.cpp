/*
 * Answers circle queries for sketch "2DCircle" elements by delegating to the element's IDMCircle2D
 * and IDMCurve2D answers. Each public getter first checks its out pointer. It then passes a
 * scratch buffer for the part it discards and calls Circle or Range. Range asks for circle data
 * before reading the parameter range, so only elements that answer as circles get parameters.
 */
#include "QELSketch2DCircleExt.h"

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "QELI2DCircle.h"
#include "QELTie.h"
#include "TIE_QELI2DCircle.h"

QEL_DEFINE_INTERFACE(QELI2DCircle, QELBaseUnknown, nullptr, "Sketcher");

QEL_IMPLEMENT_CLASS(QELSketch2DCircleExt, QELBaseUnknown, CodeExtension, "Sketcher", "2DCircle")
QEL_TIE(QELI2DCircle, QELSketch2DCircleExt, 5);

HRESULT QELSketch2DCircleExt::Circle(double* centre, double* radius) {
  IDMCircle2D_var circle(GetImpl());
  // An element that does not answer IDMCircle2D gives E_FAIL.
  return circle ? circle->GetCircleData(centre, radius) : E_FAIL;
}

// The angles are the curve's parameter range: a circle's parameter is its angle.
HRESULT QELSketch2DCircleExt::Range(double* start, double* end) {
  // These are scratch values: the circle data is fetched only to prove the element is a circle.
  double centre[2], radius;
  if (FAILED(Circle(centre, &radius))) return E_FAIL;
  IDMCurve2D_var curve(GetImpl());
  return curve ? curve->GetParamRange(start, end) : E_FAIL;
}

HRESULT QELSketch2DCircleExt::GetCenter(double* centre) {
  if (!centre) return E_INVALIDARG;
  double radius;
  return Circle(centre, &radius);
}

HRESULT QELSketch2DCircleExt::GetRadius(double* radius) {
  if (!radius) return E_INVALIDARG;
  // Two doubles, because GetCircleData writes both centre coordinates even when only the radius is
  // wanted.
  double centre[2];
  return Circle(centre, radius);
}

HRESULT QELSketch2DCircleExt::GetStartParam(double* start) {
  if (!start) return E_INVALIDARG;
  double end;
  return Range(start, &end);
}

HRESULT QELSketch2DCircleExt::GetEndParam(double* end) {
  if (!end) return E_INVALIDARG;
  double start;
  return Range(&start, end);
}
