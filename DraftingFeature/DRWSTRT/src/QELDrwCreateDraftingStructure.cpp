#include "QELDrwCreateDraftingStructure.h"

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELIAnnotationStandard.h"
#include "QELICatalogManager.h"
#include "QELIDrwCreateDraftingStructure.h"
#include "QELIFactoryOfContainers.h"
#include "QELISpecObject.h"
#include "QELIWskParmFactory.h"
#include "QELInit.h"
#include "QELContainer.h"
#include "TIE_QELIDrwCreateDraftingStructure.h"

QEL_IMPLEMENT_CLASS(QELDrwCreateDraftingStructure, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QELCompoundCont")

QEL_TIE(QELIDrwCreateDraftingStructure, QELDrwCreateDraftingStructure, 6);

namespace {

const char* const DraftingCatalogs[] = {"DraftCatalog.feat", "Literals.feat", "MechMod.feat",
                                        "WF2D.feat", "WF3D.feat"};

// A new container in factory; the caller gets the one reference.
QELIContainer_var CreateContainer(const QELIFactoryOfContainers_var& factory, const char* name,
                                  const char* baseType) {
  if (!factory) return QELIContainer_var();
  void* made = nullptr;
  if (FAILED(factory->CreateContainer(name, "QELIContainer", baseType, &made)) || !made)
    return QELIContainer_var();
  return QELIContainer_var(static_cast<QELIContainer*>(made), QELAdopt);
}

// What every new drawing document does once its compound container exists.
void InitDrawingDocument(QELDocument* document) {
  if (!document) return;
  QELIDrwCreateDraftingStructure_var structure(document->GetCompoundContainer());
  if (!structure) return;
  QELIContainer* drawingContainer = nullptr;
  if (SUCCEEDED(structure->CreateDraftingStructure(&drawingContainer)) && drawingContainer)
    drawingContainer->Release();
}

struct DrawingDocumentRegistration {
  DrawingDocumentRegistration() { QELDocument::SetInitializer("QELDrawing", &InitDrawingDocument); }
} drawingDocumentRegistration;

}  // namespace

void LoadDraftingCatalogs(QELIContainer* container) {
  QELICatalogManager_var manager(container);
  if (!manager) return;
  for (const char* name : DraftingCatalogs) {
    void* loaded = nullptr;
    if (FAILED(manager->LoadCatalog(name, "QELIContainer", &loaded)) || !loaded) continue;
    QELIContainer_var catalog(static_cast<QELIContainer*>(loaded), QELAdopt);
    if (std::string_view(name) == "Literals.feat") {
      // The literal catalog readies the knowledge engine's magnitudes and units.
      QELIWskParmFactory_var parameters(catalog);
      if (parameters) parameters->Init();
    }
  }
}

HRESULT QELDrwCreateDraftingStructure::CreateDraftingStructure(QELIContainer** drawingContainer) {
  if (!drawingContainer) return E_INVALIDARG;
  *drawingContainer = nullptr;

  QELIContainer_var drawing = CreateContainer(QELIFactoryOfContainers_var(GetImpl()), "QELDrwCont",
                                              "QELFeatCont");
  if (!drawing) return E_FAIL;
  LoadDraftingCatalogs(drawing);
  // From here on the drawing container makes every other container.
  QELIFactoryOfContainers_var factory(drawing);
  QELIContainer_var elder = CreateContainer(factory, "ElderAnndCont", "QELFeatCont");
  // The mapping table is made from a catalog of its own container, as every feature
  // is, so that a read of the document finds its start-up there again.
  if (elder) LoadDraftingCatalogs(elder);

  void* found = nullptr;
  QELBaseUnknown_var catalogs(elder ? QELBaseUnknown_var(elder) : QELBaseUnknown_var(drawing));
  if (FAILED(QELFindStartUp("QELISpecObject", DfDrwMappingTable, DfDrwMappingTable, catalogs, &found)) || !found)
    return E_FAIL;
  QELISpecObject_var mappingStartUp(static_cast<QELISpecObject*>(found), QELAdopt);
  if (elder) {
    QELISpecObject_var table(mappingStartUp->Instanciate(QELUnicodeString(), elder, 0), QELAdopt);
    QELIAnnotationStandard_var standard(elder);
    if (standard) {
      standard->CreateStandard();  // the Elder standard of the container, then its loading
      standard->LoadStandard();
      standard->InitMappingTable();
    }
  }

  CreateContainer(factory, "QELGEO3D", "");
  QELIContainer_var defaults = CreateContainer(factory, "QELDrwDefaultCont", "QELDrwCont");
  LoadDraftingCatalogs(defaults);
  CreateContainer(factory, "VexoGeom", "");
  QELIContainer_var links = CreateContainer(factory, "QELMFBRP", "");
  QELInit_var init(links);
  if (init) init->Init(1);

  void* answer = nullptr;
  HRESULT hr = drawing->QueryInterface(IID_QELIContainer, &answer);
  if (SUCCEEDED(hr)) *drawingContainer = static_cast<QELIContainer*>(answer);
  return hr;
}
