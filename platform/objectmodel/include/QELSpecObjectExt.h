// The base of a feature's data extension that keeps everything in the feature's
// attributes: it answers the feature's QELISpecObject (so that a derived class may
// take over the removal of a component), carries the subscription bookkeeping of
// QELInterfaceEvents for extensions that listen to other objects, and keeps the
// feature's named properties (QELIProperty). Every other feature operation is the
// feature modeler's. Derived classes register the ties they answer for their late type.
#pragma once

#include <vector>

#include "QELEventSubscriber.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELProperties.h"
#include "QELUnicodeString.h"

class QELSpecObject;

class QELSpecObjectExt : public QELEventSubscriber, public QELProperties {
  QEL_DECLARE_CLASS
 public:
  QELSpecObjectExt() = default;
  ~QELSpecObjectExt() override;
  QELSpecObjectExt(const QELSpecObjectExt&) = delete;
  QELSpecObjectExt& operator=(const QELSpecObjectExt&) = delete;

  // The extension of class T serving the feature (any interface of it), for the
  // operations of an implementation that no interface carries. Asking the feature for
  // iid, an interface that T answers, makes the extension when it has none yet. Null
  // when the feature has no such extension.
  template <class T>
  static T* ExtensionOf(QELBaseUnknown* feature, const IID& iid) {
    for (QELSpecObjectExt* extension : ExtensionsOf(feature, iid))
      if (T* found = dynamic_cast<T*>(extension)) return found;
    return nullptr;
  }
  static std::vector<QELSpecObjectExt*> ExtensionsOf(QELBaseUnknown* feature, const IID& iid);
  void SetImpl(QELBaseUnknown* implementation) override;

  // QELISpecObject
  QELUnicodeString GetType();
  QELUnicodeString GetName();
  void SetName(const QELUnicodeString& name);
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int flag);
  QELISpecObject* GetStartUp();
  int IsStartUp();
  // The feature modeler's removal of a component, unless a derived class knows better.
  virtual HRESULT Remove(QELISpecObject* child);
  // Virtual so that a derived extension answers its own test, both through the
  // feature's QELISpecObject and in Update(domain).
  virtual int IsUpToDate();
  void SetUpToDate(int upToDate);
  // Marks the feature up to date without building it (what QELISpecObject callers ask).
  virtual void Update();
  int GetStamp();

  // Marks the feature not up to date, so that the next Update(domain) builds it.
  void MarkForRebuild();
  // Builds the feature when IsUpToDate says it is not (BuildFeature), then marks it up
  // to date. Answers what BuildFeature answered, 0 when nothing was built (up to date,
  // or no feature). The domain (null for none) bounds what an update may reach; the
  // base updates its one feature and hands it on to nothing, derived extensions may use it.
  virtual int Update(QELBaseUnknown* domain);
  // The feature's build, run by Update(domain); the base has nothing to build and
  // answers 0. Named apart from the Build operations derived extensions already carry
  // with their own results.
  virtual int BuildFeature();
  // LifeCycleObject, for extensions that take over the feature's removal: the base is
  // the feature modeler's removal.
  virtual void remove(int mode);

 protected:
  // The extended feature; null only for an extension that lost its feature.
  QELSpecObject* Feature() const;
  // The feature modeler's own removal of a component.
  HRESULT RemoveComponent(QELISpecObject* child);
  // The feature modeler's removal when the extension has told the subscribers itself:
  // no second QELDelete.
  void RemoveToldFeature(int mode);

  int HasValue(const char* attribute);
  int GetInteger(const char* attribute);
  void SetInteger(const char* attribute, int value);
  void Unset(const char* attribute);
  double GetDouble(const char* attribute);
  void SetDouble(const char* attribute, double value);
  QELUnicodeString GetString(const char* attribute);
  // The text is kept through its narrow form, as the drawing has always stored it.
  void SetString(const char* attribute, const QELUnicodeString& value);
  int ListSize(const char* attribute);
  // Position 0 for a single feature; empty when nothing is there.
  QELISpecObject_var GetFeature(const char* attribute, int position);
  HRESULT AppendFeature(const char* attribute, QELBaseUnknown* feature);
  HRESULT SetFeature(const char* attribute, QELBaseUnknown* feature);
  HRESULT RemoveAt(const char* attribute, int position);
  // First position of that very object in a list; 0 when absent.
  int PositionOf(const char* attribute, QELBaseUnknown* object);
  // External links (objects of other documents or of geometry): position 0 for a
  // single link; empty when nothing is there or the linked object is gone.
  QELBaseUnknown_var GetExternal(const char* attribute, int position);
  // Position 0 appends to a list, or sets a single link.
  HRESULT SetExternal(const char* attribute, QELBaseUnknown* object, int position);
};
