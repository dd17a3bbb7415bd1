/*
 * Implements a drawing detail through three extensions of one feature. QELDrwDetailForView
 * presents the detail as a view, sketch, alias and spec object: spec-object calls are forwarded to
 * the underlying feature, and most view-only members return empty values or S_OK.
 * QELDrwDetailForDressUp keeps every dress-up element of the detail in a single "_FtrList"
 * attribute and sorts them by interface when they are read. QELDrwDetailSubscription connects an
 * instance to the events of the detail it places and answers creations with a modify notification
 * on the instance. Instanciate ties the three together: it points a new instance at its detail,
 * gives it a numbered alias, then connects its subscription.
 */
#include "QELDrwDetail.h"

#include <string>

#include "QELDrwDetailDitto.h"
#include "QELDrwDressUp.h"
#include "QELDrwFeatTrace.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwVisuSupport.h"
#include "QELI2DDitto.h"
#include "QELIAlias.h"
#include "QELIContainer.h"
#include "QELIDrwAreaFill.h"
#include "QELIDrwArrow.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwDimDimensionMdl.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwSubscriber.h"
#include "QELIDrwText.h"
#include "QELIGenerSpec.h"
#include "QELIModelEvents.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELNotification.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrwDressUp.h"
#include "TIE_QELIDrwSubscriber.h"
#include "TIE_QELISketch.h"
#include "TIE_QELISpecObject.h"
#include "TIE_QELIView.h"

// The view, spec-object, alias and sketch interfaces of a detail are all served by this one
// extension.
QEL_IMPLEMENT_CLASS(QELDrwDetailForView, QELSketchExtISpecObject, DataExtension, "DraftingFeature", "DrwDetail")
QEL_TIE(QELIView, QELDrwDetailForView, 6);
QEL_TIE(QELISpecObject, QELDrwDetailForView, 6);
QEL_TIE(QELIAlias, QELDrwDetailForView, 6);
QEL_TIE(QELISketch, QELDrwDetailForView, 6);

QEL_IMPLEMENT_CLASS(QELDrwDetailForDressUp, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwDetail")
QEL_TIE(QELIDrwDressUp, QELDrwDetailForDressUp, 6);

// Data extension, so each detail object has its own subscriber, and with it its own connection
// state.
QEL_IMPLEMENT_CLASS(QELDrwDetailSubscription, QELEventSubscriber, DataExtension, "DraftingFeature", "DrwDetail")
QEL_TIE(QELIDrwSubscriber, QELDrwDetailSubscription, 6);

namespace {

const char FtrList[] = "_FtrList";

// Returns an empty handle when there is no feature or no such attribute; QELAdopt takes over the
// reference GetAttrKey returns.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

// Only asks whether the interface is supported: the pointer obtained is released at once.
bool Answers(QELBaseUnknown* object, const IID& iid) {
  void* asked = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &asked)) || !asked) return false;
  static_cast<QELBaseUnknown*>(asked)->Release();
  return true;
}

QELSpecObject* PlacedDetail(QELSpecObject* instance) { return QELDrwDetailDitto::PlacedDetail(instance); }

// The living instances of a detail in its container, in member order.
std::vector<QELSpecObject*> InstancesOf(QELSpecObject* detail) {
  std::vector<QELSpecObject*> instances;
  QELIContainer_var container(detail->GetFeatContainer(), QELAdopt);
  if (!container) return instances;
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELISpecObject", members);
  for (int i = 1; i <= members.Size(); ++i) {
    QELSpecObject* member = QELSpecObject::FromObject(members[i]);
    if (member && !member->IsRemoved() && PlacedDetail(member) == detail) instances.push_back(member);
  }
  return instances;
}

}  // namespace

// ================================================================ QELDrwDetailForView

QELSpecObject* QELDrwDetailForView::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

// Every forwarder below falls back to an empty or zero result when the implementation is not a
// spec object.
QELUnicodeString QELDrwDetailForView::GetType() { return Feature() ? Feature()->GetType() : QELUnicodeString(); }
QELUnicodeString QELDrwDetailForView::GetName() { return Feature() ? Feature()->GetName() : QELUnicodeString(); }
void QELDrwDetailForView::SetName(const QELUnicodeString& name) {
  if (Feature()) Feature()->SetName(name);
}
QELISpecObject* QELDrwDetailForView::GetFather() { return Feature() ? Feature()->GetFather() : nullptr; }
QELIContainer* QELDrwDetailForView::GetFeatContainer() {
  return Feature() ? Feature()->GetFeatContainer() : nullptr;
}
QELISpecObject* QELDrwDetailForView::GetStartUp() { return Feature() ? Feature()->GetStartUp() : nullptr; }
int QELDrwDetailForView::IsStartUp() { return Feature() ? Feature()->IsStartUp() : 0; }
int QELDrwDetailForView::IsUpToDate() { return Feature() ? Feature()->IsUpToDate() : 0; }
void QELDrwDetailForView::SetUpToDate(int upToDate) {
  if (Feature()) Feature()->SetUpToDate(upToDate);
}
int QELDrwDetailForView::GetStamp() { return Feature() ? Feature()->GetStamp() : 0; }
void QELDrwDetailForView::Update() {
  if (Feature()) Feature()->Update();
}

