/*
 * Services for drawing views and details. It finds the make-up of a view and the sheet behind it,
 * creates a placed view on a sheet, dispatches position and status notifications through the
 * make-up, and wires event connections. It also reads make-up parameters as literal features,
 * lists the instances of a detail and detects cycles between details. FindMakeUpOf is the shared
 * core of the commits, the sheet lookup and the connections. Raw interface pointers returned to
 * callers carry a reference the caller releases.
 */
#include "QELDrwModelUtilities.h"

#include <algorithm>
#include <set>
#include <vector>

#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "QELIContainer.h"
#include "QELIDescendants.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwFactory.h"
#include "QELIDrwSubscriber.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIVisuHierarchy.h"
#include "QELDrwModelNotifications.h"
#include "QELPathElement.h"
#include "QELSpecObject.h"

namespace {

// The identity of an object, with a reference; null for none.
QELBaseUnknown_var BaseOf(QELBaseUnknown* object) {
  void* base = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_QELBaseUnknown, &base)) || !base) return {};
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
}

// Returns a reference the caller must release, or null when the object is null or refuses the
// interface.
template <class Light>
Light* AskLight(QELBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out))) return nullptr;
  return static_cast<Light*>(out);
}

QELBaseUnknown_var BaseOf(QELI2DDetail* detail) { return BaseOf(static_cast<QELBaseUnknown*>(detail)); }

// The detail an instance places, as a detail, with a reference; null when none.
QELI2DDetail* DetailOf(QELI2DDitto* ditto) {
  void* detail = nullptr;
  if (!ditto || FAILED(ditto->GetDetail(IID_QELI2DDetail, &detail))) return nullptr;
  return static_cast<QELI2DDetail*>(detail);
}

// Compares pointers against every feature the owner holds.
bool Holds(const QELSpecObject* owner, const QELSpecObject* feature) {
  const std::vector<QELSpecObject*> held = owner->FeatureValues();
  return std::find(held.begin(), held.end(), feature) != held.end();
}

// A view placed on a sheet has its make-up beside it, among the features the sheet
// holds: a few views and make-ups, where the container holds every generated item of
// the drawing. Null when the view has no father, or none of its father's make-ups
// shows it.
QELIDftViewMakeUp* MakeUpBeside(QELSpecObject* view) {
  // The father reference is adopted, and a view without a father ends the search.
  QELISpecObject_var father(view->GetFather(), QELAdopt);
  QELSpecObject* sheet = QELSpecObject::FromObject(father);
  if (!sheet) return nullptr;
  for (QELSpecObject* candidate : sheet->FeatureValues()) {
    // The first sibling that holds the view and answers as a make-up wins.
    if (candidate == view || !Holds(candidate, view)) continue;
    if (auto* makeUp = AskLight<QELIDftViewMakeUp>(candidate, IID_QELIDftViewMakeUp)) return makeUp;
  }
  return nullptr;
}

HRESULT FindMakeUpOf(QELBaseUnknown* view, QELIDftViewMakeUp*& makeUp) {
  makeUp = nullptr;
  if (!view) return E_FAIL;
  QELSpecObject* feature = QELSpecObject::FromObject(view);
  if (!feature) return E_FAIL;
  if ((makeUp = MakeUpBeside(feature))) return S_OK;
  // Make-ups point to their view; the view does not know its make-up.
  for (const QELSpecObject::AttrLink& link : feature->InverseAttrLink("QELISpecObject", "")) {
    makeUp = AskLight<QELIDftViewMakeUp>(link.owner, IID_QELIDftViewMakeUp);
    if (makeUp) return S_OK;
  }
  return E_FAIL;
}

