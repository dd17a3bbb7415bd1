// The generative view feature's search table: from a 3D cell (a face or an edge of the
// model) to the generated items made from it, built once per generation and sized to
// the number of items.
#include <memory>
#include <vector>

#include "GetFacesFromElem.h"
#include "QELDocument.h"
#include "QELDrawEdgeProv.h"
#include "QELDrwTimer.h"
#include "QELEarlyGenItemSupport.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELHashTable.h"
#include "QELHlrView.h"
#include "QELIDrawItem.h"
#include "QELIView.h"
#include "QELTopologyHandles.h"

namespace {

// The cell behind an object, as the table keys it; null for anything else.
QELBaseUnknown* CellOf(QELBaseUnknown* object) {
  // The key is the implementation object seen as a QELCell; anything else gives null, which
  // AppendNew skips.
  return object ? dynamic_cast<QELCell*>(object->GetImpl()) : nullptr;
}

// The document a view's link leads to; null when the link cannot be read.
QELDocument* LinkedDocument(const QELIView_var& view) {
  QELILinkableObject_var link = view ? view->GetDoc() : QELILinkableObject_var();
  if (!link) return nullptr;
  // A link that throws while resolving is flushed and reads as no document, so InitProvFaces only
  // traces and stops.
  try {
    return link->GetDocument();
  } catch (QELException& e) {
    e.Flush();
    return nullptr;
  }
}

void InitProvFacesError(const char* reason) {
  GenDrwErrTrace().TraPrint(4, "GEN_DRW_ERR : QELHlrView::InitProvFaces -----> %s", reason);
}

}  // namespace

// With force 0 an existing table is kept; a non-zero force rebuilds it from the current items.
void QELHlrView::InitSearch(int force) {
  GenDrwRsltTrace().TraPrint(3, "GEN_DRW_RSLT : QELHlrView::InitSearch -----> Debut");
  QELDrwTimer timer;
  timer.Start();
  if (_table && !force) return;
  // GetDrawItems fills _items from "GeneratedGeometry" only when the cache is empty; a view with
  // no items gets no table, and Search then traces and answers empty.
  if (_items.Size() == 0) GetDrawItems();
  if (_items.Size() == 0) return;
  DeleteSearchTable();
  // The items must find their provenance faces before the table is filled, because AddItemToSearch
  // keys every item by those faces and edges.
  InitProvFaces();
  _table = std::make_unique<SearchTable>(_items.Size());
  for (int i = 1; i <= _items.Size(); ++i)
    if (_items[i]) AddItemToSearch(_items[i]);
  timer.Stop();
  GenDrwRsltTrace().TraPrint(
      4, "GEN_DRW_RSLT : QELHlrView::InitSearch -----> Taille de la table        : %d",
      _table->Size());
  GenDrwRsltTrace().TraPrint(
      4, "GEN_DRW_RSLT : QELHlrView::InitSearch -----> Nbre elements de la table : %d",
      _table->Count());
  GenDrwPerfTrace().TraPrint(5, "GEN_DRW_PERF : QELHlrView::InitSearch : cpu=%ld ell=%ld",
                             timer.GetCPU(), timer.GetElapsed());
  GenDrwRsltTrace().TraPrint(3, "GEN_DRW_RSLT : QELHlrView::InitSearch -----> Fin");
}

void QELHlrView::DeleteSearchTable() {
  if (!_table) return;
  std::vector<QELDrawEdgeProv*> records;
  // Records are collected first and deleted only after the table has let go of them, so none is
  // freed while the table still holds its pointer.
  for (QELDrawEdgeProv* record : *_table) records.push_back(record);
  _table->RemoveAll();
  for (QELDrawEdgeProv* record : records) {
    record->Items().RemoveAll();
    delete record;
  }
  _table.reset();
}

