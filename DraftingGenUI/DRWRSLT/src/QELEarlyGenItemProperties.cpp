/*
 * Exposes the inherited property store through the property interface of a generated item, so the
 * store lives inside the extension object itself.
 */
#include "QELEarlyGenItemProperties.h"

#include "QELIProperty.h"
#include "TIE_QELIProperty.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenItemProperties, QELExtensionAdapter, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELIProperty, QELEarlyGenItemProperties, 5);

HRESULT QELEarlyGenItemProperties::define_property(const QELUnicodeString& name,
                                                   const QELUnicodeString& value) {
  // Qualified so that the store's own version runs; an unqualified call would reach this override
  // again.
  return QELProperties::define_property(name, value);
}

HRESULT QELEarlyGenItemProperties::get_property_value(const QELUnicodeString& name,
                                                      QELUnicodeString& value) {
  return QELProperties::get_property_value(name, value);
}
