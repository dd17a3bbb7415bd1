// Clipboard formats. A format is known by its name; the platform keeps one registered
// format per name for the whole process, so a caller may compare a format with a
// registered one by identity, or with any name by Match.
#pragma once

#include <string>
#include <vector>

class QELFormat {
 public:
  // A free format, owned by whoever creates it (not registered).
  explicit QELFormat(const char* name) : _name(name ? name : "") {}

  // The one format registered under the name, made on first call; null for an empty name.
  static QELFormat* RegisterFormat(const char* name);
  // The format registered under the name; null when none is.
  static QELFormat* GetRegisteredFormat(const char* name);

  const char* GetName() const { return _name.c_str(); }
  // 1 when the format carries the name (exact, case-sensitive), 0 otherwise.
  int Match(const char* name) const { return name && _name == name ? 1 : 0; }
  int Match(const QELFormat* other) const { return other ? Match(other->GetName()) : 0; }

 private:
  std::string _name;
};

// Formats in order of preference; they are not owned by the list.
using QELListOfQELFormat = std::vector<QELFormat*>;

// The OLE insertion formats "Embed Source" and "Link Source": registered formats that
// the application binds when it supports OLE insertion. The bound format of that name;
// null for another name or until bound.
QELFormat* SpecBindOleInsertionFormat(const char* name);
// Registers the format of that name and binds it; nothing for another name.
void SpecSetOleInsertionFormat(const char* name);
// Unbinds it again (the format stays registered): the application no longer offers it.
void SpecResetOleInsertionFormat(const char* name);
