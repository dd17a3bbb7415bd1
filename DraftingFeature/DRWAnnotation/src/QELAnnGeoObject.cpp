/*
 * Registers the value root class of annotation geometry and its destructor.
 */
#include "QELAnnGeoObject.h"

QEL_IMPLEMENT_VALUE_ROOT_CLASS(QELAnnGeoObject, "DraftingFeature")

QELAnnGeoObject::~QELAnnGeoObject() = default;
