// Loads feature catalogs into a container.
#pragma once

#include "QELInterface.h"
#include "QELListValQELUnicodeString.h"

QEL_DEFINE_IID(QELICatalogManager, "1B3A7E46-7C11-11D1-A26C-0000F87546FD");

class QELICatalogManager : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICatalogManager, QELBaseUnknown)
  // Loads the catalog registered under that name (once per container); *out receives
  // the catalog's start-up container as the named interface, with a reference.
  // E_FAIL for a catalog nobody registered.
  virtual HRESULT LoadCatalog(const char* catalogName, const char* interfaceName, void** out) = 0;
  virtual HRESULT ListLoadedCatalogs(QELListValQELUnicodeString& names) = 0;
};

QEL_DECLARE_HANDLE(QELICatalogManager, QELBaseUnknown);
