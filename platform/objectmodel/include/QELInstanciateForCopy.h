// The copy instantiation of a feature: a new feature standing for another one, made by
// the same copy as a paste but without the clipboard, and left for its caller to place.
#pragma once

#include "QELBaseUnknown.h"
#include "QELUnicodeString.h"

// A new copy of the feature in the container (none: the feature's own container), under
// the name given (empty: the container's next "Type.n"). The copy takes the feature's
// attribute values and a copy of each of its components, depth first, made in the same
// container; references into that copied tree follow the copies, references out of it
// stay on the originals; the knowledge parameters the tree holds are copied, with the
// formulas driving them. The copy has no father and no owner attribute holds it.
// Answers the copy as the named interface, with the one reference the caller releases;
// null, having made nothing, for a missing or removed feature, a target that is not a
// live feature container, or an interface the feature does not answer.
QELBaseUnknown* InstanciateForCopy(QELBaseUnknown* feature, const QELUnicodeString& name, QELBaseUnknown* container,
                                   const char* interfaceName);
