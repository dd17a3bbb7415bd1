#include "QELAnnExpertServices.h"

#include <limits>
#include <memory>

#include "IDMCurve2D.h"
#include "QELAnn2DGeometry.h"
#include "QELAnnCircle2D.h"
#include "QELAnnCurve2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnParent.h"
#include "QELAnnServices.h"
#include "QELDocument.h"
#include "QELIContainer.h"
#include "QELIDimCst.h"
#include "QELIDrawItem.h"
#include "QELIDrwAnnBroken.h"
#include "QELIDrwConnector.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELInit.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"

namespace {

constexpr const char* StatusAttribute = "StatusAttr";

QELIContainer_var ContainerOf(const QELBaseUnknown_var& object) {
  QELISpecObject_var feature(object);
  return feature ? QELIContainer_var(feature->GetFeatContainer(), QELAdopt) : QELIContainer_var();
}

// The first two elements of the dimension's constraint as seen from the dimension's
// container; false when there is no constraint or it cannot answer.
bool ConstraintElements(const QELIDrwDimDimension_var& dimension, QELBaseUnknown_var& first,
                        QELBaseUnknown_var& second) {
  QELIDimCst_var constraint = dimension->GetConstraint();
  QELIContainer_var container = ContainerOf(dimension);
  if (!constraint || !container) return false;
  QELBaseUnknown_var third;
  return SUCCEEDED(constraint->GetParents(container, first, second, third));
}

// A generated item of a view that no connector ties to its 3D geometry.
bool IsUnlinkedGeneratedItem(const QELBaseUnknown_var& element) {
  if (!element || QELIDrwConnector_var(element) || IsIDMxxx2DElt(element)) return false;
  return static_cast<bool>(QELIDrawItem_var(element));
}

void AnalyseDimension(const QELIDrwDimDimension_var& dimension, QELRawCollint& codes) {
  QELBaseUnknown_var first, second;
  if (ConstraintElements(dimension, first, second) && IsUnlinkedGeneratedItem(first))
    codes.Append(QELAnnNotAssociative);
  QELIDrwDimValue_var value = dimension->GetValue();
  QELIDrwDimFakeComponent_var fake =
      value ? value->GetFakeComponent() : QELIDrwDimFakeComponent_var();
  if (fake && fake->GetFakeMode() != 0) codes.Append(QELAnnFake);
  QELIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
  if (line && line->GetRepresentation() == 5) codes.Append(QELAnnTrue);
}

void Analyse(const QELBaseUnknown_var& element, QELRawCollint& codes) {
  if (QELIDrwDimDimension_var dimension = QELIDrwDimDimension_var(element))
    AnalyseDimension(dimension, codes);
  else
    codes.Append(QELIDrwAnnBroken_var(element) ? QELAnnBroken : QELAnnNoState);
}

QELISpecAttrKey_var StatusKey(QELISpecAttrAccess* access, bool create) {
  QELISpecAttrKey_var key(access->GetAttrKey(StatusAttribute), QELAdopt);
  if (!key && create)
    key = QELISpecAttrKey_var(
        access->AddAttribute(StatusAttribute, QELAttrKind::List, QELAttrKind::Integer), QELAdopt);
  return key;
}

// The stored codes; false when the element keeps none.
bool ReadStored(QELISpecAttrAccess* access, QELRawCollint& codes) {
  QELISpecAttrKey_var key = StatusKey(access, false);
  if (!key || access->GetListSize(key) < 1) return false;
  const int size = access->GetListSize(key);
  const int count = access->GetInteger(key, 1);
  // A count that the list does not hold is read as far as the list goes.
  for (int i = 2; i <= count + 1 && i <= size; ++i) codes.Append(access->GetInteger(key, i));
  return true;
}

void Store(QELISpecAttrAccess* access, const QELRawCollint& codes) {
  QELISpecAttrKey_var key = StatusKey(access, true);
  if (!key) return;
  for (int i = access->GetListSize(key); i >= 1; --i) access->RemoveValue(key, i);
  access->SetInteger(key, codes.Size(), 0);
  for (int i = 1; i <= codes.Size(); ++i) access->SetInteger(key, codes[i], 0);
}

}  // namespace

HRESULT GetAnalysisType(const QELBaseUnknown_var& element, QELRawCollint& codes, int recompute) {
  codes.RemoveAll();
  QELISpecAttrAccess_var access(element);
  if (recompute == 0 && access && ReadStored(access, codes)) return S_OK;
  Analyse(element, codes);
  if (access) Store(access, codes);
  return S_OK;
}

