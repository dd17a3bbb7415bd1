// Maps the components of a feature onto another feature that stands for it in a paste
// (a feature pasted as a feature of another type, for one).
#pragma once

#include "QELBaseUnknown_Associations.h"

class QELBaseUnknown;

// For each component attribute (single or list) of the source feature that the target
// feature also has, by name and as components, sets the target's attribute to the
// copies (in the table) of the source's components, in order. A component without an
// entry in the table is copied first, as ObjectCCP_SPEC::Create copies it, into the
// target's container (its data are taken by the paste, once every copy exists); a
// component associated to an empty object is left out. Returns the number of
// components mapped; 0 for a missing or removed feature.
int QELSpecMapComponents(QELBaseUnknown* source, QELBaseUnknown* target,
                         QELBaseUnknown_Associations& associations);
