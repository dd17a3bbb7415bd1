// Metaclasses and dictionary registrations of the pattern interfaces.
#include "QELIDrwColoringPattern.h"
#include "QELIDrwDottingPattern.h"
#include "QELIDrwHatchingPattern.h"
#include "QELIDrwMappingTable.h"
#include "QELIDrwMaterial.h"
#include "QELIDrwPattern.h"
#include "QELIPatternMappingTable.h"
#include "QELIPropEditPatternFactory.h"

#include "QELDraftingInterface.h"

// Each entry names the interface and the base its metaclass must report; the interface test
// compares GetBase with the base given in its row.
QEL_DRAFTING_INTERFACE(QELIDrwPattern, QELBaseUnknown, nullptr);
// The coloring, dotting and hatching patterns name QELIDrwPattern as their base rather than the
// platform's base unknown.
QEL_DRAFTING_INTERFACE(QELIDrwColoringPattern, QELIDrwPattern, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDottingPattern, QELIDrwPattern, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwHatchingPattern, QELIDrwPattern, nullptr);
QEL_DRAFTING_INTERFACE(QELIPatternMappingTable, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwMaterial, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwMappingTable, QELBaseUnknown, nullptr);
// The property-edit pattern factory derives from the generic factory.
QEL_DRAFTING_INTERFACE(QELIPropEditPatternFactory, QELIGenericFactory, nullptr);
