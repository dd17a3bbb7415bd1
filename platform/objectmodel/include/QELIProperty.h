// Named text properties of an object (QELProperties stores them).
#pragma once

#include "QELInterface.h"
#include "QELListValQELUnicodeString.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIProperty, "0936030B-F5A2-45EC-BAC4-8D833EF5EB6C");

class QELIProperty : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIProperty, QELBaseUnknown)
  // Defines the property, or replaces its value; E_INVALIDARG for an empty name.
  virtual HRESULT define_property(const QELUnicodeString& name, const QELUnicodeString& value) = 0;
  // E_FAIL (value untouched) for a name never defined.
  virtual HRESULT get_property_value(const QELUnicodeString& name, QELUnicodeString& value) = 0;
  // The names in the order first defined.
  virtual HRESULT get_all_properties(QELListValQELUnicodeString& names) = 0;
  // One define_property per pair; E_INVALIDARG (nothing defined) when the lists differ
  // in size or a name is empty.
  virtual HRESULT define_properties(const QELListValQELUnicodeString& names,
                                    const QELListValQELUnicodeString& values) = 0;
};

QEL_DECLARE_HANDLE(QELIProperty, QELBaseUnknown);
