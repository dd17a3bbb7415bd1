/*
 * A generated shape feature keeps the outline of a region as contours in its own attribute block.
 * It also ties itself to a pattern mapping table that pairs its part and product with a hatching
 * pattern. SetContours writes the block, and GetContours and GetBox2D read it back lazily into
 * member arrays; UseBlock must select the block before any slot is read or written. SetSupport and
 * GetPattern look for a matching table among the view's technological features and drop one whose
 * material check fails. Otherwise they build a table, register it on the drawing and notify every
 * generated shape of the drawing.
 */
#include "QELEarlyGenShape.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "LifeCycleObject.h"
#include "QELDocument.h"
#include "QELEarlyDataQELEarlyShapeData.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELIContainer.h"
#include "QELIDrawShape.h"
#include "QELIDrawing.h"
#include "QELIDrwFactory.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwResult.h"
#include "QELIDrwTechnoSpec.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELInstanciateForCopy.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELNotification.h"
#include "QELPatternMappingTable.h"
#include "QELTie.h"
#include "TIE_QELIDrawShape.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenShape, QELEarlySpecAttr, Implementation, "DraftingGenUI",
                    "QELEarlyGenShape")
QEL_TIE(QELIDrawShape, QELEarlyGenShape, 6);

namespace {

// Name of the attribute block; GetDescription declares it, and UseBlock selects it before any slot
// is accessed.
const QELUnicodeString ShapeBlock("EarlyGenShape");

// The hatching a part gets when its material proposes none.
QELISpecObject_var NewDefaultHatching(QELBaseUnknown* container, double angle) {
  // Null when the container offers no factory or creation fails; otherwise the adopted hatching
  // gets fixed offset 0, pitch 2, texture, thickness and colour, and only the angle comes from the
  // caller.
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateHatchingPattern(IID_QELIDrwHatchingPattern, &made)) ||
      !made)
    return {};
  QELIDrwHatchingPattern_var hatching(static_cast<QELIDrwHatchingPattern*>(made), QELAdopt);
  hatching->SetOffset(0.);
  hatching->SetAngle(angle);
  hatching->SetPitch(2.);
  hatching->SetTexture(1);
  hatching->SetThickness(1);
  hatching->SetColor(0);
  return QELISpecObject_var(hatching);
}

QELBaseUnknown_var ContainerOf(const QELISpecObject_var& feature) {
  // Adopts the reference GetFeatContainer returns; a null feature gives an empty var.
  return QELBaseUnknown_var(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
}

// The tables among the technological features of the view: its own (mode 0), else
// its own and those above it (mode 2).
std::vector<QELIPatternMappingTable_var> ListTables(const QELIView_var& view) {
  std::vector<QELIPatternMappingTable_var> tables;
  QELIDrwTechnoSpec_var techno(view);
  if (!techno) return tables;
  // Mode 0 runs first; mode 2 runs only when mode 0 failed or listed no table, for example a view
  // with no table of its own but one above it.
  for (int mode : {0, 2}) {
    QELListPtrQELBaseUnknown listed;
    HRESULT rc = techno->GetTechnoFeatures("QELIPatternMappingTable", mode, listed);
    for (int i = 1; i <= listed.Size(); i++) {
      if (!listed[i]) continue;
      // The var takes its own reference, so the reference the list handed out is released.
      tables.emplace_back(static_cast<QELIPatternMappingTable*>(listed[i]));
      listed[i]->Release();
    }
    if (SUCCEEDED(rc) && !tables.empty()) break;
  }
  return tables;
}

bool HoldsTechnoFeature(const QELIDrwTechnoSpec_var& owner, QELBaseUnknown* feature) {
  QELListPtrQELBaseUnknown listed;
  // Lists only the owner's own features (mode 0); owner must not be empty. The loop continues past
  // a match so that every listed reference is released.
  owner->GetTechnoFeatures("QELISpecObject", 0, listed);
  bool held = false;
  for (int i = 1; i <= listed.Size(); i++) {
    if (!listed[i]) continue;
    held = held || listed[i]->IsEqual(feature);
    listed[i]->Release();
  }
  return held;
}

// Every generated shape of the generated views of the drawing is told that it changed.
void AnnounceToGeneratedShapes(const QELIDrawing_var& drawing) {
  if (!drawing) return;
  for (const QELISpecObject_var& sheetFeature : drawing->GetSheetList()) {
    QELISheet_var sheet(sheetFeature);
    if (!sheet) continue;
    for (const QELISpecObject_var& viewFeature : sheet->GetViewList()) {
      QELIView_var view(viewFeature);
      QELIDrwResult_var result(viewFeature);
      // Pure sketches, and views without a generative result, have no generated shapes to notify.
      if (!view || view->IsPureSketch() || !result) continue;
      QELIHlrView_var generative(result->GetResult());
      if (!generative) continue;
      // Only shapes exposing the event interface are notified, and each gets its own modify
      // notification.
      for (const QELBaseUnknown_var& shape : generative->GetDrawShapes())
        if (QELIModelEvents_var events(shape); events) {
          QELNotification* modified = new QELModify(shape, IID_QELIDrawShape, 1);
          events->Dispatch(modified);
          modified->Release();  // dispatching takes no reference of its own
        }
    }
  }
}

}  // namespace

