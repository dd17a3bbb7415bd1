// The base of the factories that create one kind of drawing feature: the start-up of
// the kind, an instance made from the drawing's default feature of the kind or from the
// bare start-up, and the five steps that put a new feature in its context (style,
// layer, aggregation, model events, callbacks). A concrete factory gives the start-up
// and the steps that depend on its kind, and sets the kind's attributes in between.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELDrwGenericFactory : public QELBaseUnknown {
 public:
  QELDrwGenericFactory() = default;
  // context: the feature (a view) or container in which new features are created.
  explicit QELDrwGenericFactory(const QELBaseUnknown_var& context);
  QELDrwGenericFactory(const QELDrwGenericFactory& other);
  QELDrwGenericFactory& operator=(const QELDrwGenericFactory& other);
  ~QELDrwGenericFactory() override;

  // An empty handle lets the previous context go.
  void SetContext(const QELBaseUnknown_var& context);
  // The container of a feature context, a container context itself; empty for no
  // context or one that is neither.
  QELIContainer_var GetContextContainer();
  // A new instance, not yet placed: a copy of the drawing's default feature of the
  // kind (isDefault true) or a bare instance of the start-up (isDefault false).
  // E_FAIL with an empty instance when the kind's start-up is not found or nothing
  // could be made.
  HRESULT GetInstance(QELISpecObject_var& instance, bool& isDefault);
  // The five placement steps, each run whatever the others answered: the bitwise OR
  // of their results.
  HRESULT SetInContext(const QELISpecObject_var& instance);

  // The steps, in this order.
  virtual QELISpecObject_var GetStartup() = 0;
  virtual HRESULT ApplyStyle(const QELISpecObject_var& instance) = 0;
  // Puts the instance on the current layer of the context's document; E_FAIL, changing
  // nothing, when the instance has no layer or the document no layers.
  virtual HRESULT SetLayer(const QELISpecObject_var& instance);
  virtual HRESULT Aggregate(const QELISpecObject_var& instance) = 0;
  // The instance's father relays its events and announces its creation; nothing for
  // an instance without father. Never fails.
  virtual HRESULT ManageModelEvents(const QELISpecObject_var& instance);
  virtual HRESULT AddCAllbacks(const QELISpecObject_var& instance);

 protected:
  const QELBaseUnknown_var& GetContext() const { return _context; }
  // The draft catalog's start-up of the type (also its name) in the context container;
  // empty when the container has none.
  QELISpecObject_var FindStartUp(const QELUnicodeString& type);
  // Connects the instance to its father's events and, when announce, dispatches its
  // creation there. Shared by the model-events steps of the derived factories.
  static void ConnectToFather(const QELISpecObject_var& instance, bool announce);
  // Takes out of the drawing an instance that turned out not to be of the kind asked
  // (its kind is not built): a failed creation leaves nothing behind.
  static void Discard(const QELISpecObject_var& instance);

 private:
  QELISpecObject_var _startUp;  // found on the first GetInstance, kept for the factory's life
  QELBaseUnknown_var _context;
};
