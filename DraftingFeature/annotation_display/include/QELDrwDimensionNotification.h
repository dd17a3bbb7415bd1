// Told on the current frame layout each time a dimension gets a new rep, so that a
// dimension manipulator showing handles on that dimension can take the new rep in place
// of its copy of the old one. Subscribers select it by its class name.
#pragma once

#include "QELMetaClass.h"
#include "QELNotification.h"

class QEL2DAnnotationRep;

class QELDrwDimensionNotification : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  QELDrwDimensionNotification() = default;
  QELDrwDimensionNotification(QELBaseUnknown* dimension, QEL2DAnnotationRep* rep)
      : Dimension(dimension), Rep(rep) {}
  QELNotification* Clone() const override { return new QELDrwDimensionNotification(*this); }

  // Neither is owned: the notification lives to the end of the transaction that built
  // the rep, and is read while it is dispatched.
  QELBaseUnknown* Dimension = nullptr;
  QEL2DAnnotationRep* Rep = nullptr;
};
