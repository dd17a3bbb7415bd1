/*
 * Keeps a registry that maps a command class name to its creator function and argument type;
 * Register fills it and Create looks it up. Create also logs each creation under its class name,
 * prefixed by the library and a slash when one is given, and GetCreations hands that log back.
 */
#include "QELCommandFactory.h"

#include <map>

namespace {

struct Entry {
  QELCommandFactory::Creator creator;
  std::string argumentType;
};

// Filled by static initialisers of any library: made on first use.
std::map<std::string, Entry>& Entries() {
  // Allocated and never freed, so the map stays usable while static destructors run at exit.
  static auto* entries = new std::map<std::string, Entry>;
  return *entries;
}

std::vector<std::string>& Creations() {
  static std::vector<std::string> creations;
  return creations;
}

const Entry* Find(const char* className) {
  if (!className) return nullptr;
  auto found = Entries().find(className);
  return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace

void QELCommandFactory::Register(const char* className, Creator creator, const char* argumentType) {
  // Empty or null names and null creators are ignored; registering a name again replaces its
  // creator and argument type.
  if (!className || !*className || !creator) return;
  Entries()[className] = Entry{creator, argumentType ? argumentType : ""};
}

int QELCommandFactory::IsRegistered(const char* className) { return Find(className) ? 1 : 0; }

const char* QELCommandFactory::GetArgumentType(const char* className) {
  const Entry* entry = Find(className);
  return entry ? entry->argumentType.c_str() : nullptr;
}

QELCommand* QELCommandFactory::Create(const char* className, void* argument, const char* library) {
  const Entry* entry = Find(className);
  if (!entry) return nullptr;
  std::string creation = library && *library ? std::string(library) + "/" + className : className;
  Creations().push_back(creation);
  return entry->creator(argument);
}

const std::vector<std::string>& QELCommandFactory::GetCreations() { return Creations(); }

std::vector<std::string> QELCommandFactory::GetRegisteredClasses() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}
