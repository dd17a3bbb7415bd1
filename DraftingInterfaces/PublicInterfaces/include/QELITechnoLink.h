// Names sub-elements of an element and finds them again by name.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELITechnoLink, "A4D5D356-DEFE-11D3-B805-0008C70FC9DC");

class QELITechnoLink : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELITechnoLink, QELBaseUnknown)
  virtual HRESULT GetProtocol(char16_t** protocol) = 0;
  // name: the object's name as seen from this element.
  virtual HRESULT GetName(const QELBaseUnknown* object, char16_t** name) = 0;
  // object receives, with a reference, the named sub-element as the interface iid.
  virtual HRESULT GetObjectFromNameOnly(const char16_t* name, IID iid, void** object) = 0;
};

QEL_DECLARE_HANDLE(QELITechnoLink, QELBaseUnknown);
