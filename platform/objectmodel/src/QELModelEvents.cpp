// Notifications, callbacks, subscribers and the model-event connections.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QELCallbackManager.h"
#include "QELEventSubscriber.h"
#include "QELIModelEvents.h"
#include "QELInterfaceEvents.h"
#include "QELNotification.h"
#include "TIE_QELInterfaceEvents.h"

QEL_IMPLEMENT_CLASS(QELNotification, QELBaseUnknown, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELCreate, QELNotification, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELModify, QELNotification, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELModifyAttribut, QELModify, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELModifyShowAttribut, QELModify, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELModifyVolatileGAttr, QELModify, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELDelete, QELNotification, Implementation, "ObjectModelerBase")
QEL_IMPLEMENT_CLASS(QELEventSubscriber, QELBaseUnknown, Implementation, "ObjectModelerBase")

QEL_TIE(QELInterfaceEvents, QELEventSubscriber, 6);

namespace {

struct Entry {
  QELEventSubscriber* subscriber;
  const QELBaseUnknown* publisher;  // the implementation: identity
  std::string notificationClass;
  QELCallbackMethod method;
  void* data;
};

struct CallbackTables {
  QELCallback lastId = 0;
  std::map<QELCallback, Entry> entries;  // in the order they were added
  // child (identity) -> parents (identity), in the order they were connected
  std::map<const QELBaseUnknown*, std::vector<QELBaseUnknown*>> parents;
  // parent (identity) -> the children whose lists hold it: the reverse of parents, so
  // that an object going leaves the lists that name it without a walk of every list.
  std::unordered_map<const QELBaseUnknown*, std::unordered_set<const QELBaseUnknown*>> children;
  std::vector<const QELBaseUnknown*> dispatching;  // objects whose dispatch is running
  // Each notification in flight -> the objects it has reached: connections may offer
  // several routes to one object (a sheet connected to a view and to the view's
  // make-up), and one dispatch reaches each object once, whatever the routes.
  std::map<const QELNotification*, std::vector<const QELBaseUnknown*>> reached;
};

CallbackTables& Tables() {
  static CallbackTables* tables = new CallbackTables;
  return *tables;
}

const QELBaseUnknown* Identity(const QELBaseUnknown* object) {
  return object ? object->GetImpl() : nullptr;
}

}  // namespace

QELCallback QELCallbackManager::AddCallback(QELEventSubscriber* subscriber,
                                            QELBaseUnknown* publisher,
                                            const char* notificationClass,
                                            QELCallbackMethod method, void* data) {
  if (!subscriber || !publisher || !notificationClass || !*notificationClass || !method) return 0;
  CallbackTables& t = Tables();
  QELCallback id = ++t.lastId;
  t.entries.emplace(id, Entry{subscriber, Identity(publisher), notificationClass, method, data});
  return id;
}

HRESULT QELCallbackManager::RemoveCallback(QELCallback id) {
  return Tables().entries.erase(id) ? S_OK : E_FAIL;
}

void QELCallbackManager::RemoveCallbacksOf(QELEventSubscriber* subscriber) {
  std::erase_if(Tables().entries,
                [subscriber](const auto& e) { return e.second.subscriber == subscriber; });
}

void QELCallbackManager::RemoveCallbacksOn(QELBaseUnknown* publisher) {
  const QELBaseUnknown* who = Identity(publisher);
  if (!who) return;
  std::erase_if(Tables().entries, [who](const auto& e) { return e.second.publisher == who; });
}

int QELCallbackManager::IsRegistered(QELCallback id) {
  return Tables().entries.count(id) ? 1 : 0;
}

int QELCallbackManager::DispatchCallbacks(QELBaseUnknown* publisher,
                                          QELNotification* notification) {
  const QELBaseUnknown* who = Identity(publisher);
  if (!who || !notification) return 0;
  CallbackTables& t = Tables();
  std::vector<QELCallback> due;
  for (const auto& [id, e] : t.entries)
    if (e.publisher == who && notification->IsAKindOf(e.notificationClass.c_str()))
      due.push_back(id);
  int called = 0;
  for (QELCallback id : due) {
    auto it = t.entries.find(id);
    if (it == t.entries.end()) continue;  // removed by an earlier callback
    Entry e = it->second;
    // The subscriber stays alive through its own callback even if it lets go of
    // itself, and is let go even when the callback raises.
    QELBaseUnknown_var alive(static_cast<QELBaseUnknown*>(e.subscriber));
    (e.subscriber->*e.method)(publisher, notification, e.data, id);
    ++called;
  }
  return called;
}

namespace {
// Marks an object as reached by a notification for as long as the outermost dispatch
// of that notification runs, and as dispatching while its own dispatch runs. A
// callback may raise (a subscriber refusing a deletion): the marks go all the same,
// or the object would never be notified again.
class DispatchMarks {
 public:
  DispatchMarks(CallbackTables& tables, const QELNotification* notification, const QELBaseUnknown* object)
      : _tables(tables), _notification(notification) {
    auto [entry, first] = _tables.reached.try_emplace(notification);
    _outermost = first;
    entry->second.push_back(object);
    _tables.dispatching.push_back(object);
  }
  ~DispatchMarks() {
    _tables.dispatching.pop_back();
    if (_outermost) _tables.reached.erase(_notification);
  }
  DispatchMarks(const DispatchMarks&) = delete;
  DispatchMarks& operator=(const DispatchMarks&) = delete;

