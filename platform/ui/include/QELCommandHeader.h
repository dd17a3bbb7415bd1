// The command headers of the application frame: one named entry per command that a
// tool bar or menu shows, available (shown active) or not. Headless: nothing is
// drawn; callers and tests read the availability by name.
#pragma once

#include <string>

class QELCommandHeader {
 public:
  // The header of that name in the frame's list; null when the frame has none.
  static QELCommandHeader* GetHeaderFromList(const char* name);
  // The header of that name, added to the frame's list (available) when missing. The
  // list owns its headers for the rest of the process.
  static QELCommandHeader* Declare(const char* name);
  // Forgets every header (a workbench being left, or a test starting afresh). Pointers
  // handed out before are no longer valid.
  static void ClearList();

  const char* GetName() const { return _name.c_str(); }
  int IsAvailable() const { return _available ? 1 : 0; }
  void BecomeAvailable() { _available = true; }
  void BecomeUnavailable() { _available = false; }

  QELCommandHeader(const QELCommandHeader&) = delete;
  QELCommandHeader& operator=(const QELCommandHeader&) = delete;
  ~QELCommandHeader() = default;

 private:
  explicit QELCommandHeader(const char* name) : _name(name) {}
  std::string _name;
  bool _available = true;
};
