/*
 * Compute sends a piece of a cut part to ComputeCut and any other piece to ComputeUncut. Both fill
 * _faces through AddFace, which skips duplicates, and may set _feature through Remember, which
 * takes the one reference that the destructor releases. Origins maps a result cell back through
 * the body's journal to its model cells, and the static helpers build on it. Nothing is cleared,
 * so each Compute adds to what an earlier call left.
 */
#include "QELDrwHLRProvenance.h"

#include <algorithm>

#include "QELCell.h"
#include "QELDrwHLRBodyRecord.h"
#include "QELHLRResultBrowser.h"
#include "QELVexoJournalList.h"

namespace {

// Null never matches, not even another null; otherwise the match is pointer identity or IsEqual.
bool Same(const QELBaseUnknown* a, const QELBaseUnknown* b) {
  return a && b && (a == b || a->IsEqual(b));
}

template <class T>
bool Contains(const std::vector<T*>& list, const QELBaseUnknown* object) {
  return std::any_of(list.begin(), list.end(), [&](const T* item) { return Same(item, object); });
}

// The model faces bordering the current piece.
std::vector<QELFace*> BorderingFaces(QELHLRResultBrowser* browser) {
  // Faces are indexed from 1 to GetCountFaces inclusive; entries without a model face are skipped.
  std::vector<QELFace*> faces;
  for (int i = 1; i <= browser->GetCountFaces(); ++i)
    if (QELHLRFace* face = browser->GetFace(i); face && face->GetFace())
      faces.push_back(face->GetFace());
  return faces;
}

}  // namespace

QELDrwHLRProvenance::~QELDrwHLRProvenance() {
  if (_feature) _feature->Release();
}

bool QELDrwHLRProvenance::Compute(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record,
                                  const QELListPtrQELBaseUnknown& filterFaces) {
  // A cut piece is never filtered out.
  if (record.IsCutPart()) {
    ComputeCut(browser, record);
    return true;
  }
  return ComputeUncut(browser, record, filterFaces);
}

bool QELDrwHLRProvenance::ComputeUncut(QELHLRResultBrowser* browser,
                                       const QELDrwHLRBodyRecord& record,
                                       const QELListPtrQELBaseUnknown& filterFaces) {
  std::vector<QELFace*> bordering = BorderingFaces(browser);
  // A section body that is no part is drawn only where the filter lets it.
  bool sectionOnly = (record.kind & QELDrwHLRCut) && !(record.kind & QELDrwHLRPart);
  // The piece stays when any bordering face is found in the filter. A section-only body with an
  // empty filter finds none, so it is always dropped.
  if (filterFaces.Size() > 0 || sectionOnly) {
    bool kept = std::any_of(bordering.begin(), bordering.end(),
                            [&](QELFace* face) { return filterFaces.Locate(face) != 0; });
    if (!kept) return false;
  }
  std::vector<QELFace*> modelFaces;
  for (QELFace* face : bordering) {
    // FindFunctionalFace gives 0 for no match. Faces on a functional face skip the journal lookup,
    // and the first such face supplies the feature.
    int k = record.HasFunctionalFaces() ? record.FindFunctionalFace(face) : 0;
    if (k == 0)
      modelFaces.push_back(face);
    else if (!_feature)
      Remember(record.FeatureAt(k));
  }
  for (QELFace* face : modelFaces) {
    // Only the first origin is kept; AddFace gets null, and ignores it, when that origin is not a
    // face.
    std::vector<QELGeometry*> origins = Origins(record.journal.get(), face, 0);
    if (!origins.empty()) AddFace(dynamic_cast<QELFace*>(origins.front()));
  }
  return true;
}

void QELDrwHLRProvenance::ComputeCut(QELHLRResultBrowser* browser,
                                     const QELDrwHLRBodyRecord& record) {
  QELCell* geometry = browser->GetGeometry3D();
  std::vector<QELGeometry*> origins;
  // With no geometry or no journal, origins stays empty and allFaces stays true, so the model edge
  // is the 3D geometry itself when it is an edge.
  if (geometry && record.journal) record.journal->FindFirsts(geometry, origins, 1);
  bool allFaces = true;
  for (QELGeometry* origin : origins) {
    auto* face = dynamic_cast<QELFace*>(origin);
    if (face && face->GetBody() == record.provenanceBody)
      AddFace(face);
    else
      allFaces = false;
  }
  if (allFaces) _modelEdge = dynamic_cast<QELEdge*>(geometry);
  // The feature of the first functional face is taken whether or not the piece lies on it.
  if (record.HasFunctionalFaces()) Remember(record.FeatureAt(1));
}

void QELDrwHLRProvenance::Remember(QELBaseUnknown* feature) {
  if (!feature) return;
  feature->AddRef();
  _feature = feature;
}

void QELDrwHLRProvenance::AddFace(QELFace* face) {
  if (face && !Contains(_faces, face)) _faces.push_back(face);
}

std::vector<QELGeometry*> QELDrwHLRProvenance::Origins(const QELVexoJournalList* journal,
                                                       QELGeometry* object, int request) {
  std::vector<QELGeometry*> origins;
  if (!object) return origins;
  if (journal) journal->FindFirsts(object, origins, request);
  if (origins.empty()) origins.push_back(object);
  return origins;
}

std::vector<QELCell*> QELDrwHLRProvenance::FreeEdges(const QELDrwHLRBodyRecord& record) {
  std::vector<QELCell*> edges, free;
  if (!record.provenanceBody) return free;
  record.provenanceBody->GetAllCells(edges, 1);
  // Cells with more than one neighbour are skipped, as are those next to the excluded face.
  for (QELCell* cell : edges) {
    std::vector<QELCell*> faces;
    cell->GetNeighbourCells(faces);
    if (faces.size() > 1) continue;
    if (record.excludedFace && Contains(faces, record.excludedFace)) continue;
    free.push_back(cell);
  }
  return free;
}

bool QELDrwHLRProvenance::IsOnFreeEdge(QELHLRResultBrowser* browser,
                                       const QELDrwHLRBodyRecord& record,
                                       const std::vector<QELCell*>& freeEdges) {
  std::vector<QELGeometry*> origins = Origins(record.journal.get(), browser->GetGeometry3D(), 1);
  return std::any_of(origins.begin(), origins.end(),
                     [&](QELGeometry* origin) { return Contains(freeEdges, origin); });
}

bool QELDrwHLRProvenance::TouchesExcludedFace(QELHLRResultBrowser* browser,
                                              const QELDrwHLRBodyRecord& record) {
  if (!record.excludedFace || browser->GetCountFaces() < 1 || !browser->GetFace(1)) return false;
  // A first face with no model face gives no origins, and so false.
  std::vector<QELGeometry*> origins =
      Origins(record.journal.get(), browser->GetFace(1)->GetFace(), 0);
  return Contains(origins, record.excludedFace);
}
