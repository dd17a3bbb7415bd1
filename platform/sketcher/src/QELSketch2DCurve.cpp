/*
 * Gives the start and end points of sketch lines and circles. Both ends are fetched in one
 * IDMCurve2D query. Each getter passes a two-double scratch buffer for the end it drops. A null
 * out pointer gives E_INVALIDARG before any query, and an element without IDMCurve2D gives E_FAIL.
 */
#include "QELSketch2DCurve.h"

#include "IDMCurve2D.h"
#include "QELI2DCurve.h"
#include "QELTie.h"
#include "TIE_QELI2DCurve.h"

QEL_DEFINE_INTERFACE(QELI2DCurve, QELBaseUnknown, nullptr, "Sketcher");

// Points are sketch elements too but have no ends: they do not answer QELI2DCurve.
QEL_IMPLEMENT_CLASS(QELSketch2DCurve, QELBaseUnknown, CodeExtension, "Sketcher", "2DLine",
                    "2DCircle")
QEL_TIE(QELI2DCurve, QELSketch2DCurve, 5);

HRESULT QELSketch2DCurve::EndPoints(double* start, double* end) {
  IDMCurve2D_var curve(GetImpl());
  return curve ? curve->GetEndPoints(start, end) : E_FAIL;
}

HRESULT QELSketch2DCurve::GetStartPoint(double* point) {
  if (!point) return E_INVALIDARG;
  double end[2];
  return EndPoints(point, end);
}

HRESULT QELSketch2DCurve::GetEndPoint(double* point) {
  if (!point) return E_INVALIDARG;
  double start[2];
  return EndPoints(start, point);
}
