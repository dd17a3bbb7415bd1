// The display of an annotation component that keeps an Elder entity ("DrwAnnotationComponent":
// legacy texts, symbols and the other annotations made by the Elder annotation engine): the
// legacy rep of the Elder text it is linked to.
#pragma once

#include "QELExtIVisu.h"

class QELDrwTextVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QELDrwTextVisu() = default;
  ~QELDrwTextVisu() override = default;

  // Null when the component's layer is filtered out; an empty bag when it has no Elder
  // text (no link, a link that cannot be read, an entity that is no text).
  QEL2DRep* BuildRep() override;
  int ModifyRep(QELNotification* notification) override;
  // The component alone: the legacy rep records no part of it.
  HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) override;
};
