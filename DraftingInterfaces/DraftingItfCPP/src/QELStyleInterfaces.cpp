// Metaclasses and dictionary registrations of the style interfaces.
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "QELIDrwPropTBManager.h"
#include "QELIDrwProperties.h"
#include "QELIDrwStyle.h"
#include "QELIDrwStyleManager.h"
#include "QELIFormatable.h"
#include "QELIPropEditDittoFactory.h"
#include "QELIPropEditSheetFactory.h"
#include "QELIPropEditViewFactory.h"

#include "QELDraftingInterface.h"

// Each registration gives the interface, the base its metaclass reports and a null third argument.
QEL_DRAFTING_INTERFACE(QELIDrwDefault, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDefaultContainer, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIFormatable, QELBaseUnknown, nullptr);
// QELIDrwProperties is also the base of the text properties interface in the text registrations.
QEL_DRAFTING_INTERFACE(QELIDrwProperties, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwPropTBManager, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwStyle, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwStyleManager, QELBaseUnknown, nullptr);
// These three property-edit factories derive from the generic factory instead of the base unknown,
// as the pattern factory does.
QEL_DRAFTING_INTERFACE(QELIPropEditSheetFactory, QELIGenericFactory, nullptr);
QEL_DRAFTING_INTERFACE(QELIPropEditViewFactory, QELIGenericFactory, nullptr);
QEL_DRAFTING_INTERFACE(QELIPropEditDittoFactory, QELIGenericFactory, nullptr);
