// Root of the annotation expert's analysed geometry: the small value objects that say
// what a picked element is (a point, a segment, a circle, an ellipse, a free curve), in
// space or in a view. They copy freely and carry no reference count; callers tell the
// kinds apart by their metaclass (IsA, IsAKindOf).
//
// Derived classes put QEL_DECLARE_CLASS in their body and
// QEL_IMPLEMENT_CLASS(Class, Base, Implementation, "DraftingFeature", "QELNull") in their
// source: a class name, no late type.
#pragma once

#include "QELMetaClass.h"

class QELAnnGeoObject {
  QEL_DECLARE_VALUE_ROOT_CLASS
 public:
  QELAnnGeoObject() = default;
  QELAnnGeoObject(const QELAnnGeoObject&) = default;
  QELAnnGeoObject& operator=(const QELAnnGeoObject&) = default;
  virtual ~QELAnnGeoObject();
};
