// What the pattern extensions share: the comment of a pattern feature, read and
// written by name, and the start-up of a hatching made in a container that has no
// drawing factory.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

namespace QELDrwPatternSupport {

// E_FAIL when the feature has no "Comment" (nothing is added).
HRESULT SetComment(QELBaseUnknown* pattern, const QELUnicodeString& comment);
// Empty when the feature has no "Comment" or it holds no value.
QELUnicodeString GetComment(QELBaseUnknown* pattern);

// A new "HatchingPattern" in the container: through its drawing factory when it has
// one, else from the start-up of the draft catalog, loaded into the container when it
// misses it. Empty when neither works.
QELISpecObject_var NewHatching(QELBaseUnknown* container);

}  // namespace QELDrwPatternSupport
