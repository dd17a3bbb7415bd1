// The registry of feature catalogs and the start-up search.
#include "QELCatalog.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELSpecObject.h"

namespace {

// The definers are run in registration order to build the definition.
struct Catalog {
  std::vector<QELCatalogRegistry::Definer> definers;
  std::unique_ptr<QELCatalogDefinition> built;  // made on first need
};

std::map<std::string, Catalog, std::less<>>& Catalogs() {
  // Allocated and never freed, so the registry stays usable during static destruction. std::less<>
  // lets Find look up a string_view without building a string.
  static auto* catalogs = new std::map<std::string, Catalog, std::less<>>;
  return *catalogs;
}

}  // namespace

QELStartUpDefinition& QELStartUpDefinition::AddAttribute(const char* name, QELAttrKind kind,
                                                         QELAttrKind elementKind) {
  if (!name || !*name) throw std::invalid_argument("QELStartUpDefinition: attribute without a name");
  // A list needs an element kind, every other kind must have none, and lists do not nest. Example:
  // List with Real passes; Real with Real throws; List with List throws; None throws whatever the
  // element kind.
  if (kind == QELAttrKind::None || (kind == QELAttrKind::List) != (elementKind != QELAttrKind::None) ||
      elementKind == QELAttrKind::List)
    throw std::invalid_argument("QELStartUpDefinition: attribute \"" + std::string(name) + "\" of " +
                                _type + " has inconsistent kinds");
  for (const QELAttributeDefinition& a : _attributes)
    if (a.name == name) {
      // Adding the same attribute again with the same kinds returns the existing definition and
      // adds nothing.
      if (a.kind == kind && a.elementKind == elementKind) return *this;
      throw std::invalid_argument("QELStartUpDefinition: attribute \"" + std::string(name) + "\" of " +
                                  _type + " defined twice with different kinds");
    }
  _attributes.push_back({name, kind, elementKind});
  return *this;
}

QELStartUpDefinition& QELCatalogDefinition::AddStartUp(const char* type, const char* superType) {
  if (!type || !*type) throw std::invalid_argument("QELCatalogDefinition: start-up without a type");
  for (QELStartUpDefinition& s : _startUps)
    if (s.GetType() == type) return s;
  // A missing or empty super type defaults to "QELSpecObject".
  std::string super = superType && *superType ? superType : "QELSpecObject";
  if (super == type) super.clear();  // only "QELSpecObject" itself tops its chain
  _startUps.emplace_back(type, super);
  // The chain is recorded in the dictionary, where the container's type-chain walks read it.
  if (!super.empty()) QELDictionary::SetSuperType(type, super.c_str());
  return _startUps.back();
}

void QELCatalogRegistry::Register(const char* catalogName, Definer define) {
  if (!catalogName || !*catalogName || !define) return;
  Catalog& c = Catalogs()[catalogName];
  c.definers.push_back(define);
  // Dropping the cached definition makes the next Find run every definer, the new one included.
  c.built.reset();  // rebuilt with the new part on next need
}

const QELCatalogDefinition* QELCatalogRegistry::Find(const char* catalogName) {
  if (!catalogName) return nullptr;
  auto& all = Catalogs();
  auto it = all.find(std::string_view(catalogName));
  if (it == all.end()) return nullptr;
  Catalog& c = it->second;
  // The definition is built on the first Find. An exception from a definer leaves the catalog
  // unbuilt, since the cache is set only after the loop, and LoadCatalog catches it.
  if (!c.built) {
    auto built = std::make_unique<QELCatalogDefinition>(catalogName);
    for (Definer define : c.definers) define(*built);
    c.built = std::move(built);
  }
  return c.built.get();
}

HRESULT QELFindStartUp(const char* interfaceName, const QELUnicodeString& type,
                       const QELUnicodeString& name, QELBaseUnknown* container, void** out) {
  // *out is cleared before any other check, so the caller sees null on each failure that follows.
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  QELContainer* where = QELContainer::FromObject(container);
  if (!where || !interfaceName) return E_INVALIDARG;
  QELSpecObject* startUp = where->FindStartUp(type, name);
  if (!startUp) return E_FAIL;
  // S_OK only when the query succeeds and also yields a non-null pointer.
  return SUCCEEDED(startUp->QueryInterface(interfaceName, out)) && *out ? S_OK : E_FAIL;
}
