/*
 * Stores the line colour (red, green, blue), line type, thickness, show mode and pick mode of an
 * element, and answers for them through the getters and setters of QELILineicGraphicProperties.
 * Each setter checks its range and writes nothing when it fails. SetValue copies from another
 * element's interface, reading every value before checking all of them and only then writing.
 * MigrateToVisProperties reads the values back through this object's own getters and builds a
 * QELLineicGraphicAttribut from them.
 */
#include "QELExtILineicGraphicProperties.h"

#include "QELILineicGraphicProperties.h"
#include "QELLineicGraphicAttribut.h"
#include "QELTie.h"
#include "TIE_QELILineicGraphicProperties.h"

QEL_DEFINE_INTERFACE(QELILineicGraphicProperties, QELBaseUnknown, nullptr, "Visualization");
QEL_IMPLEMENT_CLASS(QELExtILineicGraphicProperties, QELBaseUnknown, DataExtension, "Visualization", "QELSpecObject")
QEL_TIE(QELILineicGraphicProperties, QELExtILineicGraphicProperties, 6);

namespace {

// The five properties as one value, so that SetValue checks them all before it
// writes any.
struct LineicValues {
  int red = 0, green = 0, blue = 0, lineType = 0, thickness = 0, showMode = 0, pickMode = 0;
};

// A colour component must lie in 0..255, so 256 or -1 is refused.
bool IsComponent(int value) { return value >= 0 && value <= 255; }
// Line type and thickness are 1-based: 0 or a negative value is refused.
bool IsIndex(int value) { return value >= 1; }
// Show and pick modes accept only 0 and 1.
bool IsFlag(int value) { return value == 0 || value == 1; }

bool AreValid(const LineicValues& v) {
  return IsComponent(v.red) && IsComponent(v.green) && IsComponent(v.blue) && IsIndex(v.lineType) &&
         IsIndex(v.thickness) && IsFlag(v.showMode) && IsFlag(v.pickMode);
}

// Writes the field only when the check passed, so a failed setter leaves the old value in place.
HRESULT Store(bool valid, int value, int& field) {
  if (!valid) return E_INVALIDARG;
  field = value;
  return S_OK;
}

// Reads through the getters of an element's interface or of the adapter itself, so
// that overriding extensions answer with their own values.
template <class Properties>
HRESULT Read(Properties& source, LineicValues& v) {
  // Stops at the first getter that fails and returns its code. Values read before that point stay
  // in v, but the callers discard them.
  HRESULT rc = source.GetColor(v.red, v.green, v.blue);
  if (SUCCEEDED(rc)) rc = source.GetLineType(v.lineType);
  if (SUCCEEDED(rc)) rc = source.GetThickness(v.thickness);
  if (SUCCEEDED(rc)) rc = source.GetShowMode(v.showMode);
  if (SUCCEEDED(rc)) rc = source.GetPickMode(v.pickMode);
  return rc;
}

}  // namespace

// All three components are checked before any is written, so SetColor(10, 300, 0) leaves the old
// colour untouched.
HRESULT QELExtILineicGraphicProperties::SetColor(int red, int green, int blue) {
  if (!IsComponent(red) || !IsComponent(green) || !IsComponent(blue)) return E_INVALIDARG;
  _red = red;
  _green = green;
  _blue = blue;
  return S_OK;
}

HRESULT QELExtILineicGraphicProperties::GetColor(int& red, int& green, int& blue) {
  red = _red;
  green = _green;
  blue = _blue;
  return S_OK;
}

HRESULT QELExtILineicGraphicProperties::SetLineType(int lineType) {
  return Store(IsIndex(lineType), lineType, _lineType);
}

HRESULT QELExtILineicGraphicProperties::GetLineType(int& lineType) {
  lineType = _lineType;
  return S_OK;
}

HRESULT QELExtILineicGraphicProperties::SetThickness(int thickness) {
  return Store(IsIndex(thickness), thickness, _thickness);
}

HRESULT QELExtILineicGraphicProperties::GetThickness(int& thickness) {
  thickness = _thickness;
  return S_OK;
}

HRESULT QELExtILineicGraphicProperties::SetShowMode(int showMode) {
  return Store(IsFlag(showMode), showMode, _showMode);
}

HRESULT QELExtILineicGraphicProperties::GetShowMode(int& showMode) {
  showMode = _showMode;
  return S_OK;
}

HRESULT QELExtILineicGraphicProperties::SetPickMode(int pickMode) {
  return Store(IsFlag(pickMode), pickMode, _pickMode);
}

HRESULT QELExtILineicGraphicProperties::GetPickMode(int& pickMode) {
  pickMode = _pickMode;
  return S_OK;
}

// The validity check runs before the first setter. A source whose thickness is 0 therefore returns
// E_INVALIDARG with nothing changed, rather than a new colour next to an old thickness.
HRESULT QELExtILineicGraphicProperties::SetValue(QELILineicGraphicProperties* source) {
  if (!source) return E_INVALIDARG;
  LineicValues v;
  if (HRESULT rc = Read(*source, v); FAILED(rc)) return rc;
  if (!AreValid(v)) return E_INVALIDARG;
  HRESULT rc = SetColor(v.red, v.green, v.blue);
  if (SUCCEEDED(rc)) rc = SetLineType(v.lineType);
  if (SUCCEEDED(rc)) rc = SetThickness(v.thickness);
  if (SUCCEEDED(rc)) rc = SetShowMode(v.showMode);
  if (SUCCEEDED(rc)) rc = SetPickMode(v.pickMode);
  return rc;
}

// Reading through *this rather than the fields lets a derived object's overriding getters supply
// the values.
HRESULT QELExtILineicGraphicProperties::MigrateToVisProperties(QELLineicGraphicAttribut& attribut) {
  LineicValues v;
  if (HRESULT rc = Read(*this, v); FAILED(rc)) return rc;
  attribut = QELLineicGraphicAttribut(v.red, v.green, v.blue, v.lineType, v.thickness, v.pickMode);
  return S_OK;
}
