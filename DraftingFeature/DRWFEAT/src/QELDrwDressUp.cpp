/*
 * Stores a drawing view's dress-up elements in one list attribute per kind (dimensions, texts,
 * arrows, center lines, area fills), through the Append, Take and Read helpers. When an attribute
 * is missing, every helper changes nothing and reports S_OK or an empty list. The QELISpecObject
 * members forward to the underlying feature, and Remove first announces the deletion of a shown
 * child. QELDrwSortDimensionsByKind splits a list of dimensions by creation type, and the detail's
 * dress-up uses it too.
 */
#include "QELDrwDressUp.h"

#include "QELDrwFeatTrace.h"
#include "QELDrwVisuSupport.h"
#include "QELIContainer.h"
#include "QELIDescendants.h"
#include "QELIDrwDimDimensionMdl.h"
#include "QELIDrwDressUp.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "TIE_QELIDrwDressUp.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELDrwDressUp, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwDressUp")

QEL_TIE(QELIDrwDressUp, QELDrwDressUp, 6);
QEL_TIE(QELISpecObject, QELDrwDressUp, 6);

namespace {

const char DrwArrowList[] = "DrwArrowList";
const char DimensionList[] = "DimensionList";
const char DrwTextList[] = "DrwTextList";
const char CenterAxisLine[] = "CenterAxisLine";
const char AreaFillList[] = "AreaFillList";

// The feature's attribute access and the key of one of its lists; both empty when the
// feature lacks the attribute (a catalog without it), so that callers change nothing.
struct ListAttribute {
  QELISpecAttrAccess_var access;
  QELISpecAttrKey_var key;
  explicit operator bool() const { return access && key; }
};

// Access and key are empty when the feature lacks the access interface or the attribute; an access
// without a key also makes the result false.
ListAttribute Find(QELBaseUnknown* feature, const char* name) {
  ListAttribute found;
  found.access = QELISpecAttrAccess_var(feature);
  if (found.access) found.key = QELISpecAttrKey_var(found.access->GetAttrKey(name), QELAdopt);
  return found;
}

}  // namespace

// ---------------------------------------------------------------- list helpers

HRESULT QELDrwDressUp::Append(const char* attribute, const QELISpecObject_var& element) {
  // An empty entry in a list of components would be a hole every reader must step
  // over: an empty handle adds nothing, whatever the list.
  if (!element) return S_OK;
  ListAttribute list = Find(GetImpl(), attribute);
  // Index 0 adds the element to the list. Duplicates are not checked, so the same element can be
  // held twice.
  if (list) list.access->SetSpecObject(list.key, element, 0);
  return S_OK;
}

HRESULT QELDrwDressUp::Take(const char* attribute, const QELISpecObject_var& element) {
  if (!element) return S_OK;
  ListAttribute list = Find(GetImpl(), attribute);
  if (!list) return S_OK;
  int size = list.access->GetListSize(list.key);
  // Positions are 1-based. Only the first equal entry is removed, and the loop stops there, since
  // removal shifts the positions that follow; a duplicate needs another call.
  for (int position = 1; position <= size; ++position) {
    QELISpecObject_var held(list.access->GetSpecObject(list.key, position), QELAdopt);
    if (held && held->IsEqual(element)) {
      list.access->RemoveValue(list.key, position);
      break;
    }
  }
  return S_OK;
}

QELListVal<QELISpecObject_var> QELDrwDressUp::Read(const char* attribute) {
  QELListVal<QELISpecObject_var> elements;
  ListAttribute list = Find(GetImpl(), attribute);
  if (!list) return elements;
  int size = list.access->GetListSize(list.key);
  for (int position = 1; position <= size; ++position) {
    // Empty entries are skipped, so the result can be shorter than the stored list.
    QELISpecObject_var held(list.access->GetSpecObject(list.key, position), QELAdopt);
    if (held) elements.Append(held);
  }
  return elements;
}

// -------------------------------------------------------------- QELIDrwDressUp

HRESULT QELDrwDressUp::GetComponents(const IID& iid, QELListVal<QELISpecObject_var>& components) {
  DrwFeatTrace().TraPrint("QELDrwDressup::GetComponents");
  // The feature's direct children are the features held by its component attributes,
  // single or listed, in attribute order and then list order.
  QELIDescendants_var descendants(GetImpl());
  if (!descendants) return S_OK;
  QELListValQELBaseUnknown_var children;
  descendants->GetDirectChildren(nullptr, children);
  for (int i = 1; i <= children.Size(); ++i) {
    QELBaseUnknown* child = children[i];
    void* asked = nullptr;
    // The obtained interface is released at once, since only its presence is tested; the child is
    // then kept as a spec object.
    if (!child || FAILED(child->QueryInterface(iid, &asked)) || !asked) continue;
    static_cast<QELBaseUnknown*>(asked)->Release();
    QELISpecObject_var component(child);
    // Appends to whatever components already holds, without clearing it.
    if (component) components.Append(component);
  }
  return S_OK;
}

HRESULT QELDrwDressUp::AddDimension(QELISpecObject_var dimension) {
  return Append(DimensionList, dimension);
}

HRESULT QELDrwDressUp::RemoveDimension(QELISpecObject_var dimension) {
  return Take(DimensionList, dimension);
}

HRESULT QELDrwDressUp::GetDimensionList(QELListVal<QELISpecObject_var>& dimensions) {
  // Cleared first, unlike GetComponents, so the result holds only this view's dimensions.
  dimensions.RemoveAll();
  dimensions.Append(Read(DimensionList));
  return S_OK;
}

