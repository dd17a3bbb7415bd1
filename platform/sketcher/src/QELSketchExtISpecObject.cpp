/*
 * Implements the sketch interface on "Sketch" features by keeping all of its state in feature
 * attributes: the placement in the nine-real list "AbsolutAxis", the elements as components in
 * "SketchGeometry", the edition flag in "SketchEdition", and each element's numbers in its own
 * "Coordinates" list. KeyOf adds these keys on first use. A static registration defines the
 * "Sketcher.feat" catalog. CreateElement loads that catalog, instantiates a start-up from it and
 * links the result into the sketch. CreatePoint, CreateLine and CreateCircle only pack their
 * numbers and call CreateElement, and lines and circles then take the sketch's default line style.
 */
#include "QELSketchExtISpecObject.h"

#include <cmath>

#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELIDefaultLineicProperties.h"
#include "QELILineicGraphicProperties.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELISketch.h"

QEL_IMPLEMENT_CLASS(QELSketchExtISpecObject, QELBaseUnknown, DataExtension, "Sketcher", "Sketch")
QEL_TIE(QELISketch, QELSketchExtISpecObject, 6);

namespace {

using K = QELAttrKind;

// Only the base start-up declares "Coordinates". The three kinds name "SketchElement" as their
// parent, and CreateElement still adds the key itself if an element lacks it.
void DefineSketcherCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("SketchElement").AddAttribute("Coordinates", K::List, K::Real);
  catalog.AddStartUp("2DPoint", "SketchElement");
  catalog.AddStartUp("2DLine", "SketchElement");
  catalog.AddStartUp("2DCircle", "SketchElement");
}

struct Registration {
  // Runs during static initialisation, so the catalog definition is registered before any
  // LoadCatalog of "Sketcher.feat".
  Registration() { QELCatalogRegistry::Register("Sketcher.feat", &DefineSketcherCatalog); }
} registration;

// The key of a sketch attribute, added to the feature on first use; null when the
// feature cannot hold it.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name, K kind, K element = K::None) {
  if (!feature) return {};
  QELISpecAttrKey* key = feature->GetAttrKey(name);
  if (!key) key = feature->AddAttribute(name, kind, element);
  // QELAdopt makes the handle take over the reference returned by GetAttrKey or AddAttribute
  // instead of adding one.
  return QELISpecAttrKey_var(key, QELAdopt);
}

// Refuses null, non-finite or near-zero vectors. For example, (3, 4, 0) has length 5 and becomes
// (0.6, 0.8, 0).
bool Unit(const double* in, double* out) {
  if (!in) return false;
  double n = std::sqrt(in[0] * in[0] + in[1] * in[1] + in[2] * in[2]);
  if (!std::isfinite(n) || n < 1e-12) return false;
  for (int i = 0; i < 3; ++i) out[i] = in[i] / n;
  return true;
}

// The placement used when none is stored: origin 0, first direction along x, second along y.
const double WorldAxis[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};

// A new curve takes the style the object it is drawn in gives new curves (a view's
// defaults); an object that gives none leaves the element's own.
void TakeDefaultLineicProperties(QELBaseUnknown* sketch, const QELISpecObject_var& curve) {
  QELIDefaultLineicProperties_var defaults(sketch);
  QELILineicGraphicProperties_var properties(curve);
  // Each property below is copied only when the default call succeeds; otherwise the element keeps
  // its own value.
  if (!defaults || !properties) return;
  int red = 0, green = 0, blue = 0, alpha = 255, lineType = 1, thickness = 1;
  if (SUCCEEDED(defaults->GetLineColor(red, green, blue, alpha))) properties->SetColor(red, green, blue);
  if (SUCCEEDED(defaults->GetLineType(lineType))) properties->SetLineType(lineType);
  if (SUCCEEDED(defaults->GetLineThickness(thickness))) properties->SetThickness(thickness);
}

}  // namespace

