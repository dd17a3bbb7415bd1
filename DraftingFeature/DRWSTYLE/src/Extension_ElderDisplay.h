// The drawing of an Elder annotation entity, shared by the text and dimension
// extensions: the representation is computed inside a project session of the engine.
#pragma once

class QELBaseUnknown;
class QEL2DAnnotationRep;

// A new representation (the caller's) of the entity of that identifier, shown for the
// object; the project session is closed whatever happens.
QEL2DAnnotationRep* DisplayElderEntity(QELBaseUnknown* object, int identifier);