// Items read back from a file find their faces again in the part's geometry before
// the table is filled; only parts can tell.
void QELHlrView::InitProvFaces() {
  QELISpecObject_var father(GetFather(), QELAdopt);
  if (!father) return InitProvFacesError("father NULL, on ne sait rien faire!");
  QELDocument* document = LinkedDocument(QELIView_var(father));
  if (!document) return InitProvFacesError("Document NULL, on ne sait rien faire!");
  if (!document->IsAKindOf("QELPart"))
    return InitProvFacesError("On ne travaille que sur les part... pas implementer pour le reste");
  QELGeoFactory* factory = QELEarlyGenItemSupport::PartGeometryFactory(document);
  if (!factory) return InitProvFacesError("Recuperation du container geometrique KO, on se casse!");
  QELListValQELIDrawItem_var items = GetDrawItems();
  // Each item finds its faces again through the part's geometry factory; the factory is released
  // once all items are done.
  for (int i = 1; i <= items.Size(); ++i)
    if (items[i]) items[i]->InitProvFaces(factory);
  factory->Release();
}

namespace {

// Every cell the item was made from: its provenance faces, then its provenance edges.
template <class Visit>
void ForEachProvenanceCell(const QELIDrawItem_var& item, Visit visit) {
  for (QELFace* face : item->GetProvFaces()) visit(face);
  // The edge list is handed over to this function and deleted here; a null list means the item has
  // no provenance edges.
  std::unique_ptr<QELListPtr<QELEdge>> edges(item->GetProvEdges());
  if (edges)
    for (QELEdge* edge : *edges) visit(edge);
}

}  // namespace

void QELHlrView::AddItemToSearch(const QELIDrawItem_var& item) {
  if (!item || !_table) return;
  // Without a table nothing is recorded; InitSearch later adds every item of _items anyway.
  ForEachProvenanceCell(item, [&](QELBaseUnknown* cell) { AddToSearch(cell, item); });
}

void QELHlrView::RemoveItemFromSearch(const QELIDrawItem_var& item) {
  if (!item || !_table) return;
  ForEachProvenanceCell(item, [&](QELBaseUnknown* cell) {
    QELDrawEdgeProv probe(cell);
    // The cell's record stays in the table even when its last item goes, and a search of that cell
    // then answers an empty list.
    if (QELDrawEdgeProv* found = _table->Locate(probe)) found->Items().RemoveValue(item);
  });
}

void QELHlrView::AddToSearch(QELBaseUnknown* cell, const QELIDrawItem_var& item) {
  if (!cell || !item) return;
  // The new record also serves as the probe. When the cell already has a record, the probe is
  // freed and the item is appended to the existing record, so each cell keeps one record with its
  // items in the order they were added, and adding an item twice lists it twice.
  auto record = std::make_unique<QELDrawEdgeProv>(cell);
  if (QELDrawEdgeProv* found = _table->Locate(*record)) {
    found->Items().Append(item);
    return;
  }
  // If the insert fails, the record is freed and the item cannot be found from this cell.
  if (!_table->Insert(record.get())) {
    GenDrwErrTrace().TraPrint(
        4,
        "GEN_DRW_ERR : QELHlrView::InitSearch -----> Une QELDrawEdgeProv n'a pu etre "
        "ajoutee a la Table! : on continue.. ????");
    return;
  }
  // After a successful insert the table holds the record, which DeleteSearchTable deletes.
  record.release()->Items().Append(item);
}

// product empty: every item of the cell; otherwise that product's, in their order.
QELListValQELIDrawItem_var QELHlrView::Search(QELBaseUnknown* cell,
                                              const QELIProduct_var& product) {
  if (!_table) {
    GenDrwErrTrace().TraPrint(4,
                              "GEN_DRW_ERR : QELHlrView::SearchListDrawItemFromFace -----> "
                              "HashTable non initialisee, on ne fait rien");
    return {};
  }
  if (!cell) {
    GenDrwErrTrace().TraPrint(
        4,
        "GEN_DRW_ERR : QELHlrView::SearchListDrawItemFromFace -----> face NULL, on ne fait rien");
    return {};
  }
  const QELDrawEdgeProv probe(cell);
  const QELDrawEdgeProv* record = _table->Locate(probe);
  if (!record) return {};
  // Without a product every item of the cell is returned, whatever its product.
  if (!product) return record->Items();
  QELListValQELIDrawItem_var kept;
  for (int i = 1; i <= record->Items().Size(); ++i) {
    const QELIDrawItem_var& item = record->Items()[i];
    QELIProduct_var own = item ? item->GetProduct() : QELIProduct_var();
    // An item without a product is dropped whenever a product is asked for.
    if (own && own->IsEqual(product)) kept.Append(item);
  }
  return kept;
}

