// The inner structure of a new drawing document: its containers, made in a fixed
// order, and the feature catalogs loaded into the drawing and default containers.
#pragma once

#include "QELIContainer.h"
#include "QELMetaClass.h"

// Data extension of the document's compound container ("QELCompoundCont").
class QELDrwCreateDraftingStructure : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwCreateDraftingStructure
  HRESULT CreateDraftingStructure(QELIContainer** drawingContainer);
};

// Loads "DraftCatalog.feat", "Literals.feat", "MechMod.feat", "WF2D.feat" and
// "WF3D.feat", in that order, into the container. A catalog that does not load is
// skipped without a word: the drawing works with the others.
void LoadDraftingCatalogs(QELIContainer* container);
