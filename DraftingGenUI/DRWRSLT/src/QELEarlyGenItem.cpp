// The generated item: its construction, the light-weight feature's overrides and the
// recording of what the generation gives it.
#include "QELEarlyGenItem.h"

#include <new>

#include "LifeCycleObject.h"
#include "QELDrwEnv.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyDataQELEarlyGenDataEvol.h"
#include "QELEarlyGenItemCurveBox.h"
#include "QELEarlyGenItemSupport.h"
#include "QELEarlyTransfo.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELI2DCurve.h"
#include "QELI2DWFFactory.h"
#include "QELIContainer.h"
#include "QELIDftGenProductList.h"
#include "QELIDrwEltInView.h"
#include "QELIProductInSession.h"
#include "QELIView.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELI2DEquivalentGeometry.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrawEdge.h"
#include "TIE_QELIDrwGeometry.h"

// Records where a generated drawing item came from and finds those things again later. Setters
// write the faces, body, curve, product, section data and transformation into numbered integer,
// external-link and spec-object slots of the "EarlyGenItem" attribute block, and also cache them
// in `_provFaces`, `_body`, `_curve` and `_product`. Getters return the cache first; when it is
// empty, they rebuild it from the stored tags or links, using the model document reached through
// the item's parent view. `_topologyKind` is settled by the first `SetProvFaces` and chooses link
// storage (1) or tag storage (2), so faces must be set before the body. One flags integer holds
// both the edge-type letter and the mark bits.
QEL_IMPLEMENT_CLASS(QELEarlyGenItem, QELEarlySpecAttr, Implementation, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELIDrawEdge, QELEarlyGenItem, 6);
QEL_TIE(LifeCycleObject, QELEarlyGenItem, 5);
QEL_TIE(QELIDrwGeometry, QELEarlyGenItem, 5);
QEL_TIE(QELI2DEquivalentGeometry, QELEarlyGenItem, 5);
QEL_TIE(QELIAlias, QELEarlyGenItem, 5);

using namespace QELEarlyGenItemSupport;

namespace {

const char* const ItemType = "QELEarlyGenItem";
const char* const ItemAttribute = "EarlyGenItem";

// Edge-type letters and their codes in the low bits of the flags.
struct EdgeTypeCode {
  char letter;
  int code;
};
// Each letter has its own bit, and `GetEdgeType` walks this table in order, so the first matching
// entry wins: flags 2|4 = 6 read back as 'c'. Bits 16 and 32 are left free for the two marks.
constexpr EdgeTypeCode EdgeTypeCodes[] = {{'v', 1}, {'c', 2}, {'h', 4}, {'s', 8}, {'z', 64}};
constexpr int MarkedBit = 16;
constexpr int SecondMarkBit = 32;
// Mask 15 keeps only the codes 1 to 8 when marking, so the 'z' bit (64) and `SecondMarkBit` are
// dropped: flags 64|32 = 96 become 16 after `SetMarked`, which reads back as type 'r'.
constexpr int TypeBitsKeptByMark = 15;

}  // namespace

// The block is owned by the item only once `AddAttribute` succeeds; on failure it is deleted here.
// The current attribute is still set to "EarlyGenItem" even when creation or adding failed.
QELEarlyGenItem::QELEarlyGenItem(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr(ItemType, container) {
  QELEarlyData* block = QELEarlyDataQELEarlyGenDataEvol::Create();
  if (block && FAILED(AddAttribute(block, ItemAttribute, 1, 0, 1))) delete block;
  SetCurrentAttribute(ItemAttribute);
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenItem::QELEarlyGenItem");
}

// The reader gives the saved block afterwards; the type is kept so that the item read
// answers its interfaces and is saved again under its own type.
QELEarlyGenItem::QELEarlyGenItem() : QELEarlySpecAttr(ItemType, nullptr) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenItem::QELEarlyGenItem");
}

QELEarlyGenItem::QELEarlyGenItem(const QELEarlyGenItem& source, int copyMode)
    : QELEarlySpecAttr(source, copyMode) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenItem::QELEarlyGenItem");
}

QELEarlyGenItem::~QELEarlyGenItem() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELEarlyGenItem::~QELEarlyGenItem");
}

