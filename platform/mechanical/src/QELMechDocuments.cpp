/*
 * Builds what the modeler's documents need when they are created. QELMechCreateFeatureContainer
 * asks the document's compound container to make a feature container of the given type, then loads
 * each named catalog into it. QELMechNewFeature looks up a start-up of the given type through that
 * container and instantiates it.
 */
#include "QELMechDocuments.h"

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELICatalogManager.h"
#include "QELIFactoryOfContainers.h"

QELIContainer_var QELMechCreateFeatureContainer(QELDocument* document, const char* type,
                                                std::initializer_list<const char*> catalogs) {
  QELIFactoryOfContainers_var factory(document ? document->GetCompoundContainer() : nullptr);
  void* made = nullptr;
  // No document, no factory, a failed call or a null answer all give an empty handle, and no
  // catalog is loaded.
  if (!factory || FAILED(factory->CreateContainer(type, "QELIContainer", "QELFeatCont", &made)) || !made)
    return {};
  QELIContainer_var container(static_cast<QELIContainer*>(made), QELAdopt);
  QELICatalogManager_var manager(container);
  for (const char* catalog : catalogs) {
    void* loaded = nullptr;
    // The reference LoadCatalog answers is released at once. A catalog that fails to load is
    // skipped, and the container is still answered.
    if (manager && SUCCEEDED(manager->LoadCatalog(catalog, "QELIContainer", &loaded)) && loaded)
      static_cast<QELBaseUnknown*>(loaded)->Release();
  }
  return container;
}

QELISpecObject_var QELMechNewFeature(QELBaseUnknown* container, const char* type, const char* name) {
  void* found = nullptr;
  if (!container || FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(),
                                          container, &found)) || !found)
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  // A null name is instantiated as an empty name; the start-up's own reference is let go when its
  // handle goes.
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(name ? name : ""), container, 0),
                            QELAdopt);
}
