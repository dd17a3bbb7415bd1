/*
 * Publishes a drafting feature's held features through the parameter publisher interface, filtered
 * by interface name. GetDirectChildren checks only the features the object holds directly.
 * GetAllChildren walks depth first from the object itself and adds it too when it offers the
 * interface. Both getters append to the caller's list without clearing it. Append and RemoveChild
 * only trace and return S_OK.
 */
#include "QELDrwForPublisher.h"

#include <set>

#include "QELDrwFeatTrace.h"
#include "QELDictionary.h"
#include "QELSpecObject.h"
#include "QELTrace.h"
#include "TIE_QELIParmPublisher.h"

QEL_IMPLEMENT_CLASS(QELDrwForPublisher, QELBaseUnknown, CodeExtension, "DraftingFeature",
                    "DrwDetail", "DrwAnnotation")
QEL_TIE(QELIParmPublisher, QELDrwForPublisher, 5);

namespace {

// A null or unknown interface name counts as not offered. A successful query hands back a
// reference, which is released at once because only the answer matters.
bool Offers(QELSpecObject* feature, const char* interfaceName) {
  QELMetaClass* itf = interfaceName ? QELDictionary::FindInterface(interfaceName) : nullptr;
  if (!itf) return false;
  void* out = nullptr;
  if (FAILED(feature->QueryInterface(itf->GetClassId(), &out)) || !out) return false;
  static_cast<QELBaseUnknown*>(out)->Release();
  return true;
}

void Add(QELSpecObject* feature, QELListVal<QELISpecObject_var>& children) {
  children.Append(QELISpecObject_var(static_cast<QELBaseUnknown*>(feature)));
}

// Depth first, the visited feature before what it holds. References may form cycles
// (a detail pointing back at its owner): each feature is walked once.
void Walk(QELSpecObject* feature, const char* interfaceName, std::set<QELSpecObject*>& seen,
          QELListVal<QELISpecObject_var>& children) {
  // Inserting into seen both marks and tests the feature, so a feature met a second time returns
  // before it is added or walked again.
  if (!feature || !seen.insert(feature).second) return;
  if (Offers(feature, interfaceName)) Add(feature, children);
  for (QELSpecObject* held : feature->FeatureValues()) Walk(held, interfaceName, seen, children);
}

}  // namespace

// The argument is ignored; nothing is stored.
HRESULT QELDrwForPublisher::Append(QELISpecObject*) {
  DrwFeatTrace().TraPrint(5, "QELDrwForPublisher::Append BOUCHON");
  return S_OK;
}

HRESULT QELDrwForPublisher::RemoveChild(QELISpecObject*) {
  DrwFeatTrace().TraPrint(5, "QELDrwForPublisher::RemoveChild BOUCHON");
  return S_OK;
}

HRESULT QELDrwForPublisher::GetDirectChildren(const char* interfaceName,
                                              QELListVal<QELISpecObject_var>& children) {
  DrwFeatTrace().TraPrint(5, "QELDrwForPublisher::GetDirectChildren");
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  if (!feature) return E_FAIL;
  for (QELSpecObject* held : feature->FeatureValues())
    if (Offers(held, interfaceName)) Add(held, children);
  return S_OK;
}

HRESULT QELDrwForPublisher::GetAllChildren(const char* interfaceName,
                                           QELListVal<QELISpecObject_var>& children) {
  QELTrace& trace = DrwFeatTrace();
  trace.TraPrint(5, "QELDrwForPublisher::GetAllChildren");
  trace.TraPrint(5, "Each point = component somewhere in Detail");
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  if (!feature) return E_FAIL;
  std::set<QELSpecObject*> seen;
  // Unlike GetDirectChildren, the walk starts at the object itself, so the object is listed first
  // if it offers the interface.
  Walk(feature, interfaceName, seen, children);
  trace.TraPrint(5, "* End");
  return S_OK;
}