// Counts vector capacity rather than size, because that is the memory the reserved elements
// actually take.
int QELEarlyGenItem::GetSizeInBytes() {
  return QELEarlySpecAttr::GetSizeInBytes() +
         RealMemCost(sizeof(QELEarlyGenItem) - sizeof(QELEarlySpecAttr)) +
         RealMemCost(_provFaces.capacity() * sizeof(QELFace_var)) +
         RealMemCost(_provEdges.capacity() * sizeof(QELTopHandle<QELEdge>));
}

// Uses nothrow new, so an allocation failure gives a null copy instead of an exception.
QELEarlySpecAttr* QELEarlyGenItem::Copy(int copyMode) {
  return new (std::nothrow) QELEarlyGenItem(*this, copyMode);
}

QELEarlySpecDescription* QELEarlyGenItem::GetDescription() {
  // Built once on first call and shared by every item for the life of the process.
  static QELEarlySpecDescription* description = [] {
    auto* d = new QELEarlySpecDescription;
    d->AddAttributeName(ItemAttribute);
    return d;
  }();
  return description;
}

void QELEarlyGenItem::remove(int mode) {
  // `_removing` makes a repeated or re-entrant call return at once, so the curve's naming state is
  // changed only once.
  if (_removing) return;
  _removing = 1;
  // An item that never had a curve has none to look for.
  QELPCurve* curve = (_curve || IntegerAt(CurveTagPosition)) ? GetGeom() : nullptr;
  if (curve) {
    // A nonzero mode sets naming state 2, and mode 0 sets state 1. The cache is cleared so the
    // item no longer holds the curve.
    SetNamingState(curve, mode ? 2 : 1);
    _curve = QELPCurve_var();
  }
  QELEarlySpecAttr::remove(mode, 1);
}

HRESULT QELEarlyGenItem::SetAlias(const QELUnicodeString& alias) {
  _alias = alias;
  return S_OK;
}

QELUnicodeString QELEarlyGenItem::GetAlias() {
  // A stored alias of "0" reads back as "GeneratedItem"; any other value is returned as stored.
  return _alias == QELUnicodeString("0") ? QELUnicodeString("GeneratedItem") : _alias;
}

int QELEarlyGenItem::IntegerAt(int position) {
  // Starts at 0, so a slot that `GetInteger` leaves unwritten reads as 0.
  int value = 0;
  GetInteger(value, position);
  return value;
}

// ------------------------------------------------------------------ edge type and mark

HRESULT QELEarlyGenItem::SetEdgeType(const char* type) {
  if (!type) return E_INVALIDARG;
  int flags = IntegerAt(FlagsPosition);
  // Only the first character counts. 'r' clears the whole flags word, mark bits included.
  if (*type == 'r') return SetInteger(0, FlagsPosition);
  for (const EdgeTypeCode& entry : EdgeTypeCodes)
    if (entry.letter == *type)
      return SetInteger((flags & (MarkedBit | SecondMarkBit)) + entry.code, FlagsPosition);
  return E_INVALIDARG;
}

char QELEarlyGenItem::GetEdgeType() {
  int flags = IntegerAt(FlagsPosition);
  for (const EdgeTypeCode& entry : EdgeTypeCodes)
    if (flags & entry.code) return entry.letter;
  // No type bit set, including flags holding only marks, reads as 'r'.
  return 'r';
}

int QELEarlyGenItem::SetMarked() {
  int flags = (IntegerAt(FlagsPosition) & TypeBitsKeptByMark) | MarkedBit;
  SetInteger(flags, FlagsPosition);
  // Returns the new flags word, not an HRESULT.
  return flags;
}

// Gives 16 when marked, not 1, so compare with zero.
int QELEarlyGenItem::IsMarked() { return IntegerAt(FlagsPosition) & MarkedBit; }

// ------------------------------------------------------------------------- provenance

HRESULT QELEarlyGenItem::SetProvFaces(QELListPtr<QELFace> faces) {
  return Guarded("SetProvFaces", [&] {
    // New faces are appended after those already stored. With count 3 and two faces, the tags go
    // to `FirstFaceTagPosition`+3 and +4, and the count becomes 5.
    int count = IntegerAt(FaceCountPosition);
    // The kind is computed only while still 0, so it is fixed by the first call that can determine
    // it.
    if (_topologyKind == 0) _topologyKind = TopologyKindOf(faces, "QELCXFace");
    if (_topologyKind == 1) StoreLinkedFaces(faces, count);
    if (_topologyKind == 2) StoreTaggedFaces(faces, count);
    if (_topologyKind == 0)
      GenDrwErrTrace().TraPrint(
          4, "GEN_DRW_ERR : QELEarlyGenItem::SetProvFaces -----> No typed document associated");
    // The count grows by the list size even when the kind stayed 0 and nothing was stored.
    SetInteger(count + faces.Size(), FaceCountPosition);
  });
}

