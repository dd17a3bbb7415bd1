// The drawing's light connector to 3D geometry or to a product.
#pragma once

#include "QELInterface.h"

class QELAnnAssociativity;
class QELCell_var;
class QELIUnknownList;
class QELUnicodeString;

QEL_DEFINE_IID(QELIDrwConnector, "82F20C19-3D12-0000-0280-030BF0000000");

class QELIDrwConnector : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwConnector, QELBaseUnknown)
  // The connected 3D cell; E_FAIL, cell untouched, when the connector has none.
  virtual HRESULT GetCell(QELCell_var& cell) = 0;
  // 1 for a connector to 3D geometry, 0 for one made from a picked path.
  virtual HRESULT IsGeometryConnector(int& geometry) = 0;
  // *elements gets a new list (one reference for the caller) of what the connector
  // stands for: its cell, or the path object of its picked path.
  virtual HRESULT GetConnectedElements(QELIUnknownList** elements) = 0;
  // *products gets a new list holding the connector's product asked for iid, if any.
  virtual HRESULT GetConnectedProduct(const IID& iid, QELIUnknownList** products) = 0;
  virtual void SetAssociativity(const QELAnnAssociativity& record) = 0;
  // Lists not stored leave their fields of the record unchanged.
  virtual HRESULT GetAssociativity(QELAnnAssociativity& record) = 0;
  // "context", or "Unfolded" in an unfolded view; E_FAIL without a view.
  virtual HRESULT GetContextKind(QELUnicodeString& kind) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwConnector, QELBaseUnknown);
