// The 2D wireframe factory of views: a view is a sketch, so the items generated in it
// and the elements drawn in it become sketch elements of the view through the
// sketcher's own factory.
#include "QEL2DWFFactory.h"
#include "QELI2DWFFactory.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELI2DWFFactory.h"

class QELView2DWFFactory : public QEL2DWFFactory {
  QEL_DECLARE_CLASS
};

QEL_IMPLEMENT_CLASS(QELView2DWFFactory, QEL2DWFFactory, CodeExtension, "DraftingFeature", "View")
QEL_TIE(QELI2DWFFactory, QELView2DWFFactory, 5);