QELISpecObject* QELDrwDetailForView::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                                 int flag) {
  QELSpecObject* detail = Feature();
  if (!detail) return nullptr;
  // The start-up check comes after the call, so a start-up still instantiates; it just skips the
  // instance-only steps below.
  QELISpecObject* made = detail->Instanciate(name, container, flag);
  // A start-up makes new details, not instances of one.
  if (!made || detail->IsStartUp()) return made;

  QELSpecObject* instance = QELSpecObject::FromObject(made);
  QELISpecAttrKey_var reference = KeyOf(instance, "Detail");
  // The reference is set only when a "Detail" attribute of spec-object kind exists; otherwise the
  // new object is not an instance and InstancesOf will not count it.
  if (reference && reference->GetKind() == QELAttrKind::SpecObject) {
    QELISpecObject_var self(GetImpl());
    instance->SetSpecObject(reference, self, 0);
  }

  // The instance count names the new one; once an instance has gone, the count can
  // fall on a name a living instance still has, so the next free number is taken.
  const QELUnicodeString alias = GetAlias();
  const std::vector<QELSpecObject*> instances = InstancesOf(detail);
  auto taken = [&](const QELUnicodeString& candidate) {
    for (QELSpecObject* other : instances) {
      if (other == instance) continue;
      QELIAlias_var otherAlias(other);
      if (otherAlias && otherAlias->GetAlias() == candidate) return true;
    }
    return false;
  };
  // The count includes the new instance, which the loop skips when comparing names. Worked
  // example: live instances "A.1" and "A.3" plus the new one give n = 3; "A.3" is taken, so n
  // becomes 4 and the new alias is "A.4".
  int n = static_cast<int>(instances.size());
  // The floor of 1 keeps the first suffix at ".1" when the instance was not counted.
  if (n < 1) n = 1;
  QELUnicodeString instanceAlias;
  for (;; ++n) {
    std::string suffix = ".";
    suffix += std::to_string(n);  // built in place: g++ 12 warns falsely on "." + string
    instanceAlias = alias + QELUnicodeString(suffix);
    if (!taken(instanceAlias)) break;
  }
  QELIAlias_var named(made);
  if (named) named->SetAlias(instanceAlias);

  QELIDrwSubscriber_var subscriber(made);
  // Connection comes last, after the Detail reference is set, because the subscriber finds the
  // detail's events through that reference.
  if (subscriber) subscriber->DoConnection();
  return made;
}

HRESULT QELDrwDetailForView::Remove(QELISpecObject* child) {
  QELSpecObject* detail = Feature();
  // A null child or a non-feature implementation is rejected before anything is dispatched.
  if (!detail || !child) return E_INVALIDARG;
  // A shown child is announced deleted through the detail, whose display holds its rep,
  // before it goes.
  QELDrwVisuSupport::DispatchDeleteIfShown(child, GetImpl());
  return detail->Remove(child);
}

// ------------------------------------------------------------------- QELIAlias

HRESULT QELDrwDetailForView::SetAlias(const QELUnicodeString& alias) {
  QELISpecAttrKey_var key = KeyOf(Feature(), "Name");
  // With no string "Name" attribute the alias is silently dropped and S_OK is still returned.
  if (!key || key->GetKind() != QELAttrKind::String) return S_OK;
  return Feature()->SetString(key, alias, 0);
}

QELUnicodeString QELDrwDetailForView::GetAlias() {
  QELSpecObject* feature = Feature();
  if (!feature) return {};
  QELISpecAttrKey_var key = KeyOf(feature, "Name");
  // An unset "Name" falls back to the feature name, so a detail always has some alias.
  if (key && key->GetKind() == QELAttrKind::String && feature->HasValue(key, 0)) return feature->GetString(key, 0);
  return feature->GetName();
}

// ------------------------------------------------------------------- QELIView

