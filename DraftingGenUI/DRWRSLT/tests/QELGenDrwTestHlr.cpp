#include "QELGenDrwTestHlr.h"

#include "QELCatalog.h"
#include "QELDeleteUser.h"
#include "QELDrwEnv.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyTransfo.h"
#include "QELIDftGenProductList.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELMathTransformation.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDftGenProductList.h"
#include "TIE_QELIDrwResult.h"
#include "TIE_QELIHlrView.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELGenDrwTestHlr, QELSpecObjectExt, DataExtension, "DraftingGenUITests",
                    "GenDrwTestHlr")
QEL_TIE(QELIDftGenProductList, QELGenDrwTestHlr, 5);
QEL_TIE(QELIDrwResult, QELGenDrwTestHlr, 5);
QEL_TIE(QELIHlrView, QELGenDrwTestHlr, 5);
QEL_TIE(QELISpecObject, QELGenDrwTestHlr, 6);

namespace {

// The super type "GenDrwTestHlr" is declared first so that the second start-up can name it.
// "GeneratedGeometry" holds components, so the feature becomes their father, and "GMETable" is a
// single component. "TransfoList" and "ProductList" only reference their entries.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("GenDrwTestHlr");
  catalog.AddStartUp(QELGenDrwTestHlr::Type(), "GenDrwTestHlr")
      .AddAttribute("GeneratedGeometry", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("GMETable", QELAttrKind::Component)
      .AddAttribute("TransfoList", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("ProductList", QELAttrKind::List, QELAttrKind::SpecObject);
}
// The comma expression runs the registration while this file's statics are initialised; the bool
// exists only to force that call.
const bool registered =
    (QELCatalogRegistry::Register(QELGenDrwTestHlr::Catalog(), &DefineCatalog), true);

// Yields null when the entry is not an early attribute of that record class, since dynamic_cast of
// a mismatched or null pointer gives null.
template <class Record>
Record* RecordOf(const QELISpecObject_var& entry) {
  return dynamic_cast<Record*>(QELEarlySpecAttr::FromObject(entry));
}

}  // namespace

// A null feature short-circuits to null; otherwise the extension is reached through its
// QELIHlrView.
QELGenDrwTestHlr* QELGenDrwTestHlr::Of(const QELBaseUnknown_var& feature) {
  return feature ? ExtensionOf<QELGenDrwTestHlr>(feature, IID_QELIHlrView) : nullptr;
}

// A generated item leaves "GeneratedGeometry" by its position, as a rebuild empties it.
HRESULT QELGenDrwTestHlr::Remove(QELISpecObject* child) {
  // Position 0 means the child is not in "GeneratedGeometry", so it is removed as an ordinary
  // component.
  int position = PositionOf("GeneratedGeometry", child);
  if (position == 0) return RemoveComponent(child);
  // Only under "DRW4_OVER" is a QELDeleteUser dispatched, and it goes out while the item is still
  // listed; ClearGeneratedGeometry sends none, which is how listeners tell a user deletion from a
  // rebuild.
  if (IsEnvSet("DRW4_OVER"))
    if (QELIModelEvents_var events(child); events) {
      QELDeleteUser deletion(child);
      events->Dispatch(&deletion);
    }
  return RemoveAt("GeneratedGeometry", position);
}

QELISpecObject_var QELGenDrwTestHlr::FindOrCreateProductEntry(const QELIProduct_var& product) {
  if (!product) return {};
  // Entries match by the implementation of their linked product, so two different handles on one
  // product find the same entry.
  for (int i = 1; i <= ListSize("ProductList"); ++i) {
    QELISpecObject_var entry = GetFeature("ProductList", i);
    auto* link = RecordOf<QELDrwExternalLink>(entry);
    if (link && link->GetProduct() && link->GetProduct()->GetImpl() == product->GetImpl())
      return entry;
  }
  // When no entry matches, the feature's own element factory makes one; with no factory the result
  // is empty.
  QELIDrwHLREltFactory_var factory(GetImpl());
  return factory ? factory->CreateProductRecord(product) : QELISpecObject_var();
}

QELISpecObject_var QELGenDrwTestHlr::FindOrCreateTransfo(QELMathTransformation* transformation) {
  if (!transformation) return {};
  for (int i = 1; i <= ListSize("TransfoList"); ++i) {
    QELISpecObject_var entry = GetFeature("TransfoList", i);
    auto* record = RecordOf<QELEarlyTransfo>(entry);
    // Transformations compare by value, so two equal matrices given as separate objects share one
    // entry.
    if (record && record->GetTransformation() && *record->GetTransformation() == *transformation)
      return entry;
  }
  QELIDrwHLREltFactory_var factory(GetImpl());
  return factory ? factory->CreateTransfoRecord(*transformation) : QELISpecObject_var();
}

// The count is read by tests through Builds(); the result is the feature itself, as GetResult
// answers.
QELBaseUnknown_var QELGenDrwTestHlr::Build() {
  ++_builds;
  return QELBaseUnknown_var(GetImpl());
}

// An item that has no father yet joins "GeneratedGeometry" here.
void QELGenDrwTestHlr::AddDrawItem(const QELIDrawItem_var& item) {
  if (!item) return;
  // Every non-null item is recorded, even one already fathered elsewhere, so Registered() can hold
  // more than GetDrawItems().
  _registered.Append(item);
  QELISpecObject_var feature(item);
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  // An item that already has a father stays where it is; only a fatherless feature becomes a
  // component here.
  if (!feature || father) return;
  AppendFeature("GeneratedGeometry", feature);
  if (QELIModelEvents_var events(GetImpl()); events) events->ConnectTo(feature->GetImpl());
}

// Only entries answering QELIDrawItem are listed, so a transformation record placed in the list is
// skipped.
QELListValQELIDrawItem_var QELGenDrwTestHlr::GetDrawItems() {
  QELListValQELIDrawItem_var items;
  for (int i = 1; i <= ListSize("GeneratedGeometry"); ++i)
    if (QELIDrawItem_var item(GetFeature("GeneratedGeometry", i)); item) items.Append(item);
  return items;
}

QELListValQELBaseUnknown_var QELGenDrwTestHlr::GetDrawShapes() {
  QELListValQELBaseUnknown_var shapes;
  for (int i = 1; i <= ListSize("GeneratedGeometry"); ++i)
    if (QELIDrawShape_var shape(GetFeature("GeneratedGeometry", i)); shape)
      shapes.Append(QELBaseUnknown_var(shape));
  return shapes;
}

// A null product matches items of any product; faces compare by pointer identity with each item's
// provenance faces.
QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFace(
    const QELFace_var& face, const QELIProduct_var& product) {
  QELListValQELIDrawItem_var found;
  QELListValQELIDrawItem_var items = GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    if (product && !product->IsEqual(items[i]->GetProduct())) continue;
    for (QELFace* provenance : items[i]->GetProvFaces())
      if (provenance == static_cast<QELFace*>(face)) {
        found.Append(items[i]);
        // The break adds each item at most once, even when the face appears twice in its
        // provenance.
        break;
      }
  }
  return found;
}

QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFBRep(QELBaseUnknown_var,
                                                                         QELBaseUnknown_var,
                                                                         QELBaseUnknown_var) {
  return {};
}
QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFace(const QELEdge_var&,
                                                                        const QELIProduct_var&) {
  return {};
}
HRESULT QELGenDrwTestHlr::SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int,
                                                         const QELIDrawItem_var&, QELFace*) {
  // The out list is set to null before failing when a pointer to it is given.
  if (lists) *lists = nullptr;
  return E_FAIL;
}

// A rebuild empties the generated geometry without telling anyone of a user deletion.
void QELGenDrwTestHlr::ClearGeneratedGeometry() {
  while (ListSize("GeneratedGeometry") > 0) RemoveAt("GeneratedGeometry", 1);
}