template <class Notification>
HRESULT CommitViewChange(QELIView_var& view) {
  if (!view) return E_FAIL;
  QELIDftViewMakeUp* makeUp = nullptr;
  HRESULT rc = QELFindViewMakeUp(view, makeUp);
  // When no make-up is found, the lookup's failure code is passed back.
  if (FAILED(rc) || !makeUp) return rc;
  QELIModelEvents* events = nullptr;
  rc = makeUp->QueryInterface(IID_QELIModelEvents, reinterpret_cast<void**>(&events));
  QELBaseUnknown* base = nullptr;
  if (SUCCEEDED(rc) && events) rc = makeUp->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(&base));
  if (SUCCEEDED(rc) && events && base) {
    // The notification is built on the make-up's identity and released after Dispatch. The events,
    // base and make-up references are released on every path.
    Notification* notification = new Notification(base);
    rc = events->Dispatch(notification);
    notification->Release();
  }
  if (base) base->Release();
  if (events) events->Release();
  makeUp->Release();
  return rc;
}

// Reads attribute position 1. The spec-object reference is released once the access handle holds
// the feature.
QELISpecObject_var LiteralOf(QELIDftViewMakeUp* makeUp, const char* name) {
  if (!makeUp) return {};
  QELISpecObject* feature = nullptr;
  if (FAILED(makeUp->QueryInterface(IID_QELISpecObject, reinterpret_cast<void**>(&feature))) || !feature)
    return {};
  QELISpecAttrAccess_var access(feature);
  feature->Release();
  if (!access) return {};
  QELISpecAttrKey* key = access->GetAttrKey(name);
  if (!key) return {};
  QELISpecObject_var literal;
  // The attribute holds a feature, or a knowledge parameter kept as an outside object,
  // which answers as a literal feature.
  if (QELISpecObject* held = access->GetSpecObject(key, 1)) {
    literal = QELISpecObject_var(held, QELAdopt);
  } else if (QELBaseUnknown* outside = access->GetExternalObject(key, 1)) {
    // The handle is built from the outside object, and then the reference GetExternalObject
    // returned is released.
    literal = QELISpecObject_var(outside);
    outside->Release();
  }
  key->Release();
  return literal;
}

// visited holds the details already walked (identities), so that data that already
// holds a cycle elsewhere does not keep the walk going.
void CheckCycle(const QELBaseUnknown_var& a, QELI2DDetail* b, std::set<const QELBaseUnknown*>& visited,
                unsigned char& cycle) {
  // For each child of b that is an instance, follows it to its detail. If that detail is a, the
  // cycle flag is set; otherwise the walk recurses into the detail the first time it is seen. For
  // example, if c is instanced in b and a is instanced in c, checking a against b recurses into c
  // and finds a.
  QELIDescendants_var descendants(static_cast<QELBaseUnknown*>(b));
  if (!descendants) return;
  QELListValQELBaseUnknown_var children;
  descendants->GetAllChildren("", children);
  for (int i = 1; i <= children.Size() && !cycle; ++i) {
    QELI2DDitto* ditto = AskLight<QELI2DDitto>(children[i], IID_QELI2DDitto);
    if (!ditto) continue;
    QELI2DDetail* detail = DetailOf(ditto);
    ditto->Release();
    if (!detail) continue;
    QELBaseUnknown_var placed = BaseOf(detail);
    if (placed && placed->IsEqual(a)) {
      cycle = 1;
    } else if (placed && visited.insert(placed->GetImpl()).second) {
      CheckCycle(a, detail, visited, cycle);
    }
    detail->Release();
  }
}

}  // namespace

// Always creates a path, even for a null object, and returns S_OK; the caller owns the path. It
// climbs from the object through its visual parent where the object has a hierarchy, and through
// its father otherwise, adding each parent as a father element.
HRESULT QELCreatePathElem(QELBaseUnknown_var& object, QELPathElement*& path) {
  path = new QELPathElement(object);
  QELISpecObject* current = nullptr;
  if (object) object->QueryInterface(IID_QELISpecObject, reinterpret_cast<void**>(&current));
  // A guard against owner chains that loop through a visual parent.
  std::set<const QELBaseUnknown*> met;
  while (current && met.insert(current->GetImpl()).second) {
    QELISpecObject* next = nullptr;
    QELIVisuHierarchy_var hierarchy(current);
    if (hierarchy) {
      QELBaseUnknown* parent = nullptr;
      if (SUCCEEDED(hierarchy->GetVisuParent(&parent)) && parent) {
        // A parent that is not a spec object leaves next null, so it is not added and the climb
        // ends.
        parent->QueryInterface(IID_QELISpecObject, reinterpret_cast<void**>(&next));
        parent->Release();
      }
    } else {
      next = current->GetFather();
    }
    if (next) path->AddFatherElement(next->GetImpl());
    // Each step releases current and carries on with the reference held in next.
    current->Release();
    current = next;
  }
  // current is still set only when the climb stopped on a repeat.
  if (current) current->Release();
  return S_OK;
}

