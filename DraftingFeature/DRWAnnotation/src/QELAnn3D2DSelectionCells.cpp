// The candidate cells behind a generated edge of a view: the faces the edge comes from
// and, where two faces on different surfaces meet, the edges they share.
#include <vector>

#include "QELAnn3D2DSelection.h"
#include "QELBRepDecode.h"
#include "QELCell.h"
#include "QELDftBRepToolBox.h"
#include "QELIDrawEdge.h"
#include "QELIGenerSpec.h"
#include "QELMathTransformation.h"
#include "QELMfTopoServices.h"

namespace {

// Two faces on one surface (the two halves of a cylinder, say) meet along seams that
// are no element of their own.
bool OnSameSurface(QELCell* first, QELCell* second, QELBody* body) {
  QELMfSurface a, b;
  return body && SUCCEEDED(QELBRepDecode(first, body, a)) &&
         SUCCEEDED(QELBRepDecode(second, body, b)) && a.IsSameSurface(b);
}

std::vector<QELCell*> CandidateCells(const QELIDrawEdge_var& edge) {
  std::vector<QELCell*> cells;
  for (QELFace* face : edge->GetProvFaces())
    if (face) cells.push_back(face);
  if (cells.size() != 2) return cells;
  QELBody_var body = edge->GetBody();
  QELBody* owner = body ? static_cast<QELBody*>(body) : cells[0]->GetBody();
  if (OnSameSurface(cells[0], cells[1], owner)) return cells;
  std::vector<QELCell*> shared;
  if (SUCCEEDED(QELMfTopoServices::GetCommonNeighbors(cells[0], cells[1], shared)))
    cells.insert(cells.end(), shared.begin(), shared.end());
  return cells;
}

}  // namespace

int QELAnn3D2DSelection::GetDrawEdgeCells(const QELIView_var& view,
                                          const QELIDrawItem_var& drawItem,
                                          const QELMathPoint2D* pick,
                                          std::vector<std::unique_ptr<QELAnnSelection>>& cells) {
  if (!view) return 0;
  QELIDrawEdge_var edge(drawItem);
  QELIGenerSpec_var spec = view->GetGenerSpec();
  if (!edge || !spec) return 1;
  const QELMathPlane plane = spec->GetPlanProj();
  // Only the items of a section view carry section data: a 2D profile of the section.
  const QELI2DWFGeometry_var profile(edge->GetSectionData());
  QELMathTransformation placement;
  const bool placed = QELDftBRepToolBox::GetASMTransfo(edge, placement) == 0;
  for (QELCell* cell : CandidateCells(edge)) {
    auto selection =
        std::make_unique<QELAnnSelection>(plane, QELBaseUnknown_var(cell), pick, QELAnnInfoAuto);
    selection->SetCuttingProfile(profile);
    if (placed) selection->SetAssemblyTransfo(placement);
    cells.push_back(std::move(selection));
  }
  return 1;
}
