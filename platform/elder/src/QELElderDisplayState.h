// What the display side of the Elder annotation engine shares with the engine's other
// routines. Private to the engine.
#pragma once

namespace QELElderEngine {

// tcgmrf of a dimension: the angle (radians) its value text is drawn at from now on.
void SetDimensionValueAngle(int entity, double radians);
// The engine forgets an entity (delent): its display-side data go too.
void ForgetDisplay(int entity);

}  // namespace QELElderEngine
