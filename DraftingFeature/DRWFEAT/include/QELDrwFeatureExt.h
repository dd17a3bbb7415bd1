// What the drawing root, the sheet and the view have in common: they are data
// extensions of a feature that keep everything in the feature's attributes and answer
// the feature's QELISpecObject themselves, so that the removal of a child is theirs.
// That is the platform's feature-extension base; the drawing keeps its own name for it.
#pragma once

#include "QELSpecObjectExt.h"

using QELDrwFeatureExt = QELSpecObjectExt;
