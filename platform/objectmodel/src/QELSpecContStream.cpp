/*
 * Registers QELRemoveContainer as a notification class and names its event.
 */
#include "QELSpecContStream.h"

QEL_IMPLEMENT_CLASS(QELRemoveContainer, QELNotification, Implementation, "ObjectModelerBase")

const char* const QELSpecContStream::EvtRemoveContainer = "QELRemoveContainer";
