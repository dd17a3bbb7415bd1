/*
 * Registers QELDrwDimensionNotification as a notification implementation class in DraftingFeature.
 */
#include "QELDrwDimensionNotification.h"

QEL_IMPLEMENT_CLASS(QELDrwDimensionNotification, QELNotification, Implementation, "DraftingFeature",
                    "QELNull")