HRESULT QELDrwDressUp::ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                                      QELListVal<QELISpecObject_var>& kind1,
                                      QELListVal<QELISpecObject_var>& kind2,
                                      QELListVal<QELISpecObject_var>& kind3) {
  DrwFeatTrace().TraPrint("QELDrwDressUp::ListDimensions");
  QELDrwSortDimensionsByKind(Read(DimensionList), kind0, kind1, kind2, kind3);
  return S_OK;
}

HRESULT QELDrwDressUp::AddText(QELISpecObject_var text) { return Append(DrwTextList, text); }

HRESULT QELDrwDressUp::RemoveText(QELISpecObject_var text) {
  DrwFeatTrace().TraPrint("QELDrwDressUp::RemoveText   VIDE");
  // Texts leave their list as every other element of the dress-up does; a text left
  // in the list after its removal was asked for would stay drawn in the view.
  return Take(DrwTextList, text);
}

QELListVal<QELISpecObject_var> QELDrwDressUp::GetTextList() { return Read(DrwTextList); }

QELListVal<QELISpecObject_var> QELDrwDressUp::GetDrwArrowList() { return Read(DrwArrowList); }

HRESULT QELDrwDressUp::AddDrwArrow(QELISpecObject_var arrow) { return Append(DrwArrowList, arrow); }

HRESULT QELDrwDressUp::RemoveDrwArrow(QELISpecObject_var arrow) {
  if (!arrow) {
    // A null arrow is traced and ignored, which Take would also do.
    DrwFeatTrace().TraPrint("   > QELDrwDressUp::RemoveDrwArrow - argument arrow NULL.");
    return S_OK;
  }
  return Take(DrwArrowList, arrow);
}

HRESULT QELDrwDressUp::AddCenterLine(QELISpecObject_var centerLine) {
  return Append(CenterAxisLine, centerLine);
}

HRESULT QELDrwDressUp::RemoveCenterLine(QELISpecObject_var centerLine) {
  return Take(CenterAxisLine, centerLine);
}

QELListVal<QELISpecObject_var> QELDrwDressUp::GetCenterLineList() { return Read(CenterAxisLine); }

HRESULT QELDrwDressUp::AddAreaFill(QELISpecObject_var areaFill) {
  return Append(AreaFillList, areaFill);
}

HRESULT QELDrwDressUp::RemoveAreaFill(QELISpecObject_var areaFill) {
  return Take(AreaFillList, areaFill);
}

QELListVal<QELISpecObject_var> QELDrwDressUp::GetAreaFillList() { return Read(AreaFillList); }

// -------------------------------------------------------------- QELISpecObject

namespace {

QELSpecObject* Feature(QELBaseUnknown* impl) { return QELSpecObject::FromObject(impl); }

}  // namespace

QELUnicodeString QELDrwDressUp::GetType() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetType() : QELUnicodeString();
}

QELUnicodeString QELDrwDressUp::GetName() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetName() : QELUnicodeString();
}

void QELDrwDressUp::SetName(const QELUnicodeString& name) {
  if (QELSpecObject* f = Feature(GetImpl())) f->SetName(name);
}

QELISpecObject* QELDrwDressUp::GetFather() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetFather() : nullptr;
}

QELIContainer* QELDrwDressUp::GetFeatContainer() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetFeatContainer() : nullptr;
}

QELISpecObject* QELDrwDressUp::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                           int flag) {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->Instanciate(name, container, flag) : nullptr;
}

QELISpecObject* QELDrwDressUp::GetStartUp() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetStartUp() : nullptr;
}

int QELDrwDressUp::IsStartUp() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->IsStartUp() : 0;
}

// Unlike the list helpers, this reports E_FAIL when the implementation is not a spec object.
HRESULT QELDrwDressUp::Remove(QELISpecObject* component) {
  DrwFeatTrace().TraPrint("QELDrwDressUp::Remove (Child)\n");
  QELSpecObject* f = Feature(GetImpl());
  if (!f) return E_FAIL;
  // A shown child is announced deleted through the dress-up, whose display holds its
  // rep, before it goes.
  QELDrwVisuSupport::DispatchDeleteIfShown(component, GetImpl());
  return f->Remove(component);
}

int QELDrwDressUp::IsUpToDate() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->IsUpToDate() : 0;
}

void QELDrwDressUp::SetUpToDate(int upToDate) {
  if (QELSpecObject* f = Feature(GetImpl())) f->SetUpToDate(upToDate);
}

int QELDrwDressUp::GetStamp() {
  QELSpecObject* f = Feature(GetImpl());
  return f ? f->GetStamp() : 0;
}

void QELDrwDressUp::Update() {
  if (QELSpecObject* f = Feature(GetImpl())) f->Update();
}

void QELDrwSortDimensionsByKind(const QELListVal<QELISpecObject_var>& dimensions,
                                QELListVal<QELISpecObject_var>& kind0,
                                QELListVal<QELISpecObject_var>& kind1,
                                QELListVal<QELISpecObject_var>& kind2,
                                QELListVal<QELISpecObject_var>& kind3) {
  kind0.RemoveAll();
  kind2.RemoveAll();
  kind3.RemoveAll();
  // The creation type indexes the output lists directly. Worked example: a dimension of type 2
  // goes to kind2, and types outside 0..3 are dropped, as are entries that lack the model
  // interface.
  QELListVal<QELISpecObject_var>* byKind[] = {&kind0, &kind1, &kind2, &kind3};
  for (const QELISpecObject_var& dimension : dimensions) {
    QELIDrwDimDimensionMdl_var model(dimension);
    if (!model) continue;
    int kind = model->GetCreationType();
    if (kind >= 0 && kind <= 3) byKind[kind]->Append(dimension);
  }
}
