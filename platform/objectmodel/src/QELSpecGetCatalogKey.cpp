#include "QELSpecGetCatalogKey.h"

#include <string>
#include <string_view>

#include "QELContainer.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"

namespace {

// Catalogs are loaded by their file name ("DraftCatalog.feat") and named in code
// without it; both forms name one catalog.
bool NamesCatalog(const std::string& loaded, std::string_view asked) {
  constexpr std::string_view suffix = ".feat";
  if (loaded == asked) return true;
  return loaded.size() == asked.size() + suffix.size() &&
         loaded.compare(0, asked.size(), asked) == 0 &&
         loaded.compare(asked.size(), suffix.size(), suffix) == 0;
}

QELContainer* AsCatalog(QELContainer* container, std::string_view name) {
  return container && container->IsStartUpContainer() && !container->IsRemoved() &&
                 NamesCatalog(container->Name(), name)
             ? container
             : nullptr;
}

// The feature's own catalog first (a start-up's container, or its start-up's), so that
// a feature copied from a catalog loaded elsewhere still finds it; then the catalogs
// loaded where the feature lives.
QELContainer* CatalogOf(QELSpecObject* feature, std::string_view name) {
  QELContainer* home = feature->Container();
  if (QELContainer* own = AsCatalog(home, name)) return own;
  QELISpecObject_var startUp(feature->GetStartUp(), QELAdopt);
  if (QELSpecObject* s = QELSpecObject::FromObject(startUp))
    if (QELContainer* made = AsCatalog(s->Container(), name)) return made;
  if (!home) return nullptr;
  for (QELContainer* loaded : home->Catalogs())
    if (QELContainer* c = AsCatalog(loaded, name)) return c;
  return nullptr;
}

QELSpecObject* StartUpDeclaring(QELContainer* catalog, const char* type, const char* attrName) {
  for (QELBaseUnknown* member : catalog->Members()) {
    QELSpecObject* s = QELSpecObject::FromObject(member);
    if (!s || !s->IsStartUp() || (type && s->Type() != type)) continue;
    QELISpecAttrKey_var key(s->GetAttrKey(attrName), QELAdopt);
    if (key || type) return s;
  }
  return nullptr;
}

}  // namespace

QELISpecAttrKey* QELSpecGetCatalogKey(QELISpecAttrAccess* access, const char* catalogName,
                                      const char* attrName, const char* startUpType) {
  if (!access || !catalogName || !*catalogName || !attrName || !*attrName) return nullptr;
  QELSpecObject* feature = QELSpecObject::FromObject(access);
  QELContainer* catalog = feature ? CatalogOf(feature, catalogName) : nullptr;
  QELSpecObject* startUp = catalog ? StartUpDeclaring(catalog, startUpType, attrName) : nullptr;
  return startUp ? startUp->GetAttrKey(attrName) : nullptr;
}
