/*
 * Registers the 3D geometry object class under QELAnnGeoObject and defaults its destructor.
 */
#include "QELAnn3DGeoObject.h"

QEL_IMPLEMENT_CLASS(QELAnn3DGeoObject, QELAnnGeoObject, Implementation, "DraftingFeature",
                    "QELNull")

QELAnn3DGeoObject::~QELAnn3DGeoObject() = default;
