/*
 * Extends the generic spec-object cut, copy and paste behaviour (ObjectCCP_SPEC) for constraint
 * features. Every step reads the constraint's "elts" entries through QELMfCstElements. Boundary
 * extraction also pulls in the elements. After a paste, Update re-points the copy's elements to
 * their copies through the associations. Anchor point and normal are derived from the elements
 * that carry "X"/"Y" values. Alive rejects null and removed features throughout.
 */
#include "QELMfCstCCP.h"

#include <array>
#include <cmath>
#include <vector>

#include "QELICutAndPastable.h"
#include "QELIMechanicalCCP.h"
#include "QELISpecAttrKey.h"
#include "QELMfCstElements.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIMechanicalCCP.h"

QEL_IMPLEMENT_CLASS(QELMfCstCCP, ObjectCCP_SPEC, DataExtension, "MechanicalModeler", "Constraint")
QEL_TIE(QELICutAndPastable, QELMfCstCCP, 6);
QEL_TIE(QELIMechanicalCCP, QELMfCstCCP, 6);

namespace {

// A removed feature counts as absent everywhere in this file.
bool Alive(QELSpecObject* feature) { return feature && !feature->IsRemoved(); }

// A point element: its "X", "Y" and, when it has one, "Z" values.
bool PointOf(QELBaseUnknown* element, double* xyz) {
  QELSpecObject* feature = QELSpecObject::FromObject(element);
  if (!Alive(feature)) return false;
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    xyz[i] = 0;
    QELISpecAttrKey_var key(feature->GetAttrKey(names[i]), QELAdopt);
    // A value counts only if the key exists and the feature has a value at position 0.
    bool known = key && feature->HasValue(key, 0);
    // X and Y are required; a missing Z is left at 0. For example, X=1 and Y=2 with no Z gives (1,
    // 2, 0). On failure, xyz may already be partly written.
    if (!known && i < 2) return false;
    if (known) xyz[i] = feature->GetDouble(key, 0);
  }
  return true;
}

void Cross(const double* a, const double* b, double* out) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

int QELMfCstCCP::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                 const QELListValQELBaseUnknown_var* optional,
                                 const QELFormat* format) {
  int result = ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
  // When the base extraction answers 0, the elements are not walked.
  if (!result) return result;
  for (const QELBaseUnknown_var& element : QELMfCstElements::Read(Feature())) {
    // An element already there (this constraint, for one) is not walked again.
    if (!element || boundary.Locate(element)) continue;
    QELICutAndPastable_var ccp(element);
    // An element with no cut-and-paste extension, or whose own extraction fails, is added itself,
    // at most once.
    if (!ccp || !ccp->BoundaryExtract(boundary, optional, format))
      if (!boundary.Locate(element)) boundary.Append(element);
  }
  return result;
}

int QELMfCstCCP::Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                        QELListValQELBaseUnknown_var& objects) {
  int result = ObjectCCP_SPEC::Update(associations, format, objects);
  QELSpecObject* self = Feature();
  if (!self) return result;
  // Called on a copy or on its source: it is the copy that is re-pointed.
  QELSpecObject* copy = associations.WasAssociatedTo(self)
                            ? self
                            : QELSpecObject::FromObject(associations.IsAssociatedTo(self));
  if (!Alive(copy)) return result;
  QELListValQELBaseUnknown_var elements = QELMfCstElements::Read(copy);
  for (int i = 1; i <= elements.Size(); ++i) {
    // Each entry of the copy is looked up in the associations; empty entries are skipped.
    QELBaseUnknown_var moved =
        elements[i] ? associations.IsAssociatedTo(elements[i]) : QELBaseUnknown_var();
    // Only entries whose associated object differs are rewritten. An element that was not copied
    // keeps pointing at its original.
    if (moved && !moved->IsEqual(elements[i])) QELMfCstElements::Write(copy, i, moved);
  }
  return result;
}

HRESULT QELMfCstCCP::GiveMeYourFavoriteSpecifications(
    QELListValQELBaseUnknown_var& favourites) {
  QELSpecObject* self = Feature();
  if (!Alive(self)) return E_FAIL;
  // Elements are appended to the caller's list, which is not cleared first; empty entries are left
  // out.
  for (const QELBaseUnknown_var& element : QELMfCstElements::Read(self))
    if (element) favourites.Append(element);
  return S_OK;
}

int QELMfCstCCP::IsElementValidForPaste(QELBaseUnknown* element) {
  return Alive(QELSpecObject::FromObject(element)) ? 1 : 0;
}

HRESULT QELMfCstCCP::GetAnchorPoint(double* point) {
  if (!point) return E_INVALIDARG;
  double sum[3] = {0, 0, 0}, xyz[3];
  int count = 0;
  for (const QELBaseUnknown_var& element : QELMfCstElements::Read(Feature())) {
    if (!PointOf(element, xyz)) continue;
    for (int i = 0; i < 3; ++i) sum[i] += xyz[i];
    ++count;
  }
  if (count == 0) return E_FAIL;
  // The anchor is the mean of the point elements. For example, points (0,0,0) and (2,4,6) give
  // (1,2,3). Other elements are ignored, and E_FAIL comes when there is no point.
  for (int i = 0; i < 3; ++i) point[i] = sum[i] / count;
  return S_OK;
}

HRESULT QELMfCstCCP::GetReferenceNormal(double* normal) {
  if (!normal) return E_INVALIDARG;
  std::vector<std::array<double, 3>> points;
  for (const QELBaseUnknown_var& element : QELMfCstElements::Read(Feature())) {
    std::array<double, 3> p;
    if (PointOf(element, p.data())) points.push_back(p);
  }
  // The first two points, and the first point after them off their line.
  for (size_t k = 2; k < points.size(); ++k) {
    double u[3], v[3], n[3];
    for (int i = 0; i < 3; ++i) {
      u[i] = points[1][i] - points[0][i];
      v[i] = points[k][i] - points[0][i];
    }
    Cross(u, v, n);
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Written as a negation so that a NaN length is also skipped.
    if (!(length > 1e-12)) continue;
    for (int i = 0; i < 3; ++i) normal[i] = n[i] / length;
    return S_OK;
  }
  return E_FAIL;
}

int QELMfCstCCP::CanBeDeleted() { return Alive(Feature()) ? 1 : 0; }

// Copying is refused when any entry is unset or is a removed feature. Entries that are not
// features, such as external objects, do not block it.
int QELMfCstCCP::CanBeCopied() {
  QELSpecObject* self = Feature();
  if (!Alive(self)) return 0;
  for (const QELBaseUnknown_var& element : QELMfCstElements::Read(self)) {
    if (!element) return 0;
    QELSpecObject* feature = QELSpecObject::FromObject(element);
    if (feature && feature->IsRemoved()) return 0;
  }
  return 1;
}
