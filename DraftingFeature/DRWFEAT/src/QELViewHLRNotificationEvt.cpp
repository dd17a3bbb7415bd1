/*
 * Registers this notification event class, derived from the platform notification, with the class
 * system.
 */
#include "QELViewHLRNotificationEvt.h"

QEL_IMPLEMENT_CLASS(QELViewHLRNotificationEvt, QELNotification, Implementation, "DraftingFeature", "QELNull")
