// The containers a document offers to those that only know the document: its feature
// container and its geometry container.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIContainerOfDocument, "1235191E-A90E-461D-B305-21134C6CC03F");

class QELIContainerOfDocument : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIContainerOfDocument, QELBaseUnknown)
  // The feature container (a part's "QELPrtCont", else the root container) as iid,
  // with a reference for the caller; E_FAIL when it has none or it lacks the interface.
  virtual HRESULT GetSpecContainer(const IID& iid, void** out) = 0;
  // The geometry container (the "VexoGeom" member; asked for IID_QELGeoFactory it
  // answers its factory), with a reference for the caller; E_FAIL as above.
  virtual HRESULT GetResultContainer(const IID& iid, void** out) = 0;
};

QEL_DECLARE_HANDLE(QELIContainerOfDocument, QELBaseUnknown);
