/*
 * Turns a parametric 2D curve into an element of the sketch that this extension belongs to. A line
 * becomes a sketch line between its two extremities. A full circle becomes a sketch circle from
 * its centre and radius. CreateFromCurve resolves the sketch, picks the builder by the curve's
 * dynamic type, and empties the output element whenever it returns a failure.
 */
#include "QEL2DWFFactory.h"

#include <cmath>
#include <numbers>

#include "QELI2DWFFactory.h"
#include "QELISketch.h"
#include "QELPCurve.h"
#include "QELTie.h"
#include "TIE_QELI2DWFFactory.h"

QEL_DEFINE_INTERFACE(QELI2DWFFactory, QELBaseUnknown, nullptr, "Sketcher");

QEL_IMPLEMENT_CLASS(QEL2DWFFactory, QELBaseUnknown, CodeExtension, "Sketcher", "Sketch")
QEL_TIE(QELI2DWFFactory, QEL2DWFFactory, 5);

namespace {

// A circle is full when its limits sweep the whole turn; a sketch circle has no limits,
// so anything less is an arc the sketch cannot hold.
bool IsFullCircle(const QELPCircle& circle) {
  double start = 0.0, end = 0.0;
  circle.GetLimits(start, end);
  // The tolerance is on the sweep, not on the limits themselves. Limits 1 and 1+2π count as full,
  // while 0 and π/2 give π/2 and count as an arc.
  return std::fabs((end - start) - 2.0 * std::numbers::pi) < 1e-9;
}

HRESULT MakeLine(QELISketch* sketch, const QELPLine& line, QELISpecObject_var& element) {
  QELMathPoint2D start, end;
  line.GetExtremities(start, end);
  return sketch->CreateLine(start.GetX(), start.GetY(), end.GetX(), end.GetY(), element);
}

HRESULT MakeCircle(QELISketch* sketch, const QELPCircle& circle, QELISpecObject_var& element) {
  if (!IsFullCircle(circle)) return E_NOTIMPL;
  const QELMathPoint2D centre = circle.GetCenter();
  return sketch->CreateCircle(centre.GetX(), centre.GetY(), circle.GetRadius(), element);
}

}  // namespace

HRESULT QEL2DWFFactory::CreateFromCurve(QELPCurve* curve, QELISpecObject_var& element) {
  // The element is emptied before the early returns, so a null curve or a missing sketch also
  // leaves it empty.
  element = QELISpecObject_var();
  if (!curve) return E_INVALIDARG;
  QELISketch_var sketch(GetImpl());
  if (!sketch) return E_FAIL;
  // This stays E_NOTIMPL when neither cast matches, for example for ellipses and splines.
  HRESULT rc = E_NOTIMPL;
  if (const auto* line = dynamic_cast<const QELPLine*>(curve))
    rc = MakeLine(sketch, *line, element);
  else if (const auto* circle = dynamic_cast<const QELPCircle*>(curve))
    rc = MakeCircle(sketch, *circle, element);
  if (FAILED(rc)) element = QELISpecObject_var();
  return rc;
}
