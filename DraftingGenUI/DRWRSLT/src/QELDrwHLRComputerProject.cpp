// The projection of QELDrwHLRComputer: the walk of the hidden-line result and the
// generated edges made from its pieces.

#include "QELCell.h"
#include "QELDrwHLRBodyRecord.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwHLRProvenance.h"
#include "QELDrwTimer.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELHLRObjectLinker.h"
#include "QELHLRResultBrowser.h"
#include "QELI2DCurve.h"
#include "QELIDetail.h"
#include "QELISpecObject.h"
#include "QELMathBox2D.h"
#include "QELPCurve.h"

namespace {

const char* const ProjectText = "GEN_DRW_RSLT : QELDrwHLRComputer::Project -----> ";
// A smooth edge whose curvature step is at most this counts as plain smooth; above it, the edge
// counts as a fillet boundary.
const double CurvatureTolerance = 0.001;

bool IsError(const QELException& e, const char* kind) {
  // True only when the exception carries an error object of the given kind; exceptions without one
  // never match.
  return e.Error() && e.Error()->IsAKindOf(kind);
}

// The topological faces of the filter.
QELListPtrQELBaseUnknown FilterFaces(const QELListPtrQELBaseUnknown* filter) {
  QELListPtrQELBaseUnknown faces;
  if (!filter) return faces;
  // Null elements and non-faces are dropped, so a non-empty filter can still give an empty list.
  for (QELBaseUnknown* element : *filter)
    if (auto* face = element ? dynamic_cast<QELFace*>(element->GetImpl()) : nullptr)
      faces.Append(face);
  return faces;
}

template <class T>
void AddNew(QELListPtr<T>& list, T* object) {
  // Keeps the list free of nulls and duplicates.
  if (object && !list.Locate(object)) list.Append(object);
}

}  // namespace

HRESULT QELDrwHLRComputer::Project(int* bodyId, QELListPtrQELBaseUnknown* filterFaces) {
  // Needs a successful Compute and a view; with no bodies, 1 is answered.
  if (_failed || !_view) return E_FAIL;
  if (_records.empty()) return 1;
  if (!_browser) return E_FAIL;
  QELDrwTimer timer;
  timer.Start();
  std::vector<QELDrwHLRBodyRecord*> records;
  QELListPtrQELBaseUnknown filter;
  // An identifier of value 0 stands for no identifier.
  if (bodyId && *bodyId) {
    QELDrwHLRBodyRecord* record = FindRecord(*bodyId);
    // An unknown identifier projects nothing and answers 1, leaving items and box as they were.
    if (!record) return 1;
    records.push_back(record);
    if (filterFaces) {
      // The face filter is used only when a single body is projected; projecting all bodies
      // ignores filterFaces.
      filter = FilterFaces(filterFaces);
      GenDrwRsltTrace().TraPrint("%sNb Faces dans le filtre : %d", ProjectText, filter.Size());
    }
  } else {
    for (const auto& record : _records) records.push_back(record.get());
  }
  int count = 0;
  for (QELDrwHLRBodyRecord* record : records) count += ProjectRecord(*record, filter);
  // The box is rebuilt from every item and shape held, including those made by earlier calls, not
  // only the new ones.
  _box = std::make_unique<QELMathBox2D>();
  for (int i = 1; i <= _items.Size(); ++i)
    if (_items[i]) _box->AddInside(_items[i]->GetBox2D());
  for (const QELIDrawShape_var& shape : _shapes)
    if (shape) _box->AddInside(shape->GetBox2D());
  GenDrwRsltTrace().TraPrint("%sNb GenItem Generes : %d", ProjectText, count);
  timer.Stop();
  GenDrwPerfTrace().TraPrint(
      4, "GEN_DRW_PERF : QELDrwHlrComputer::Project : Temps Creation %d GenItem : cpu=%ld ell=%ld",
      count, timer.GetCPU(), timer.GetElapsed());
  return S_OK;
}

// Walks the result of one body; answers the number of new items.
int QELDrwHLRComputer::ProjectRecord(QELDrwHLRBodyRecord& record,
                                     const QELListPtrQELBaseUnknown& filterFaces) {
  // Filled only for bodies without provenance, so that CheckFreeEdge can drop pieces lying on free
  // edges.
  std::vector<QELCell*> freeEdges;
  try {
    _browser->SelectBody(record.bodyId);
    if (record.noProvenance) freeEdges = QELDrwHLRProvenance::FreeEdges(record);
  } catch (QELException& e) {
    // Only a hidden-line input error skips the body; any other exception goes on to the caller.
    if (!IsError(e, "QELHLRInputError")) throw;
    GenDrwErrTrace().TraPrint(
        4,
        "GEN_DRW_ERR : QELDrwHLRComputer::Project -----> Erreur HLR, Body "
        "selectionne pour lecture des resultats KO -> On passe au body suivant.");
    return 0;
  }
  int count = 0;
  if (!_browser->HasCurrent()) return count;
  do {
    do {
      // A continue inside a do-while jumps to its condition, so a piece giving no item still moves
      // on to the next piece.
      QELIDrawItem_var item = FilterAndCreateDrawEdge(_browser, filterFaces, record, freeEdges);
      if (!item) continue;
      _items.Append(item);
      ++count;
      // Classification runs while the browser is still on this piece, since ClassifyDrawItem reads
      // the browser's faces.
      ClassifyDrawItem(&record, item);
    } while (_browser->NextPiece());
  } while (_browser->NextEdge());
  return count;
}

