/*
 * Keeps a frame window's progress bar and busy-cursor state in fields and appends each accepted
 * change as a line of text to a record. Range and value setters reject bad input with E_INVALIDARG
 * and then leave both state and record untouched.
 */
#include "QELFrmWindow.h"

#include <algorithm>

void QELFrmWindow::SetProgressBarVisibility(int visible) {
  _progressVisible = visible ? 1 : 0;
  _record.push_back(visible ? "progress shown" : "progress hidden");
}

HRESULT QELFrmWindow::SetProgressBarRange(int min, int max) {
  if (min > max) return E_INVALIDARG;
  _min = min;
  _max = max;
  // Narrowing the range pulls the value inside it without recording a value line. For example,
  // value 50 becomes 10 under range 0 to 10.
  _value = std::clamp(_value, min, max);
  _record.push_back("range " + std::to_string(min) + " " + std::to_string(max));
  return S_OK;
}

void QELFrmWindow::GetProgressBarRange(int& min, int& max) const {
  min = _min;
  max = _max;
}

HRESULT QELFrmWindow::SetProgressBarValue(int value) {
  // Bounds are inclusive, so for range 0 to 10 both 0 and 10 are accepted and 11 is refused.
  if (value < _min || value > _max) return E_INVALIDARG;
  _value = value;
  _record.push_back("value " + std::to_string(value));
  return S_OK;
}

void QELFrmWindow::SetProgressBarLabel(const char* label) {
  _label = label ? label : "";
  _record.push_back("label " + _label);
}

void QELFrmWindow::SetBusyCursor(int busy) {
  _busy = busy ? 1 : 0;
  _record.push_back(busy ? "busy on" : "busy off");
}
