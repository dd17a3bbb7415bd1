/*
 * Returns 1 only when the face is a cell that belongs to the body.
 */
#include "QELDrwBelongsTo.h"

#include "QELCell.h"

int BelongsTo(const QELBody_var& body, const QELGeometry* face) {
  const auto* cell = dynamic_cast<const QELCell*>(face);
  if (!body || !cell) return 0;
  return cell->BelongsTo(body) ? 1 : 0;
}
