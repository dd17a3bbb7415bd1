// Metaclasses and dictionary registrations of the dimension interfaces.
#include "QELDraftingInterface.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwDimDimensionLine.h"
#include "QELIDrwDimDimensionLineCircular.h"
#include "QELIDrwDimDimensionLineCurvilinear.h"
#include "QELIDrwDimDimensionLineForshortened.h"
#include "QELIDrwDimDimensionLineLinear.h"
#include "QELIDrwDimDressUp.h"
#include "QELIDrwDimExtensionLine.h"
#include "QELIDrwDimExtensionLineCircular.h"
#include "QELIDrwDimExtensionLineLinear.h"
#include "QELIDrwDimFakeComponent.h"
#include "QELIDrwDimFormat.h"
#include "QELIDrwDimFrame.h"
#include "QELIDrwDimFunnel.h"
#include "QELIDrwDimProvider.h"
#include "QELIDrwDimRepresentation.h"
#include "QELIDrwDimText.h"
#include "QELIDrwDimTolerance.h"
#include "QELIDrwDimToleranceAlphaNum.h"
#include "QELIDrwDimToleranceNum.h"
#include "QELIDrwDimValue.h"
#include "QELIDrwDimValueComponent.h"
#include "QELIDrwGenDim.h"
#include "QELIGenDimSetOfCst.h"
#include "QELIGenDimStorage.h"

// Only QELIDrwDimDimension and QELIGenDimSetOfCst are given names here. The set of constraints
// keeps its interface name without the QELI prefix, and the dimension does not.
QEL_DRAFTING_INTERFACE(QELIDrwDimDimension, QELBaseUnknown, "DrwDimension");
// The dimension line is the base of four variants: Linear, Forshortened, Circular and Curvilinear.
QEL_DRAFTING_INTERFACE(QELIDrwDimDimensionLine, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimDimensionLineLinear, QELIDrwDimDimensionLine, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimDimensionLineForshortened, QELIDrwDimDimensionLine, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimDimensionLineCircular, QELIDrwDimDimensionLine, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimDimensionLineCurvilinear, QELIDrwDimDimensionLine, nullptr);
// The extension lines are three separate interfaces. The linear and circular ones name
// QELBaseUnknown as their base, not QELIDrwDimExtensionLine.
QEL_DRAFTING_INTERFACE(QELIDrwDimExtensionLine, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimExtensionLineLinear, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimExtensionLineCircular, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimFunnel, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimProvider, QELBaseUnknown, nullptr);
// This is the only interface here whose base is neither QELBaseUnknown nor another dimension
// interface; its base is QELIDimRepresentation.
QEL_DRAFTING_INTERFACE(QELIDrwDimRepresentation, QELIDimRepresentation, nullptr);
// The value, the fake component and the value component are three unrelated interfaces as declared
// here.
QEL_DRAFTING_INTERFACE(QELIDrwDimValue, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimFakeComponent, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimValueComponent, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimFormat, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimFrame, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimText, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimTolerance, QELBaseUnknown, nullptr);
// Both tolerance forms, numeric and alphanumeric, name QELBaseUnknown as their base rather than
// QELIDrwDimTolerance.
QEL_DRAFTING_INTERFACE(QELIDrwDimToleranceNum, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimToleranceAlphaNum, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwDimDressUp, QELBaseUnknown, nullptr);
// The generated dimension, the set of constraints and the storage close the list, all resting on
// QELBaseUnknown.
QEL_DRAFTING_INTERFACE(QELIDrwGenDim, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIGenDimSetOfCst, QELBaseUnknown, "GenDimSetOfCst");
QEL_DRAFTING_INTERFACE(QELIGenDimStorage, QELBaseUnknown, nullptr);
