/*
 * A base wire that keeps the annotable and the view plane. ExtractedRecord runs Extract into
 * temporaries and returns the record, copying the geometry out only when a pointer is given.
 */
#include "QELAnnWire.h"

#include "QELAnn3DGeometry.h"

QELAnnWire::QELAnnWire(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : annotable(annotable), viewPlane(viewPlane) {}

QELAnnWire::~QELAnnWire() = default;

QELAnnAssociativity QELAnnWire::ExtractedRecord(QELAnn3DGeometry* geometry) {
  QELAnn3DGeometry extracted;
  QELAnnAssociativity record;
  Extract(extracted, record);
  if (geometry) *geometry = extracted;
  return record;
}
