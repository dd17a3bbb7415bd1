// Reading and writing the attributes of the mechanical modeler's features (parts,
// materials, products) by name: what their extensions share.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELSpecObject;

class QELMechAttributes {
 public:
  // The feature an extension extends (its object), null when it is no feature.
  static QELSpecObject* FeatureOf(const QELBaseUnknown* extension);
  // A list's size; 0 for an attribute the feature does not have.
  static int Size(QELSpecObject* feature, const char* name);
  // Values at position (1 for a single value); empty when unset or missing. External
  // values read from a file resolve here: a link that cannot be resolved answers empty.
  static QELBaseUnknown_var External(QELSpecObject* feature, const char* name, int position);
  static QELISpecObject_var Feature(QELSpecObject* feature, const char* name, int position);
  static QELUnicodeString Text(QELSpecObject* feature, const char* name, int position);
  // Position 0 appends to a list. E_INVALIDARG for a missing attribute or a wrong kind.
  static HRESULT SetExternal(QELSpecObject* feature, const char* name, QELBaseUnknown* value,
                             int position);
  static HRESULT SetFeature(QELSpecObject* feature, const char* name, QELISpecObject* value,
                            int position);
  static HRESULT SetText(QELSpecObject* feature, const char* name, const QELUnicodeString& value,
                         int position);
  static HRESULT Unset(QELSpecObject* feature, const char* name, int position);
  static HRESULT RemoveAt(QELSpecObject* feature, const char* name, int position);
};
