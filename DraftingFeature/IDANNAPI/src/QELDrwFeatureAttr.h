// Reads and writes of one attribute of a feature through its draft catalog key getter,
// for the annotation extensions that keep everything in their features' attributes. A
// feature whose key cannot be found reads as the given fallback and refuses the write
// with E_FAIL.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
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

// Position 0 for a single value; list positions count from 1. A missing key reads as
// no value and an empty list.
int HasValue(QELBaseUnknown* feature, KeyGetter key, int position = 0);
HRESULT Unset(QELBaseUnknown* feature, KeyGetter key);
int ListSize(QELBaseUnknown* feature, KeyGetter key);
// The values of a real attribute in order: every item of a list, the one value of a
// single attribute, none when unvalued.
std::vector<double> GetReals(QELBaseUnknown* feature, KeyGetter key);
// Feature links (references or components); empty when nothing is there.
QELISpecObject_var GetFeature(QELBaseUnknown* feature, KeyGetter key, int position = 0);
// Position 0 sets a single link or appends to a list.
HRESULT SetFeature(QELBaseUnknown* feature, KeyGetter key, QELBaseUnknown* value, int position = 0);
HRESULT RemoveAt(QELBaseUnknown* feature, KeyGetter key, int position);
// External links; empty when nothing is there or the linked object is gone.
QELBaseUnknown_var GetExternal(QELBaseUnknown* feature, KeyGetter key);

}  // namespace QELDrwFeatureAttr
