// The scripting face every named object of the application shows: the application
// and the object that own it, its name, and the lookup of an object by name.
#pragma once

#include "QELInterface.h"


QEL_DEFINE_IID(QELIABase, "0E4B7F10-6A3C-11D1-A26C-0000F87546FD");

class QELIABase : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIABase, QELBaseDispatch)
  virtual HRESULT get_Application(QELBaseDispatch** application) = 0;
  virtual HRESULT get_Parent(QELBaseDispatch** parent) = 0;
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT put_Name(BSTR name) = 0;
  virtual HRESULT GetItem(BSTR name, QELBaseDispatch** item) = 0;
};

QEL_DECLARE_HANDLE(QELIABase, QELBaseDispatch);
