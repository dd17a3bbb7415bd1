// The display of a dimension ("DrwDimension"): the legacy rep of the Elder dimension the
// feature is linked to, announced to the dimension manipulators each time it is built.
// Picks on it record which part of the dimension was picked.
#pragma once

#include "QELExtIVisu.h"

class QELDimensionVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELDimensionVisu() = default;
  ~QELDimensionVisu() override = default;

  // Null when the dimension's layer is filtered out or it has no Elder dimension.
  QEL2DRep* BuildRep() override;
  int ModifyRep(QELNotification* notification) override;
  // The dimension, then (with a rep) a QELDrwAnndDecodeLeaf of the picked primitive's
  // reference code beside it.
  HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) override;
};
