// Services of the annotation expert that the dimension display asks: the analysis
// status of a dimension (which colour state it shows) and whether a dimension may
// drive its constraint.
#pragma once

#include "QELIContainer.h"
#include "QELIDrwDimDimension.h"
#include "QELIProduct.h"
#include "QELRawColl.h"
#include "QELVar.h"

class QELAnnParent;
class QELMathPoint2D;
class QELMathTransformation;

// Analysis codes, in the order in which they are looked for.
enum QELAnnAnalysisCode {
  QELAnnNotAssociative = 0,
  QELAnnNotUpToDate = 1,
  QELAnnFake = 2,
  QELAnnDriving = 3,
  QELAnnBroken = 4,
  QELAnnTrue = 5,
  QELAnnNoState = 6
};

// Fills codes with the element's analysis codes. With recompute 0 the codes stored in
// the element's "StatusAttr" are taken when it has them; otherwise they are computed
// and stored there (count first, then the codes). Always 0.
HRESULT GetAnalysisType(const QELBaseUnknown_var& element, QELRawCollint& codes, int recompute);

// 1 when the dimension may drive its constraint: a drawing constraint (same container
// as the dimension) whose first element is 2D sketch geometry, and whose second is too
// or is absent; else 0.
int CanDrive(const QELIDrwDimDimension_var& dimension);

// The index (from 0) of the parent whose cell, projected into the first parent's view
// plane, lies nearest to point; the earlier parent wins a tie. 0 for a null point or
// no parent. Always 0 as result.
HRESULT SelectIntersection(QELAnnParent* parents, int count, const QELMathPoint2D* point,
                           int& index);

// 0 when the transformation is exactly the identity (matrix trace 3, no translation, an
// isometry; no tolerance), E_FAIL otherwise and for null.
HRESULT IsTransfoIdentity(const QELMathTransformation* transformation);

// The geometry container of the part that a product references: the root part
// container of its representation's document when that is a part document; empty
// otherwise.
QELIContainer_var GetPartContainer(const QELIProduct_var& product);
