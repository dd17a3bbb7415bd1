// Metaclasses and registrations of the mechanical modeler's interfaces.
#include "QELICst.h"
#include "QELIConnector.h"
#include "QELIDimCst.h"
#include "QELIDimRepresentation.h"
#include "QELIMechanicalCCP.h"
#include "QELICstElement.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELIPositionedMaterial.h"
#include "QELIPrtContainer.h"
#include "QELIPrtPart.h"

// Each line defines one interface's metaclass with QELBaseUnknown as its base and
// "MechanicalModeler" as its name. QELICst, QELIDimCst, QELIMechanicalCCP and QELIMaterialFeature
// are tied to extension classes in this modeler's other files.
QEL_DEFINE_INTERFACE(QELIDimRepresentation, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELICst, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIMechanicalCCP, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIConnector, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIDimCst, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELICstElement, QELBaseUnknown, nullptr, "MechanicalModeler");
// QELIPrtContainer is what QELPartFeatureDocument::GetPart asks of the part container to reach the
// part feature.
QEL_DEFINE_INTERFACE(QELIPrtContainer, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIPrtPart, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIMaterialSupport, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIPositionedMaterial, QELBaseUnknown, nullptr, "MechanicalModeler");
QEL_DEFINE_INTERFACE(QELIMaterialFeature, QELBaseUnknown, nullptr, "MechanicalModeler");