void QELEarlyGenItem::StoreLinkedFaces(const QELListPtr<QELFace>& faces, int count) {
  for (int i = 1; i <= faces.Size(); ++i) {
    _provFaces.emplace_back(faces[i]);
    // The slot is `FirstFaceLinkPosition`+count+i-1, so face i of this call follows the `count`
    // faces already stored.
    SetExternalObject(LinkTo(faces[i]), count + FirstFaceLinkPosition - 1 + i);
  }
}

void QELEarlyGenItem::StoreTaggedFaces(const QELListPtr<QELFace>& faces, int count) {
  for (int i = 1; i <= faces.Size(); ++i) {
    _provFaces.emplace_back(faces[i]);
    SetInteger(static_cast<int>(TagOf(faces[i])), count + FirstFaceTagPosition - 1 + i);
    // Naming state 0 is set on each tagged face, as `GetGeom` and the find methods do for what
    // they resolve.
    SetNamingState(faces[i], 0);
  }
}

// Edges passed in are ignored; `_provEdges` is filled only by `InitProvFaces`.
HRESULT QELEarlyGenItem::SetProvEdges(QELListPtr<QELEdge>) { return S_OK; }

HRESULT QELEarlyGenItem::SetBody(QELBody_var body) {
  HRESULT hr = Guarded("SetBody", [&] {
    // Re-derives the kind from the body only when a kind is already known. Until `SetProvFaces`
    // has set it, the body is cached but not stored.
    if (_topologyKind != 0 && body) _topologyKind = IsOfKind(body, "QELCXBody") ? 2 : 1;
    if (_topologyKind == 1) SetExternalObject(LinkTo(body), BodyLinkPosition);
    if (_topologyKind == 2) {
      SetInteger(static_cast<int>(TagOf(body)), BodyTagPosition);
      SetNamingState(body, 0);
    }
    if (_topologyKind == 0)
      GenDrwErrTrace().TraPrint(
          4,
          "GEN_DRW_ERR : QELEarlyGenItem::SetProvFaces -----> unknown document, aucun traitement");
  });
  // Cached even when nothing was stored or the guarded block failed.
  _body = body;
  return hr;
}

HRESULT QELEarlyGenItem::SetProduct(QELIProduct_var product) {
  // A null product is accepted and nothing is recorded.
  if (!product) return S_OK;
  return Guarded("SetProduct", [&] {
    QELISpecObject_var entry;
    // Only with DRW4_OVER set is the product recorded as an entry in the father's product list,
    // which `ProductOfEntry` reads back.
    if (IsEnvSet("DRW4_OVER")) {
      QELISpecObject_var father(GetFather(), QELAdopt);
      QELIDftGenProductList_var productList(father);
      if (productList) entry = productList->FindOrCreateProductEntry(product);
    }
    // A father that keeps no product list (or cannot make the entry) leaves the link.
    if (entry)
      SetSpecObject(entry, ProductEntryPosition);
    else
      SetExternalObject(LinkTo(product), ProductLinkPosition);
    _product = product;
  });
}

HRESULT QELEarlyGenItem::SetSectionData(QELISpecObject_var sectionData) {
  if (!sectionData) return S_OK;
  return Guarded("SetSectionData", [&] { SetSpecObject(sectionData, SectionDataPosition); });
}

HRESULT QELEarlyGenItem::SetTransfo(QELISpecObject_var transfo) {
  return Guarded("SetTransfo", [&] {
    // A null transformation leaves the slot untouched and still succeeds.
    if (transfo) SetSpecObject(transfo, TransfoPosition);
  });
}

HRESULT QELEarlyGenItem::SetGeom(QELPCurve_var curve) {
  if (!curve) return E_INVALIDARG;
  return Guarded("SetGeom", [&] {
    ULONG tag = TagOf(curve);
    SetNamingState(curve, 0);
    // Only the tag is stored; after a reload, `GetGeom` finds the curve again by this tag.
    SetInteger(static_cast<int>(tag), CurveTagPosition);
    _curve = curve;
  });
}

