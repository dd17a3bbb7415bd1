// The named text properties of a generated item, kept with the item while it lives.
#pragma once

#include "QELExtensionAdapter.h"
#include "QELProperties.h"

class QELEarlyGenItemProperties : public QELProperties, public QELExtensionAdapter {
  QEL_DECLARE_CLASS
 public:
  // QELIProperty: the store's own behaviour.
  HRESULT define_property(const QELUnicodeString& name, const QELUnicodeString& value) override;
  HRESULT get_property_value(const QELUnicodeString& name, QELUnicodeString& value) override;
};
