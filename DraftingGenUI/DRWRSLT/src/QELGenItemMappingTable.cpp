/*
 * Extends the "GenItemMappingTable" feature, whose father is a generative view. It keeps, under
 * "ListOfGME", mapping elements that remember user changes to generated items so those changes can
 * be applied again after regeneration. Every entry point does nothing unless the DRW4_OVER
 * environment switch is set. DoConnection subscribes OnNotification to each drawn item's event
 * dispatcher. Modify, show and user-delete notifications reach RecordItem, which updates the
 * element with the same faces or makes a new one. UpdateMapping disconnects, refreshes and
 * reapplies each element, drops those that match nothing, then reconnects.
 */
#include "QELGenItemMappingTable.h"

#include "QELDeleteUser.h"
#include "QELDrwEnv.h"
#include "QELDrwInstanciate.h"
#include "QELGenItemMappingElt.h"
#include "QELIDrwSubscriber.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELIProperty.h"
#include "QELListPtr.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDrwSubscriber.h"
#include "TIE_QELIProperty.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELGenItemMappingTable, QELSpecObjectExt, DataExtension, "DraftingGenUI",
                    "GenItemMappingTable")
QEL_TIE(QELISpecObject, QELGenItemMappingTable, 6);
QEL_TIE(QELIDrwSubscriber, QELGenItemMappingTable, 6);
QEL_TIE(QELIProperty, QELGenItemMappingTable, 6);

namespace {

const char* Switch = "DRW4_OVER";
const char* Elements = "ListOfGME";

// The properties of one object written onto another.
void CopyProperties(QELBaseUnknown* from, QELBaseUnknown* to) {
  // Both objects must answer to QELIProperty, otherwise nothing is copied.
  QELIProperty_var source(from), target(to);
  if (!source || !target) return;
  QELListValQELUnicodeString names, values;
  source->get_all_properties(names);
  for (const QELUnicodeString& name : names) {
    QELUnicodeString value;
    source->get_property_value(name, value);
    values.Append(value);
  }
  // Values are collected at the same positions as their names, so the target receives matching
  // pairs in one call.
  if (names.Size() > 0) target->define_properties(names, values);
}

bool HoldsFace(const QELListPtr<QELFace>& faces, const QELFace* face) {
  for (QELFace* held : faces)
    if (held == face) return true;
  return false;
}

// The element stands for the item when they share all their faces.
bool SameFaces(const QELListPtr<QELFace>& element, const QELListPtr<QELFace>& item) {
  // Different sizes fail at once. Otherwise each face of the element must be among the item's
  // faces, whatever the order.
  if (element.Size() != item.Size()) return false;
  for (QELFace* face : element)
    if (!HoldsFace(item, face)) return false;
  return true;
}

// The items of the first list that also are in the second.
QELListValQELIDrawItem_var Common(const QELListValQELIDrawItem_var& first,
                                  const QELListValQELIDrawItem_var& second) {
  QELListValQELIDrawItem_var common;
  for (int i = 1; i <= first.Size(); ++i)
    if (second.Locate(first[i])) common.Append(first[i]);
  return common;
}

// The generated item a notification is about; empty for any other notification.
QELIDrawItem_var NotifiedItem(QELNotification* notification, int& deleted) {
  // deleted becomes 1 only for a user deletion, and stays 0 for the other notifications.
  deleted = 0;
  if (auto* modify = dynamic_cast<QELModifyAttribut*>(notification))
    return QELIDrawItem_var(modify->GetObject());
  if (auto* deletion = dynamic_cast<QELDeleteUser*>(notification)) {
    deleted = 1;
    return QELIDrawItem_var(deletion->GetObject());
  }
  if (auto* show = dynamic_cast<QELModifyShowAttribut*>(notification))
    return QELIDrawItem_var(show->GetObject());
  return {};
}

}  // namespace

// The table's callbacks go with it: the event-subscriber base removes them when it dies.
QELGenItemMappingTable* QELGenItemMappingTable::Of(QELBaseUnknown* feature) {
  return ExtensionOf<QELGenItemMappingTable>(feature, IID_QELIDrwSubscriber);
}

QELIHlrView_var QELGenItemMappingTable::GenerativeView() {
  // The father is adopted. A father that is not a generative view gives an empty view, which turns
  // most table operations into no-ops.
  return QELIHlrView_var(QELISpecObject_var(GetFather(), QELAdopt));
}

