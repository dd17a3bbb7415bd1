/*
 * Small helpers that the generated item's operations share: reading an object's tag, naming state
 * and kind, and reaching geometry factories and documents through query interfaces. Each helper
 * answers 0 or null when the interface it needs is missing.
 */
#include "QELEarlyGenItemSupport.h"

#include "QELCell.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELIContainerOfDocument.h"
#include "QELIDrwAccessContainer.h"
#include "QELIGenericNamed.h"
#include "QELIProduct.h"
#include "QELIVexoObject.h"

namespace QELEarlyGenItemSupport {

ULONG TagOf(QELBaseUnknown* object) {
  QELIVexoObject_var vexo(object);
  return vexo ? vexo->GetPersistentTag() : 0;
}

void SetNamingState(QELBaseUnknown* object, int state) {
  QELIGenericNamed_var named(object);
  if (named) named->SetNamingState(state);
}

QELBaseUnknown* LinkTo(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// The kind is tested on the implementation, not on the interface pointer given; a null object
// gives 0.
int IsOfKind(QELBaseUnknown* object, const char* kind) {
  return object && object->GetImpl()->IsAKindOf(kind) ? 1 : 0;
}

// Null entries are skipped and only the first non-null face decides; for faces a then b, b is
// never looked at.
int TopologyKindOf(const QELListPtr<QELFace>& faces, const char* ownKind) {
  for (QELFace* face : faces)
    if (face) return IsOfKind(face, ownKind) ? 2 : 1;
  return 0;
}

QELGeoFactory* DrawingGeometryFactory(QELBaseUnknown* container) {
  QELIDrwAccessContainer_var access(container);
  QELGeoFactory* factory = nullptr;
  // When the query fails, null is returned whatever the call wrote into factory.
  if (!access ||
      FAILED(access->GetGeometryContainer(IID_QELGeoFactory, reinterpret_cast<void**>(&factory))))
    return nullptr;
  return factory;
}

QELGeoFactory* PartGeometryFactory(QELDocument* document) {
  QELIContainerOfDocument_var containers(document);
  QELGeoFactory* factory = nullptr;
  if (!containers ||
      FAILED(containers->GetResultContainer(IID_QELGeoFactory, reinterpret_cast<void**>(&factory))))
    return nullptr;
  return factory;
}

int IsOfType(QELDocument* document, const char* type) {
  // Compares the document's type exactly with type, taken as a unicode string.
  return document && document->GetType() == QELUnicodeString(type) ? 1 : 0;
}

QELDocument* ProductDocument(const QELIProduct_var& product) {
  QELILinkableObject_var representation =
      product ? product->GetShapeRepresentation() : QELILinkableObject_var();
  return representation ? representation->GetDocument() : nullptr;
}

}  // namespace QELEarlyGenItemSupport
