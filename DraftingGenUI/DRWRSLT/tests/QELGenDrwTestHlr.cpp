#include "QELGenDrwTestHlr.h"

#include "QELCatalog.h"
#include "QELDrwExternalLink.h"
#include "QELEarlySpecAttr.h"
#include "QELIDftGenProductList.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELISpecAttrKey.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDftGenProductList.h"
#include "TIE_QELIDrwResult.h"
#include "TIE_QELIHlrView.h"

QEL_IMPLEMENT_CLASS(QELGenDrwTestHlr, QELBaseUnknown, DataExtension, "DraftingGenUITests",
                    "GenDrwTestHlr")
QEL_TIE(QELIDftGenProductList, QELGenDrwTestHlr, 5);
QEL_TIE(QELIHlrView, QELGenDrwTestHlr, 5);

namespace {

void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp(QELGenDrwTestHlr::Type())
      .AddAttribute("GeneratedGeometry", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("TransfoList", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("ProductList", QELAttrKind::List, QELAttrKind::SpecObject);
}
const bool registered =
    (QELCatalogRegistry::Register(QELGenDrwTestHlr::Catalog(), &DefineCatalog), true);

}  // namespace

QELISpecObject_var QELGenDrwTestHlr::FindOrCreateProductEntry(const QELIProduct_var& product) {
  if (!product) return {};
  for (int i = 1; i <= ListSize("ProductList"); ++i) {
    QELISpecObject_var entry = GetFeature("ProductList", i);
    auto* link = dynamic_cast<QELDrwExternalLink*>(QELEarlySpecAttr::FromObject(entry));
    if (link && link->GetProduct() && link->GetProduct()->GetImpl() == product->GetImpl())
      return entry;
  }
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  QELEarlyFeatContainer early(container);
  auto* link = new QELDrwExternalLink(0, &early);
  QELISpecObject_var entry(static_cast<QELBaseUnknown*>(link));
  link->Release();  // the container holds it
  link->SetProduct(product);
  AppendFeature("ProductList", entry);
  return entry;
}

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

QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFBRep(QELBaseUnknown_var,
                                                                         QELBaseUnknown_var,
                                                                         QELBaseUnknown_var) {
  return {};
}
QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFace(const QELFace_var&,
                                                                        const QELIProduct_var&) {
  return {};
}
QELListValQELIDrawItem_var QELGenDrwTestHlr::SearchListDrawItemFromFace(const QELEdge_var&,
                                                                        const QELIProduct_var&) {
  return {};
}
HRESULT QELGenDrwTestHlr::SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int,
                                                         const QELIDrawItem_var&, QELFace*) {
  if (lists) *lists = nullptr;
  return E_FAIL;
}
QELISpecObject_var QELGenDrwTestHlr::FindOrCreateTransfo(QELMathTransformation*) { return {}; }

// The result of a view whose generative feature is the stand-in: it answers that
// feature, as the view result of view generation does. Only such views are served,
// so the real result, once built, keeps every other view.
class QELGenDrwTestViewResult : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELBaseUnknown_var Build() { return {}; }
  QELBaseUnknown_var GetResult() { return QELBaseUnknown_var(Generated(GetImpl())); }
  bool HasGeneratedGeometry() { return false; }
  void SetBuildFlag() {}

  static QELISpecObject_var Generated(const QELBaseUnknown* view) {
    QELSpecObject* feature = QELSpecObject::FromObject(view);
    if (!feature) return {};
    QELISpecAttrKey_var key(feature->GetAttrKey("HlrViewattr"), QELAdopt);
    if (!key || !feature->HasValue(key, 0)) return {};
    QELISpecObject_var generated(feature->GetSpecObject(key, 0), QELAdopt);
    QELSpecObject* held = QELSpecObject::FromObject(generated);
    return held && held->Type() == QELGenDrwTestHlr::Type() ? generated : QELISpecObject_var();
  }
};
QEL_IMPLEMENT_CLASS(QELGenDrwTestViewResult, QELBaseUnknown, DataExtension, "DraftingGenUITests",
                    "View")

namespace {
bool HoldsTestFeature(const QELBaseUnknown* view) {
  return static_cast<bool>(QELGenDrwTestViewResult::Generated(view));
}
}  // namespace
QEL_TIE_WHEN(QELIDrwResult, QELGenDrwTestViewResult, 5, &HoldsTestFeature);
