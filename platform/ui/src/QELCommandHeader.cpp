/*
 * Keeps a process-wide registry that owns one command header per name. Declare returns the
 * existing header or makes one, lookups give null for unknown or null names, and ClearList
 * destroys them all.
 */
#include "QELCommandHeader.h"

#include <map>
#include <memory>

namespace {
std::map<std::string, std::unique_ptr<QELCommandHeader>>& Headers() {
  static std::map<std::string, std::unique_ptr<QELCommandHeader>> headers;
  return headers;
}
}  // namespace

QELCommandHeader* QELCommandHeader::GetHeaderFromList(const char* name) {
  if (!name) return nullptr;
  auto found = Headers().find(name);
  return found == Headers().end() ? nullptr : found->second.get();
}

QELCommandHeader* QELCommandHeader::Declare(const char* name) {
  // Null and empty names are never registered.
  if (!name || !*name) return nullptr;
  // operator[] inserts an empty slot for a new name, so the header is built only once per name and
  // later calls return the same pointer.
  std::unique_ptr<QELCommandHeader>& slot = Headers()[name];
  if (!slot) slot.reset(new QELCommandHeader(name));
  return slot.get();
}

// Destroys every header, so pointers handed out earlier by Declare or GetHeaderFromList no longer
// point at live objects.
void QELCommandHeader::ClearList() { Headers().clear(); }
