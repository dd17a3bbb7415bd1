/*
 * Keeps a pattern's comment in its string attribute Comment and creates hatching pattern features
 * in a container. The comment is read and written at attribute position 1. When the attribute is
 * missing or is not a string, reads give an empty string and writes give E_FAIL.
 */
#include "QELDrwPatternSupport.h"

#include "QELCatalog.h"
#include "QELDrwOperatorSupport.h"
#include "QELICatalogManager.h"
#include "QELIDrwFactory.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"

namespace QELDrwPatternSupport {

HRESULT SetComment(QELBaseUnknown* pattern, const QELUnicodeString& comment) {
  QELSpecObject* feature = QELDrwOperatorSupport::Feature(pattern);
  QELISpecAttrKey_var key = QELDrwOperatorSupport::Key(feature, "Comment");
  if (!key || key->GetKind() != QELAttrKind::String) return E_FAIL;
  return feature->SetString(key, comment, 1);
}

QELUnicodeString GetComment(QELBaseUnknown* pattern) {
  QELSpecObject* feature = QELDrwOperatorSupport::Feature(pattern);
  QELISpecAttrKey_var key = QELDrwOperatorSupport::Key(feature, "Comment");
  if (!key || key->GetKind() != QELAttrKind::String || !feature->HasValue(key, 1))
    return QELUnicodeString();
  return feature->GetString(key, 1);
}

namespace {

QELISpecObject_var HatchingStartUp(QELBaseUnknown* container) {
  void* found = nullptr;
  // Looks the HatchingPattern start-up up in the container; an empty handle means it is not there
  // yet.
  if (SUCCEEDED(QELFindStartUp("QELISpecObject", QELUnicodeString("HatchingPattern"),
                               QELUnicodeString(), container, &found)) &&
      found)
    return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
  return {};
}

}  // namespace

QELISpecObject_var NewHatching(QELBaseUnknown* container) {
  // A container answering QELIDrwFactory decides alone: if it fails, the result is an empty handle
  // and the start-up is not tried. Otherwise the HatchingPattern start-up is looked up. When it is
  // missing, DraftCatalog.feat is loaded into the container and the search repeated, and the
  // start-up found is instantiated in the container with an empty name.
  if (!container) return {};
  if (QELIDrwFactory_var factory(container); factory) {
    void* made = nullptr;
    if (SUCCEEDED(factory->CreateHatchingPattern(IID_QELISpecObject, &made)) && made)
      return QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
    return {};
  }
  QELISpecObject_var startUp = HatchingStartUp(container);
  if (!startUp) {
    QELICatalogManager_var catalogs(container);
    void* loaded = nullptr;
    if (catalogs &&
        SUCCEEDED(catalogs->LoadCatalog("DraftCatalog.feat", "QELBaseUnknown", &loaded)) && loaded)
      static_cast<QELBaseUnknown*>(loaded)->Release();
    startUp = HatchingStartUp(container);
  }
  if (!startUp) return {};
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

}  // namespace QELDrwPatternSupport
