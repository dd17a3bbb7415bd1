// Feature catalogs, defined in code. A library registers a catalog's definition from
// a static initialiser; the definition runs when the catalog is first needed (so that
// it may use the library's other static data), and then registers each start-up's
// super type with the dictionary, the top of every chain being "QELSpecObject".
// Several registrations under one catalog name add to the same catalog.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "QELAttrKind.h"
#include "QELBaseUnknown.h"
#include "QELUnicodeString.h"

struct QELAttributeDefinition {
  std::string name;
  QELAttrKind kind;
  QELAttrKind elementKind;
};

class QELStartUpDefinition {
 public:
  QELStartUpDefinition(std::string type, std::string superType)
      : _type(std::move(type)), _superType(std::move(superType)) {}
  // Answers the start-up, so that attributes chain. A name already defined with the
  // same kinds is kept once; a List needs an element kind, and None is no kind: the
  // definition throws std::invalid_argument for those mistakes.
  QELStartUpDefinition& AddAttribute(const char* name, QELAttrKind kind,
                                     QELAttrKind elementKind = QELAttrKind::None);
  const std::string& GetType() const { return _type; }
  const std::string& GetSuperType() const { return _superType; }
  const std::vector<QELAttributeDefinition>& GetAttributes() const { return _attributes; }

 private:
  std::string _type;
  std::string _superType;
  std::vector<QELAttributeDefinition> _attributes;
};

class QELCatalogDefinition {
 public:
  explicit QELCatalogDefinition(std::string name) : _name(std::move(name)) {}
  // An empty super type means "QELSpecObject". Defining a type twice answers the first
  // definition (its super type unchanged).
  QELStartUpDefinition& AddStartUp(const char* type, const char* superType = "QELSpecObject");
  const std::string& GetName() const { return _name; }
  const std::deque<QELStartUpDefinition>& GetStartUps() const { return _startUps; }

 private:
  std::string _name;
  std::deque<QELStartUpDefinition> _startUps;  // stable references for AddStartUp's callers
};

class QELCatalogRegistry {
 public:
  using Definer = void (*)(QELCatalogDefinition&);
  static void Register(const char* catalogName, Definer define);
  // The catalog's definition, built on first call; null for a name nobody registered.
  static const QELCatalogDefinition* Find(const char* catalogName);
};

// The start-up of that type and name (an empty name matches any), searched in a
// start-up container itself, or in every catalog loaded into a container, in load
// order. *out receives it as the named interface, with a reference; E_FAIL when
// there is none, E_INVALIDARG without a container or out pointer.
HRESULT QELFindStartUp(const char* interfaceName, const QELUnicodeString& type,
                       const QELUnicodeString& name, QELBaseUnknown* container, void** out);