int QELGenItemMappingTable::RecordItem(const QELIDrawItem_var& item, int deleted) {
  // Always returns 0, whether or not anything was recorded.
  if (!IsEnvSet(Switch) || !item) return 0;
  QELListPtr<QELFace> faces = item->GetProvFaces();
  for (int i = 1; i <= ListSize(Elements); ++i) {
    QELISpecObject_var feature = GetFeature(Elements, i);
    QELGenItemMappingElt* element = QELGenItemMappingElt::Of(feature);
    // The first element with the same faces wins. A deletion marks it, and any other notification
    // copies the item's properties onto it.
    if (!element || !SameFaces(element->GetFaces(), faces)) continue;
    if (deleted == 1)
      element->SetDeletedByUser(1);
    else
      CopyProperties(item, feature);
    return 0;
  }
  QELBaseUnknown_var feature = NewElement();
  QELGenItemMappingElt* element = QELGenItemMappingElt::Of(feature);
  // If no element could be made, the notification is dropped.
  if (!element) return 0;
  if (deleted != 1) CopyProperties(item, feature);
  // Setting the instance before SetLinks is what makes an item with a product and a body link
  // through connectors.
  element->SetInstance(item->GetProduct(), item->GetBody());
  // Listed first: the element finds its view through its fathers when it links its faces.
  AppendFeature(Elements, feature);
  element->SetLinks(faces);
  if (deleted == 1) element->SetDeletedByUser(1);
  return 0;
}

QELBaseUnknown_var QELGenItemMappingTable::NewElement() {
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  if (!container) return {};
  return QELBaseUnknown_var(QELDrwInstanciate::Instanciate(QELUnicodeString("GenItemMappingElt"),
                                                           nullptr, QELUnicodeString(), container));
}

QELListValQELIDrawItem_var QELGenItemMappingTable::FindItems(QELBaseUnknown* feature) {
  QELGenItemMappingElt* element = QELGenItemMappingElt::Of(feature);
  if (!element) return {};
  // A product link takes precedence over any stored faces.
  if (element->GetLinkToProduct()) return ItemsOfProduct(*element);
  return ItemsOfFaces(*element);
}

QELListValQELIDrawItem_var QELGenItemMappingTable::ItemsOfProduct(QELGenItemMappingElt& element) {
  QELListValQELIDrawItem_var found;
  QELIHlrView_var view = GenerativeView();
  if (!view) return found;
  QELIProduct_var product = element.GetLinkToProduct();
  QELListValQELIDrawItem_var items = view->GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    QELIProduct_var own = items[i]->GetProduct();
    if (!own || !own->IsEqual(product)) continue;
    // Each matching item gets the element's properties at the time it is found.
    CopyProperties(element.GetImpl(), items[i]);
    found.Append(items[i]);
  }
  return found;
}

// One face: its items; two: the items between them; more: the groups of faces that the
// links give, each searched as a pair (or alone when it ends the list).
QELListValQELIDrawItem_var QELGenItemMappingTable::ItemsOfFaces(QELGenItemMappingElt& element) {
  QELIHlrView_var view = GenerativeView();
  QELListPtr<QELFace> faces = element.GetFaces();
  if (!view || faces.Size() == 0) return {};
  QELIProduct_var product = element.GetInstanceProduct();
  auto itemsOf = [&](QELFace* face) {
    return view->SearchListDrawItemFromFace(QELFace_var(face), product);
  };
  if (faces.Size() == 1) return itemsOf(faces[1]);
  if (faces.Size() == 2) return Common(itemsOf(faces[1]), itemsOf(faces[2]));
  QELRawCollint counts = element.GetLinkFaceCounts();
  QELListPtr<QELFace> searched;
  int groups = 0;
  // Worked example: counts {1,1,1} over faces F1 F2 F3 gives three groups, each appending F1, F2
  // and F3. searched is then F1 F2 F3 F1 F2 F3 F1 F2 F3 and groups is 3, so the search below pairs
  // F1 with F2 and F3 with F1.
  for (int i = 1; i <= counts.Size(); ++i)
    for (int k = 1; k <= counts[i] && k <= faces.Size(); ++k, ++groups) {
      searched.Append(faces[k]);
      for (int j = counts[i] + 1; j <= faces.Size(); ++j) searched.Append(faces[j]);
    }
  QELListValQELIDrawItem_var found;
  // m steps by two from 1 to groups. A face at the end of searched with no partner is searched
  // alone.
  for (int m = 1; m <= groups && m <= searched.Size(); m += 2) {
    QELListValQELIDrawItem_var items = itemsOf(searched[m]);
    if (m < searched.Size()) items = Common(items, itemsOf(searched[m + 1]));
    for (int i = 1; i <= items.Size(); ++i) found.Append(items[i]);
  }
  // Pairs can find the same item more than once, so duplicates are removed before returning.
  found.RemoveDuplicates();
  return found;
}