QELIDrawItem_var QELDrwHLRComputer::FilterAndCreateDrawEdge(
    QELHLRResultBrowser* browser, const QELListPtrQELBaseUnknown& filterFaces,
    QELDrwHLRBodyRecord& record, const std::vector<QELCell*>& freeEdges) {
  bool fillet = false;
  const char* kind = KindOf(browser, record, fillet);
  // A piece that KindOf rejects makes no item; for example, visibility 1 with a hiddenLinesMode of
  // 0.
  if (!kind) return {};
  QELDrwHLRProvenance provenance;
  if (!record.noProvenance) {
    // A piece whose provenance cannot be computed against the filter is dropped.
    if (!provenance.Compute(browser, record, filterFaces)) return {};
  } else if (!CheckFreeEdge(browser, record, freeEdges, kind, fillet)) {
    return {};
  }
  return MakeOrExtend(browser, record, provenance, kind, fillet);
}

// The kind letter of the current piece, or null when it makes no item; fillet tells
// whether the piece lies on the boundary of a fillet.
const char* QELDrwHLRComputer::KindOf(QELHLRResultBrowser* browser,
                                      const QELDrwHLRBodyRecord& record, bool& fillet) {
  bool smooth = false;
  fillet = false;
  // Silhouette pieces are never smooth or fillet; only smooth edges off the silhouette are tested.
  if (!browser->IsOnSilhouette() && browser->IsOnSmoothEdge()) {
    QELHLREdge* edge = browser->GetCurrentEdge();
    double step = edge ? edge->GetCurvatureStep(CurvatureTolerance) : 0.;
    // With the tolerance at 0.001, a step of 0.0005 makes the piece smooth, while 0.01 makes it a
    // fillet boundary, drawn as smooth only when filletRep is 0.
    if (step <= CurvatureTolerance) {
      smooth = true;
    } else {
      fillet = true;
      smooth = record.filletRep == 0;
    }
  }
  int visibility = browser->GetVisibility();
  // Visibility 0 gives 'v', or 's' when smooth; visibility 1 gives 'c' or 's' only when
  // hiddenLinesMode is non-zero; any other visibility gives none.
  if (visibility == 0) return smooth ? "s" : "v";
  if (visibility == 1 && record.hiddenLinesMode) return smooth ? "s" : "c";
  return nullptr;
}

// Pieces of a body without provenance: none from its free edges; a visible one is
// drawn as a fillet boundary unless it borders the excluded face.
bool QELDrwHLRComputer::CheckFreeEdge(QELHLRResultBrowser* browser,
                                      const QELDrwHLRBodyRecord& record,
                                      const std::vector<QELCell*>& freeEdges, const char* kind,
                                      bool& fillet) {
  if (QELDrwHLRProvenance::IsOnFreeEdge(browser, record, freeEdges)) return false;
  // Only 'v' pieces have fillet set here; for the others it stays as KindOf left it.
  if (kind[0] == 'v') fillet = !QELDrwHLRProvenance::TouchesExcludedFace(browser, record);
  return true;
}

QELIDrawItem_var QELDrwHLRComputer::MakeOrExtend(QELHLRResultBrowser* browser,
                                                 QELDrwHLRBodyRecord& record,
                                                 const QELDrwHLRProvenance& provenance,
                                                 const char* kind, bool fillet) {
  QELIDrawItem_var item;
  try {
    double start = 0., end = 0.;
    QELPCurve* curve = browser->GetResultPCurve(start, end);
    if (!curve) return {};
    // The linker is made on first use and lasts until Clean; it maps result curves to the items
    // made from them.
    if (!_linker) _linker = new QELHLRObjectLinker(97, 1);
    // A curve already linked to an item is another piece of that item, which gains the provenance;
    // nothing is returned, so the item is not counted twice.
    if (QELBaseUnknown* made = _linker->Find(curve)) {
      ExtendItem(QELIDrawItem_var(made), record, provenance);
      return {};
    }
    item = _factoryOfItems->CreateDrawEdge(curve, 0, kind, _view);
    if (!item) return {};
    // The curve is linked before the provenance is set, so RemoveItem can find and unlink it if
    // setting the provenance throws.
    _linker->Associate(curve, item->GetImpl());
    SetProvenance(item, record, provenance, fillet);
  } catch (QELException& e) {
    // An exception without an error object is passed on; one with an error object is logged when
    // it is a drafting error, and the partial item is removed.
    if (!e.Error()) throw;
    if (IsError(e, "QELDrwError"))
      DrwErrorTrace().TraPrint(
          "DRWERROR : QELDrwHLRComputer::FilterAndCreateDrawEdge : Pb Drafting a la creation d'une "
          "edge");
    RemoveItem(item);
    return {};
  }
  return item;
}

