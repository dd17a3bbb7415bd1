#include "QELSheetVisu.h"

#include "QEL2DBagRep.h"
#include "QEL2DPolygonRep.h"
#include "QELDrwVisuSupport.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELSheetVisu, QELExtIVisu, DataExtension, "DraftingFeature", "Sheet")
QEL_TIE(QELI2DGeoVisu, QELSheetVisu, 6);

namespace {

// The edge of the paper; nothing for a sheet without a format (no size).
void AddOutline(QEL2DBagRep& bag, const QELISheet_var& sheet) {
  QELISheetFrame_var frame = sheet->GetSheetFrame();
  const double width = frame ? frame->GetWidth() : 0.0, height = frame ? frame->GetHeight() : 0.0;
  if (!(width > 0.0 && height > 0.0)) return;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float corners[8] = {0, 0, w, 0, w, h, 0, h};
  // A pick on the edge finds the sheet through the bag's adapter.
  bag.AddChild(new QEL2DPolygonRep(corners, 4, 1));
}

}  // namespace

QEL2DRep* QELSheetVisu::BuildRep() {
  QELISheet_var sheet(GetImpl());
  if (!sheet) return nullptr;
  auto* bag = new QEL2DBagRep;
  AddOutline(*bag, sheet);
  for (const QELISpecObject_var& view : sheet->GetViewList()) QELDrwVisuSupport::AddRepOf(*bag, view);
  return bag;
}
