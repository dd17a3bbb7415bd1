// Reads and writes of one attribute of a feature through its draft catalog key getter,
// for the annotation extensions that keep everything in their features' attributes. A
// feature whose key cannot be found reads as the given fallback and refuses the write
// with E_FAIL.
#pragma once

#include "QELBaseUnknown.h"
#include "QELUnicodeString.h"

class QELISpecAttrAccess;
class QELISpecAttrKey;

namespace QELDrwFeatureAttr {

// A getter of QELKeySetDraftCatalog.
using KeyGetter = QELISpecAttrKey* (*)(QELISpecAttrAccess*);

int GetInteger(QELBaseUnknown* feature, KeyGetter key, int otherwise = 0);
HRESULT SetInteger(QELBaseUnknown* feature, KeyGetter key, int value);
double GetReal(QELBaseUnknown* feature, KeyGetter key, double otherwise = 0.);
HRESULT SetReal(QELBaseUnknown* feature, KeyGetter key, double value);
QELUnicodeString GetString(QELBaseUnknown* feature, KeyGetter key);
HRESULT SetString(QELBaseUnknown* feature, KeyGetter key, const QELUnicodeString& value);

}  // namespace QELDrwFeatureAttr
