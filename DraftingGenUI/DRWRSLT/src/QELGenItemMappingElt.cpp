/*
 * Extends the "GenItemMappingElt" feature, which ties a generated item back to its source: 3D
 * faces or a product. It also records whether the user deleted the item and keeps named graphic
 * properties. Faces are stored either directly as "LinkElder" externals, or, once SetInstance has
 * given a product and a body, as drawing connectors under "Link3DGeometry". In the connector case,
 * _faceCounts keeps how many faces each connector gave. _faces caches the faces: GetFaces fills it
 * lazily from what is stored, and RefreshFaces rebuilds it after updating each connector.
 * Properties live in two parallel text lists, whose positions match.
 */
#include "QELGenItemMappingElt.h"

#include <memory>

#include "GetFacesFromElem.h"
#include "LifeCycleObject.h"
#include "QELCell.h"
#include "QELDrwConnectorFactory.h"
#include "QELException.h"
#include "QELIAlias.h"
#include "QELIDrwConnector.h"
#include "QELIProperty.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownList.h"
#include "QELIView.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIProperty.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELGenItemMappingElt, QELSpecObjectExt, DataExtension, "DraftingGenUI",
                    "GenItemMappingElt")
QEL_TIE(QELISpecObject, QELGenItemMappingElt, 6);
QEL_TIE(QELIProperty, QELGenItemMappingElt, 6);

namespace {

const char* PropertyNames = "PropertyNames";
const char* PropertyValues = "PropertyValues";
const char* RecordVersion = "RecordVersion";
// The layout that keeps the graphic properties in the feature.
constexpr int PropertiesSaved = 2;

// A list of texts of a feature, by attribute name; empty when the feature has none.
class TextList {
 public:
  // The key is adopted. A null feature or a missing attribute leaves it empty, and the list then
  // acts as having no texts.
  TextList(QELSpecObject* feature, const char* name)
      : _feature(feature), _key(feature ? feature->GetAttrKey(name) : nullptr, QELAdopt) {}
  int Size() const { return _key ? _feature->GetListSize(_key) : 0; }
  // Positions start at 1, as the callers' loops use them.
  QELUnicodeString At(int position) const { return _feature->GetString(_key, position); }
  // Position 0 appends.
  void Set(int position, const QELUnicodeString& text) {
    // Without a key the write is dropped, so a missing attribute never gets created here.
    if (_key) _feature->SetString(_key, text, position);
  }

 private:
  QELSpecObject* _feature;
  QELISpecAttrKey_var _key;
};

// The first father, walking up from the feature, that is a view.
QELIView_var HoldingView(QELISpecObject* feature) {
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  // The guard stops after 64 fathers, so a loop in the father chain cannot hang the search.
  for (int guard = 0; father && guard < 64; ++guard) {
    if (QELIView_var view(father); view) return view;
    father = QELISpecObject_var(father->GetFather(), QELAdopt);
  }
  return {};
}

// The first product of a connector, or empty.
QELIProduct_var ConnectorProduct(const QELISpecObject_var& connector) {
  QELIDrwConnector_var drw(connector);
  QELIUnknownList* products = nullptr;
  // When GetConnectedProduct fails or gives no list, the result is an empty product.
  if (!drw || FAILED(drw->GetConnectedProduct(IID_QELIProduct, &products)) || !products) return {};
  // Adopting the list makes every later return release it.
  QELIUnknownList_var held(products, QELAdopt);
  unsigned int count = 0;
  products->Count(&count);
  QELBaseUnknown* first = nullptr;
  if (count == 0 || FAILED(products->Item(0, &first)) || !first) return {};
  // The item is adopted and then asked for the product interface, so an item that is not a product
  // also gives an empty result.
  return QELIProduct_var(QELBaseUnknown_var(first, QELAdopt));
}

}  // namespace

QELGenItemMappingElt* QELGenItemMappingElt::Of(QELBaseUnknown* feature) {
  // The extension is reached through its QELIProperty interface.
  return ExtensionOf<QELGenItemMappingElt>(feature, IID_QELIProperty);
}

void QELGenItemMappingElt::SetInstance(const QELIProduct_var& product, const QELBody_var& body) {
  _instanceProduct = product;
  _instanceBody = body;
}

QELIProduct_var QELGenItemMappingElt::GetInstanceProduct() { return _instanceProduct; }

QELRawCollint QELGenItemMappingElt::GetLinkFaceCounts() { return _faceCounts; }

