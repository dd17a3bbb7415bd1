// Metaclasses and registrations of the sketcher's interfaces.
#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "QELI2DDetail.h"
#include "QELI2DDetailFactory.h"
#include "QELIDefaultLineicProperties.h"
#include "QELIDefaultPointProperties.h"
#include "QELIPointGraphicProperties.h"
#include "QELI2DPointOnCurve.h"
#include "QELI2DWFGeometry.h"
#include "QELI2DDetailStartUp.h"
#include "QELI2DDitto.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELIMove2D.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELISketchLayersAndFilters.h"
#include "QELISketchStartUp.h"

// Interface definitions for the sketcher. QELI2DWFFactory, QELI2DCircle and QELI2DCurve are
// defined beside their implementations instead of here.
QEL_DEFINE_INTERFACE(QELISketchStartUp, QELBaseUnknown, nullptr, "Sketcher");
// The light form takes only a framework name, with no base interface.
QEL_DEFINE_LIGHT_INTERFACE(QELI2DDetailStartUp, "Sketcher");
QEL_DEFINE_INTERFACE(QELI2DDetail, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_LIGHT_INTERFACE(QELI2DDitto, "Sketcher");
// QELISketch is answered by QELSketchExtISpecObject on "Sketch" features.
QEL_DEFINE_INTERFACE(QELISketch, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELIMove2D, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELILayer, QELBaseUnknown, nullptr, "Sketcher");
// QELILayersAndFilters is tied to QELLayersAndFilters on documents.
QEL_DEFINE_INTERFACE(QELILayersAndFilters, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELISketchLayersAndFilters, QELBaseUnknown, nullptr, "Sketcher");
// These geometric queries are what the extensions read: IDMCurve2D serves the curve, circle and
// line-display extensions, and IDMCircle2D serves the circle extension.
QEL_DEFINE_INTERFACE(IDMPoint2D, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(IDMLine2D, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(IDMCircle2D, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(IDMEllipse2D, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(IDMCurve2D, QELBaseUnknown, nullptr, "Sketcher");
// Both are tied to QELSketchElementExt, so every sketch element answers them together.
QEL_DEFINE_INTERFACE(QELISketchElement, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELI2DWFGeometry, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELI2DPointOnCurve, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELI2DDetailFactory, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELIPointGraphicProperties, QELBaseUnknown, nullptr, "Sketcher");
QEL_DEFINE_INTERFACE(QELIDefaultPointProperties, QELBaseUnknown, nullptr, "Sketcher");
// QELIDefaultLineicProperties is what new lines and circles query on their sketch for their
// initial style.
QEL_DEFINE_INTERFACE(QELIDefaultLineicProperties, QELBaseUnknown, nullptr, "Sketcher");
