// QELISpecEvents for every feature: a data extension that connects the features held
// by the relayed attributes as children of its feature (so the model-event hub passes
// their notifications on) and follows each change of those attributes.
#include <algorithm>
#include <string>
#include <vector>

#include "QELEventSubscriber.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecEvents.h"
#include "QELISpecObject.h"
#include "QELNotification.h"
#include "QELTie.h"
#include "TIE_QELISpecEvents.h"

QEL_DEFINE_INTERFACE(QELISpecEvents, QELBaseUnknown, nullptr, "ObjectModelerBase");

// A data extension of QELSpecObject. It keeps the names of the relayed attributes and the features
// connected to the hub for them, and follows changes of its feature to keep the two in step.
class QELExtISpecEvents : public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  QELExtISpecEvents() = default;
  ~QELExtISpecEvents() override;

  HRESULT ConnectToAttribute(QELISpecAttrKey* key);
  HRESULT DeconnectFromAttribute(QELISpecAttrKey* key);
  int IsConnectedToAttribute(QELISpecAttrKey* key);

 private:
  void OnModify(QELBaseUnknown* publisher, QELNotification* notification, void* data,
                QELCallback id);
  std::vector<QELBaseUnknown*> HeldFeatures();
  void Follow();

  // Names rather than keys are kept, and each name is looked up again on the feature whenever the
  // held features are read. Connecting a name twice stores it once.
  std::vector<std::string> _attributes;
  // The features connected now, held so that each can be disconnected again.
  std::vector<QELBaseUnknown_var> _relayed;
  // Zero until the first successful connect installs the modification callback. It is installed
  // once only.
  QELCallback _onModify = 0;
};

QEL_IMPLEMENT_CLASS(QELExtISpecEvents, QELEventSubscriber, DataExtension, "ObjectModelerBase",
                    "QELSpecObject")
QEL_TIE(QELISpecEvents, QELExtISpecEvents, 6);

namespace {

bool HoldsFeatures(QELISpecAttrKey* key) {
  QELAttrKind kind = key->GetKind();
  // A list counts by its element kind, so a list of components holds features.
  if (kind == QELAttrKind::List) kind = key->GetElementKind();
  return kind == QELAttrKind::SpecObject || kind == QELAttrKind::Component;
}

}  // namespace

// Every feature still connected is disconnected, so the hub keeps no link from this feature to
// them.
QELExtISpecEvents::~QELExtISpecEvents() {
  QELBaseUnknown* feature = GetImpl();
  for (QELBaseUnknown_var& held : _relayed) QELModelEventsHub::Deconnect(feature, held);
}

HRESULT QELExtISpecEvents::ConnectToAttribute(QELISpecAttrKey* key) {
  QELISpecAttrAccess_var access(GetImpl());
  if (!key || !access) return E_INVALIDARG;
  std::string name = key->GetName().ConvertToChar();
  // The key is looked up by name on this extension's own feature. A key from another feature with
  // the same name is therefore accepted, and a name this feature lacks is refused.
  QELISpecAttrKey_var own(access->GetAttrKey(name.c_str()), QELAdopt);
  if (!own || !HoldsFeatures(own)) return E_INVALIDARG;
  if (std::find(_attributes.begin(), _attributes.end(), name) == _attributes.end())
    _attributes.push_back(name);
  if (!_onModify)
    _onModify = AddCallback(GetImpl(), "QELModify",
                            static_cast<QELCallbackMethod>(&QELExtISpecEvents::OnModify));
  // Connects whatever the attribute holds right away, not at the next change.
  Follow();
  return S_OK;
}

HRESULT QELExtISpecEvents::DeconnectFromAttribute(QELISpecAttrKey* key) {
  if (!key) return E_FAIL;
  auto it = std::find(_attributes.begin(), _attributes.end(),
                      std::string(key->GetName().ConvertToChar()));
  // Only names connected before can be disconnected. Follow then drops only the features that no
  // remaining relayed attribute holds.
  if (it == _attributes.end()) return E_FAIL;
  _attributes.erase(it);
  Follow();
  return S_OK;
}

int QELExtISpecEvents::IsConnectedToAttribute(QELISpecAttrKey* key) {
  return key && std::find(_attributes.begin(), _attributes.end(),
                          std::string(key->GetName().ConvertToChar())) != _attributes.end()
             ? 1
             : 0;
}

// A change of the feature itself may change what a relayed attribute holds; the
// changes of the relayed features, passed on to it, change nothing here.
void QELExtISpecEvents::OnModify(QELBaseUnknown*, QELNotification* notification, void*,
                                 QELCallback) {
  auto* modify = dynamic_cast<QELModify*>(notification);
  // Only a modification whose object is this feature triggers a new Follow.
  if (modify && modify->GetObject() && modify->GetObject()->GetImpl() == GetImpl()) Follow();
}

std::vector<QELBaseUnknown*> QELExtISpecEvents::HeldFeatures() {
  std::vector<QELBaseUnknown*> held;
  QELISpecAttrAccess_var access(GetImpl());
  if (!access) return held;
  for (const std::string& name : _attributes) {
    QELISpecAttrKey_var key(access->GetAttrKey(name.c_str()), QELAdopt);
    if (!key) continue;
    bool list = key->GetKind() == QELAttrKind::List;
    int count = list ? access->GetListSize(key) : 1;
    // A list is read at positions 1 to its size, a single value at position 0 only. A feature held
    // twice appears twice here.
    for (int position = list ? 1 : 0; position <= (list ? count : 0); ++position) {
      QELISpecObject_var feature(access->GetSpecObject(key, position), QELAdopt);
      if (feature) held.push_back(feature->GetImpl());
    }
  }
  return held;
}

// Connects what the relayed attributes hold now and disconnects what they let go.
void QELExtISpecEvents::Follow() {
  QELBaseUnknown* feature = GetImpl();
  std::vector<QELBaseUnknown*> wanted = HeldFeatures();
  // Pass one disconnects the features no longer wanted. For relayed {A, B} and wanted {B, C}, A is
  // dropped and B stays.
  std::erase_if(_relayed, [&](QELBaseUnknown_var& held) {
    if (std::find(wanted.begin(), wanted.end(), held->GetImpl()) != wanted.end()) return false;
    QELModelEventsHub::Deconnect(feature, held);
    return true;
  });
  for (QELBaseUnknown* held : wanted) {
    bool known = std::any_of(_relayed.begin(), _relayed.end(),
                             [held](const QELBaseUnknown_var& r) { return r->GetImpl() == held; });
    // Pass two connects C. It skips features already relayed (which also removes duplicates within
    // wanted), the feature itself, and any feature whose Connect fails. A failed feature is not
    // kept, so a later Follow tries it again.
    if (known || held == feature || FAILED(QELModelEventsHub::Connect(feature, held))) continue;
    _relayed.emplace_back(held);
  }
}