HRESULT QELFindViewMakeUp(QELIView_var& view, QELIDftViewMakeUp*& makeUp) {
  makeUp = nullptr;
  if (!view) return E_FAIL;
  return FindMakeUpOf(view, makeUp);
}

// Returns S_OK with sheet left null when the make-up's father is not a sheet.
HRESULT QELFindSheetFromView(QELIView_var& view, QELISheet*& sheet) {
  sheet = nullptr;
  QELIDftViewMakeUp* makeUp = nullptr;
  if (FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return E_FAIL;
  QELISpecObject* feature = nullptr;
  makeUp->QueryInterface(IID_QELISpecObject, reinterpret_cast<void**>(&feature));
  makeUp->Release();
  QELISpecObject* father = feature ? feature->GetFather() : nullptr;
  if (feature) feature->Release();
  if (!father) return E_FAIL;
  father->QueryInterface(IID_QELISheet, reinterpret_cast<void**>(&sheet));
  father->Release();
  return S_OK;
}

// Creates a view together with its make-up, sets the view type, position and scale, and attaches
// the make-up to the sheet. An empty handle comes back when creation fails, the view is missing or
// the sheet refuses it. Position and scale are set even when no view was obtained.
QELIView_var QELDrwAddPlacedView(QELIDrwFactory* factory, QELISheet* sheet, int type, double x,
                                 double y, double scale) {
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!factory || !sheet ||
      FAILED(factory->CreateViewWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))) ||
      !makeUp)
    return {};
  QELIView* made = nullptr;
  QELIView_var view;
  if (SUCCEEDED(makeUp->GetView(made)) && made) {
    view = QELIView_var(made, QELAdopt);
    view->SetViewType(type);
  }
  makeUp->SetPosition(x, y);
  makeUp->SetScale(scale);
  if (view && FAILED(sheet->AddViewMakeUp(makeUp, 1))) view = QELIView_var();
  makeUp->Release();
  return view;
}

HRESULT QELCommitMatrixModification(QELIView_var& view) {
  return CommitViewChange<QELModifyPositionMatrix>(view);
}

HRESULT QELCommitStatusModification(QELIView_var& view) {
  return CommitViewChange<QELModifyStatus>(view);
}

// Makes up to four connections in order: callout view to view definition, view to its make-up, the
// feature's own subscriptions, and feature to its father. Each step is skipped when its interfaces
// are missing, and the result is always S_OK.
HRESULT QELDoVisuConnections(QELBaseUnknown_var& feature) {
  if (!feature) return S_OK;
  QELBaseUnknown* implementation = feature->GetImpl();

  // A view definition with a callout hears of the view that shows the callout.
  if (implementation->IsAKindOf("Section") || implementation->IsAKindOf("Detail") ||
      implementation->IsAKindOf("Projection")) {
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey* key = access ? access->GetAttrKey("CalloutViewDef") : nullptr;
    if (key) {
      QELISpecObject_var calloutView(access->GetSpecObject(key, 1), QELAdopt);
      key->Release();
      QELIView_var view(calloutView);
      QELIModelEvents_var events(feature);
      // The view definition's events connect to the callout view's implementation.
      if (view && events) events->ConnectTo(view->GetImpl());
    }
  }

  QELIView_var view(feature);
  if (view) {
    QELIDftViewMakeUp* makeUp = nullptr;
    if (SUCCEEDED(QELFindViewMakeUp(view, makeUp)) && makeUp) {
      QELIModelEvents* events = nullptr;
      makeUp->QueryInterface(IID_QELIModelEvents, reinterpret_cast<void**>(&events));
      if (events) {
        // The make-up's events connect to the view's implementation.
        events->ConnectTo(implementation);
        events->Release();
      }
      makeUp->Release();
    }
  }

  QELIDrwSubscriber_var subscriber(feature);
  // For a make-up, this is the parameter subscription of QELDrwMakeUpForEvent, which ignores a
  // second connection.
  if (subscriber) subscriber->DoConnection();

  QELISpecObject_var asFeature(feature);
  if (asFeature) {
    QELISpecObject_var father(asFeature->GetFather(), QELAdopt);
    QELIModelEvents_var events(father);
    // The father's events connect to the feature's implementation.
    if (events) events->ConnectTo(implementation);
  }
  return S_OK;
}