// Sets both the cached flag and the stored "DeletedByUser" integer, so later reads need not touch
// the feature.
void QELGenItemMappingElt::SetDeletedByUser(int deleted) {
  _deleted = deleted;
  SetInteger("DeletedByUser", deleted);
}

// A cached 0 or 1 answers at once. Any other cached value makes it read the stored integer, cache
// it, and treat any non-zero as deleted.
HRESULT QELGenItemMappingElt::IsDeletedByUser() {
  if (_deleted == 0) return E_FAIL;
  if (_deleted == 1) return S_OK;
  _deleted = GetInteger("DeletedByUser");
  return _deleted != 0 ? S_OK : E_FAIL;
}

void QELGenItemMappingElt::SetLinks(QELListPtr<QELFace> faces) {
  // With both an instance product and a body, faces go through connectors. Otherwise each face is
  // stored directly as an external.
  if (_instanceProduct && _instanceBody) {
    LinkThroughConnectors(faces);
    return;
  }
  for (QELFace* face : faces) {
    // Null faces are skipped, so they neither get stored nor enter the cache.
    if (!face) continue;
    SetExternal("LinkElder", face, 0);
    AppendFace(face);
  }
}

void QELGenItemMappingElt::LinkThroughConnectors(const QELListPtr<QELFace>& faces) {
  // The element must already be listed under its table, because the view is found by climbing its
  // fathers.
  QELIView_var view = HoldingView(QELISpecObject_var(GetImpl()));
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  QELISpecObject_var product(_instanceProduct);
  for (QELFace* face : faces) {
    QELIConnector_var connector;
    try {
      // A face whose connector raises an exception is skipped after the exception is flushed, and
      // the other faces still link.
      connector = CreateDrwConnector(container, product, QELCell_var(face), _instanceBody, {}, view,
                                     0, nullptr);
    } catch (QELException& raised) {
      raised.Flush();
      continue;
    }
    if (!connector) continue;  // a face the body does not show gives no link
    AppendFeature("Link3DGeometry", connector);
    AppendFace(face);
    // Each connector made here holds one face, so every count appended is 1.
    _faceCounts.Append(1);
  }
}

// GetFacesFromElem returns two arrays of count lists; both are owned here and freed with delete[]
// by the unique_ptrs. Returns how many faces were appended. For example, a connector whose first
// list has 3 faces and second has 1 gives 4 when unique is false. With unique true, a face already
// cached is not counted.
int QELGenItemMappingElt::AppendConnectorFaces(const QELISpecObject_var& connector, bool unique) {
  QELBaseUnknown_var element(connector);
  QELListValQELBaseUnknown_var *first = nullptr, *second = nullptr;
  int count = 0;
  GetFacesFromElem(element, first, count, second, {});
  std::unique_ptr<QELListValQELBaseUnknown_var[]> firstHeld(first), secondHeld(second);
  int appended = 0;
  for (int i = 0; i < count; ++i)
    for (QELListValQELBaseUnknown_var* lists : {first, second}) {
      if (!lists) continue;
      for (const QELBaseUnknown_var& object : lists[i]) {
        auto* face = dynamic_cast<QELFace*>(object ? object->GetImpl() : nullptr);
        if (!face || (unique && HoldsFace(face))) continue;
        AppendFace(face);
        ++appended;
      }
    }
  return appended;
}

void QELGenItemMappingElt::TakeConnectorProduct(const QELISpecObject_var& connector) {
  // Only the first connector that reports a product sets it; later ones never replace it.
  if (!_instanceProduct) _instanceProduct = ConnectorProduct(connector);
}

bool QELGenItemMappingElt::HoldsFace(const QELFace* face) const {
  for (const QELFace_var& held : _faces)
    if (static_cast<QELFace*>(held) == face) return true;
  return false;
}

QELListPtr<QELFace> QELGenItemMappingElt::GetFaces() {
  // Stored links are read only when the cache is empty and there is no product link. A
  // product-linked element therefore returns an empty list.
  if (_faces.empty() && !GetLinkToProduct()) {
    if (HasValue("Link3DGeometry")) {
      // The counts are rebuilt in step with the connectors, one entry per connector, in list
      // order.
      _faceCounts.RemoveAll();
      for (int i = 1; i <= ListSize("Link3DGeometry"); ++i) {
        QELISpecObject_var connector = GetFeature("Link3DGeometry", i);
        _faceCounts.Append(AppendConnectorFaces(connector, false));
        TakeConnectorProduct(connector);
      }
    }
    // Direct "LinkElder" faces come after any connector faces, with no check for faces already
    // held.
    for (int i = 1; i <= ListSize("LinkElder"); ++i)
      if (auto* face =
              dynamic_cast<QELFace*>(static_cast<QELBaseUnknown*>(GetExternal("LinkElder", i))))
        AppendFace(face);
  }
  QELListPtr<QELFace> faces;
  // The caller gets a copy of the cached face list.
  for (const QELFace_var& face : _faces) faces.Append(face);
  return faces;
}

