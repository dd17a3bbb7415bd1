#include "QELGeometry.h"

#include "QELOccBridge.h"
#include "TIE_QELIGenericNamed.h"
#include "TIE_QELIGraphicProperties.h"
#include "TIE_QELIVexoObject.h"

QEL_IMPLEMENT_CLASS(QELGeometry, QELBaseUnknown, Implementation, "QELGeometry")

QEL_TIE(QELIVexoObject, QELGeometry, 6);
QEL_TIE(QELIGenericNamed, QELGeometry, 6);
QEL_TIE(QELIGraphicProperties, QELGeometry, 6);

QELGeometry::QELGeometry(QELGeoFactory* factory) : _factory(factory) {
  if (!factory) return;
  auto* data = factory->GetImplData();
  _tag = data->nextTag++;
  data->objects[_tag] = this;  // the creation reference becomes the factory's
}

QELGeometry::~QELGeometry() {
  // Reached with the factory still set only when an owner released the factory's
  // reference by mistake; keep the table free of a dangling entry.
  if (_factory) {
    _factory->GetImplData()->objects.erase(_tag);
    _factory->GetImplData()->bodies.erase(_tag);
  }
}
