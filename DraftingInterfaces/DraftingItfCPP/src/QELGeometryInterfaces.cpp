// Metaclasses and dictionary registrations of the geometry interfaces.
#include "QELIDrwGeometry.h"
#include "QELIDrwImportedGeometry.h"
#include "QELIInPlace2D.h"
#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"

#include "QELDraftingInterface.h"

QEL_DRAFTING_INTERFACE(QELIDrwGeometry, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwImportedGeometry, QELBaseUnknown, nullptr);
QEL_DRAFTING_LIGHT_INTERFACE(QELIInPlace2D);
QEL_DRAFTING_LIGHT_INTERFACE(QELIPathObject);
QEL_DRAFTING_LIGHT_INTERFACE(QELIPathObjectFactory);