QELEarlyGenShape::QELEarlyGenShape(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELEarlyGenShape", container) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenShape::QELEarlyGenShape");
  // If adding the block fails, the unique_ptr frees it; either way the block is then made current
  // so that later slot calls reach it.
  std::unique_ptr<QELEarlyData> block(QELEarlyDataQELEarlyShapeData::Create());
  if (block && SUCCEEDED(AddAttribute(block.get(), ShapeBlock, 1, 0, 1)))
    block.release();  // the shape owns it
  SetCurrentAttribute(ShapeBlock);
}

QELEarlyGenShape::QELEarlyGenShape() : QELEarlySpecAttr("QELEarlyGenShape", nullptr) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenShape::QELEarlyGenShape");
}

// Only the base is copied, with copyMode; none of the contour, part or product members is taken
// from source.
QELEarlyGenShape::QELEarlyGenShape(const QELEarlyGenShape& source, int copyMode)
    : QELEarlySpecAttr(source, copyMode) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELEarlyGenShape::QELEarlyGenShape");
}

QELEarlyGenShape::~QELEarlyGenShape() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELEarlyGenShape::~QELEarlyGenShape");
}

int QELEarlyGenShape::GetSizeInBytes() {
  // Counts the base, this class's extra fixed size, the sizes array and two doubles per point; for
  // example, contours of 3 and 4 points add 2 ints and 14 doubles.
  int size =
      QELEarlySpecAttr::GetSizeInBytes() + RealMemCost(sizeof(*this) - sizeof(QELEarlySpecAttr));
  int points = 0;
  for (int i = 0; _contourSizes && i < _contourCount; i++) points += _contourSizes[i];
  if (_contourSizes) size += RealMemCost(sizeof(int) * _contourCount);
  if (_contourPoints) size += RealMemCost(sizeof(double) * 2 * points);
  return size;
}

QELEarlySpecAttr* QELEarlyGenShape::Copy(int copyMode) {
  return new QELEarlyGenShape(*this, copyMode);
}

QELEarlySpecDescription* QELEarlyGenShape::GetDescription() {
  // Built once, on the first call; it names the block as the feature's attribute.
  static QELEarlySpecDescription description = [] {
    QELEarlySpecDescription made;
    made.AddAttributeName(ShapeBlock);
    return made;
  }();
  return &description;
}

bool QELEarlyGenShape::UseBlock() {
  // A Compare result of 2 is taken as the same name; otherwise the block is selected, and false
  // tells callers to leave the slots alone.
  if (GetCurrentAttribute() && GetCurrentAttribute()->GetName().Compare(ShapeBlock) == 2)
    return true;
  return SUCCEEDED(SetCurrentAttribute(ShapeBlock));
}

// ---------------------------------------------------------------- contours

