// Whether a face is one of a body's cells: the section tools ask it to find the tool
// whose prism a face of a cut came from.
#pragma once

#include "QELTopologyHandles.h"

class QELGeometry;

// 1 when face is a cell standing for one of body's cells, 0 otherwise (also for an
// empty body, a null face or an object that is no cell).
int BelongsTo(const QELBody_var& body, const QELGeometry* face);
