// Keyed access to the attributes of a feature. Positions in list attributes count
// from 1; for a single value the position is 0. A setter given position 0 on a list,
// or one past its end, appends.
#pragma once

#include "QELAttrKind.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELISpecAttrKey;
class QELISpecAttribute;
class QELISpecObject;

QEL_DEFINE_IID(QELISpecAttrAccess, "1B3A7E49-7C11-11D1-A26C-0000F87546FD");

class QELISpecAttrAccess : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISpecAttrAccess, QELBaseUnknown)
  // The key of the named attribute, with a reference; null when the feature has none.
  virtual QELISpecAttrKey* GetAttrKey(const char* name) = 0;
  // Adds an attribute to this feature alone; answers its key with a reference (the
  // existing one when the feature already has an attribute of that name and kind).
  virtual QELISpecAttrKey* AddAttribute(const char* name, QELAttrKind kind,
                                        QELAttrKind elementKind) = 0;
  virtual int HasValue(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT UnsetValue(QELISpecAttrKey* key, int position) = 0;
  virtual int GetListSize(QELISpecAttrKey* key) = 0;
  virtual HRESULT RemoveValue(QELISpecAttrKey* key, int position) = 0;
  virtual int GetInteger(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT SetInteger(QELISpecAttrKey* key, int value, int position) = 0;
  virtual double GetDouble(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT SetDouble(QELISpecAttrKey* key, double value, int position) = 0;
  virtual QELUnicodeString GetString(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT SetString(QELISpecAttrKey* key, const QELUnicodeString& value, int position) = 0;
  // Features (references or components), with a reference for the caller.
  virtual QELISpecObject* GetSpecObject(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT SetSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position) = 0;
  virtual HRESULT InsertSpecObject(QELISpecAttrKey* key, QELISpecObject* value, int position) = 0;
  // Objects outside the feature model, with a reference for the caller.
  virtual QELBaseUnknown* GetExternalObject(QELISpecAttrKey* key, int position) = 0;
  virtual HRESULT SetExternalObject(QELISpecAttrKey* key, QELBaseUnknown* value, int position) = 0;
  // The named attribute as an object of its own, with a reference; null when the
  // feature has none of that name.
  virtual QELISpecAttribute* GetAttribute(const char* name) = 0;
};

QEL_DECLARE_HANDLE(QELISpecAttrAccess, QELBaseUnknown);
