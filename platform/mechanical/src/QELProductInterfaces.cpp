// Metaclasses and registrations of the product structure's interfaces and of the move
// interface that products and mechanical features answer.
#include "QELIAsmGraphicProperties.h"
#include "QELIMovable.h"
#include "QELIMove.h"
#include "QELIProduct.h"
#include "QELIProductInSession.h"

QEL_DEFINE_INTERFACE(QELIProduct, QELBaseUnknown, nullptr, "ProductStructure");
QEL_DEFINE_INTERFACE(QELIProductInSession, QELBaseUnknown, nullptr, "ProductStructure");
QEL_DEFINE_INTERFACE(QELIMovable, QELBaseUnknown, nullptr, "ProductStructure");
QEL_DEFINE_INTERFACE(QELIAsmGraphicProperties, QELBaseUnknown, nullptr, "ProductStructure");
QEL_DEFINE_INTERFACE(QELIMove, QELBaseUnknown, nullptr, "MechanicalModeler");
