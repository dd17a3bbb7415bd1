#include "QELAnnExpertServices.h"

#include "QELAnnServices.h"
#include "QELIContainer.h"
#include "QELIDimCst.h"
#include "QELIDrawItem.h"
#include "QELIDrwAnnBroken.h"
#include "QELIDrwConnector.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"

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
