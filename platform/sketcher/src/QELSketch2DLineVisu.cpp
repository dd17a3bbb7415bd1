#include "QELSketch2DLineVisu.h"

#include <stdexcept>

#include "IDMCurve2D.h"
#include "QEL2DLineRep.h"
#include "QELTie.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELSketch2DLineVisu, QELExtIVisu, DataExtension, "Sketcher", "2DLine")
QEL_TIE(QELI2DGeoVisu, QELSketch2DLineVisu, 6);

QEL2DRep* QELSketch2DLineVisu::BuildRep() {
  // The line is read through its curve answers, as any other reader of its geometry.
  IDMCurve2D_var curve(GetImpl());
  double start[2] = {0, 0}, end[2] = {0, 0};
  if (!curve || FAILED(curve->GetEndPoints(start, end))) return nullptr;
  try {
    // No identificator: the rep's adapter names the line, and a handle on the line
    // from its own rep would keep both alive.
    return new QEL2DLineRep(QELMathPoint2D(start[0], start[1]), QELMathPoint2D(end[0], end[1]));
  } catch (const std::invalid_argument&) {
    return nullptr;  // coordinates that are not finite draw nothing
  }
}