 private:
  CallbackTables& _tables;
  const QELNotification* _notification;
  bool _outermost;
};

// Whether the notification has reached the object already (another route, or a
// cycle), or the object is dispatching: a callback's own dispatch does not come back
// into an object whose dispatch is running.
bool AlreadyReached(const CallbackTables& t, const QELNotification* notification, const QELBaseUnknown* object) {
  if (std::find(t.dispatching.begin(), t.dispatching.end(), object) != t.dispatching.end()) return true;
  auto it = t.reached.find(notification);
  return it != t.reached.end() && std::find(it->second.begin(), it->second.end(), object) != it->second.end();
}
}  // namespace

const char* QELModelEventsHub::GetConnexionName() { return QELNotification::ClassName(); }

HRESULT QELModelEventsHub::Dispatch(QELBaseUnknown* object, QELNotification* notification) {
  const QELBaseUnknown* who = Identity(object);
  if (!who || !notification) return E_INVALIDARG;
  CallbackTables& t = Tables();
  if (AlreadyReached(t, notification, who)) return S_OK;
  DispatchMarks marks(t, notification, who);
  QELCallbackManager::DispatchCallbacks(object, notification);
  std::vector<QELBaseUnknown*> parents;
  if (auto it = t.parents.find(who); it != t.parents.end()) parents = it->second;
  for (QELBaseUnknown* parent : parents) {
    // A parent disconnected (or gone) during an earlier parent's callbacks is skipped.
    auto again = t.parents.find(who);
    if (again == t.parents.end() ||
        std::find(again->second.begin(), again->second.end(), parent) == again->second.end())
      continue;
    QELIModelEvents_var events(parent);
    if (events) events->Dispatch(notification);
  }
  return S_OK;
}

namespace {
// Takes child out of parent's list and parent out of child's, dropping lists left empty.
void Unlink(CallbackTables& t, const QELBaseUnknown* parent, const QELBaseUnknown* child) {
  if (auto it = t.parents.find(child); it != t.parents.end()) {
    std::erase(it->second, parent);
    if (it->second.empty()) t.parents.erase(it);
  }
  if (auto it = t.children.find(parent); it != t.children.end()) {
    it->second.erase(child);
    if (it->second.empty()) t.children.erase(it);
  }
}
}  // namespace

HRESULT QELModelEventsHub::Connect(QELBaseUnknown* parent, QELBaseUnknown* child) {
  const QELBaseUnknown* kid = Identity(child);
  QELBaseUnknown* dad = parent ? parent->GetImpl() : nullptr;
  if (!kid || !dad || kid == dad) return E_INVALIDARG;
  CallbackTables& t = Tables();
  auto& list = t.parents[kid];
  if (std::find(list.begin(), list.end(), dad) != list.end()) return S_OK;
  list.push_back(dad);
  t.children[dad].insert(kid);
  return S_OK;
}

HRESULT QELModelEventsHub::Deconnect(QELBaseUnknown* parent, QELBaseUnknown* child) {
  const QELBaseUnknown* kid = Identity(child);
  QELBaseUnknown* dad = parent ? parent->GetImpl() : nullptr;
  if (!kid || !dad) return E_INVALIDARG;
  CallbackTables& t = Tables();
  auto it = t.parents.find(kid);
  if (it == t.parents.end() || std::find(it->second.begin(), it->second.end(), dad) == it->second.end())
    return E_FAIL;
  Unlink(t, dad, kid);
  return S_OK;
}

// Proportional to the object's own links: its parents' reverse entries and the lists
// of its children, found through the reverse index.
void QELModelEventsHub::Forget(QELBaseUnknown* object) {
  const QELBaseUnknown* who = Identity(object);
  if (!who) return;
  QELCallbackManager::RemoveCallbacksOn(object);
  CallbackTables& t = Tables();
  if (auto it = t.parents.find(who); it != t.parents.end()) {
    const std::vector<QELBaseUnknown*> parents = it->second;
    for (const QELBaseUnknown* parent : parents) Unlink(t, parent, who);
  }
  if (auto it = t.children.find(who); it != t.children.end()) {
    const std::unordered_set<const QELBaseUnknown*> children = std::move(it->second);
    t.children.erase(it);
    for (const QELBaseUnknown* child : children) Unlink(t, who, child);
  }
}

QELEventSubscriber::QELEventSubscriber() = default;

QELEventSubscriber::~QELEventSubscriber() { QELCallbackManager::RemoveCallbacksOf(this); }

QELCallback QELEventSubscriber::AddCallback(QELBaseUnknown* publisher,
                                            const char* notificationClass,
                                            QELCallbackMethod method, void* data) {
  QELCallback id =
      QELCallbackManager::AddCallback(this, publisher, notificationClass, method, data);
  if (id) AddSubscription(publisher, notificationClass, id);
  return id;
}

HRESULT QELEventSubscriber::RemoveCallback(QELCallback id) {
  std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
  return QELCallbackManager::RemoveCallback(id);
}

void QELEventSubscriber::AddSubscription(QELBaseUnknown* publisher, const char* event,
                                         long callbackId) {
  if (!publisher || !callbackId) return;
  _subscriptions.push_back({publisher->GetImpl(), event ? event : "", callbackId});
}

void QELEventSubscriber::RemoveSubscriptionsOn(QELBaseUnknown* publisher) {
  const QELBaseUnknown* who = Identity(publisher);
  std::vector<Subscription> kept;
  for (const Subscription& s : _subscriptions) {
    if (s.publisher == who)
      QELCallbackManager::RemoveCallback(s.id);
    else
      kept.push_back(s);
  }
  _subscriptions.swap(kept);
}

void QELEventSubscriber::RemoveInterfaceSubscriptions() {
  for (const Subscription& s : _subscriptions) QELCallbackManager::RemoveCallback(s.id);
  _subscriptions.clear();
}

QELCallbackManager* QELEventSubscriber::GetCallbackManager() {
  if (!_manager) _manager = std::make_unique<QELCallbackManager>(this);
  return _manager.get();
}