HRESULT QELSketchExtISpecObject::SetAbsolutAxis(const double* origin, const double* firstDirection,
                                                const double* secondDirection) {
  if (!origin || !std::isfinite(origin[0]) || !std::isfinite(origin[1]) || !std::isfinite(origin[2]))
    return E_INVALIDARG;
  double u[3], v[3];
  // Both directions are normalised first, so the projection below only needs a dot product.
  if (!Unit(firstDirection, u) || !Unit(secondDirection, v)) return E_INVALIDARG;
  // The second direction is kept square to the first, so that sketch coordinates are
  // lengths in the plane.
  double d = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  // This subtracts the part of v along u. With u = (1, 0, 0) and v = (1, 1, 0)/√2, d = 1/√2, w =
  // (0, 1/√2, 0), and the new v is (0, 1, 0).
  double w[3] = {v[0] - d * u[0], v[1] - d * u[1], v[2] - d * u[2]};
  // If the two directions are parallel, w is close to zero and the axis is refused.
  if (!Unit(w, v)) return E_INVALIDARG;
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(feature, "AbsolutAxis", K::List, K::Real);
  if (!key) return E_FAIL;
  // Layout: origin, then the first direction, then the second, as GetAbsolutAxis reads them back
  // at positions 1 to 9.
  const double values[9] = {origin[0], origin[1], origin[2], u[0], u[1], u[2], v[0], v[1], v[2]};
  while (feature->GetListSize(key) > 0) feature->RemoveValue(key, 1);
  for (double value : values) feature->SetDouble(key, value, 0);
  return S_OK;
}

HRESULT QELSketchExtISpecObject::GetAbsolutAxis(double* origin, double* firstDirection, double* secondDirection) {
  if (!origin || !firstDirection || !secondDirection) return E_INVALIDARG;
  double values[9];
  // Start from the world axis, so a sketch with no stored placement answers the default.
  for (int i = 0; i < 9; ++i) values[i] = WorldAxis[i];
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey* key = feature ? feature->GetAttrKey("AbsolutAxis") : nullptr;
  if (key) {
    // A stored list of any other length is ignored and the world axis is kept. The positions are
    // 1-based.
    if (feature->GetListSize(key) == 9)
      for (int i = 0; i < 9; ++i) values[i] = feature->GetDouble(key, i + 1);
    // GetAttrKey handed over a reference, which is dropped here once the values are read.
    key->Release();
  }
  for (int i = 0; i < 3; ++i) {
    origin[i] = values[i];
    firstDirection[i] = values[3 + i];
    secondDirection[i] = values[6 + i];
  }
  return S_OK;
}

HRESULT QELSketchExtISpecObject::SketchToModel(double u, double v, double* point) {
  if (!point) return E_INVALIDARG;
  double o[3], a[3], b[3];
  GetAbsolutAxis(o, a, b);
  // With the world axis, u = 2 and v = 3 give (2, 3, 0).
  for (int i = 0; i < 3; ++i) point[i] = o[i] + u * a[i] + v * b[i];
  return S_OK;
}

HRESULT QELSketchExtISpecObject::CreateElement(const char* type, const double* data, int count,
                                               QELISpecObject_var& element) {
  element = QELISpecObject_var();
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(data[i])) return E_INVALIDARG;
  QELSpecObject* sketch = QELSpecObject::FromObject(GetImpl());
  if (!sketch) return E_FAIL;
  QELIContainer_var container(sketch->GetFeatContainer(), QELAdopt);
  QELICatalogManager_var manager(container);
  void* loaded = nullptr;
  // The catalog must be loaded into the sketch's container before QELFindStartUp can find its
  // start-ups.
  if (!manager || FAILED(manager->LoadCatalog("Sketcher.feat", "QELIContainer", &loaded)) || !loaded)
    return E_FAIL;
  // Only the load matters, so the container reference it returned is released at once.
  static_cast<QELBaseUnknown*>(loaded)->Release();
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", type, "", container, &found)) || !found) return E_FAIL;
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  // The new element is unnamed and lives in the same container as the sketch.
  QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
  QELSpecObject* feature = QELSpecObject::FromObject(made);
  QELISpecAttrKey_var values = KeyOf(feature, "Coordinates", K::List, K::Real);
  QELISpecAttrKey_var geometry = KeyOf(sketch, "SketchGeometry", K::List, K::Component);
  if (!values || !geometry) {
    // The new element is removed when its keys cannot be made, so no unlinked element stays in the
    // container.
    if (feature) feature->remove(1);
    return E_FAIL;
  }
  // Each value is written with index 0 in the order given, so the coordinates keep the caller's
  // order.
  for (int i = 0; i < count; ++i) feature->SetDouble(values, data[i], 0);
  // The element is added to the sketch's geometry list. If that fails it is removed again and the
  // output stays empty.
  if (FAILED(sketch->SetSpecObject(geometry, made, 0))) {
    feature->remove(1);
    return E_FAIL;
  }
  element = made;
  return S_OK;
}