QELISpecObject_var GetScaleAsLiteral(QELIDftViewMakeUp* makeUp) { return LiteralOf(makeUp, "Scale"); }
QELISpecObject_var GetAngleAsLiteral(QELIDftViewMakeUp* makeUp) { return LiteralOf(makeUp, "Angle"); }
QELISpecObject_var GetXAsLiteral(QELIDftViewMakeUp* makeUp) { return LiteralOf(makeUp, "X"); }
QELISpecObject_var GetYAsLiteral(QELIDftViewMakeUp* makeUp) { return LiteralOf(makeUp, "Y"); }

// Scans every spec object in the drawing container. It appends each instance whose detail IsEqual
// to this detail, with an added reference the caller releases. A missing identity or drawing
// container returns S_OK with the list unchanged.
HRESULT QELGetDittosFromDetail(QELI2DDetail* detail, QELListPtrQELBaseUnknown& list) {
  if (!detail) return E_FAIL;
  QELBaseUnknown_var base = BaseOf(detail);
  if (!base) return S_OK;
  QELISpecObject_var feature(base);
  QELIContainer* featureContainer = feature ? feature->GetFeatContainer() : nullptr;
  QELIDrwAccessContainer_var access(featureContainer);
  if (featureContainer) featureContainer->Release();
  QELIContainer* drawing = nullptr;
  if (!access || FAILED(access->GetDrwContainer(IID_QELIContainer, reinterpret_cast<void**>(&drawing))) ||
      !drawing)
    return S_OK;
  QELListValQELBaseUnknown_var members;
  drawing->ListMembersHere("QELISpecObject", members);
  drawing->Release();
  for (int i = 1; i <= members.Size(); ++i) {
    QELI2DDitto* ditto = AskLight<QELI2DDitto>(members[i], IID_QELI2DDitto);
    if (!ditto) continue;
    QELBaseUnknown* placed = nullptr;
    if (SUCCEEDED(ditto->GetDetail(IID_QELBaseUnknown, reinterpret_cast<void**>(&placed))) && placed) {
      if (placed->IsEqual(base)) {
        QELBaseUnknown* instance = members[i]->GetImpl();
        instance->AddRef();
        list.Append(instance);
      }
      placed->Release();
    }
    ditto->Release();
  }
  return S_OK;
}

// Sets cycle to 1 when a and b are the same detail, or when b reaches a through instances at any
// depth. Null arguments return E_FAIL and leave cycle untouched.
HRESULT QELCheckForDetailCycle(QELI2DDetail* a, QELI2DDetail* b, unsigned char& cycle) {
  if (!a || !b) return E_FAIL;
  cycle = 0;
  QELBaseUnknown_var first = BaseOf(a);
  QELBaseUnknown_var second = BaseOf(b);
  if (first && second && first->IsEqual(second)) {
    cycle = 1;
    return S_OK;
  }
  std::set<const QELBaseUnknown*> visited;
  // b is marked first, so the walk never recurses back into b.
  if (second) visited.insert(second->GetImpl());
  CheckCycle(first, b, visited, cycle);
  return S_OK;
}