int QELEarlyGenShape::SetContours(int count, int* sizes, double* points) {
  // Both arrays are owned from here on, so every early -1 return frees them.
  std::unique_ptr<int[]> ownSizes(sizes);
  std::unique_ptr<double[]> ownPoints(points);
  // Rejects a negative count, a positive count with a null array, and, below, any negative size.
  if (count < 0 || (count > 0 && (!sizes || !points))) return -1;
  int total = 0;
  for (int i = 0; i < count; i++) {
    if (sizes[i] < 0) return -1;
    total += sizes[i];
  }
  if (total > 0 && !points) return -1;
  _contourCount = count;
  _contourSizes = std::move(ownSizes);
  _contourPoints = std::move(ownPoints);
  if (!UseBlock()) return -1;
  // Integer 1 holds the count, integers 2 to count+1 hold the sizes, and doubles 1 to 2*total hold
  // x then y for each point. Sizes 3 and 4 write integers 1 to 3 as 2, 3, 4 and doubles 1 to 14.
  SetInteger(count, 1);
  for (int i = 0; i < count; i++) SetInteger(_contourSizes[i], i + 2);
  for (int i = 0; i < 2 * total; i++) SetDouble(_contourPoints[i], i + 1);
  return 0;
}

void QELEarlyGenShape::ReadContours() {
  int count = 0;
  // Nothing is read when the block cannot be selected or holds no positive count.
  if (!UseBlock() || FAILED(QELEarlySpecAttr::GetInteger(count, 1)) || count <= 0) return;
  auto sizes = std::make_unique<int[]>(count);
  int total = 0;
  for (int i = 0; i < count; i++) {
    if (FAILED(QELEarlySpecAttr::GetInteger(sizes[i], i + 2)) || sizes[i] < 0) return;
    total += sizes[i];
  }
  auto points = std::make_unique<double[]>(2 * static_cast<size_t>(total));
  for (int i = 0; i < 2 * total; i++)
    if (FAILED(QELEarlySpecAttr::GetDouble(points[i], i + 1)))
      return;  // a cut block reads as no contour
  // The members change only after every slot read has succeeded; any failure leaves the previous
  // cache as it was.
  _contourCount = count;
  _contourSizes = std::move(sizes);
  _contourPoints = std::move(points);
}

HRESULT QELEarlyGenShape::GetContours(int& count, int*& sizes, double*& points) {
  // An empty cache is filled from the block first. The returned arrays stay owned by the shape and
  // are freed when a later SetContours or successful ReadContours replaces them. The result is
  // S_OK in every case.
  if (_contourCount == 0) ReadContours();
  count = _contourCount;
  sizes = _contourSizes.get();
  points = _contourPoints.get();
  return S_OK;
}

QELMathBox2D QELEarlyGenShape::GetBox2D() {
  // Uses the same lazy read; the box grows over every point of every contour and stays empty when
  // there is none.
  if (_contourCount == 0) ReadContours();
  QELMathBox2D box;
  int total = 0;
  for (int i = 0; i < _contourCount; i++) total += _contourSizes[i];
  for (int i = 0; i < total; i++)
    box.AddInside(QELMathPoint2D(_contourPoints[2 * i], _contourPoints[2 * i + 1]));
  return box;
}

// ---------------------------------------------------------------- part, product, table

HRESULT QELEarlyGenShape::SetPart(const QELILinkableObject_var& part) {
  // Only the cached member changes; the block and its table are left as they are.
  _part = part;
  return S_OK;
}

HRESULT QELEarlyGenShape::SetProduct(const QELIProduct_var& product) {
  _product = product;
  return S_OK;
}

QELIPatternMappingTable_var QELEarlyGenShape::Table() {
  QELISpecObject_var held;
  // The table sits in spec-object slot 1 of the block; a removed table counts as none.
  if (!UseBlock() || FAILED(GetSpecObject(held, 1)) || !held) return {};
  QELSpecObject* table = QELSpecObject::FromObject(held);
  if (!table || table->IsRemoved()) return {};
  return QELIPatternMappingTable_var(held);
}

void QELEarlyGenShape::SetTable(const QELIPatternMappingTable_var& table) {
  if (UseBlock()) SetSpecObject(QELISpecObject_var(table), 1);
}

QELILinkableObject_var QELEarlyGenShape::GetPart() {
  // When no part is cached, both part and product are refilled from the attached table, if there
  // is one.
  if (!_part)
    if (QELIPatternMappingTable_var table = Table(); table) {
      _part = table->GetPart();
      _product = table->GetProduct();
    }
  return _part;
}

