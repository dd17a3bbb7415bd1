/*
 * Base of the drafting feature factories. GetInstance gets a new feature from the subclass's
 * startup, kept in _startUp, preferring a copy of the startup's default values over a fresh
 * instance. SetInContext then runs ApplyStyle, SetLayer, Aggregate, ManageModelEvents and
 * AddCAllbacks in that order, steps the subclasses here replace. Features go into the context
 * container: the feature's own container when the context is a feature, else the context itself.
 * ConnectToFather links a feature to its father's model events and can dispatch a creation
 * notification.
 */
#include "QELDrwGenericFactory.h"

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELIDrwDefault.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELILinkableObject.h"
#include "QELIModelEvents.h"
#include "QELNotification.h"

QELDrwGenericFactory::QELDrwGenericFactory(const QELBaseUnknown_var& context) : _context(context) {}

QELDrwGenericFactory::QELDrwGenericFactory(const QELDrwGenericFactory& other)
    : QELBaseUnknown(other), _startUp(other._startUp), _context(other._context) {}

QELDrwGenericFactory& QELDrwGenericFactory::operator=(const QELDrwGenericFactory& other) {
  _startUp = other._startUp;
  _context = other._context;
  return *this;
}

QELDrwGenericFactory::~QELDrwGenericFactory() = default;

void QELDrwGenericFactory::SetContext(const QELBaseUnknown_var& context) { _context = context; }

QELIContainer_var QELDrwGenericFactory::GetContextContainer() {
  if (!_context) return {};
  if (QELISpecObject_var feature = QELISpecObject_var(_context))
    return QELIContainer_var(feature->GetFeatContainer(), QELAdopt);
  return QELIContainer_var(_context);
}

// isDefault is true only when the default-value transfer gave the instance; if it gives nothing, a
// plain instance is made. The startup is looked up once, so after SetContext the old one is still
// used.
HRESULT QELDrwGenericFactory::GetInstance(QELISpecObject_var& instance, bool& isDefault) {
  isDefault = false;
  instance = QELISpecObject_var();
  if (!_startUp) _startUp = GetStartup();
  if (!_startUp) return E_FAIL;
  QELIContainer_var container = GetContextContainer();
  if (QELIDrwDefault_var defaults = QELIDrwDefault_var(_startUp)) {
    instance = defaults->TransfertDefaultValue(QELUnicodeString(), container);
    isDefault = static_cast<bool>(instance);
  }
  if (!instance)
    instance =
        QELISpecObject_var(_startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
  return instance ? S_OK : E_FAIL;
}

HRESULT QELDrwGenericFactory::SetInContext(const QELISpecObject_var& instance) {
  // Aggregation comes before the events, so the new feature has its father when they go.
  HRESULT rc = ApplyStyle(instance);
  // Every step runs even after a failure; the results are ORed, so any failing HRESULT keeps its
  // sign bit and FAILED(rc) holds.
  rc |= SetLayer(instance);
  rc |= Aggregate(instance);
  rc |= ManageModelEvents(instance);
  rc |= AddCAllbacks(instance);
  return rc;
}

// Puts the feature on the document's current layer; E_FAIL when the feature has no layer
// interface, the container is not linkable, the document has no layers interface, or SetLayer
// returns nonzero.
HRESULT QELDrwGenericFactory::SetLayer(const QELISpecObject_var& instance) {
  QELILayer_var layer(instance);
  QELILinkableObject_var linkable(GetContextContainer());
  if (!layer || !linkable) return E_FAIL;
  QELILayersAndFilters_var layers(static_cast<QELBaseUnknown*>(linkable->GetDocument()));
  if (!layers) return E_FAIL;
  return layer->SetLayer(layers->GetCurrentLayer()) == 0 ? S_OK : E_FAIL;
}

HRESULT QELDrwGenericFactory::ManageModelEvents(const QELISpecObject_var& instance) {
  ConnectToFather(instance, true);
  return S_OK;
}

HRESULT QELDrwGenericFactory::AddCAllbacks(const QELISpecObject_var&) { return S_OK; }

// Looks up the startup whose type and name are both type; null when there is no container or the
// lookup fails.
QELISpecObject_var QELDrwGenericFactory::FindStartUp(const QELUnicodeString& type) {
  QELIContainer_var container = GetContextContainer();
  void* found = nullptr;
  if (!container || FAILED(QELFindStartUp("QELISpecObject", type, type, container, &found)) ||
      !found)
    return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

// Connects the instance to its father's model events; with announce it also dispatches a QELCreate
// for the instance and father and releases it afterwards. Nothing happens without a father
// answering model events.
void QELDrwGenericFactory::ConnectToFather(const QELISpecObject_var& instance, bool announce) {
  if (!instance) return;
  QELISpecObject_var father(instance->GetFather(), QELAdopt);
  QELIModelEvents_var events(father);
  if (!events) return;
  events->ConnectTo(instance);
  if (!announce) return;
  QELCreate* created = new QELCreate(instance, father);
  events->Dispatch(created);
  created->Release();
}

// Removes the feature through its life-cycle interface; a feature without one stays.
void QELDrwGenericFactory::Discard(const QELISpecObject_var& instance) {
  if (LifeCycleObject_var life = LifeCycleObject_var(instance)) life->remove(0);
}
