/*
 * View make-up extension that keeps a view's scale, angle and position as knowledge parameters
 * reached through the feature attributes "Scale", "Angle", "X" and "Y". It also keeps a frame
 * visibility integer, a link to the view and a link to a positioning relation. Getters read a
 * parameter's value as a real, and setters refuse non-finite input before valuating. SetRelation
 * builds a relation from another make-up's X and Y to this one's through a creator function, which
 * must be registered beforehand with QELDrwSetRelationCreator. GetRelation recovers the reference
 * make-up by searching the relation's container for the member whose X is the relation's first
 * input.
 */
#include "QELDftViewMakeUp.h"

#include <cmath>

#include "QELDrwModelNotifications.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwRelation.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIWskInst.h"
#include "QELMathVector2D.h"
#include "QELSpecObject.h"
#include "TIE_QELIDftViewMakeUp.h"

QEL_IMPLEMENT_CLASS(QELDftViewMakeUp, QELBaseUnknown, DataExtension, "DraftingFeature", "ViewMakeUp")
QEL_TIE(QELIDftViewMakeUp, QELDftViewMakeUp, 6);

namespace {

QELDrwRelationCreator& Creator() {
  // A function-local static shared by every make-up; it stays null until QELDrwSetRelationCreator
  // registers a creator, and SetRelation fails while it is null.
  static QELDrwRelationCreator creator = nullptr;
  return creator;
}

QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

// A single link attribute's feature; empty when unset or missing.
QELISpecObject_var LinkOf(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  // An attribute of another kind, or with no value at index 0, gives an empty handle instead of a
  // read of the wrong type.
  if (!key || key->GetKind() != QELAttrKind::SpecObject || !feature->HasValue(key, 0)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, 0), QELAdopt);
}

// Refuses NaN and both infinities.
bool Finite(double value) { return std::isfinite(value); }

// The value of the parameter, read through its value object as a real.
bool ValueOf(const QELIWskParm_var& parameter, double& value) {
  if (!parameter) return false;
  QELIWskInst_var instance = parameter->Value();
  if (!instance) return false;
  value = instance->AsReal();
  return true;
}

QELBaseUnknown_var BaseOf(QELIDftViewMakeUp* makeUp) {
  void* base = nullptr;
  if (!makeUp || FAILED(makeUp->QueryInterface(IID_QELBaseUnknown, &base)) || !base) return {};
  // The reference added by the query is adopted by the handle, so no separate release is needed.
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
}

}  // namespace

void QELDrwSetRelationCreator(QELDrwRelationCreator creator) { Creator() = creator; }

QELIWskParm_var QELDftViewMakeUp::GetParameter(QELBaseUnknown* makeUp, const char* name) {
  QELSpecObject* feature = QELSpecObject::FromObject(makeUp);
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, 0)) return {};
  QELBaseUnknown_var held;
  // External attributes and spec-object or component attributes are read differently; any other
  // kind leaves the handle empty, and the cast below gives empty when the object is not a
  // parameter.
  if (key->GetKind() == QELAttrKind::External)
    held = QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt);
  else if (key->GetKind() == QELAttrKind::SpecObject || key->GetKind() == QELAttrKind::Component)
    held = QELBaseUnknown_var(feature->GetSpecObject(key, 0), QELAdopt);
  return QELIWskParm_var(held);
}

HRESULT QELDftViewMakeUp::ReservedOperation1(void**) { return E_NOTIMPL; }

HRESULT QELDftViewMakeUp::GetScale(double& scale) {
  return ValueOf(GetParameter(GetImpl(), "Scale"), scale) ? S_OK : E_FAIL;
}

HRESULT QELDftViewMakeUp::GetAngle(double& angle) {
  return ValueOf(GetParameter(GetImpl(), "Angle"), angle) ? S_OK : E_FAIL;
}