int QELGenItemMappingElt::RefreshFaces() {
  // A product-linked element has no faces to refresh and counts as found.
  if (GetLinkToProduct()) return 1;
  _faces.clear();
  if (HasValue("Link3DGeometry")) _faceCounts.RemoveAll();
  for (int i = 1; i <= ListSize("Link3DGeometry"); ++i) {
    QELISpecObject_var connector = GetFeature("Link3DGeometry", i);
    if (!connector) continue;
    // Marking the connector out of date first makes Update recompute it. If Update raises an
    // exception, the flag is left at 0 and the connector is skipped.
    connector->SetUpToDate(0);
    try {
      connector->Update();
    } catch (QELException& raised) {
      raised.Flush();
      continue;
    }
    connector->SetUpToDate(1);
    // unique is true here, so a face shared by two connectors is cached once, and the count
    // records only the faces newly added.
    _faceCounts.Append(AppendConnectorFaces(connector, true));
    TakeConnectorProduct(connector);
  }
  // -1 when no connector gave a face. UpdateMapping then drops the element.
  return _faces.empty() ? -1 : 1;
}

void QELGenItemMappingElt::SetLinkToProduct(const QELIProduct_var& product) {
  _productLink = product;
  // A null product is not stored, and GetLinkToProduct will read back any product already stored.
  if (product) SetExternal("LinkToProduct", product, 0);
}

QELIProduct_var QELGenItemMappingElt::GetLinkToProduct() {
  if (!_productLink && HasValue("LinkToProduct"))
    _productLink = QELIProduct_var(GetExternal("LinkToProduct", 0));
  return _productLink;
}

int QELGenItemMappingElt::GetRecordVersion() {
  // A feature without the attribute counts as version 1, the layout from before properties were
  // saved.
  return HasValue(RecordVersion) ? GetInteger(RecordVersion) : 1;
}

// Returns the 1-based position whose name matches in UTF-8, or 0 when none matches.
int QELGenItemMappingElt::PropertyPosition(const QELUnicodeString& name) {
  const TextList names(Feature(), PropertyNames);
  const std::string wanted = name.ToUTF8();
  for (int i = 1; i <= names.Size(); ++i)
    if (names.At(i).ToUTF8() == wanted) return i;
  return 0;
}

HRESULT QELGenItemMappingElt::define_property(const QELUnicodeString& name,
                                              const QELUnicodeString& value) {
  if (name.ToUTF8().empty()) return E_INVALIDARG;
  if (!Feature()) return E_FAIL;
  // Marks the feature with the property layout before the first property is written.
  if (GetRecordVersion() < PropertiesSaved) SetInteger(RecordVersion, PropertiesSaved);
  TextList names(Feature(), PropertyNames), values(Feature(), PropertyValues);
  // A known name has its value rewritten in place. A new name is appended to both lists, which
  // keeps names and values at matching positions.
  if (const int position = PropertyPosition(name)) {
    values.Set(position, value);
    return S_OK;
  }
  names.Set(0, name);
  values.Set(0, value);
  return S_OK;
}

HRESULT QELGenItemMappingElt::get_property_value(const QELUnicodeString& name,
                                                 QELUnicodeString& value) {
  // An unknown name, or a feature with no names list, gives position 0 and E_FAIL, and value is
  // left unchanged.
  const int position = PropertyPosition(name);
  if (position == 0) return E_FAIL;
  value = TextList(Feature(), PropertyValues).At(position);
  return S_OK;
}

HRESULT QELGenItemMappingElt::get_all_properties(QELListValQELUnicodeString& names) {
  // The output is cleared first, so it holds only the stored names, in stored order.
  names.RemoveAll();
  const TextList stored(Feature(), PropertyNames);
  for (int i = 1; i <= stored.Size(); ++i) names.Append(stored.At(i));
  return S_OK;
}