HRESULT QELSketchExtISpecObject::CreatePoint(double x, double y, QELISpecObject_var& point) {
  const double data[2] = {x, y};
  return CreateElement("2DPoint", data, 2, point);
}

HRESULT QELSketchExtISpecObject::CreateLine(double startX, double startY, double endX, double endY,
                                            QELISpecObject_var& line) {
  const double data[4] = {startX, startY, endX, endY};
  const HRESULT rc = CreateElement("2DLine", data, 4, line);
  if (SUCCEEDED(rc)) TakeDefaultLineicProperties(GetImpl(), line);
  return rc;
}

HRESULT QELSketchExtISpecObject::CreateCircle(double centerX, double centerY, double radius,
                                              QELISpecObject_var& circle) {
  circle = QELISpecObject_var();
  // The negated test also rejects zero, negative and NaN radii.
  if (!(radius > 0)) return E_INVALIDARG;
  const double data[3] = {centerX, centerY, radius};
  const HRESULT rc = CreateElement("2DCircle", data, 3, circle);
  if (SUCCEEDED(rc)) TakeDefaultLineicProperties(GetImpl(), circle);
  return rc;
}

HRESULT QELSketchExtISpecObject::GetGeometry(QELListValQELBaseUnknown_var& elements) {
  QELSpecObject* sketch = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey* key = sketch ? sketch->GetAttrKey("SketchGeometry") : nullptr;
  // A sketch that has never held elements succeeds and leaves the list unchanged.
  if (!key) return S_OK;
  for (int i = 1, n = sketch->GetListSize(key); i <= n; ++i) {
    QELISpecObject* element = sketch->GetSpecObject(key, i);
    if (!element) continue;
    // Elements are appended, so any content the caller's list already has is kept.
    elements.Append(QELBaseUnknown_var(element));
    // The reference GetSpecObject handed over is released once the element is in the list.
    element->Release();
  }
  key->Release();
  return S_OK;
}

int QELSketchExtISpecObject::IsOpenedForEdition() {
  QELSpecObject* sketch = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey* key = sketch ? sketch->GetAttrKey("SketchEdition") : nullptr;
  if (!key) return 0;
  // A flag with no value counts as closed.
  int open = sketch->HasValue(key, 0) ? sketch->GetInteger(key, 0) : 0;
  key->Release();
  return open ? 1 : 0;
}

HRESULT QELSketchExtISpecObject::OpenEdition() {
  QELSpecObject* sketch = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(sketch, "SketchEdition", K::Integer);
  return key ? sketch->SetInteger(key, 1, 0) : E_FAIL;
}

HRESULT QELSketchExtISpecObject::CloseEdition() {
  // Closing a sketch that is not open fails. Opening does not check, so opening twice succeeds.
  if (!IsOpenedForEdition()) return E_FAIL;
  QELSpecObject* sketch = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = KeyOf(sketch, "SketchEdition", K::Integer);
  return key ? sketch->SetInteger(key, 0, 0) : E_FAIL;
}

// Copies at most capacity coordinates and returns the stored count, so a null data pointer asks
// only for the size. A line holds 4 coordinates, so with capacity 2 it writes 2 and returns 4.
int QELSketchElementData(QELBaseUnknown* element, double* data, int capacity) {
  QELSpecObject* feature = QELSpecObject::FromObject(element);
  // Any object that is not a sketch element gives 0.
  if (!feature || !feature->IsAKindOf("SketchElement")) return 0;
  QELISpecAttrKey* key = feature->GetAttrKey("Coordinates");
  if (!key) return 0;
  int count = feature->GetListSize(key);
  for (int i = 0; i < count && i < capacity && data; ++i) data[i] = feature->GetDouble(key, i + 1);
  key->Release();
  return count;
}
