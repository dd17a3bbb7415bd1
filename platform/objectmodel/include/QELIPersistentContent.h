// What a container holds besides features (a geometry factory's objects, Elder data),
// saved and read with its document. Answered by an extension registered on the
// container's late type ("VexoGeom", "ElderAnndCont"...); a container that does not
// answer it has nothing but features. The document layer wraps the bytes in its own
// checked record, so a content sees only what it wrote.
#pragma once

#include <string>

#include "QELInterface.h"

QEL_DEFINE_IID(QELIPersistentContent, "6B1E2F4A-93C7-4D58-A0E1-7C2D5B9F3E61");

class QELIPersistentContent : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPersistentContent, QELBaseUnknown)
  // The content as bytes of the content's own format; E_FAIL when it cannot be saved.
  virtual HRESULT SaveContent(std::string& bytes) = 0;
  // Makes the content again from bytes SaveContent gave (in an empty container of a
  // document being read); E_FAIL, and nothing kept, on bytes it cannot read.
  virtual HRESULT ReadContent(const std::string& bytes) = 0;
  // The address of one of the content's objects (a geometry tag...), which ObjectAt
  // turns back into that object in the document read again; S_FALSE when the object
  // is not the content's.
  virtual HRESULT AddressOf(QELBaseUnknown* object, std::string& address) = 0;
  // The object at that address, with a reference for the caller; null when none.
  virtual QELBaseUnknown* ObjectAt(const std::string& address) = 0;
};

QEL_DECLARE_HANDLE(QELIPersistentContent, QELBaseUnknown);