QELIProduct_var QELEarlyGenShape::GetProduct() {
  if (!_product)
    if (QELIPatternMappingTable_var table = Table(); table) {
      _part = table->GetPart();
      _product = table->GetProduct();
    }
  return _product;
}

QELIView_var QELEarlyGenShape::View() {
  // Returns the father of the shape's father, as a view; empty when either is missing or is not a
  // view.
  QELISpecObject_var father(GetFather(), QELAdopt);
  return QELIView_var(QELISpecObject_var(father ? father->GetFather() : nullptr, QELAdopt));
}

bool QELEarlyGenShape::Matches(const QELIPatternMappingTable_var& table) {
  // Parts must both be null or be equal. The product matters only when the shape has one, so a
  // shape without a product accepts any table for its part.
  QELILinkableObject_var part = table->GetPart();
  bool samePart = part ? (_part && part->IsEqual(_part)) : !_part;
  if (!samePart) return false;
  return !_product || (table->GetProduct() && table->GetProduct()->IsEqual(_product));
}

QELIPatternMappingTable_var QELEarlyGenShape::FindTable(const QELIView_var& view) {
  for (const QELIPatternMappingTable_var& table : ListTables(view))
    if (Matches(table)) return table;
  return {};
}

// ---------------------------------------------------------------- choosing the pattern

HRESULT QELEarlyGenShape::SetSupport(const QELILinkableObject_var& part,
                                     const QELIProduct_var& product) {
  // A found table is kept only if it also yields a pattern; a stale table, or one without a
  // pattern, leads to MakeTable.
  _part = part;
  _product = product;
  QELIView_var view = View();
  if (LookForTable(view)) return S_OK;
  return MakeTable(view);
}

HRESULT QELEarlyGenShape::SetPattern(const QELIDrwPattern_var& pattern) {
  QELIPatternMappingTable_var table = Table();
  // Without an attached table nothing changes, and S_OK is still returned.
  if (!table) return S_OK;
  return table->SetPattern(QELISpecObject_var(pattern));
}

HRESULT QELEarlyGenShape::AttachPatternTable(const QELIView_var& view) {
  // Unlike LookForTable, this makes no material check on the table it finds.
  if (QELIPatternMappingTable_var table = FindTable(view); table) {
    SetTable(table);
    return S_OK;
  }
  return MakeTable(view);
}

QELIDrwPattern_var QELEarlyGenShape::LookForTable(const QELIView_var& view) {
  QELIPatternMappingTable_var table = FindTable(view);
  if (!table) return {};
  // A table whose material pattern check answers 0 is removed, so the caller builds a new one.
  if (table->CheckMaterialPattern() == 0) {
    RemoveStaleTable(view, table);
    return {};
  }
  SetTable(table);
  return QELIDrwPattern_var(table->GetPattern());
}

void QELEarlyGenShape::RemoveStaleTable(const QELIView_var& view,
                                        const QELIPatternMappingTable_var& table) {
  // The table is listed by the view or by one of the features above it: the first of
  // them that holds it lets it go.
  std::set<const QELBaseUnknown*> met;
  QELISpecObject_var owner(view);
  // The set met stops the climb if the chain of fathers leads back to an implementation already
  // seen.
  while (owner && met.insert(owner->GetImpl()).second) {
    QELIDrwTechnoSpec_var techno(owner);
    // The climb ends at the first owner that both holds the table and removes it.
    if (techno && HoldsTechnoFeature(techno, table) &&
        SUCCEEDED(techno->RemoveTechnoFeature(table)))
      break;
    owner = QELISpecObject_var(owner->GetFather(), QELAdopt);
  }
  // The table is removed from its life cycle whether or not an owner let it go.
  if (LifeCycleObject_var life(table); life) life->remove(0);
}