HRESULT QELDftViewMakeUp::GetPosition(double& x, double& y) {
  double px = 0.0, py = 0.0;
  // The outputs change only when both parameters could be read.
  if (!ValueOf(GetParameter(GetImpl(), "X"), px) || !ValueOf(GetParameter(GetImpl(), "Y"), py)) return E_FAIL;
  x = px;
  y = py;
  return S_OK;
}

HRESULT QELDftViewMakeUp::SetScale(double scale) {
  // Views are placed by multiplying by their scale and read back by dividing by it: a
  // zero scale would make every later conversion to the view divide by zero.
  if (scale == 0.0 || !Finite(scale)) return E_INVALIDARG;
  QELBaseUnknown* self = GetImpl();
  QELIWskParm_var parameter = GetParameter(self, "Scale");
  if (!parameter) return E_FAIL;
  HRESULT rc = parameter->Valuate(scale);
  // The parameter is valued before ScaleFactor is touched, so a failed valuation changes nothing
  // else.
  if (FAILED(rc)) return rc;
  QELSpecObject* feature = QELSpecObject::FromObject(self);
  QELISpecObject_var father(feature->GetFather(), QELAdopt);
  // ScaleFactor is updated only when the feature's father is a sheet.
  QELISheet_var sheet(father);
  if (sheet) {
    double sheetScale = sheet->GetScale();
    // A sheet without a usable scale gives no factor; the old one stays.
    QELISpecAttrKey_var key = KeyOf(feature, "ScaleFactor");
    // The factor is the view scale over the sheet scale: a view scale of 2 on a sheet of scale 0.5
    // stores 4.
    if (key && sheetScale != 0.0 && Finite(sheetScale)) feature->SetDouble(key, scale / sheetScale, 0);
  }
  return S_OK;
}

HRESULT QELDftViewMakeUp::SetAngle(double angle) {
  if (!Finite(angle)) return E_INVALIDARG;
  QELIWskParm_var parameter = GetParameter(GetImpl(), "Angle");
  if (!parameter) return E_FAIL;
  return parameter->Valuate(angle);
}

HRESULT QELDftViewMakeUp::SetPosition(double x, double y) {
  if (!Finite(x) || !Finite(y)) return E_INVALIDARG;
  QELIWskParm_var px = GetParameter(GetImpl(), "X");
  QELIWskParm_var py = GetParameter(GetImpl(), "Y");
  if (!px || !py) return E_FAIL;
  // X is valued before Y; if Y fails, X keeps its new value.
  HRESULT rc = px->Valuate(x);
  if (FAILED(rc)) return rc;
  return py->Valuate(y);
}

HRESULT QELDftViewMakeUp::GetFrameVisu(int& visible) {
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(feature, "FrameVisu");
  if (!key) return E_FAIL;
  // A frame never set is shown, and is recorded as shown from then on.
  if (!feature->HasValue(key, 0)) feature->SetInteger(key, 1, 0);
  // Any nonzero stored value reads as 1.
  visible = feature->GetInteger(key, 0) ? 1 : 0;
  return S_OK;
}

HRESULT QELDftViewMakeUp::SetFrameVisu(int visible) {
  QELBaseUnknown* self = GetImpl();
  QELSpecObject* feature = QELSpecObject::FromObject(self);
  QELISpecAttrKey_var key = KeyOf(feature, "FrameVisu");
  if (!key) return E_FAIL;
  feature->SetInteger(key, visible ? 1 : 0, 0);
  QELIModelEvents_var events(self);
  if (events) {
    // The notification is made with one reference, dispatched, and then released here.
    QELModifyViewFrameStatus* notification = new QELModifyViewFrameStatus(self);
    events->Dispatch(notification);
    notification->Release();
  }
  return S_OK;
}

HRESULT QELDftViewMakeUp::ReservedOperation2(void*) { return S_OK; }
HRESULT QELDftViewMakeUp::ReservedOperation3(void*) { return S_OK; }

