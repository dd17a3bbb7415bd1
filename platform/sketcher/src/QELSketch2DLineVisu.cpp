#include "QELSketch2DLineVisu.h"

#include <stdexcept>

#include "IDMCurve2D.h"
#include "QEL2DLineRep.h"
#include "QELILineicGraphicProperties.h"
#include "QELLineicGraphicAttribut.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELSketch2DLineVisu, QELExtIVisu, DataExtension, "Sketcher", "2DLine")
QEL_TIE(QELI2DGeoVisu, QELSketch2DLineVisu, 6);

QEL2DRep* QELSketch2DLineVisu::BuildRep() {
  // The line is read through its curve answers, as any other reader of its geometry.
  IDMCurve2D_var curve(GetImpl());
  double start[2] = {0, 0}, end[2] = {0, 0};
  if (!curve || FAILED(curve->GetEndPoints(start, end))) return nullptr;
  QEL2DLineRep* rep = nullptr;
  try {
    // No identificator: the rep's adapter names the line, and a handle on the line
    // from its own rep would keep both alive.
    rep = new QEL2DLineRep(QELMathPoint2D(start[0], start[1]), QELMathPoint2D(end[0], end[1]));
  } catch (const std::invalid_argument&) {
    return nullptr;  // coordinates that are not finite draw nothing
  }
  Style(*rep);
  return rep;
}

int QELSketch2DLineVisu::ModifyRep(QELNotification* notification) {
  // An attribute change moves nothing: the segment stays, only its style is read again.
  auto* rep = dynamic_cast<QEL2DLineRep*>(GetRep());
  if (rep && notification && notification->IsAKindOf("QELModifyAttribut")) {
    Style(*rep);
    return 1;
  }
  return QELExtIVisu::ModifyRep(notification);
}

// The style is the line's own properties as every element hands them to the display;
// a line that cannot give them keeps the rep's default style.
void QELSketch2DLineVisu::Style(QEL2DLineRep& rep) {
  QELILineicGraphicProperties_var properties(GetImpl());
  QELLineicGraphicAttribut attribut;
  if (properties && SUCCEEDED(properties->MigrateToVisProperties(attribut))) rep.SetGraphicAttribut(attribut);
}