// view is taken by value so that an empty one can be replaced by the shape's own View().
HRESULT QELEarlyGenShape::MakeTable(QELIView_var view) {
  if (!view) view = View();
  if (!view) return E_FAIL;
  QELISpecObject_var viewFeature(view);
  QELBaseUnknown_var container = ContainerOf(viewFeature);
  // stamp stays 1 unless a copied material pattern supplies its own.
  int stamp = 1;
  QELISpecObject_var pattern = CopyMaterialPattern(view, stamp);
  if (!pattern) {
    QELILinkableObject_var doc = view->GetDoc();
    QELDocument* document = doc ? doc->GetDocument() : nullptr;
    bool product = document && document->IsAKindOf("QELProduct");
    // Without a material pattern, shapes in a product document get an angle 10 past the largest in
    // use, and all others get 45.
    pattern = NewDefaultHatching(container, product ? NextHatchingAngle() : 45.);
  }
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreatePatternMappingTable(IID_QELIPatternMappingTable, &made)) ||
      !made)
    return E_FAIL;
  // Adopts the factory's reference; the table gets part, product, pattern and stamp, and is
  // attached to this shape before the drawing lists it.
  QELIPatternMappingTable_var table(static_cast<QELIPatternMappingTable*>(made), QELAdopt);
  table->SetPart(_part);
  table->SetProduct(_product);
  table->SetPattern(pattern);
  table->SetMaterStamp(stamp);
  SetTable(table);

  QELISheet_var sheet = view->GetSheet();
  QELISpecObject_var sheetFeature(sheet);
  // The drawing is the sheet feature's father; an empty drawing leaves the table unlisted and no
  // shape notified.
  QELIDrawing_var drawing(
      QELISpecObject_var(sheetFeature ? sheetFeature->GetFather() : nullptr, QELAdopt));
  if (QELIDrwTechnoSpec_var techno(drawing); techno) techno->AddTechnoFeature(table);
  AnnounceToGeneratedShapes(drawing);
  return S_OK;
}

QELISpecObject_var QELEarlyGenShape::CopyMaterialPattern(const QELIView_var& view, int& stamp) {
  try {
    QELILinkableObject_var doc = view->GetDoc();
    // The material pattern of the part document, reached from the view's document and the product,
    // is copied into the view's container; the stamp is taken only when the copy exists.
    QELISpecObject_var pattern = QELPatternMappingTable::MaterialPattern(
        QELPatternMappingTable::PartDocumentOf(doc, _product));
    if (!pattern) return {};
    QELBaseUnknown_var container = ContainerOf(QELISpecObject_var(view));
    QELISpecObject_var copy(QELBaseUnknown_var(
        InstanciateForCopy(pattern, pattern->GetName(), container, "QELISpecObject"), QELAdopt));
    if (copy) stamp = pattern->GetStamp();
    return copy;
  } catch (QELException& raised) {
    raised.Flush();  // a material that cannot be read proposes no pattern
    return {};
  }
}

double QELEarlyGenShape::NextHatchingAngle() {
  QELIContainer_var container(ContainerOf(QELISpecObject_var(this)));
  QELListValQELBaseUnknown_var hatchings;
  if (container) container->ListMembersHere("QELIDrwHatchingPattern", hatchings);
  // Returns the largest angle among the hatchings in the shape's container plus 10, so 45 and 55
  // give 65; returns 45 when no angle is above 0.
  double largest = 0.;
  for (const QELBaseUnknown_var& member : hatchings)
    if (QELIDrwHatchingPattern_var hatching(member); hatching)
      largest = std::max(largest, hatching->GetAngle());
  return largest > 0. ? largest + 10. : 45.;
}

QELIDrwPattern_var QELEarlyGenShape::GetPattern() {
  try {
    QELIDrwPattern_var pattern;
    // An attached table's pattern is used; otherwise LookForTable may find, attach or remove a
    // table, but it never makes one.
    if (QELIPatternMappingTable_var table = Table(); table)
      pattern = QELIDrwPattern_var(table->GetPattern());
    else
      pattern = LookForTable(View());
    // The display expects some pattern in the container, even one nobody uses yet.
    if (!pattern) EnsureContainerPattern();
    return pattern;
  } catch (QELException& raised) {
    std::cout << "Erreur trapee dans GetPattern............................................"
              << std::endl;
    raised.Flush();
    return {};
  }
}

void QELEarlyGenShape::EnsureContainerPattern() {
  QELIContainer_var container(ContainerOf(QELISpecObject_var(this)));
  if (!container) return;
  QELListValQELBaseUnknown_var patterns;
  container->ListMembersHere("QELIDrwPattern", patterns);
  // A default hatching at angle 45 is made only when the container holds no pattern at all; the
  // one made is not kept here.
  if (patterns.Size() == 0) NewDefaultHatching(container, 45.);
}