HRESULT QELDftViewMakeUp::SetRelation(QELIDftViewMakeUp* reference, void*, void*) {
  if (!reference) return E_INVALIDARG;
  QELBaseUnknown* self = GetImpl();
  QELBaseUnknown_var other = BaseOf(reference);
  double xr = 0.0, yr = 0.0, x = 0.0, y = 0.0;
  // Both make-ups must give a position, and the reference must answer the base interface.
  if (!other || FAILED(reference->GetPosition(xr, yr)) || FAILED(GetPosition(x, y))) return E_FAIL;
  QELMathVector2D d(x - xr, y - yr);
  // The gap runs from the reference to this view: a reference at (0, 0) and this view at (3, 4)
  // give a distance of 5.
  double distance = d.Norm();
  // The platform's AngleTo answers radians already: the angle of d from the x axis.
  double angle = -d.GetAngleTo(QELMathVector2D(1.0, 0.0));
  if (!Creator()) return E_FAIL;
  // The reference's X and Y are passed first; GetRelation depends on that order to find the
  // reference from the first input.
  QELIDrwRelation_var relation = Creator()(GetParameter(other, "X"), GetParameter(other, "Y"),
                                           GetParameter(self, "X"), GetParameter(self, "Y"), distance, angle);
  QELISpecObject_var asFeature(relation);
  QELSpecObject* feature = QELSpecObject::FromObject(self);
  QELISpecAttrKey_var key = KeyOf(feature, "Relation");
  if (!relation || !asFeature || !key) return E_FAIL;
  // The relation is linked on "Relation" before its options are set and it is activated.
  feature->SetSpecObject(key, asFeature, 0);
  // The relation's thirtieth and thirty-first operations: the X and Y gap options.
  relation->Slot00();
  relation->Slot01();
  relation->Activate();
  return S_OK;
}

HRESULT QELDftViewMakeUp::ReservedOperation4() { return E_NOTIMPL; }

HRESULT QELDftViewMakeUp::GetRelation(QELIDftViewMakeUp*& reference, void*, QELBaseUnknown*& relation) {
  QELISpecObject_var held = LinkOf(QELSpecObject::FromObject(GetImpl()), "Relation");
  // With no relation linked the call succeeds and both outputs are left as given.
  if (!held) return S_OK;
  relation = held->GetImpl();
  // The caller receives its own reference on the relation.
  relation->AddRef();
  // The reference is the make-up whose "X" is the relation's first input: the relation
  // keeps the reference's parameters first.
  reference = nullptr;
  QELIWskRelation_var knowledge(held);
  QELListValQELBaseUnknown_var inputs = knowledge ? knowledge->InParameters() : QELListValQELBaseUnknown_var();
  QELIContainer_var container(QELIContainer_var(held->GetFeatContainer(), QELAdopt));
  // Without inputs or a container, the relation is still returned with a null reference.
  if (inputs.Size() < 1 || !container) return S_OK;
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELISpecObject", members);
  // Members are 1-based, and the loop stops at the first match.
  for (int i = 1; i <= members.Size() && !reference; ++i) {
    QELIWskParm_var x = GetParameter(members[i], "X");
    if (!x || !x->IsEqual(inputs[1])) continue;
    void* out = nullptr;
    // The reference holds the reference added by the query, which the caller must release.
    if (SUCCEEDED(members[i]->QueryInterface(IID_QELIDftViewMakeUp, &out)))
      reference = static_cast<QELIDftViewMakeUp*>(out);
  }
  return S_OK;
}

HRESULT QELDftViewMakeUp::GetView(QELIView*& view) {
  view = nullptr;
  QELISpecObject_var held = LinkOf(QELSpecObject::FromObject(GetImpl()), "View");
  if (!held) return E_FAIL;
  void* out = nullptr;
  // The view is returned holding the query's reference.
  if (FAILED(held->QueryInterface(IID_QELIView, &out)) || !out) return E_FAIL;
  view = static_cast<QELIView*>(out);
  return S_OK;
}