QELListValQELIDrawItem_var QELHlrView::SearchListDrawItemFromFace(const QELFace_var& face,
                                                                  const QELIProduct_var& product) {
  // Faces and edges are keys of the same table, so both overloads end in the same Search.
  return Search(static_cast<QELFace*>(face), product);
}

QELListValQELIDrawItem_var QELHlrView::SearchListDrawItemFromFace(const QELEdge_var& edge,
                                                                  const QELIProduct_var& product) {
  return Search(static_cast<QELEdge*>(edge), product);
}

// Each item once, in the order of the element's faces: those of its first sides, then
// those of its second sides (the other face of an edge).
QELListValQELIDrawItem_var QELHlrView::SearchListDrawItemFromFBRep(QELBaseUnknown_var element,
                                                                   QELBaseUnknown_var,
                                                                   QELBaseUnknown_var context) {
  if (!_table) {
    GenDrwErrTrace().TraPrint(4,
                              "GEN_DRW_ERR : QELHlrView::SearchListDrawItemFromFBRep -----> "
                              "HashTable non initialisee, on ne fait rien");
    return {};
  }
  QELListValQELBaseUnknown_var* first = nullptr;
  QELListValQELBaseUnknown_var* second = nullptr;
  int count = 0;
  // GetFacesFromElem allocates two arrays of count lists, taken over here and freed with delete[].
  // With count 2, the order is first[0], first[1], second[0], then second[1].
  GetFacesFromElem(element, first, count, second, context);
  std::unique_ptr<QELListValQELBaseUnknown_var[]> sides[] = {
      std::unique_ptr<QELListValQELBaseUnknown_var[]>(first),
      std::unique_ptr<QELListValQELBaseUnknown_var[]>(second)};
  QELListValQELIDrawItem_var found;
  for (const auto& side : sides)
    for (int list = 0; side && list < count; ++list)
      for (const QELBaseUnknown_var& face : side[list]) AppendNew(found, CellOf(face));
  return found;
}

// Appends the items of the cell's record that found does not hold yet.
void QELHlrView::AppendNew(QELListValQELIDrawItem_var& found, QELBaseUnknown* cell) {
  if (!cell) return;
  const QELDrawEdgeProv probe(cell);
  const QELDrawEdgeProv* record = _table->Locate(probe);
  if (!record) return;
  for (int k = 1; k <= record->Items().Size(); ++k)
    if (!found.Locate(record->Items()[k])) found.Append(record->Items()[k]);
}

HRESULT QELHlrView::SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int,
                                                   const QELIDrawItem_var& item, QELFace* face) {
  // *lists is set to null before any other check, so it is null after every error return.
  if (!lists) return E_INVALIDARG;
  *lists = nullptr;
  if (!item) return E_INVALIDARG;
  QELIProduct_var product = item->GetProduct();
  if (face) {
    *lists = new QELListValQELIDrawItem_var(SearchListDrawItemFromFace(QELFace_var(face), product));
    return S_OK;
  }
  QELListPtr<QELFace> faces = item->GetProvFaces();
  if (faces.Size() == 0) return E_FAIL;
  *lists = new QELListValQELIDrawItem_var[faces.Size()];
  for (int i = 1; i <= faces.Size(); ++i)
    (*lists)[i - 1] = SearchListDrawItemFromFace(QELFace_var(faces[i]), product);
  return S_OK;
}
