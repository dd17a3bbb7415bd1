// Metaclasses and dictionary registrations of the callout interfaces.
#include "QELIDetail.h"
#include "QELIDrwBreakElem.h"
#include "QELIDrwBreakElemFactory.h"
#include "QELIDrwBreakView.h"
#include "QELIDrwBreakViewCallout.h"
#include "QELIDrwBrokenLines.h"
#include "QELIDrwCallout.h"
#include "QELIDrwConstructionLines.h"
#include "QELIDrwDetailCallout.h"
#include "QELIDrwProjectionCallout.h"
#include "QELIDrwProjectionDriver.h"
#include "QELIDrwSectionCallout.h"
#include "QELIProjection.h"
#include "QELISection.h"

#include "QELDraftingInterface.h"

// None of these fourteen interfaces is given a name. All of them rest on QELBaseUnknown except the
// four callout kinds below.
QEL_DRAFTING_INTERFACE(QELIProjection, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELISection, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDetail, QELBaseUnknown, nullptr);
// The projection, section and detail interfaces stand apart from their callouts, which name
// QELIDrwCallout as their base.
QEL_DRAFTING_INTERFACE(QELIDrwProjectionDriver, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwBreakView, QELBaseUnknown, nullptr);
// The general callout comes before the projection, section, detail and break-view callouts that
// name it as their base.
QEL_DRAFTING_INTERFACE(QELIDrwCallout, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwProjectionCallout, QELIDrwCallout, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwSectionCallout, QELIDrwCallout, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDetailCallout, QELIDrwCallout, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwBreakViewCallout, QELIDrwCallout, nullptr);
// The broken lines, the break element and its factory are separate interfaces, and none of them
// rests on another one here.
QEL_DRAFTING_INTERFACE(QELIDrwBrokenLines, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwBreakElem, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwBreakElemFactory, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwConstructionLines, QELBaseUnknown, nullptr);
