/*
 * Finds where a section profile curve lies in model space, and the unfolding transformation of a
 * feature drawn in a section's sketch. Both entry points first go from the curve or feature to the
 * sketch that holds it. GetSectionPlane maps the curve's end points through the sketch into the
 * model and takes the normal from the sketch axes. GetDepliTransfo walks from the sketch to the
 * section in the same container and asks that section for the unfolding.
 */
#include "QELDrwSectionProfile.h"

#include "QELIContainer.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathPoint.h"
#include "QELMathTransformation.h"
#include "QELMathVector.h"

namespace {

// Null when the element is not a sketch element or its sketch cannot be read.
QELISketch_var SketchOf(const QELBaseUnknown_var& element) {
  QELISketchElement_var inSketch(element);
  QELISketch_var sketch;
  if (!inSketch || FAILED(inSketch->GetSketch(sketch))) return QELISketch_var();
  return sketch;
}

// uv is a sketch coordinate pair; on failure point is left as it was.
bool ToModel(const QELISketch_var& sketch, const double uv[2], QELMathPoint& point) {
  double xyz[3] = {0, 0, 0};
  if (FAILED(sketch->SketchToModel(uv[0], uv[1], xyz))) return false;
  point = QELMathPoint(xyz[0], xyz[1], xyz[2]);
  return true;
}

// The section whose profile is the sketch: it refers to the sketch, which lies in the
// same container.
QELISection_var SectionOf(const QELISketch_var& sketch) {
  QELISpecObject_var feature(sketch);
  QELIContainer_var container =
      feature ? QELIContainer_var(feature->GetFeatContainer(), QELAdopt) : QELIContainer_var();
  if (!container) return QELISection_var();
  QELListValQELBaseUnknown_var sections;
  container->ListMembersHere("QELISection", sections);
  // The list is 1-based, and the first section whose sketch equals this one wins, so when two
  // sections share a sketch the earlier listed one is used.
  for (int i = 1; i <= sections.Size(); ++i) {
    QELISection_var section(sections[i]);
    QELISketch_var profile = section ? section->GetSketch() : QELISketch_var();
    if (profile && profile->IsEqual(sketch)) return section;
  }
  return QELISection_var();
}

}  // namespace

// On any failure (no sketch, or unreadable end points or axes) the three outputs are left as they
// were passed in.
void GetSectionPlane(const QELI2DCurve_var& profile, QELMathPoint& origin, QELMathVector& along,
                     QELMathVector& normal) {
  QELISketch_var sketch = profile ? SketchOf(profile) : QELISketch_var();
  double start[2] = {0, 0}, end[2] = {0, 0};
  if (!sketch || FAILED(profile->GetStartPoint(start)) || FAILED(profile->GetEndPoint(end))) return;
  double axisOrigin[3], u[3], v[3];
  QELMathPoint p1, p2;
  if (FAILED(sketch->GetAbsolutAxis(axisOrigin, u, v)) || !ToModel(sketch, start, p1) ||
      !ToModel(sketch, end, p2))
    return;
  origin = p1;
  // along is the chord from start to end and is not normalised: a profile from (0,0,0) to
  // (30,40,0) gives along (30,40,0).
  along = p2 - p1;
  // The normal is u cross v of the sketch axes, so it follows the sketch's orientation; swapping
  // the axes would flip it.
  normal = QELMathVector(u[0], u[1], u[2]).Cross(QELMathVector(v[0], v[1], v[2]));
}

HRESULT GetDepliTransfo(const QELISpecObject_var& feature, QELMathTransformation** transformation) {
  QELISketch_var sketch = feature ? SketchOf(feature) : QELISketch_var();
  QELISection_var section = sketch ? SectionOf(sketch) : QELISection_var();
  if (!section || !transformation) return E_FAIL;
  QELMathTransformation* unfolding = nullptr;
  // The transformation is written out even when rc reports a failure, so rc decides whether it can
  // be used.
  const HRESULT rc = section->GetUnfoldTransformation(QELBaseUnknown_var(feature), unfolding);
  *transformation = unfolding;
  return rc;
}
