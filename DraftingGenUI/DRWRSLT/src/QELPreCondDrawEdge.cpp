#include "QELPreCondDrawEdge.h"

#include <initializer_list>

#include "QELIDrawItem.h"
#include "QELPCurve.h"

namespace {
// 1 when the candidate is a generated item whose geometry is of one of the kinds.
int IsItemOfKind(QELBaseUnknown* candidate, std::initializer_list<const char*> kinds) {
  if (!candidate) return 0;
  QELIDrawItem_var item(candidate);
  if (!item) return 0;
  QELBaseUnknown* geometry = item->GetGeom();  // no reference added
  if (!geometry) return 0;
  for (const char* kind : kinds)
    if (geometry->IsAKindOf(kind)) return 1;
  return 0;
}
}  // namespace

int QELPreCondDrawEdgeLine2D(QELBaseUnknown* candidate) {
  return IsItemOfKind(candidate, {"QELPLine"});
}

int QELPreCondDrawEdgeCircle2D(QELBaseUnknown* candidate) {
  return IsItemOfKind(candidate, {"QELPCircle"});
}

int QELPreCondDrawEdgeEllipse2D(QELBaseUnknown* candidate) {
  return IsItemOfKind(candidate, {"QELPEllipse"});
}

int QELPreCondDrawEdgeCurve2D(QELBaseUnknown* candidate) {
  return IsItemOfKind(candidate, {"QELPLine", "QELPSpline", "QELPCircle", "QELPEllipse"});
}
