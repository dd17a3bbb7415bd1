// What the user did to the generated items of one generative view (graphic properties
// changed, items deleted), kept across the rebuilds that make the items anew: one
// mapping element per changed item, keyed by the 3D faces the item came from. The table
// listens to the current items; after a rebuild it applies the elements to the new
// items made from the same faces. Works only under the switch "DRW4_OVER".
#pragma once

#include <memory>
#include <vector>

#include "QELCallbackManager.h"
#include "QELIDrawItem.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELSpecObjectExt.h"

class QELGenItemMappingElt;
class QELIHlrView_var;
class QELNotification;

class QELGenItemMappingTable : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  // The table extension of a "GenItemMappingTable" feature; null for anything else.
  static QELGenItemMappingTable* Of(QELBaseUnknown* feature);

  // Applies the elements to the items of the rebuilt view and connects to them;
  // answers how many elements found items again.
  int UpdateMapping();
  // deleted: 1 when the user deleted the item, 0 when its properties changed.
  int RecordItem(const QELIDrawItem_var& item, int deleted);
  // The items of the view that stand for the element.
  QELListValQELIDrawItem_var FindItems(QELBaseUnknown* element);

  // QELIDrwSubscriber
  HRESULT DoConnection();
  HRESULT RemoveConnection();
  int IsConnected();
  void OnEventCalled(const char* event, void* clientData, QELNotification* notification, void* data,
                     long callbackId);

 private:
  // One callback the table added, with the dispatcher it was added on (held, so that a
  // later rebuild or deletion of items cannot make the table lose track of it).
  struct Subscription {
    QELBaseUnknown_var dispatcher;
    QELCallback id;
  };
  void OnNotification(QELBaseUnknown* publisher, QELNotification* notification, void* data,
                      QELCallback id);
  QELIHlrView_var GenerativeView();
  QELBaseUnknown_var NewElement();
  QELListValQELIDrawItem_var ItemsOfProduct(QELGenItemMappingElt& element);
  QELListValQELIDrawItem_var ItemsOfFaces(QELGenItemMappingElt& element);
  // Applies one element to the items found for it; false when none was found.
  bool Apply(QELGenItemMappingElt& element, QELBaseUnknown* feature);

  // Null while not connected.
  std::unique_ptr<std::vector<Subscription>> _subscriptions;
};
