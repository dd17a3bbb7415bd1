// Answered by a document's compound container: creates the containers of a drawing
// document and loads its feature catalogs.
#pragma once

#include "QELInterface.h"

class QELIContainer;

QEL_DEFINE_IID(QELIDrwCreateDraftingStructure, "F0EDF9CE-28BF-11D3-89C5-006094B99CA3");

class QELIDrwCreateDraftingStructure : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwCreateDraftingStructure, QELBaseUnknown)
  // *drawingContainer receives the drawing container with a reference; E_FAIL when the
  // catalogs lack the "DrwMappingTable" start-up.
  virtual HRESULT CreateDraftingStructure(QELIContainer** drawingContainer) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwCreateDraftingStructure, QELBaseUnknown);
