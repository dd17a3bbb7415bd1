// One change of what a viewer shows, as the viewer records it for its readers (tests,
// and commands that count what they added).
#pragma once

struct QELRepChange {
  enum Kind { Added, Removed };
  Kind kind;
  const void* rep;  // compared only: the rep may be gone
  bool operator==(const QELRepChange&) const = default;
};