QELUnicodeString QELDrwDetailForView::GetComment() { return {}; }

QELISheet_var QELDrwDetailForView::GetSheet() {
  DrwFeatTrace().TraPrint("QELDrwDetailForView::GetSheet");
  QELIView_var self(GetImpl());
  QELISheet* sheet = nullptr;
  // QELAdopt takes over the reference returned by the find call; any failure gives an empty
  // handle.
  if (FAILED(QELFindSheetFromView(self, sheet)) || !sheet) return {};
  return QELISheet_var(sheet, QELAdopt);
}

// A detail has no generative spec, part, document, view name or callouts: these getters return
// empty values, and the matching setters accept their arguments and change nothing.
QELIGenerSpec_var QELDrwDetailForView::GetGenerSpec() { return {}; }
QELIDrwDressUp_var QELDrwDetailForView::GetDressUp() { return QELIDrwDressUp_var(GetImpl()); }
QELILinkableObject_var QELDrwDetailForView::GetPart() { return {}; }
QELILinkableObject_var QELDrwDetailForView::GetDoc() { return {}; }
HRESULT QELDrwDetailForView::SetComment(const QELUnicodeString&) { return S_OK; }
HRESULT QELDrwDetailForView::SetSpecObject(QELIDrwDressUp_var) { return S_OK; }
HRESULT QELDrwDetailForView::SetPart(QELILinkableObject_var) { return S_OK; }
HRESULT QELDrwDetailForView::SetDoc(QELILinkableObject_var) { return S_OK; }
// A detail always reports view type 1, and SetViewType ignores its argument.
int QELDrwDetailForView::GetViewType() { return 1; }
HRESULT QELDrwDetailForView::SetViewType(int&) { return S_OK; }
QELIViewName_var QELDrwDetailForView::GetViewName() { return {}; }
HRESULT QELDrwDetailForView::InitViewName(int) { return S_OK; }
QELBaseUnknown_var QELDrwDetailForView::GetNameParameter() { return {}; }
QELListVal<QELISpecObject_var> QELDrwDetailForView::GetCalloutList() { return {}; }
HRESULT QELDrwDetailForView::AddCallout(QELISpecObject_var, int) { return S_OK; }
HRESULT QELDrwDetailForView::RemoveCallout(QELIView_var) { return S_OK; }

// The argument is ignored; this forwards to the feature update and always returns 0.
int QELDrwDetailForView::Update(QELBaseUnknown_var) {
  Update();
  return 0;
}

HRESULT QELDrwDetailForView::AddDimension(QELISpecObject_var dimension) {
  DrwFeatTrace().TraPrint("QELDrwDetailForView::AddDimension");
  // The dress-up is the same implementation seen through QELIDrwDressUp, so these calls reach
  // QELDrwDetailForDressUp; E_FAIL only when that interface is missing.
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->AddDimension(dimension) : E_FAIL;
}

HRESULT QELDrwDetailForView::RemoveDimension(QELISpecObject_var dimension) {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->RemoveDimension(dimension) : E_FAIL;
}

HRESULT QELDrwDetailForView::ListDimensions(QELListVal<QELISpecObject_var>& dimensions) {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetDimensionList(dimensions) : E_FAIL;
}

HRESULT QELDrwDetailForView::ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                                            QELListVal<QELISpecObject_var>& kind1,
                                            QELListVal<QELISpecObject_var>& kind2,
                                            QELListVal<QELISpecObject_var>& kind3) {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->ListDimensions(kind0, kind1, kind2, kind3) : E_FAIL;
}

HRESULT QELDrwDetailForView::AddText(QELISpecObject_var text) {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->AddText(text) : E_FAIL;
}

HRESULT QELDrwDetailForView::RemoveText(QELISpecObject_var text) {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->RemoveText(text) : E_FAIL;
}

QELListVal<QELISpecObject_var> QELDrwDetailForView::GetTextList() {
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetTextList() : QELListVal<QELISpecObject_var>();
}

int QELDrwDetailForView::IsCurrent() {
  DrwFeatTrace().TraPrint("QELDrwDetailForView::IsCurrent");
  // Unlike a drawn view, a detail on no sheet is never the current one.
  QELISheet_var sheet = GetSheet();
  if (!sheet) return 0;
  QELIView_var current = sheet->GetCurrentView();
  // With a sheet but no current view, the detail counts as current; otherwise only an equal
  // current view makes it so.
  if (!current) return 1;
  return current->IsEqual(GetImpl()) ? 1 : 0;
}

