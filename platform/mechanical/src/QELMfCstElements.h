// Reading and writing the elements of a constraint feature: its "elts" list, whose
// entries are features (references or components) or external objects.
#pragma once

#include "QELListValQELBaseUnknown_var.h"

class QELSpecObject;

namespace QELMfCstElements {
// The entries of "elts" in order (an empty handle for an unset entry); empty when the
// feature has no "elts" list.
QELListValQELBaseUnknown_var Read(QELSpecObject* constraint);
// Sets the entry at a position (1-based) to the element; E_INVALIDARG when the
// position or the element does not fit the list.
HRESULT Write(QELSpecObject* constraint, int position, QELBaseUnknown* element);
}  // namespace QELMfCstElements