void QELDrwHLRComputer::SetProvenance(const QELIDrawItem_var& item,
                                      const QELDrwHLRBodyRecord& record,
                                      const QELDrwHLRProvenance& provenance, bool fillet) {
  // Bodies without provenance get no faces, edges or body, only the marking, product and section
  // data.
  if (!record.noProvenance) {
    QELListPtr<QELFace> faces;
    for (QELFace* face : provenance.Faces()) faces.Append(face);
    item->SetProvFaces(faces);
    if (QELEdge* edge = provenance.ModelEdge()) {
      QELListPtr<QELEdge> edges;
      edges.Append(edge);
      item->SetProvEdges(edges);
    }
  }
  if (fillet) item->SetMarked();
  item->SetProduct(record.product);
  if (!record.noProvenance) item->SetBody(QELBody_var(record.provenanceBody));
  if (provenance.Feature()) item->SetSectionData(QELISpecObject_var(provenance.Feature()));
}

// Another piece of a curve already drawn: the item gains the piece's provenance.
void QELDrwHLRComputer::ExtendItem(const QELIDrawItem_var& item, const QELDrwHLRBodyRecord& record,
                                   const QELDrwHLRProvenance& provenance) {
  if (!item) return;
  QELListPtr<QELFace> faces = item->GetProvFaces();
  QELListPtr<QELEdge> edges;
  // The held faces and edges are copied before ResetProvenance, so they can be merged with this
  // piece's and set back.
  if (QELListPtr<QELEdge>* held = item->GetProvEdges()) edges = *held;
  item->ResetProvenance();
  // For a body without provenance, the merged lists are not set back, and the item keeps its reset
  // provenance.
  AddNew(edges, provenance.ModelEdge());
  if (!record.noProvenance) item->SetProvEdges(edges);
  for (QELFace* face : provenance.Faces()) AddNew(faces, face);
  if (!record.noProvenance) item->SetProvFaces(faces);
}

// Takes an item that could not be finished out of the generative feature again.
void QELDrwHLRComputer::RemoveItem(const QELIDrawItem_var& item) {
  if (!item) return;
  if (_linker) {
    double start = 0., end = 0.;
    // Only the browser's current curve is unlinked, and only when it still maps to this very item.
    if (QELPCurve* curve = _browser ? _browser->GetResultPCurve(start, end) : nullptr)
      if (_linker->Find(curve) == item->GetImpl()) _linker->Remove(curve);
  }
  QELISpecObject_var feature(_factoryOfItems);
  QELISpecObject_var child(item);
  // The item is removed as a child of the generated feature that made it.
  if (feature && child) feature->Remove(child);
}

HRESULT QELDrwHLRComputer::ClassifyDrawItem(QELDrwHLRBodyRecord* record,
                                            const QELIDrawItem_var& item) {
  if (!record || !item || !_browser) return E_INVALIDARG;
  bool detailSeen = false;
  for (int i = 1; i <= _browser->GetCountFaces(); ++i) {
    QELHLRFace* face = _browser->GetFace(i);
    if (!face) continue;
    // Every face of a cut part's item is kept as a cut face; AddCutFace skips duplicates.
    if (record->IsCutPart()) record->AddCutFace(face);
    if (!record->HasFunctionalFaces()) continue;
    int k = record->FindFunctionalFace(face->GetFace());
    if (k == 0) continue;
    QELBaseUnknown* feature = record->FeatureAt(k);
    // In a section or cut record, a functional face whose feature is a 2D curve becomes a cut
    // face; otherwise the item's edge type becomes 'h'.
    if ((record->kind & (QELDrwHLRSection | QELDrwHLRCut)) &&
        k <= static_cast<int>(record->functionalFeatures.size())) {
      if (feature && QELI2DCurve_var(feature))
        record->AddCutFace(face);
      else
        item->SetEdgeType("h");
    }
    // In a detail record, only the first functional face whose feature is a detail changes the
    // edge type; later ones are skipped.
    if ((record->kind & QELDrwHLRDetail) && !detailSeen && feature && QELIDetail_var(feature)) {
      item->SetEdgeType("h");
      detailSeen = true;
    }
  }
  return S_OK;
}
