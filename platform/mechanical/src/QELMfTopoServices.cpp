/*
 * Finds the edges that two faces of one body share. Each edge of the first face is compared by
 * shape, not by cell object, against every edge of the second face. A shared edge is kept once, in
 * the first face's edge order. The output is cleared on entry, so it is empty after any failure.
 */
#include "QELMfTopoServices.h"

#include <algorithm>

#include "QELCell.h"

HRESULT QELMfTopoServices::GetCommonNeighbors(QELCell* first, QELCell* second,
                                              std::vector<QELCell*>& neighbours) {
  neighbours.clear();
  if (!first || !second) return E_INVALIDARG;
  auto* a = dynamic_cast<QELFace*>(first);
  auto* b = dynamic_cast<QELFace*>(second);
  // Both cells must be faces of the same, non-null body; a cell that is not a face gives E_FAIL.
  if (!a || !b || !a->GetBody() || a->GetBody() != b->GetBody()) return E_FAIL;
  std::vector<QELEdge*> edgesA, edgesB;
  a->GetEdges(edgesA);
  b->GetEdges(edgesB);
  for (QELEdge* edge : edgesA) {
    // Compare shapes, not cell objects: a seam edge appears twice in its face.
    auto shared = [edge](QELEdge* other) { return edge->IsSameShape(other); };
    auto known = [edge](QELCell* cell) { return edge->IsSameShape(cell); };
    if (std::any_of(edgesB.begin(), edgesB.end(), shared) &&
        std::none_of(neighbours.begin(), neighbours.end(), known))
      neighbours.push_back(edge);
  }
  return S_OK;
}
