// Metaclasses and dictionary registrations of the generation interfaces.
#include "QELI2DEquivalentGeometry.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawEdge.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIGenBodyRequest.h"
#include "QELIGenPartRequest.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"

#include "QELDraftingInterface.h"

// The view make-up goes through QEL_DEFINE_LIGHT_INTERFACE, which is given only the interface and
// the framework, with no base or name.
QEL_DRAFTING_LIGHT_INTERFACE(QELIDftViewMakeUp);
QEL_DRAFTING_INTERFACE(QELIGenerSpec, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIHlrView, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrawItem, QELBaseUnknown, nullptr);
// The edge names the draw item above as its base.
QEL_DRAFTING_INTERFACE(QELIDrawEdge, QELIDrawItem, nullptr);
QEL_DRAFTING_INTERFACE(QELI2DEquivalentGeometry, QELBaseUnknown, nullptr);
// The shape is the only interface here given a name, and that name differs from its interface
// name.
QEL_DRAFTING_INTERFACE(QELIDrawShape, QELBaseUnknown, "DrwPattern");
QEL_DRAFTING_INTERFACE(QELIGenPartRequest, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIGenBodyRequest, QELBaseUnknown, nullptr);
