// Metaclasses and registrations of the sketcher's interfaces.
#include "QELI2DDetail.h"
#include "QELI2DDetailStartUp.h"
#include "QELI2DDitto.h"
#include "QELISketchStartUp.h"

QEL_DEFINE_INTERFACE(QELISketchStartUp, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_LIGHT_INTERFACE(QELI2DDetailStartUp, "Sketcher");
QEL_DEFINE_INTERFACE(QELI2DDetail, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_LIGHT_INTERFACE(QELI2DDitto, "Sketcher");
