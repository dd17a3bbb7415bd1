// Services of the annotation expert that the drawing's copy and paste relies on:
// telling sketch geometry apart from the other objects an element may point at.
#pragma once

#include "QELVar.h"

// True when the object answers one of the sketch geometry interfaces (circle, curve,
// ellipse, line, point, point on curve); false otherwise, also for an empty handle.
bool IsIDMxxx2DElt(const QELBaseUnknown_var& object);