HRESULT QELEarlyGenItem::ResetProvenance() {
  // Stored tags and links are not erased; with the count at 0, `FacesIn` no longer reads them.
  // `_topologyKind` is kept.
  SetInteger(0, FaceCountPosition);
  _provFaces.clear();
  _provEdges.clear();
  return S_OK;
}

QELListPtr<QELFace> QELEarlyGenItem::HeldFaces() const {
  QELListPtr<QELFace> faces;
  // Null handles are skipped, so the returned list may be shorter than `_provFaces`.
  for (const QELFace_var& face : _provFaces)
    if (face) faces.Append(face);
  return faces;
}

// --------------------------------------------------------------- finding things again

QELPCurve* QELEarlyGenItem::GetGeom() {
  // The returned pointer comes from `_curve`, which keeps holding the curve after the call.
  if (_curve) return _curve;
  try {
    QELIContainer_var container(GetFeatContainer(), QELAdopt);
    QELGeoFactory* factory = DrawingGeometryFactory(container);
    QELGeometry* found =
        factory ? factory->FindObjectFromTag(static_cast<ULONG>(IntegerAt(CurveTagPosition)))
                : nullptr;
    QELPCurve_var curve(found);
    // The factory reference from `DrawingGeometryFactory` is released here, once the lookup is
    // done.
    if (factory) factory->Release();
    if (curve) {
      SetNamingState(curve, 0);
      _curve = curve;
      return _curve;
    }
  } catch (QELException& e) {
    e.Flush();
  }
  // Reached when there is no factory, no curve with the stored tag, or an exception.
  GenDrwErrTrace().TraPrint(4, "GEN_DRW_ERR : QELEarlyGenItem::GetGeom -----> return NULL_var");
  return nullptr;
}

QELIProduct_var QELEarlyGenItem::GetProduct() {
  if (_product) return _product;
  try {
    QELBaseUnknown_var link;
    // The direct link is tried first; the product-list entry is used only if the link gives no
    // product and DRW4_OVER is set.
    GetExternalObject(link, ProductLinkPosition);
    QELIProduct_var product(link);
    if (!product && IsEnvSet("DRW4_OVER")) product = ProductOfEntry();
    // A null result leaves the cache empty, so the next call searches again.
    _product = product;
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELEarlyGenItem::GetProduct -----> catch erreur, return NULL_var");
  }
  return _product;
}

QELIProduct_var QELEarlyGenItem::ProductOfEntry() {
  QELISpecObject_var entry;
  GetSpecObject(entry, ProductEntryPosition);
  // Null when the stored entry's implementation is not a `QELDrwExternalLink`.
  auto* link = dynamic_cast<QELDrwExternalLink*>(QELEarlySpecAttr::FromObject(entry));
  return link ? QELIProduct_var(link->GetProduct()) : QELIProduct_var();
}

QELBody_var QELEarlyGenItem::GetBody() {
  if (_body) return _body;
  try {
    QELDocument* document = ModelDocument();
    // For a product document, the body is looked for in the product's own document instead.
    if (document && IsOfType(document, "QELProduct")) document = ProductDocument(GetProduct());
    _body = BodyIn(document);
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELEarlyGenItem::GetBody -----> catch erreur, return NULL_var");
  }
  return _body;
}

QELBody_var QELEarlyGenItem::BodyIn(QELDocument* document) {
  // A "model" document keeps the body as an external link; a "QELPart" keeps it as a tag. Any
  // other type gives a null body.
  if (IsOfType(document, "model")) {
    QELBaseUnknown_var link;
    GetExternalObject(link, BodyLinkPosition);
    return QELBody_var(link);
  }
  if (!IsOfType(document, "QELPart")) return QELBody_var();
  QELGeoFactory* factory = PartGeometryFactory(document);
  if (!factory) return QELBody_var();
  QELBody_var body(factory->FindObjectFromTag(static_cast<ULONG>(IntegerAt(BodyTagPosition))));
  factory->Release();
  if (body) SetNamingState(body, 0);
  return body;
}