// A detail is always reported as a pure sketch, whose sketch is the detail itself.
int QELDrwDetailForView::IsPureSketch() { return 1; }
QELISketch_var QELDrwDetailForView::GetSketch() { return QELISketch_var(GetImpl()); }
int QELDrwDetailForView::GetDocStamp() { return 0; }
HRESULT QELDrwDetailForView::SetDocStamp(int) { return S_OK; }

// ============================================================== QELDrwDetailForDressUp

HRESULT QELDrwDetailForDressUp::Append(const QELISpecObject_var& element) {
  // An empty entry would be a hole every reader must step over.
  if (!element) return S_OK;
  // Unlike the view dress-up, a missing "_FtrList" attribute is reported as E_FAIL here.
  QELSpecObject* detail = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(detail, FtrList);
  if (!key) return E_FAIL;
  // Index 0 adds the element to the list, so all kinds of element share one list in the order they
  // were added.
  return detail->SetSpecObject(key, element, 0);
}

HRESULT QELDrwDetailForDressUp::RemoveChild(const QELISpecObject_var& child) {
  if (DrwFeatTrace().IsActive()) DrwFeatTrace().TraPrint("QELDrwDetailForDressUp::Remove (Child)\n");
  if (!child) return S_OK;
  QELISpecObject_var detail(GetImpl());
  // Goes through the detail's QELISpecObject, tied in this file to QELDrwDetailForView, whose
  // Remove announces the deletion of a shown child before removing it.
  return detail ? detail->Remove(child) : E_FAIL;
}

// Reads "_FtrList" 1-based and keeps, in stored order, only the elements that support iid; empty
// entries and other kinds are skipped.
QELListVal<QELISpecObject_var> QELDrwDetailForDressUp::Members(const IID& iid) {
  QELListVal<QELISpecObject_var> members;
  QELSpecObject* detail = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(detail, FtrList);
  if (!key) return members;
  for (int i = 1, n = detail->GetListSize(key); i <= n; ++i) {
    QELISpecObject_var member(detail->GetSpecObject(key, i), QELAdopt);
    if (member && Answers(member, iid)) members.Append(member);
  }
  return members;
}

HRESULT QELDrwDetailForDressUp::GetComponents(const IID& iid, QELListVal<QELISpecObject_var>& components) {
  // Appends to whatever components already holds; GetDimensionList empties it first.
  components.Append(Members(iid));
  return S_OK;
}

HRESULT QELDrwDetailForDressUp::AddDimension(QELISpecObject_var dimension) { return Append(dimension); }
HRESULT QELDrwDetailForDressUp::RemoveDimension(QELISpecObject_var dimension) { return RemoveChild(dimension); }

HRESULT QELDrwDetailForDressUp::GetDimensionList(QELListVal<QELISpecObject_var>& dimensions) {
  dimensions.RemoveAll();
  return GetComponents(IID_QELIDrwDimDimension, dimensions);
}

HRESULT QELDrwDetailForDressUp::ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                                               QELListVal<QELISpecObject_var>& kind1,
                                               QELListVal<QELISpecObject_var>& kind2,
                                               QELListVal<QELISpecObject_var>& kind3) {
  DrwFeatTrace().TraPrint("QELDrwDetailForDressUp::ListDimensions");
  // Only elements that support the dimension interface are passed on to be sorted by creation
  // type.
  QELDrwSortDimensionsByKind(Members(IID_QELIDrwDimDimension), kind0, kind1, kind2, kind3);
  return S_OK;
}

HRESULT QELDrwDetailForDressUp::AddText(QELISpecObject_var text) { return Append(text); }

HRESULT QELDrwDetailForDressUp::RemoveText(QELISpecObject_var text) {
  DrwFeatTrace().TraPrint("QELDrwDetailForDressUp::RemoveText   VIDE");
  // A text leaves the detail as every other dress-up element does: one left in the
  // list after its removal was asked for would stay drawn in every instance.
  return RemoveChild(text);
}

QELListVal<QELISpecObject_var> QELDrwDetailForDressUp::GetTextList() {
  DrwFeatTrace().TraPrint("QELDressUp::GetTextList");
  // Texts of the rich kind come first, then the simple ones, each group in stored order.
  QELListVal<QELISpecObject_var> texts = Members(IID_QELIDrwText);
  texts.Append(Members(IID_QELIDrwSimpleText));
  return texts;
}

QELListVal<QELISpecObject_var> QELDrwDetailForDressUp::GetDrwArrowList() {
  DrwFeatTrace().TraPrint(">>> QELDrwDetailForDressUp::GetDrwArrowList.");
  return Members(IID_QELIDrwArrow);
}

