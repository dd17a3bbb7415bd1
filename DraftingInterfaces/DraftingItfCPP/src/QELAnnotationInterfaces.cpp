// Metaclasses and dictionary registrations of the annotation interfaces.
#include "QELDraftingInterface.h"
#include "QELIAnnotationFactory.h"
#include "QELIAnnotationStandard.h"
#include "QELIDrwAnnBroken.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwAnnotationFactory.h"
#include "QELIDrwArrow.h"
#include "QELIDrwBalloon.h"
#include "QELIDrwCoordDimension.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwDatumTarget.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwGDT.h"
#include "QELIDrwLeader.h"
#include "QELIDrwOrientable.h"
#include "QELIDrwRough.h"

// The annotation model.
QEL_DRAFTING_INTERFACE(QELIDrwAnnotation, QELBaseUnknown, nullptr);
// Each line passes three things to QEL_DEFINE_INTERFACE: the interface, the interface named as its
// base, and a name string or nullptr. The macro adds the framework "DraftingInterfaces".
QEL_DRAFTING_INTERFACE(QELIDrwAnnotationComponent, QELIDrwAnnotation, nullptr);
// This makes a chain of three: QELIDrwAnnBroken rests on the component interface, which rests on
// QELIDrwAnnotation above. Only QELIDrwAnnBroken is given a name in that chain.
QEL_DRAFTING_INTERFACE(QELIDrwAnnBroken, QELIDrwAnnotationComponent, "DrwAnnBroken");
QEL_DRAFTING_INTERFACE(QELIDrwAnnFrame, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwEltWithLeader, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwLeader, QELBaseUnknown, nullptr);
// Apart from the broken annotation, the arrow is the only interface in this block given a name.
QEL_DRAFTING_INTERFACE(QELIDrwArrow, QELBaseUnknown, "DrwArrow");
QEL_DRAFTING_INTERFACE(QELIDrwOrientable, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAnnotationFactory, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIAnnotationFactory, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIAnnotationStandard, QELBaseUnknown, nullptr);

// The annotation symbols.
QEL_DRAFTING_INTERFACE(QELIDrwBalloon, QELIDrwSimpleText, "DrwBalloon");
// Every symbol in this block has a name, and all of them except QELIDrwGDT name QELIDrwSimpleText
// as their base.
QEL_DRAFTING_INTERFACE(QELIDrwCoordDimension, QELIDrwSimpleText, "DrwCoordinateDimension");
QEL_DRAFTING_INTERFACE(QELIDrwDatumFeature, QELIDrwSimpleText, "DrwDatumFeature");
QEL_DRAFTING_INTERFACE(QELIDrwDatumTarget, QELIDrwSimpleText, "DrwDatumTarget");
// Like QELIDrwAnnBroken, the tolerance symbol rests on the annotation component interface, and its
// name differs from its interface name.
QEL_DRAFTING_INTERFACE(QELIDrwGDT, QELIDrwAnnotationComponent, "DrwGeometricalTolerance");
QEL_DRAFTING_INTERFACE(QELIDrwRough, QELIDrwSimpleText, "DrwRough");
