// Answered by the drawing feature container and the mirror container: hands out the
// other containers of the same document.
#pragma once

#include "QELInterface.h"

class QELIAEntity;

QEL_DEFINE_IID(QELIDrwAccessContainer, "DE360B90-2951-11D3-89C5-006094B99CA3");

class QELIDrwAccessContainer : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAccessContainer, QELBaseUnknown)
  // Each answers like QueryInterface on the container found; E_FAIL when it is missing.
  virtual HRESULT GetDrwContainer(const IID& iid, void** out) = 0;
  virtual HRESULT GetGeometryContainer(const IID& iid, void** out) = 0;
  virtual HRESULT GetElderAnnotationContainer(const IID& iid, void** out) = 0;
  // Creates the 3D geometry container when the drawing has none.
  virtual HRESULT Get3DGeometryContainer(const IID& iid, void** out) = 0;
  virtual HRESULT GetDefaultContainer(const IID& iid, void** out) = 0;
  virtual HRESULT GetAuxiliaryContainer(const IID& iid, void** out) = 0;
  // The Elder annotation container holding the entity's project element, made on demand.
  virtual HRESULT GetImportAnnotationContainer(QELIAEntity* entity, QELBaseUnknown** out) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAccessContainer, QELBaseUnknown);
