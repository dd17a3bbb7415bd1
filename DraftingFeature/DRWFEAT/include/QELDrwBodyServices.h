// Services on bodies that view generation and its tools share: the 3D box of a body
// or of a list of objects, and the solid domains of a body.
#pragma once

#include <memory>

#include "QELBaseUnknown.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"

// The body's box; null when the object is no geometry or has no extent.
std::unique_ptr<QELMathBox> GetBoundingBox(const QELBaseUnknown_var& body);
// The union of the boxes of the objects that are geometries; null when none has an extent.
std::unique_ptr<QELMathBox> GetBoundingBox(const QELListValQELBaseUnknown_var& objects);
// The body's solid domains: the body itself when it is one solid, otherwise a body per
// solid domain, made in the body's factory (which owns them). Empty for anything else.
QELListValQELBaseUnknown_var GetFrFromSolid(const QELBaseUnknown_var& body);
// 1 for a body that reaches the bounds of its factory's model space, where infinite
// geometry is cut; 0 otherwise (a body without extent included).
int IsInfiniteBody(const QELBaseUnknown_var& body);
