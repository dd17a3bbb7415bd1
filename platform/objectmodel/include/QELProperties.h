// The store behind QELIProperty: named text values, in the order first defined.
//
// It is a plain class, NOT a QELBaseUnknown: an extension that stores properties
// derives from it and from exactly one platform object base (QELExtensionAdapter, say),
// so that the object has one QELBaseUnknown and the kernel's metaclass and tie
// machinery see one object. The operations are virtual so that a derived class may
// refine them (define_property and get_property_value above all).
#pragma once

#include <utility>
#include <vector>

#include "QELListValQELUnicodeString.h"
#include "QELTypes.h"
#include "QELUnicodeString.h"

class QELProperties {
 public:
  QELProperties() = default;
  QELProperties(const QELProperties&) = default;
  QELProperties& operator=(const QELProperties&) = default;
  virtual ~QELProperties() = default;

  // Defines the property, or replaces its value; E_INVALIDARG for an empty name.
  virtual HRESULT define_property(const QELUnicodeString& name, const QELUnicodeString& value);
  // E_FAIL (value untouched) for a name never defined.
  virtual HRESULT get_property_value(const QELUnicodeString& name, QELUnicodeString& value);
  // The names in the order first defined (the list is replaced).
  virtual HRESULT get_all_properties(QELListValQELUnicodeString& names);
  // E_INVALIDARG (nothing defined) when the lists differ in size or a name is empty.
  virtual HRESULT define_properties(const QELListValQELUnicodeString& names,
                                    const QELListValQELUnicodeString& values);

 private:
  std::vector<std::pair<QELUnicodeString, QELUnicodeString>> _properties;
};
