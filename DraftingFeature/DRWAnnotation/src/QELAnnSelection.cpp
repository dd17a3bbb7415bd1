/*
 * Implements a selection-context annotable that may carry its own copy of the pick point, next to
 * an info value. Every constructor and the assignment pass the pick through SetPick, so no two
 * objects share a point, and GetPoint reports whether a pick is held.
 */
#include "QELAnnSelection.h"

#include "QELMathPoint2D.h"

QEL_IMPLEMENT_CLASS(QELAnnSelection, QELAnnAnnotable, Implementation, "DraftingFeature", "QELNull")

QELAnnSelection::QELAnnSelection() { _context = QELAnnContextSelection; }

QELAnnSelection::QELAnnSelection(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry,
                                 const QELMathPoint2D* pick, QELAnnInfo info)
    : QELAnnAnnotable(viewPlane, geometry), _info(info) {
  _context = QELAnnContextSelection;
  // A null pick leaves no point held, and GetPoint then returns 0.
  SetPick(pick);
}

QELAnnSelection::QELAnnSelection(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                                 const QELMathPoint2D* pick, QELAnnInfo info)
    : QELAnnAnnotable(viewPlane, element), _info(info) {
  _context = QELAnnContextSelection;
  SetPick(pick);
}

QELAnnSelection::QELAnnSelection(const QELAnnSelection& other)
    : QELAnnAnnotable(other), _info(other._info) {
  // The other's point is copied by value into storage owned by this object.
  SetPick(other._pick.get());
}

QELAnnSelection& QELAnnSelection::operator=(const QELAnnSelection& other) {
  if (this == &other) return *this;
  QELAnnAnnotable::operator=(other);
  _info = other._info;
  SetPick(other._pick.get());
  return *this;
}

QELAnnSelection::~QELAnnSelection() = default;

// Writes into the point held when there is one, so that a copy keeps its storage.
void QELAnnSelection::SetPick(const QELMathPoint2D* pick) {
  if (!pick)
    _pick.reset();
  else if (_pick)
    *_pick = *pick;
  else
    _pick = std::make_unique<QELMathPoint2D>(*pick);
}

// Writes the pick and returns 1 only when a destination was given and a pick is held; otherwise it
// returns 0 and leaves point as it was.
int QELAnnSelection::GetPoint(QELMathPoint2D* point) const {
  if (!point || !_pick) return 0;
  *point = *_pick;
  return 1;
}
