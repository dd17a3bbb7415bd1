// A window of the application frame, headless: its progress bar (range, value, label,
// shown or hidden) and its busy cursor. Every request is recorded, in order, so that
// what a command showed the user while it worked can be read back.
#pragma once

#include <string>
#include <vector>

#include "QELTypes.h"

class QELFrmWindow {
 public:
  QELFrmWindow() = default;
  virtual ~QELFrmWindow() = default;
  QELFrmWindow(const QELFrmWindow&) = delete;
  QELFrmWindow& operator=(const QELFrmWindow&) = delete;

  void SetProgressBarVisibility(int visible);
  int IsProgressBarVisible() const { return _progressVisible; }
  // E_INVALIDARG (nothing changes) when min > max; a value outside moves to the nearest
  // end.
  HRESULT SetProgressBarRange(int min, int max);
  void GetProgressBarRange(int& min, int& max) const;
  // E_INVALIDARG (nothing changes) for a value outside the range (0 to 100 at first).
  HRESULT SetProgressBarValue(int value);
  int GetProgressBarValue() const { return _value; }
  void SetProgressBarLabel(const char* label);
  const char* GetProgressBarLabel() const { return _label.c_str(); }

  void SetBusyCursor(int busy);
  int IsBusyCursor() const { return _busy; }

  // The requests that were carried out, oldest first: "progress shown", "progress
  // hidden", "range <min> <max>", "value <v>", "label <text>", "busy on", "busy off".
  const std::vector<std::string>& GetRecord() const { return _record; }

 private:
  int _progressVisible = 0;
  int _min = 0;
  int _max = 100;
  int _value = 0;
  std::string _label;
  int _busy = 0;
  std::vector<std::string> _record;
};
