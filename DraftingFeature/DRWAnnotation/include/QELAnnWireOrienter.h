// How a characteristic wire is seen in its view: the orienter asks the wire itself.
#pragma once

#include "QELAnnOrienter.h"

class QELAnnWire;

class QELAnnWireOrienter : public QELAnnOrienter {
 public:
  // The wire is not owned and must outlive the orienter.
  explicit QELAnnWireOrienter(QELAnnWire* wire) : wire(wire) {}
  ~QELAnnWireOrienter() override;

  // The wire's orientation; 3 without a wire.
  QELAnnViewing GetOrientation() override;

 private:
  QELAnnWire* wire = nullptr;
};