QELListPtr<QELFace> QELEarlyGenItem::GetProvFaces() {
  // A cached list short-circuits the search; an empty result leaves the cache empty, so the search
  // is repeated.
  if (!_provFaces.empty()) return HeldFaces();
  QELDocument* document = ModelDocument();
  if (!document) {
    GenDrwErrTrace().TraPrint(
        4,
        "GEN_DRW_ERR : QELEarlyGenItem::GetProvFaces -----> Document NULL, on rend une liste vide");
    return {};
  }
  if (IsOfType(document, "QELProduct")) {
    // For a product, the faces live in the document of its show representation.
    document = ProductShowDocument();
    if (!document) {
      GenDrwErrTrace().TraPrint(
          4,
          "GEN_DRW_ERR : QELEarlyGenItem::GetProvFaces -----> catch erreur, pas de document "
          "sous le product pointe, on rend une liste vide");
      return {};
    }
  }
  return FacesIn(document);
}

// Null when the product is missing, has no show representation, or an exception is raised.
QELDocument* QELEarlyGenItem::ProductShowDocument() {
  try {
    QELIProductInSession_var shown(GetProduct());
    QELILinkableObject_var representation;
    if (!shown || FAILED(shown->GetShowRepresentation(representation)) || !representation)
      return nullptr;
    return representation->GetDocument();
  } catch (QELException& e) {
    e.Flush();
    return nullptr;
  }
}

QELListPtr<QELFace> QELEarlyGenItem::FacesIn(QELDocument* document) {
  int count = IntegerAt(FaceCountPosition);
  // Found faces are pushed into `_provFaces`, and the filled cache is then returned. Other
  // document types give an empty list.
  if (IsOfType(document, "model"))
    FindLinkedFaces(count);
  else if (IsOfType(document, "QELPart"))
    FindTaggedFaces(document, count);
  return HeldFaces();
}

void QELEarlyGenItem::FindLinkedFaces(int count) {
  // Walks the same `count` slots that `StoreLinkedFaces` filled; unreadable links and non-face
  // objects are skipped.
  for (int position = FirstFaceLinkPosition; position < FirstFaceLinkPosition + count; ++position) {
    try {
      QELBaseUnknown_var link;
      GetExternalObject(link, position);
      QELFace_var face(link);
      if (face) _provFaces.push_back(face);
    } catch (QELException& e) {
      e.Flush();  // a link that cannot be read is skipped
    }
  }
}

void QELEarlyGenItem::FindTaggedFaces(QELDocument* document, int count) {
  QELGeoFactory* factory = PartGeometryFactory(document);
  if (!factory) return;
  for (int position = FirstFaceTagPosition; position < FirstFaceTagPosition + count; ++position) {
    try {
      QELGeometry* found = factory->FindObjectFromTag(static_cast<ULONG>(IntegerAt(position)));
      // Naming state is applied to whatever the tag resolves to, before checking that it is a
      // face.
      SetNamingState(found, 0);
      QELFace_var face(found);
      if (face) _provFaces.push_back(face);
    } catch (QELException& e) {
      e.Flush();
      GenDrwErrTrace().TraPrint(4,
                                "GEN_DRW_ERR : QELEarlyGenItem::GetProvFaces -----> catch erreur, "
                                "on passe a la face suivante");
    }
  }
  // Released after the loop; every lookup's exception is caught inside it, so this release is
  // reached.
  factory->Release();
}

// Uses the caller's factory and does not release it. Returns 1 without looking anything up when
// faces are already cached.
HRESULT QELEarlyGenItem::InitProvFaces(QELGeoFactory* factory) {
  if (!factory) return E_INVALIDARG;
  if (!_provFaces.empty()) return 1;
  int count = IntegerAt(FaceCountPosition);
  for (int position = FirstFaceTagPosition; position < FirstFaceTagPosition + count; ++position) {
    try {
      QELGeometry* found = factory->FindObjectFromTag(static_cast<ULONG>(IntegerAt(position)));
      // A tag may resolve to a face or an edge, and each goes into its own vector. Only tag slots
      // are read, whatever `_topologyKind` is.
      if (QELFace_var face(found); face) {
        SetNamingState(face, 0);
        _provFaces.push_back(face);
      } else if (QELTopHandle<QELEdge> edge(found); edge) {
        SetNamingState(edge, 0);
        _provEdges.push_back(edge);
      }
    } catch (QELException& e) {
      e.Flush();
      GenDrwErrTrace().TraPrint(4,
                                "GEN_DRW_ERR : QELEarlyGenItem::InitProvFaces -----> catch erreur, "
                                "on passe a la face suivante");
    }
  }
  return S_OK;
}

