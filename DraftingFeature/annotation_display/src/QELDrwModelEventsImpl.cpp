/*
 * Declares the model-events implementation as a data extension of the listed drafting annotation
 * and markup types, tied to QELIModelEvents.
 */
#include "QELDrwModelEventsImpl.h"

#include "QELTie.h"
#include "TIE_QELIModelEvents.h"

QEL_IMPLEMENT_CLASS(QELDrwModelEventsImpl, QELExtIModelEvents, DataExtension, "DraftingFeature",
                    "DrwDimension", "DrwDressUp", "DrwAreaFill", "DrwCenterLine", "DrwAxisLine",
                    "DrwThread", "DrwArrow", "MarkupArrow", "DrwAnnotationComponent")
QEL_TIE(QELIModelEvents, QELDrwModelEventsImpl, 6);
