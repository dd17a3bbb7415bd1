/*
 * Bounding-box and domain services for topological bodies in drafting. The single-body box
 * underlies the list box and the infinite-body test, and each returns null, an empty list or 0
 * when the object is not topology or has no box. GetFrFromSolid splits a multi-domain volume into
 * one body per volume cell by copying those cells within the body's own container.
 */
#include "QELDrwBodyServices.h"

#include <vector>

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"

namespace {

QELTopObject* TopologyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELTopObject*>(object->GetImpl()) : nullptr;
}

}  // namespace

std::unique_ptr<QELMathBox> GetBoundingBox(const QELBaseUnknown_var& body) {
  QELTopObject* topology = TopologyOf(body);
  auto box = std::make_unique<QELMathBox>();
  // Null rather than an empty box when the object is not topology, the call fails, or the box is
  // empty.
  if (!topology || FAILED(topology->GetBoundingBox(*box)) || box->IsEmpty()) return nullptr;
  return box;
}

std::unique_ptr<QELMathBox> GetBoundingBox(const QELListValQELBaseUnknown_var& objects) {
  auto box = std::make_unique<QELMathBox>();
  for (const QELBaseUnknown_var& object : objects)
    if (std::unique_ptr<QELMathBox> one = GetBoundingBox(object)) box->AddInside(*one);
  // Null when no object gave a box, so an empty list also gives null.
  if (box->IsEmpty()) return nullptr;
  return box;
}

QELListValQELBaseUnknown_var GetFrFromSolid(const QELBaseUnknown_var& object) {
  QELListValQELBaseUnknown_var domains;
  auto* body = object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
  // Only volumes are split: empty handles and bodies of dimension 2 or less give an empty list.
  if (!body || body->GetDimension() <= 2) return domains;
  if (body->GetNbDomains() == 1) {
    domains.Append(object);
    return domains;
  }
  // Each domain becomes a body of its own, as the hidden-line removal projects bodies.
  QELCloneManager copies(body->GetContainer());
  std::vector<QELCell*> volumes;
  for (int i = 0; i < body->GetNbDomains(); ++i) {
    std::vector<QELCell*> cells;
    body->GetDomainCells(i, cells);
    for (QELCell* cell : cells)
      if (cell->GetDimension() > 2) {
        volumes.push_back(cell);
        copies.Add(cell);
      }
  }
  // Nothing is returned when no volume cell was found or the copy fails.
  if (volumes.empty() || FAILED(copies.Run())) return domains;
  for (QELCell* volume : volumes)
    if (auto* domain = dynamic_cast<QELBody*>(copies.ReadImage(volume)))
      domains.Append(QELBaseUnknown_var(domain));
  return domains;
}

int IsInfiniteBody(const QELBaseUnknown_var& object) {
  auto* body = object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
  std::unique_ptr<QELMathBox> box = GetBoundingBox(object);
  if (!body || !box || !body->GetContainer()) return 0;
  // Cut geometry ends on the bounds; a margin of the resolution absorbs rounding.
  const double bound = body->GetContainer()->GetModelSize() - body->GetContainer()->GetResolution();
  const QELMathPoint& low = box->GetLow();
  const QELMathPoint& high = box->GetHigh();
  for (double coordinate : {low.GetX(), low.GetY(), low.GetZ(), high.GetX(), high.GetY(), high.GetZ()})
    if (coordinate <= -bound || coordinate >= bound) return 1;
  return 0;
}