int CanDrive(const QELIDrwDimDimension_var& dimension) {
  if (!dimension || !dimension->GetConstraint()) return 0;
  QELIContainer_var own = ContainerOf(dimension);
  QELIContainer_var constraintContainer =
      ContainerOf(QELBaseUnknown_var(dimension->GetConstraint()));
  // A constraint of the 3D model lies elsewhere: only a drawing constraint can be driven.
  if (!own || !constraintContainer || !own->IsEqual(constraintContainer)) return 0;
  QELBaseUnknown_var first, second;
  if (!ConstraintElements(dimension, first, second)) return 0;
  if (!IsIDMxxx2DElt(first)) return 0;
  return !second || IsIDMxxx2DElt(second) ? 1 : 0;
}

QELIContainer_var GetPartContainer(const QELIProduct_var& product) {
  QELILinkableObject_var shown =
      product ? product->GetShapeRepresentation() : QELILinkableObject_var();
  QELDocument* document = shown ? shown->GetDocument() : nullptr;
  if (!document || !document->IsAKindOf("QELPart")) return {};
  QELInit_var init(static_cast<QELBaseUnknown*>(document));
  if (!init) return {};
  QELBaseUnknown_var root(init->GetRootContainer("QELIPrtContainer"), QELAdopt);
  return QELIContainer_var(root);
}

namespace {

// The middle of a sketcher curve's parameter range; false when it cannot be had.
bool MiddleOfCurve(const IDMCurve2D_var& curve, QELMathPoint2D& point) {
  double start = 0.0, end = 0.0, xy[2] = {0.0, 0.0};
  if (!curve || FAILED(curve->GetParamRange(&start, &end))) return false;
  const double middle = (start + end) / 2.0;
  if (FAILED(curve->EvalPoints(1, &middle, xy))) return false;
  point = QELMathPoint2D(xy[0], xy[1]);
  return true;
}

QELMathPoint2D CurvePoint(const QELAnnCurve2D& curve) {
  QELMathPoint2D point(0.0, 0.0);
  IDMCurve2D_var sketched;
  curve.GetIDMCurve2D(sketched);
  if (MiddleOfCurve(sketched, point)) return point;
  // A curve projected from the model has its curve on the view plane instead.
  QELPCurve_var projected;
  curve.GetPCurve(projected);
  if (!projected) return point;
  double start = 0.0, end = 0.0;
  projected->GetLimits(start, end);
  return projected->EvalUV((start + end) / 2.0);
}

// The point a nearest search compares: the middle of a line, the point of a circle
// along the direction (else along +X), the middle of a curve. Other kinds answer a point
// at the far end of the plane, so that they never win.
QELMathPoint2D ComputeCharacteristicPoint(const QELAnn2DGeometry& geometry,
                                          const QELMathVector2D* direction = nullptr) {
  const double far = std::numeric_limits<double>::max();
  QELMathPoint2D point(far, far);
  if (std::unique_ptr<QELAnnLine2D> line{geometry.AsLine()}) {
    const QELMathPoint2D a = line->GetStartPoint().AsPoint(), b = line->GetEndPoint().AsPoint();
    point = QELMathPoint2D((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
  } else if (std::unique_ptr<QELAnnCircle2D> circle{geometry.AsCircle()}) {
    QELMathVector2D along = direction ? *direction : QELMathVector2D(1.0, 0.0);
    const double norm = along.Norm();
    if (norm > 0.0) along = along * (circle->GetRadius() / norm);
    point = circle->GetCenter().AsPoint() + along;
  } else if (std::unique_ptr<QELAnnCurve2D> curve{geometry.AsCurve()}) {
    point = CurvePoint(*curve);
  }
  return point;
}

// The index of the parent whose projected cell lies nearest to target in plane (the
// first parent's view plane when none is given); ties keep the earlier parent.
int FindNearestParent(QELAnnParent* parents, int count, const QELMathPoint2D& target,
                      const QELMathPlane* plane = nullptr) {
  if (!parents || count <= 0) return 0;
  QELMathPlane onPlane;
  if (plane)
    onPlane = *plane;
  else
    parents[0].GetViewPlane(onPlane);
  int best = 0;
  double bestDistance = 0.0;
  for (int i = 0; i < count; ++i) {
    QELAnnOperator3D2D projector(onPlane, &parents[i]);
    QELAnn3DGeometry geometry;
    QELAnnAssociativity record;
    projector.View(geometry, record);
    QELAnn2DGeometry seen;
    projector.Project(seen);
    const double distance = (ComputeCharacteristicPoint(seen) - target).SquareNorm();
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

HRESULT SelectIntersection(QELAnnParent* parents, int count, const QELMathPoint2D* point,
                           int& index) {
  index = 0;
  if (point) index = FindNearestParent(parents, count, *point);
  return S_OK;
}

HRESULT IsTransfoIdentity(const QELMathTransformation* transformation) {
  if (!transformation) return E_FAIL;
  // Exact comparisons: a transformation that moves anything at all is no identity.
  const bool identity = transformation->GetMatrix().Trace() == 3.0 &&
                        transformation->GetVector().Norm() == 0.0 &&
                        transformation->IsIsometry(0.0);
  return identity ? S_OK : E_FAIL;
}
