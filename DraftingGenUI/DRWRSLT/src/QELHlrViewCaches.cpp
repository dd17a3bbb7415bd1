// The generative view feature's lists, boxes and entries: what it keeps between two
// queries so that "GeneratedGeometry" and the model are not read again each time.
#include <algorithm>

#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyTransfo.h"
#include "QELHlrView.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIGenerSpec.h"
#include "QELIModelEvents.h"
#include "QELIView.h"
#include "QELMathBox.h"
#include "QELMathVector2D.h"

namespace {

const char GeneratedGeometry[] = "GeneratedGeometry";

template <class Record>
Record* RecordOf(const QELISpecObject_var& entry) {
  return dynamic_cast<Record*>(QELEarlySpecAttr::FromObject(entry));
}

// The view's origin moves to the image of the model's centre on its projection plane.
void Recentre(const QELIView_var& view, const QELMathBox& model) {
  QELIGenerSpec_var spec = view->GetGenerSpec();
  if (!spec) return;
  const QELMathPlane plane = spec->GetPlanProj();
  const QELMathPoint& low = model.GetLow();
  const QELMathPoint& high = model.GetHigh();
  const QELMathPoint centre((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                            (low.GetZ() + high.GetZ()) / 2);
  const QELMathVector p = plane.Project(centre) - QELMathPoint(0., 0., 0.);
  spec->Set2Dto3DVector(
      QELMathVector2D(-plane.GetFirstDirection().Dot(p), -plane.GetSecondDirection().Dot(p)));
}

}  // namespace

// ---------------------------------------------------------------- boxes

void QELHlrView::SetBox2D(QELDraftingBox2D* box) {
  if (box) _box2D.reset(box);
}

void QELHlrView::SetBox3D(QELDraftingBox3D* box) {
  if (box) _box3D.reset(box);
}

QELDraftingBox2D* QELHlrView::GetBox2D() {
  if (!_box2D) ComputeBox2D();
  return _box2D.get();
}

QELDraftingBox3D* QELHlrView::GetBox3D() {
  if (!_box3D) ComputeBox3D();
  return _box3D.get();
}

void QELHlrView::ComputeBox2D() {
  auto box = std::make_unique<QELDraftingBox2D>();
  QELListValQELIDrawItem_var items = GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    if (!items[i]) continue;
    const QELMathBox2D own = items[i]->GetBox2D();
    if (own.IsEmpty()) continue;
    const double low[2] = {own.GetLow().GetX(), own.GetLow().GetY()};
    const double high[2] = {own.GetHigh().GetX(), own.GetHigh().GetY()};
    *box += low;
    *box += high;
  }
  SetBox2D(box.release());
}

// No document: an empty box. A document without model: no box, asked again next time.
void QELHlrView::ComputeBox3D() {
  QELIView_var view = View();
  if (!view || !view->GetDoc()) {
    SetBox3D(new QELDraftingBox3D());
    return;
  }
  QELDrw3DLinkAnalizer analyser(view);
  const QELMathBox model = analyser.Get3DEncumbrancy(1);
  if (model.IsEmpty()) return;
  SetBox3D(new QELDraftingBox3D(model.GetLow(), model.GetHigh()));
  Recentre(view, model);
}

// ---------------------------------------------------------------- items and shapes

void QELHlrView::AddDrawItem(const QELIDrawItem_var& item) {
  if (!item) return;
  _items.Append(item);
  QELISpecObject_var feature(item);
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  if (feature && !father && SUCCEEDED(AppendFeature(GeneratedGeometry, feature)))
    if (QELIModelEvents_var events(GetImpl()); events) events->ConnectTo(feature->GetImpl());
  AddItemToSearch(item);
}

QELListValQELIDrawItem_var QELHlrView::GetDrawItems() {
  const int size = ListSize(GeneratedGeometry);
  if (size == 0) return {};
  if (_items.Size() == 0)
    for (int i = 1; i <= size; ++i)
      if (QELIDrawItem_var item(GetFeature(GeneratedGeometry, i)); item) _items.Append(item);
  return _items;
}

QELListValQELBaseUnknown_var QELHlrView::GetDrawShapes() {
  _shapes.RemoveAll();
  const int size = ListSize(GeneratedGeometry);
  for (int i = 1; i <= size; ++i)
    if (QELIDrawShape_var shape(GetFeature(GeneratedGeometry, i)); shape)
      _shapes.Append(QELBaseUnknown_var(shape));
  return _shapes;
}

// ---------------------------------------------------------------- entries

// The caches answer an entry found or made since the last reset. Otherwise the list is
// read before an entry is made: a view read from a file, or rebuilt without "DRW4_OVER"
// (which keeps the lists), has its entries already, and making them again would grow
// the lists at every rebuild. Coefficients are compared exactly.
QELISpecObject_var QELHlrView::FindOrCreateTransfo(QELMathTransformation* transformation) {
  if (!transformation) return {};
  for (const auto& [known, entry] : _transformations)
    if (known == *transformation) return entry;
  QELISpecObject_var found;
  for (int i = 1; i <= ListSize("TransfoList") && !found; ++i) {
    QELISpecObject_var entry = GetFeature("TransfoList", i);
    auto* record = RecordOf<QELEarlyTransfo>(entry);
    if (record && record->GetTransformation() && *record->GetTransformation() == *transformation)
      found = entry;
  }
  if (!found)
    if (QELIDrwHLREltFactory_var factory(GetImpl()); factory)
      found = factory->CreateTransfoRecord(*transformation);
  if (found) _transformations.emplace_back(*transformation, found);
  return found;
}

// The last entry of the product: the one made most recently for it.
QELISpecObject_var QELHlrView::FindOrCreateProductEntry(const QELIProduct_var& product) {
  if (!product) return {};
  for (const auto& [known, entry] : _products)
    if (known->IsEqual(product)) return entry;
  QELISpecObject_var found;
  for (int i = ListSize("ProductList"); i >= 1 && !found; --i) {
    QELISpecObject_var entry = GetFeature("ProductList", i);
    auto* link = RecordOf<QELDrwExternalLink>(entry);
    if (link && link->GetProduct() && link->GetProduct()->IsEqual(product)) found = entry;
  }
  if (!found)
    if (QELIDrwHLREltFactory_var factory(GetImpl()); factory)
      found = factory->CreateProductRecord(product);
  if (found) _products.emplace_back(product, found);
  return found;
}
