/*
 * Implements the attribute helpers and sketch readers declared alongside. Each attribute access
 * resolves the object's feature and looks up the named key; when either is missing, reads fall
 * back to the caller's default and writes to an error code. Single values are read and written at
 * position 0 of an attribute, and list members at positions 1 to the list size. The sketch readers
 * take the sketch geometry in its own order, and SideOfFirstLine combines SketchPlane and
 * ProfileLines to place a 3D direction relative to the first line.
 */
#include "QELDrwOperatorSupport.h"

#include <cmath>
#include <stdexcept>

#include "QELISpecAttrKey.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELSketchExtISpecObject.h"
#include "QELSpecObject.h"

namespace QELDrwOperatorSupport {

QELISpecAttrKey_var Key(QELSpecObject* feature, const char* name) {
  // The key comes back with a reference that the handle adopts, so it is released along with the
  // handle.
  return QELISpecAttrKey_var(feature ? feature->GetAttrKey(name) : nullptr, QELAdopt);
}

QELSpecObject* Feature(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

int GetInteger(QELBaseUnknown* object, const char* name, int otherwise) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  // HasValue is checked first, so an attribute that exists but holds no value also gives the
  // default.
  return key && feature->HasValue(key, 0) ? feature->GetInteger(key, 0) : otherwise;
}

HRESULT SetInteger(QELBaseUnknown* object, const char* name, int value) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? feature->SetInteger(key, value, 0) : E_FAIL;
}

double GetReal(QELBaseUnknown* object, const char* name, double otherwise) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  return key && feature->HasValue(key, 0) ? feature->GetDouble(key, 0) : otherwise;
}

HRESULT SetReal(QELBaseUnknown* object, const char* name, double value) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? feature->SetDouble(key, value, 0) : E_FAIL;
}

int HasAttribute(QELBaseUnknown* object, const char* name) { return Key(Feature(object), name) ? 1 : 0; }

QELISpecObject_var GetObject(QELBaseUnknown* object, const char* name) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !feature->HasValue(key, 0)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, 0), QELAdopt);
}

HRESULT SetObject(QELBaseUnknown* object, const char* name, QELBaseUnknown* value) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key) return E_FAIL;
  // A null value unsets the attribute when it holds one and succeeds without change when it is
  // already empty. A value that is not a spec object is refused with E_INVALIDARG.
  if (!value) return feature->HasValue(key, 0) ? feature->UnsetValue(key, 0) : S_OK;
  QELISpecObject_var held(value);
  if (!held) return E_INVALIDARG;
  return feature->SetSpecObject(key, held, 0);
}

std::vector<QELISpecObject_var> GetList(QELBaseUnknown* object, const char* name) {
  std::vector<QELISpecObject_var> items;
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key) return items;
  // List positions run from 1 to GetListSize. Positions giving no object are skipped, so indices
  // in the result need not match list positions.
  for (int i = 1, n = feature->GetListSize(key); i <= n; ++i) {
    QELISpecObject_var item(feature->GetSpecObject(key, i), QELAdopt);
    if (item) items.push_back(item);
  }
  return items;
}

HRESULT AppendToList(QELBaseUnknown* object, const char* name, QELBaseUnknown* value) {
  QELSpecObject* feature = Feature(object);
  QELISpecAttrKey_var key = Key(feature, name);
  QELISpecObject_var held(value);
  if (!key) return E_FAIL;
  if (!held) return E_INVALIDARG;
  return feature->SetSpecObject(key, held, 0);  // position 0 appends to a list
}

std::vector<ProfileLine> ProfileLines(const QELISketch_var& sketch) {
  std::vector<ProfileLine> lines;
  if (!sketch) return lines;
  QELListValQELBaseUnknown_var elements;
  if (FAILED(sketch->GetGeometry(elements))) return lines;
  for (int i = 1; i <= elements.Size(); ++i) {
    QELSpecObject* element = Feature(elements[i]);
    if (!element || !element->IsAKindOf("2DLine")) continue;
    ProfileLine line;
    line.element = elements[i];
    double data[4];
    // A line whose four values cannot be read stays unreadable with zero coordinates but is still
    // kept, as is one with a non-finite value. The result therefore holds one entry per 2D line.
    if (QELSketchElementData(elements[i], data, 4) >= 4) {
      line.readable = std::isfinite(data[0]) && std::isfinite(data[1]) && std::isfinite(data[2]) &&
                      std::isfinite(data[3]);
      line.start[0] = data[0];
      line.start[1] = data[1];
      line.end[0] = data[2];
      line.end[1] = data[3];
    }
    lines.push_back(line);
  }
  return lines;
}

bool LastCircle(const QELISketch_var& sketch, double centre[2], double& radius) {
  if (!sketch) return false;
  QELListValQELBaseUnknown_var elements;
  if (FAILED(sketch->GetGeometry(elements))) return false;
  bool found = false;
  for (int i = 1; i <= elements.Size(); ++i) {
    QELSpecObject* element = Feature(elements[i]);
    double data[3];
    // Each circle read in full overwrites the outputs, so the last one in the sketch's order wins;
    // centre and radius stay untouched when none is found.
    if (!element || !element->IsAKindOf("2DCircle") || QELSketchElementData(elements[i], data, 3) < 3) continue;
    centre[0] = data[0];
    centre[1] = data[1];
    radius = data[2];
    found = true;
  }
  return found;
}

bool SketchPlane(const QELISketch_var& sketch, QELMathPlane& plane) {
  double o[3], u[3], v[3];
  if (!sketch || FAILED(sketch->GetAbsolutAxis(o, u, v))) return false;
  // A domain_error while building the plane gives false and leaves plane as it was.
  try {
    plane = QELMathPlane(QELMathPoint(o[0], o[1], o[2]), QELMathDirection(u[0], u[1], u[2]),
                         QELMathDirection(v[0], v[1], v[2]));
  } catch (const std::domain_error&) {
    return false;
  }
  return true;
}

bool SideOfFirstLine(const QELISketch_var& sketch, const QELMathDirection& direction, int& side) {
  QELMathPlane plane;
  if (!SketchPlane(sketch, plane)) return false;
  std::vector<ProfileLine> lines = ProfileLines(sketch);
  if (lines.empty() || !lines.front().readable) return false;
  const ProfileLine& first = lines.front();
  // The direction projected on the sketch plane, in sketch coordinates.
  const double px = direction.Dot(plane.GetFirstDirection()), py = direction.Dot(plane.GetSecondDirection());
  const double lx = first.end[0] - first.start[0], ly = first.end[1] - first.start[1];
  // atan2 of the cross and dot products gives the signed angle from the line to the direction. A
  // line from (0,0) to (1,0) and a direction projecting to (0,1) give atan2(1, 0) = +π/2, so side
  // 1; a direction along the line gives 0, so side -1.
  const double angle = std::atan2(lx * py - ly * px, lx * px + ly * py);
  side = angle > 0.0 ? 1 : -1;
  return true;
}

bool DirectionOf(const QELMathPoint& from, const QELMathPoint& to, QELMathDirection& direction) {
  QELMathVector v = to - from;
  // A vector that IsNull treats as null within 1e-12 gives false, and the direction is set only on
  // success.
  if (v.IsNull(1.0e-12)) return false;
  direction = QELMathDirection(v);
  return true;
}

}  // namespace QELDrwOperatorSupport
