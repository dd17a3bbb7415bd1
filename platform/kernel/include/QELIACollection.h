// The scripting face of a collection of the application: its owners, an item by
// name, its name and size, and an enumerator over its items.
#pragma once

#include "QELIABase.h"  // for BSTR; a collection is not itself a named object

QEL_DEFINE_IID(QELIACollection, "0E4B7F11-6A3C-11D1-A26C-0000F87546FD");

class QELIACollection : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIACollection, QELBaseDispatch)
  virtual HRESULT get_Application(QELBaseDispatch** application) = 0;
  virtual HRESULT get_Parent(QELBaseDispatch** parent) = 0;
  virtual HRESULT GetItem(BSTR name, QELBaseDispatch** item) = 0;
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Count(int* count) = 0;
  // *enumerator is asked for the variant enumerator by the scripting engine.
  virtual HRESULT get__NewEnum(QELBaseUnknown** enumerator) = 0;
};

QEL_DECLARE_HANDLE(QELIACollection, QELBaseDispatch);
