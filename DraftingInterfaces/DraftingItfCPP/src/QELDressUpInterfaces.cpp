// Metaclasses and dictionary registrations of the dress-up interfaces.
#include "QELDraftingInterface.h"
#include "QELIDrwAreaFill.h"
#include "QELIDrwAxisLine.h"
#include "QELIDrwAxisLineable.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwCenterLineable.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwMarkupArrow.h"
#include "QELIDrwMarkupable.h"
#include "QELIDrwThread.h"
#include "QELIGenDrwThreadable.h"

// Each dress-up kind has its own interface resting on QELBaseUnknown, except the thread.
QEL_DRAFTING_INTERFACE(QELIDrwDressUp, QELBaseUnknown, nullptr);
// The area fill, axis line, center line and thread are the ones given names, each being the
// interface name without its QELI prefix.
QEL_DRAFTING_INTERFACE(QELIDrwAreaFill, QELBaseUnknown, "DrwAreaFill");
QEL_DRAFTING_INTERFACE(QELIDrwAxisLine, QELBaseUnknown, "DrwAxisLine");
QEL_DRAFTING_INTERFACE(QELIDrwCenterLine, QELBaseUnknown, "DrwCenterLine");
// The thread names the center-line interface as its base.
QEL_DRAFTING_INTERFACE(QELIDrwThread, QELIDrwCenterLine, "DrwThread");
QEL_DRAFTING_INTERFACE(QELIDrwConnector, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwMarkupArrow, QELBaseUnknown, nullptr);
// The markupable, center-lineable, axis-lineable and threadable interfaces all rest on
// QELBaseUnknown.
QEL_DRAFTING_INTERFACE(QELIDrwMarkupable, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwCenterLineable, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAxisLineable, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIGenDrwThreadable, QELBaseUnknown, nullptr);
