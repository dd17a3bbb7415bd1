// A feature: an object of the feature model made from a start-up of a catalog. Its
// type is the start-up's type, which is also its late type.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELIContainer;

QEL_DEFINE_IID(QELISpecObject, "1B3A7E48-7C11-11D1-A26C-0000F87546FD");

class QELISpecObject : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecObject, QELBaseUnknown)
  virtual QELUnicodeString GetType() = 0;
  virtual QELUnicodeString GetName() = 0;
  virtual void SetName(const QELUnicodeString& name) = 0;
  // The feature owning this one through a component attribute, with a reference.
  virtual QELISpecObject* GetFather() = 0;
  // The container holding the feature, with a reference.
  virtual QELIContainer* GetFeatContainer() = 0;
  // A new feature of this start-up's (or this feature's start-up's) type in the
  // container, with one reference for the caller; null when container is null.
  virtual QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                      int flag) = 0;
  // The start-up a feature was made from, with a reference; null for a start-up.
  virtual QELISpecObject* GetStartUp() = 0;
  virtual int IsStartUp() = 0;
  // Removes a component of this feature (and the feature from its container).
  virtual HRESULT Remove(QELISpecObject* component) = 0;
  virtual int IsUpToDate() = 0;
  virtual void SetUpToDate(int upToDate) = 0;
  virtual void Update() = 0;
  // A number that grows each time the feature's attribute values change (taken from
  // one counter of the process, so a later change always gives a larger stamp).
  virtual int GetStamp() = 0;
};

QEL_DECLARE_HANDLE(QELISpecObject, QELBaseUnknown);
