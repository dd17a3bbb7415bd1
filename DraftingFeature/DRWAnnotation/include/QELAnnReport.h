// What the decision expert read of one selection: its kind, its 2D and 3D kinds, the
// geometry the dimension rules look at, and where that reading came from. A plain
// value, copied field by field.
#pragma once

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnEdgeEval.h"
#include "QELAnnSurfEval.h"
#include "QELAnnTypes.h"
#include "QELAnnViewing.h"
#include "QELI2DWFGeometry.h"
#include "QELVar.h"

class QELAnnReport {
 public:
  QELAnnReport() = default;
  QELAnnReport(const QELAnnReport&) = default;
  QELAnnReport& operator=(const QELAnnReport&) = default;
  virtual ~QELAnnReport() = default;

  QELBaseUnknown_var element;
  int origin = 0;  // 0 a 3D cell in the view, 1 the drawn element, 4 a cell in a reference plane
  double distance = 0.0;
  QELAnnType type = QELAnnTypeUndetermined;
  QELAnnInfo info = QELAnnInfoAuto;
  QELAnn2DType first2DType = QELAnn2DNone;
  QELAnn2DType second2DType = QELAnn2DNone;
  QELAnn3DType type3D = QELAnn3DNone;
  QELI2DWFGeometry_var cuttingProfile;
  int axisInSection = 0;
  QELAnnSurfType surfType = QELAnnSurfUndef;
  QELAnnEdgeType edgeType = QELAnnEdgeUndef;
  QELAnnFeatType featType = QELAnnFeatNone;
  // In the measured plane when one is set, else in the view plane.
  QELAnn2DGeometry first2DGeometry;
  QELAnn2DGeometry second2DGeometry;  // in the view plane
  QELAnnViewing viewing = QELAnnViewing3;
  QELAnn3DGeometry wireframeGeometry;
  unsigned char closed = 0;  // the first geometry is a closed circle
  QELAnnAssociativity associativity;
};