QELISpecObject_var QELEarlyGenItem::GetSectionData() {
  QELISpecObject_var sectionData;
  try {
    GetSpecObject(sectionData, SectionDataPosition);
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELEarlyGenItem::GetSectionData -----> catch erreur, return NULL_var");
    return QELISpecObject_var();
  }
  return sectionData;
}

QELMathTransformation* QELEarlyGenItem::GetTransfo() {
  try {
    QELISpecObject_var entry;
    GetSpecObject(entry, TransfoPosition);
    // Null when the stored entry's implementation is not a `QELEarlyTransfo`.
    auto* transfo = dynamic_cast<QELEarlyTransfo*>(QELEarlySpecAttr::FromObject(entry));
    return transfo ? transfo->GetTransformation() : nullptr;
  } catch (QELException& e) {
    e.Flush();
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELEarlyGenItem::GetTransfo -----> catch erreur, return NULL");
    return nullptr;
  }
}

QELDocument* QELEarlyGenItem::ModelDocument() {
  try {
    QELIDrwEltInView_var inView(this);
    // Any missing step in the chain item, parent view, view document, document gives a null
    // document.
    QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
    QELILinkableObject_var model = view ? view->GetDoc() : QELILinkableObject_var();
    return model ? model->GetDocument() : nullptr;
  } catch (QELException& e) {
    e.Flush();
    return nullptr;
  }
}

// ------------------------------------------------------------------------ the curve

QELMathBox2D QELEarlyGenItem::GetBox2D() { return QELEarlyGenItemCurveBox::Of(GetGeom()); }

int QELEarlyGenItem::GetCurveType() {
  QELPCurve* curve = GetGeom();
  // Checked in this order, so a curve matching several classes gets the first code; null or other
  // curves give 0.
  if (dynamic_cast<QELPLine*>(curve)) return 2;
  if (dynamic_cast<QELPCircle*>(curve)) return 3;
  if (dynamic_cast<QELPEllipse*>(curve)) return 5;
  if (dynamic_cast<QELPSpline*>(curve)) return 4;
  return 0;
}

QELListValQELBaseUnknown_var QELEarlyGenItem::GetGeometries() {
  QELListValQELBaseUnknown_var geometries;
  // Always one entry, which is null when no curve is found.
  geometries.Append(QELBaseUnknown_var(GetGeom()));
  return geometries;
}

HRESULT QELEarlyGenItem::Create2DElement(QELBaseUnknown** element, int) {
  if (!element) return E_INVALIDARG;
  *element = nullptr;
  // Edges of type 's' get no 2D element.
  if (GetEdgeType() == 's') return E_FAIL;
  QELIDrwEltInView_var inView(this);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELI2DWFFactory_var wireframe(view);
  QELPCurve* curve = GetGeom();
  QELISpecObject_var made;
  if (!wireframe || !curve || FAILED(wireframe->CreateFromCurve(curve, made)) || !made)
    return E_FAIL;
  // The points are asked so that the new element computes its ends.
  if (QELI2DCurve_var made2D(made); made2D) {
    // Both points go into the same buffer and are discarded; the calls are made only for their
    // effect on the new element.
    double point[2];
    made2D->GetStartPoint(point);
    made2D->GetEndPoint(point);
  }
  // The caller receives the interface through `QueryInterface` and owns that reference.
  return made->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(element));
}

HRESULT QELEarlyGenItem::GetEquivalentGeometry(int duplicate, QELGeometry** geometry,
                                               int* duplicated) {
  if (!geometry) return E_INVALIDARG;
  *geometry = nullptr;
  // `duplicated` mirrors the request before the outcome is known, so it can read 1 when the call
  // fails.
  if (duplicated) *duplicated = duplicate ? 1 : 0;
  QELPCurve* curve = GetGeom();
  if (!curve) return E_FAIL;
  QELGeometry* result = curve;
  if (duplicate && !curve->GetContainer()) return E_FAIL;
  if (duplicate) {
    try {
      // The copy is made in the curve's own container, and `ReadImage` gives the copy of this
      // curve.
      QELCloneManager clone(curve->GetContainer());
      clone.Add(curve);
      if (FAILED(clone.Run())) return E_FAIL;
      result = clone.ReadImage(curve);
    } catch (QELException& e) {
      e.Flush();
      return E_FAIL;
    }
  }
  if (!result) return E_FAIL;
  // With or without duplication, the caller receives one added reference.
  result->AddRef();
  *geometry = result;
  return S_OK;
}
