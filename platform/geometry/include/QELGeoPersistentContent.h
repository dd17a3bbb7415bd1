// What a geometry factory saves and reads with its document: every object with its
// persistent tag (the cells of bodies too) and its geometry kept exactly (the shapes of
// bodies in OpenCASCADE's binary form, curves and surfaces in their binary form with
// their limits). A document's "VexoGeom" container answers QELIPersistentContent with
// one of these over its factory; one may also be made over any factory.
#pragma once

#include <string>

#include "QELIPersistentContent.h"
#include "QELMetaClass.h"
#include "QELTie.h"

class QELGeoFactory;

class QELGeoPersistentContent : public QELIPersistentContent, public QELTieCore {
  QEL_DECLARE_CLASS
 public:
  // The content of factory, which it holds a reference on; one reference for the caller.
  static QELGeoPersistentContent* Create(QELGeoFactory* factory);
  QELGeoPersistentContent(const QELGeoPersistentContent&) = delete;
  QELGeoPersistentContent& operator=(const QELGeoPersistentContent&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;

  // E_FAIL for an object the format cannot hold (a curve on a surface of another
  // factory): nothing is then written.
  HRESULT SaveContent(std::string& bytes) override;
  // Reads into the factory, which must not hold objects of the saved tags. Objects
  // made afterwards take tags after every saved one. E_FAIL, and nothing kept, for
  // bytes that are cut, altered or not this content's.
  HRESULT ReadContent(const std::string& bytes) override;
  // The address is the object's persistent tag, in decimal.
  HRESULT AddressOf(QELBaseUnknown* object, std::string& address) override;
  QELBaseUnknown* ObjectAt(const std::string& address) override;

  // The dictionary's view of the content (it serves its own interface request).
  void* TieInterface(const IID& asked) override;
  ULONG TieAddRef() override { return AddRef(); }
  ULONG TieRelease() override { return Release(); }

 protected:
  ~QELGeoPersistentContent() override;

 private:
  explicit QELGeoPersistentContent(QELGeoFactory* factory);
  QELGeoFactory* _factory = nullptr;  // with a reference
};
