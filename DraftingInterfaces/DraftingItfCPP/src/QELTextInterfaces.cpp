// Metaclasses and dictionary registrations of the text interfaces.
#include "QELDraftingInterface.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwSubString.h"
#include "QELIDrwSubText.h"
#include "QELIDrwText.h"
#include "QELIDrwTextProperties.h"
#include "QELIDrwTextStyle.h"

// These two derive from the annotation component and pass a string as the third argument, where
// every other registration here passes null.
QEL_DRAFTING_INTERFACE(QELIDrwSimpleText, QELIDrwAnnotationComponent, "SimpleText");
QEL_DRAFTING_INTERFACE(QELIDrwText, QELIDrwAnnotationComponent, "DrwText");
QEL_DRAFTING_INTERFACE(QELIDrwSubText, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwSubString, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwTextStyle, QELBaseUnknown, nullptr);
// Text properties extend the properties interface registered with the style interfaces.
QEL_DRAFTING_INTERFACE(QELIDrwTextProperties, QELIDrwProperties, nullptr);
