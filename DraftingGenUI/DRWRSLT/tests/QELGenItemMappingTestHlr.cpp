/*
 * Keeps a view's generated draw items as components of the list attribute "GeneratedGeometry" and
 * answers the view's item queries by walking that list. At load, the catalog registration defines
 * the "HlrViewFeat" start-up with that list and a "GMETable" component. GetDrawItems collects the
 * list's draw items, and SearchListDrawItemFromFace filters them by product and provenance face.
 * The other searches return nothing or E_FAIL. Remove takes a generated item out by its list
 * position, and ClearGeneratedGeometry empties the list without sending a deletion event.
 */
#include "QELGenItemMappingTestHlr.h"

#include "QELCatalog.h"
#include "QELCell.h"
#include "QELDeleteUser.h"
#include "QELEnv.h"
#include "QELIDrawItem.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIHlrView.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELGenItemMappingTestHlr, QELSpecObjectExt, DataExtension, "DraftingGenUITests",
                    "GenItemMappingTestHlr")
QEL_TIE(QELIHlrView, QELGenItemMappingTestHlr, 5);
QEL_TIE(QELISpecObject, QELGenItemMappingTestHlr, 6);

namespace {

// "GenItemMappingTestHlr" is declared first because the second start-up names it as its super
// type.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("GenItemMappingTestHlr");
  catalog.AddStartUp("HlrViewFeat", "GenItemMappingTestHlr")
      .AddAttribute("GeneratedGeometry", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("GMETable", QELAttrKind::Component);
}
// The comma expression makes registration run during static initialization; the bool itself is
// never read.
const bool registered =
    (QELCatalogRegistry::Register(QELGenItemMappingTestHlr::Catalog(), &DefineCatalog), true);

}  // namespace

// A generated item leaves "GeneratedGeometry" by its position, as a rebuild empties it.
HRESULT QELGenItemMappingTestHlr::Remove(QELISpecObject* child) {
  // Lists are 1-based here, so position 0 means the child is not in "GeneratedGeometry" and is
  // removed as an ordinary component.
  int position = PositionOf("GeneratedGeometry", child);
  if (position == 0) return RemoveComponent(child);
  // The deletion event goes out only when the variable is set and the child exposes
  // QELIModelEvents, and before the removal, so listeners still find the item in the list.
  if (IsEnvSet("DRW4_OVER"))
    if (QELIModelEvents_var events(child); events) {
      QELDeleteUser deletion(child);
      events->Dispatch(&deletion);
    }
  return RemoveAt("GeneratedGeometry", position);
}

QELListValQELIDrawItem_var QELGenItemMappingTestHlr::GetDrawItems() {
  QELListValQELIDrawItem_var items;
  // Components that are not QELIDrawItem are skipped, so the result can be shorter than the list.
  for (int i = 1; i <= ListSize("GeneratedGeometry"); ++i)
    if (QELIDrawItem_var item(GetFeature("GeneratedGeometry", i)); item) items.Append(item);
  return items;
}

QELListValQELIDrawItem_var QELGenItemMappingTestHlr::SearchListDrawItemFromFace(
    const QELFace_var& face, const QELIProduct_var& product) {
  QELListValQELIDrawItem_var found;
  QELListValQELIDrawItem_var items = GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    // A null product disables the product filter.
    if (product && !product->IsEqual(items[i]->GetProduct())) continue;
    for (QELFace* provenance : items[i]->GetProvFaces())
      if (provenance == static_cast<QELFace*>(face)) {
        found.Append(items[i]);
        break;
      }
  }
  return found;
}

QELListValQELIDrawItem_var QELGenItemMappingTestHlr::SearchListDrawItemFromFBRep(
    QELBaseUnknown_var, QELBaseUnknown_var, QELBaseUnknown_var) {
  return {};
}
QELListValQELIDrawItem_var QELGenItemMappingTestHlr::SearchListDrawItemFromFace(
    const QELEdge_var&, const QELIProduct_var&) {
  return {};
}
HRESULT QELGenItemMappingTestHlr::SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists,
                                                                 int, const QELIDrawItem_var&,
                                                                 QELFace*) {
  // A non-null out pointer is cleared so the caller never reads a stale list after the failure.
  if (lists) *lists = nullptr;
  return E_FAIL;
}

// A rebuild empties the generated geometry without telling anyone of a user deletion.
void QELGenItemMappingTestHlr::ClearGeneratedGeometry() {
  while (ListSize("GeneratedGeometry") > 0) RemoveAt("GeneratedGeometry", 1);
}
