// The geometry factory of a document's "VexoGeom" container (and of a "QELSOLCR"
// container, where copies of an Elder model's solids are made): the container answers the
// factory's class identifier with one factory of its own (tolerance 0.001), made on
// first demand and kept while the container lives, and QELIPersistentContent with the
// saved form of that factory. A caller's reference keeps the factory alive after the
// container is gone; the factory knows nothing of it.
#include "QELGeoFactory.h"
#include "QELGeoPersistentContent.h"
#include "QELMetaClass.h"
#include "QELTie.h"

// Data extension of the late type "VexoGeom". It serves its own interface request as a
// tie would: the request's reference is taken on the factory handed out.
class QELGeoContainerFactory : public QELBaseUnknown, public QELTieCore {
  QEL_DECLARE_CLASS
 public:
  QELGeoContainerFactory() = default;
  ~QELGeoContainerFactory() override {
    if (_content) _content->Release();
    if (_factory) _factory->Release();
  }

  // The dictionary's creation function: one reference on the factory for the request.
  static QELTieCore* HandOut(QELBaseUnknown*, QELBaseUnknown* implementation) {
    auto* self = static_cast<QELGeoContainerFactory*>(implementation);
    self->Factory()->AddRef();
    return self;
  }

  // The same for the content, which serves its own request.
  static QELTieCore* HandOutContent(QELBaseUnknown*, QELBaseUnknown* implementation) {
    auto* self = static_cast<QELGeoContainerFactory*>(implementation);
    if (!self->_content) self->_content = QELGeoPersistentContent::Create(self->Factory());
    self->_content->AddRef();
    return self->_content;
  }

  void* TieInterface(const IID& asked) override {
    return asked == IID_QELGeoFactory ? _factory : nullptr;
  }
  ULONG TieAddRef() override { return _factory->AddRef(); }
  ULONG TieRelease() override { return _factory->Release(); }

 private:
  QELGeoFactory* Factory() {
    if (!_factory) _factory = VexoCreateRootContainer(nullptr, "QELGeoFactory", 0.001);
    return _factory;
  }
  QELGeoFactory* _factory = nullptr;            // with a reference
  QELGeoPersistentContent* _content = nullptr;  // with a reference
};

QEL_IMPLEMENT_CLASS(QELGeoContainerFactory, QELBaseUnknown, DataExtension, "QELGeometry",
                    "VexoGeom", "QELSOLCR")

namespace {

QELMetaClass* HandOutMeta() {
  static QELMetaClass* meta = QELMetaClass::CreateTie(IID_QELGeoFactory, "QELGeoFactory", nullptr,
                                                      QELGeoContainerFactory::MetaObject(), 5);
  return meta;
}

QELMetaClass* HandOutContentMeta() {
  static QELMetaClass* meta =
      QELMetaClass::CreateTie(IID_QELIPersistentContent, "QELIPersistentContent", nullptr,
                              QELGeoContainerFactory::MetaObject(), 5);
  return meta;
}

const QELFillDictionary geoContainerRegistration(QELGeoContainerFactory::MetaObject(),
                                                 HandOutMeta(), &QELGeoContainerFactory::HandOut);
const QELFillDictionary geoContentRegistration(QELGeoContainerFactory::MetaObject(),
                                               HandOutContentMeta(),
                                               &QELGeoContainerFactory::HandOutContent);

}  // namespace