HRESULT QELDrwDetailForDressUp::AddDrwArrow(QELISpecObject_var arrow) { return Append(arrow); }

HRESULT QELDrwDetailForDressUp::RemoveDrwArrow(QELISpecObject_var arrow) {
  DrwFeatTrace().TraPrint(">>> QELDrwDetailForDressUp::RemoveDrwArrow.");
  return RemoveChild(arrow);
}

HRESULT QELDrwDetailForDressUp::AddCenterLine(QELISpecObject_var centerLine) { return Append(centerLine); }
HRESULT QELDrwDetailForDressUp::RemoveCenterLine(QELISpecObject_var centerLine) { return RemoveChild(centerLine); }

QELListVal<QELISpecObject_var> QELDrwDetailForDressUp::GetCenterLineList() {
  DrwFeatTrace().TraPrint("QELDressUp::GetCenterLineList");
  return Members(IID_QELIDrwCenterLine);
}

HRESULT QELDrwDetailForDressUp::AddAreaFill(QELISpecObject_var areaFill) { return Append(areaFill); }
HRESULT QELDrwDetailForDressUp::RemoveAreaFill(QELISpecObject_var areaFill) { return RemoveChild(areaFill); }

QELListVal<QELISpecObject_var> QELDrwDetailForDressUp::GetAreaFillList() {
  DrwFeatTrace().TraPrint("QELDressUp::GetAreaFillList");
  return Members(IID_QELIDrwAreaFill);
}

// ============================================================ QELDrwDetailSubscription

QELIModelEvents* QELDrwDetailSubscription::PlacedDetailEvents() {
  // QELI2DDitto is offered only on instances, so a detail definition gets null here. The events
  // pointer returned carries a reference that the caller must Release.
  QELBaseUnknown* self = GetImpl();
  QELI2DDitto* ditto = nullptr;
  if (!self || FAILED(self->QueryInterface(IID_QELI2DDitto, reinterpret_cast<void**>(&ditto))) || !ditto)
    return nullptr;
  void* events = nullptr;
  // GetDetail fails for a removed or missing detail; events is reset so that nothing is handed on.
  if (FAILED(ditto->GetDetail(IID_QELIModelEvents, &events))) events = nullptr;
  ditto->Release();
  return static_cast<QELIModelEvents*>(events);
}

HRESULT QELDrwDetailSubscription::DoConnection() {
  // Calling DoConnection again while connected does nothing, so no second callback is registered.
  if (_connected) return S_OK;
  QELIModelEvents* events = PlacedDetailEvents();
  if (events) {
    // Every notification is heard; OnEventCalled keeps the creations.
    _callback = AddCallback(events, "QELNotification",
                            static_cast<QELCallbackMethod>(&QELDrwDetailSubscription::OnCallback), nullptr);
    // A zero callback id counts as failure, and DoConnection then returns E_FAIL.
    _connected = _callback != 0;
    events->Release();
  }
  return _connected ? S_OK : E_FAIL;
}

HRESULT QELDrwDetailSubscription::RemoveConnection() {
  // A subscriber that is not connected has nothing to remove.
  if (!_connected) return S_OK;
  QELIModelEvents* events = PlacedDetailEvents();
  // The callback is removed only while the placed detail's events can still be reached; otherwise
  // the connected state is kept.
  if (events) {
    RemoveCallback(_callback);
    _callback = 0;
    _connected = false;
    events->Release();
  }
  return S_OK;
}

int QELDrwDetailSubscription::IsConnected() { return _connected ? 1 : 0; }

void QELDrwDetailSubscription::OnCallback(QELBaseUnknown* publisher, QELNotification* notification, void* data,
                                          QELCallback id) {
  // The callback registered in DoConnection is funnelled into OnEventCalled, which needs only the
  // notification.
  OnEventCalled(nullptr, publisher, notification, data, id);
}

void QELDrwDetailSubscription::OnEventCalled(const char*, void*, QELNotification* notification, void*, long) {
  // Only creations matter: any other notification, or a null one, is ignored.
  if (!notification || !notification->IsAKindOf("QELCreate")) return;
  QELIModelEvents_var events(GetImpl());
  if (!events) return;
  // The modify notification is published on the instance's own events, so whatever listens to the
  // instance learns that its detail has changed; Release afterwards gives up this function's
  // reference.
  QELNotification* modified = new QELModify(GetImpl(), 1);
  events->Dispatch(modified);
  modified->Release();
}
