// What the visualisation extensions of legacy annotations share: the layer filter test,
// the link of an annotation to its Elder entity, and the drawing of that entity.
#pragma once

#include "QELBaseUnknown.h"
#include "QELVar.h"

class QEL2DAnnotationRep;
class QELISpecAttrAccess;
class QELISpecAttrKey;

namespace QELDrwAnnotationVisuSupport {

// True when the object answers QELILayer and the current layer filter hides its layer.
bool IsFilteredOut(QELBaseUnknown* object);
// The key of the feature's "JeleElderElt" (no reference for the caller), or null.
QELISpecAttrKey* ElderLinkKey(QELISpecAttrAccess* access);
// The object "JeleElderElt" links the feature to; empty without one.
QELBaseUnknown_var ElderLinkOf(QELBaseUnknown* feature);
// A new legacy rep of the Elder entity of that number, shown for the object, built inside
// a project session of the engine with the process's 2D-to-3D placement.
QEL2DAnnotationRep* BuildElderRep(QELBaseUnknown* shown, int entity);

}  // namespace QELDrwAnnotationVisuSupport
