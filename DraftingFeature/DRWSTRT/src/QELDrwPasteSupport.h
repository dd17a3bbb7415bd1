// Small reads and writes shared by the copy and paste of sheets, views, details and
// dress-up elements: attributes by name, the components of a view's dress-up, a view's
// make-up held for a scope, the announcement of a pasted object to its new owner and
// the removal of a feature from wherever it lives.
#pragma once

#include "LifeCycleObject.h"
#include "QELBaseUnknown.h"
#include "QELClipboard.h"
#include "QELDrwModelUtilities.h"
#include "QELFormat.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwElement.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELLightPtr.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELNotification.h"
#include "QELSpecObject.h"

namespace qel_paste {

inline QELSpecObject* FeatureOf(QELBaseUnknown* object) {
  return QELSpecObject::FromObject(object);
}

inline bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// The formats of a copy within drawings and of a view copied towards a part document.
inline constexpr char DrwFormat[] = "QELDrwCont";
inline constexpr char PartFormat[] = "QELPrtCont";

// The drafting work of a copy, paste or removal runs only for a format of that name.
inline bool Matches(const QELFormat* format, const char* name) {
  return format && format->Match(name);
}

// A feature whose container is the clipboard's: a copy being pasted, not a drawing.
inline bool InClipboard(QELSpecObject* feature) {
  return !feature || QELSpecIsClipSource(feature) != 0;
}

inline QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

// The feature held by a single attribute; empty when the attribute is missing or unset.
inline QELISpecObject_var FeatureAt(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, 0)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, 0), QELAdopt);
}

// Every entry of a list attribute of features, holes kept as empty handles.
inline QELListValQELBaseUnknown_var ListAt(QELSpecObject* feature, const char* name) {
  QELListValQELBaseUnknown_var list;
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key) return list;
  const int size = feature->GetListSize(key);
  for (int i = 1; i <= size; ++i)
    list.Append(QELBaseUnknown_var(feature->GetSpecObject(key, i), QELAdopt));
  return list;
}

// Every component of the view's dress-up that answers iid (every one for the base
// interface), as features; empty without a dress-up.
inline QELListVal<QELISpecObject_var> DressUpComponents(const QELIView_var& view, const IID& iid) {
  QELListVal<QELISpecObject_var> components;
  QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var();
  if (dressUp) dressUp->GetComponents(iid, components);
  return components;
}

// Appends the elements each drawing element of the list points at: its first list,
// then its second, duplicates kept.
inline void AppendPointedElements(const QELListVal<QELISpecObject_var>& elements,
                                  QELListValQELBaseUnknown_var& boundary) {
  QELListValQELBaseUnknown_var first, second;
  for (const QELISpecObject_var& component : elements) {
    QELIDrwElement_var element(component);
    if (!element) continue;
    first.RemoveAll();
    second.RemoveAll();
    element->GetPointedElements(first, second);
    for (const QELBaseUnknown_var& entry : first) boundary.Append(entry);
    for (const QELBaseUnknown_var& entry : second) boundary.Append(entry);
  }
}

// The view's make-up, released at the end of the holder's scope.
inline QELLightPtr<QELIDftViewMakeUp> MakeUpOf(QELIView_var view) {
  QELIDftViewMakeUp* makeUp = nullptr;
  if (FAILED(QELFindViewMakeUp(view, makeUp))) makeUp = nullptr;
  return QELLightPtr<QELIDftViewMakeUp>(makeUp);
}

// The make-up as the feature it is.
inline QELISpecObject_var MakeUpFeature(QELIDftViewMakeUp* makeUp) {
  QELISpecObject* feature = nullptr;
  if (!makeUp ||
      FAILED(makeUp->QueryInterface(IID_QELISpecObject, reinterpret_cast<void**>(&feature))))
    return {};
  return QELISpecObject_var(feature, QELAdopt);
}

// Connects the object to the events, which then pass on what it sends, and dispatches
// the notification through them. The notification is released in every case.
inline void Announce(const QELIModelEvents_var& events, QELBaseUnknown* object,
                     QELNotification* notification) {
  if (events) {
    events->ConnectTo(object);
    events->Dispatch(notification);
  }
  notification->Release();
}

// Takes the feature out of its father, or, without a father, out of its document.
inline void RemoveFeature(QELBaseUnknown* object) {
  QELISpecObject_var feature(object);
  if (!feature) return;
  QELISpecObject_var father(feature->GetFather(), QELAdopt);
  if (father) {
    father->Remove(feature);
    return;
  }
  LifeCycleObject_var life(feature);
  if (life) life->remove(1);
}

}  // namespace qel_paste
