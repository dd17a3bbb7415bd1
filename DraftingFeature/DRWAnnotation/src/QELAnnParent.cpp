#include "QELAnnParent.h"

#include "QELIDrawItem.h"

QEL_IMPLEMENT_CLASS(QELAnnParent, QELAnnAnnotable, Implementation, "DraftingFeature", "QELNull")

QELAnnParent::QELAnnParent() { _context = QELAnnContextParent; }

QELAnnParent::QELAnnParent(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry,
                           const QELAnnAssociativity& associativity)
    : QELAnnAnnotable(viewPlane, geometry), _associativity(associativity) {
  _context = QELAnnContextParent;
}

// An annotation holds on to a generated item as the 2D curve it draws, whatever the
// classification made of it.
QELAnnParent::QELAnnParent(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                           const QELAnnAssociativity& associativity)
    : QELAnnAnnotable(viewPlane, element), _associativity(associativity) {
  _context = QELAnnContextParent;
  if (QELIDrawItem_var(element)) Compute2DData(element);
}

QELAnnParent::~QELAnnParent() = default;
