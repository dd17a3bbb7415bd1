/*
 * Test helpers that build part documents. QELDrwTestGiveMaterial makes a hatching pattern and a
 * drafting material in the part's container from the draft catalog, creates a part material, links
 * drafting material and hatching, sets the drafting material as the material's "Drafting" domain
 * and applies it to the part; any missing piece or failed step gives an empty result.
 * QELDrwTestStepPart imports a STEP model from the test data folder into a new part document, and
 * on failure records a test failure, closes the document and returns null.
 */
#include "QELDrwTestMaterialPart.h"

#include <gtest/gtest.h>

#include <string>

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELICatalogManager.h"
#include "QELIDrwMaterial.h"
#include "QELIMaterialFeature.h"
#include "QELIMaterialSupport.h"
#include "QELPartFeatureDocument.h"

namespace {

// A feature of the draft catalog made in a container of another document.
QELISpecObject_var MakeDraftFeature(QELBaseUnknown* container, const char* type) {
  void* out = nullptr;
  // Loads the draft catalog so its start-ups can be found; the loaded object is released at once,
  // and a failed load is left to the start-up lookup below to reveal.
  if (QELICatalogManager_var catalogs(container);
      catalogs && SUCCEEDED(catalogs->LoadCatalog("DraftCatalog.feat", "QELBaseUnknown", &out)) && out)
    static_cast<QELBaseUnknown*>(out)->Release();
  out = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(), container, &out)) ||
      !out)
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(out), QELAdopt);
  // Instanciate returns a new reference, which the var adopts.
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

}  // namespace

QELDrwTestMaterialPart QELDrwTestGiveMaterial(QELDocument* part, const char* name, const char* comment) {
  QELBaseUnknown* container = QELPartFeatureDocument::GetPartContainer(part);
  QELDrwTestMaterialPart made;
  made.hatching = MakeDraftFeature(container, "HatchingPattern");
  made.drafting = MakeDraftFeature(container, "DrwFeatureMaterial");
  made.material = QELPartFeatureDocument::CreateMaterial(part, name);
  QELIDrwMaterial_var drafting(made.drafting);
  QELIMaterialFeature_var material(made.material);
  QELIMaterialSupport_var support(QELPartFeatureDocument::GetPart(part));
  // Every piece is checked before use; a failure at any step returns an empty result, and features
  // already made are not removed.
  if (!made.hatching || !drafting || !material || !support ||
      FAILED(drafting->SetMaterial(name, comment, made.hatching)) ||
      FAILED(material->SetDomain("Drafting", made.drafting)) || FAILED(support->ApplyMaterial(made.material)))
    return {};
  return made;
}

QELDocument* QELDrwTestStepPart(const char* model) {
  QELDocument* document = QELPartFeatureDocument::Create();
  std::string error;
  // Models are read from the "models" folder under QEL_TEST_DATA_DIR.
  const std::string path = std::string(QEL_TEST_DATA_DIR "/models/") + model;
  if (SUCCEEDED(QELPartFeatureDocument::ImportSTEP(document, path.c_str(), error))) return document;
  // Records a non-fatal test failure with the path and the import's error text, then closes and
  // releases the new document.
  ADD_FAILURE() << path << ": " << error;
  document->Close();
  document->Release();
  return nullptr;
}