bool QELGenItemMappingTable::Apply(QELGenItemMappingElt& element, QELBaseUnknown* feature) {
  QELListValQELIDrawItem_var items = FindItems(feature);
  QELISpecObject_var view(GenerativeView());
  // A deleted element removes its items from the view. Otherwise the element's properties are
  // copied onto them.
  bool deleted = SUCCEEDED(element.IsDeletedByUser());
  for (int i = 1; i <= items.Size(); ++i) {
    if (!deleted)
      CopyProperties(feature, items[i]);
    else if (view)
      view->Remove(QELISpecObject_var(items[i]));
  }
  // False when no item was found, which makes UpdateMapping drop the element.
  return items.Size() > 0;
}

int QELGenItemMappingTable::UpdateMapping() {
  if (!IsEnvSet(Switch) || !GenerativeView()) return 0;
  // Not told of the changes the table makes itself.
  RemoveConnection();
  int applied = 0;
  std::vector<QELISpecObject_var> dropped;
  for (int i = 1; i <= ListSize(Elements); ++i) {
    QELISpecObject_var feature = GetFeature(Elements, i);
    QELGenItemMappingElt* element = QELGenItemMappingElt::Of(feature);
    // A feature with no element counts as not found, and is dropped.
    int found = element ? element->RefreshFaces() : -1;
    if (found != -1 && Apply(*element, feature))
      applied += found;
    else
      dropped.push_back(feature);
  }
  // Removal waits until the loop ends, so the positions read by GetFeature do not shift during it.
  for (const QELISpecObject_var& feature : dropped) Remove(feature);
  DoConnection();
  return applied;
}

HRESULT QELGenItemMappingTable::DoConnection() {
  // Returns 0 on every path, so callers cannot tell whether anything was subscribed.
  if (!IsEnvSet(Switch)) return 0;
  if (IsConnected()) RemoveConnection();
  QELIHlrView_var view = GenerativeView();
  QELListValQELIDrawItem_var items = view ? view->GetDrawItems() : QELListValQELIDrawItem_var();
  // A fresh list even when the view has no items, so IsConnected reports 1 after any call past the
  // switch check.
  _subscriptions = std::make_unique<std::vector<Subscription>>();
  auto method = static_cast<QELCallbackMethod>(&QELGenItemMappingTable::OnNotification);
  for (int i = 1; i <= items.Size(); ++i) {
    QELIModelEvents_var events(items[i]);
    QELBaseUnknown* dispatcher = events ? events->GetDispatcher() : nullptr;
    if (!dispatcher) continue;
    QELCallback id =
        AddCallback(dispatcher, QELModelEventsHub::GetConnexionName(), method, nullptr);
    // Only callbacks that got an id are kept. The dispatcher is held with its id so
    // RemoveConnection can later undo exactly these.
    if (id) _subscriptions->push_back({QELBaseUnknown_var(dispatcher), id});
  }
  return 0;
}

// Each callback is removed by what was kept when it was added: the items the view has
// now may be other items, or fewer, after a rebuild or a deletion by the user.
HRESULT QELGenItemMappingTable::RemoveConnection() {
  if (!IsEnvSet(Switch) || !_subscriptions) return 0;
  for (const Subscription& subscription : *_subscriptions) RemoveCallback(subscription.id);
  _subscriptions.reset();
  return 0;
}

// 1 between DoConnection and the next RemoveConnection, whether or not any callback was added.
int QELGenItemMappingTable::IsConnected() { return _subscriptions ? 1 : 0; }

void QELGenItemMappingTable::OnEventCalled(const char*, void*, QELNotification* notification, void*,
                                           long) {
  if (!IsEnvSet(Switch) || !notification) return;
  int deleted = 0;
  // Notifications about anything but a generated item give an empty item and are ignored.
  if (QELIDrawItem_var item = NotifiedItem(notification, deleted); item) RecordItem(item, deleted);
}

void QELGenItemMappingTable::OnNotification(QELBaseUnknown*, QELNotification* notification,
                                            void* data, QELCallback id) {
  // Passes the event on under the connection name that DoConnection subscribed with.
  OnEventCalled(QELModelEventsHub::GetConnexionName(), nullptr, notification, data, id);
}
