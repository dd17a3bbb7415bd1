// How a face (or a characteristic wire) is seen in a view: its axis or plane end-on,
// side-on (true shape), obliquely, or undetermined. Made on the heap by Create and
// deleted by the caller.
#pragma once

#include <memory>

#include "QELAnnViewing.h"
#include "QELMathDirection.h"
#include "QELTopologyHandles.h"

class QELMathPlane;
class QELAnnWire;

class QELAnnOrienter {
 public:
  QELAnnOrienter() = default;
  QELAnnOrienter(const QELAnnOrienter&) = delete;
  QELAnnOrienter& operator=(const QELAnnOrienter&) = delete;

  virtual QELAnnViewing GetOrientation() = 0;
  virtual ~QELAnnOrienter();

  // The orienter for the kind of the face (plane, cylinder, cone, sphere, torus);
  // null for any other cell.
  static QELAnnOrienter* Create(const QELCell_var& cell, const QELMathPlane& viewPlane);
  // The orienter of a characteristic wire (not owned), which asks the wire itself.
  static QELAnnOrienter* Create(QELAnnWire* wire);
  // The basic test: 0 when the directions are parallel (|d2 x d1| below 1e-5), 1 when
  // perpendicular (d1 . d2 strictly within 1e-4 of 0), 2 otherwise.
  static QELAnnViewing GetOrientation(const QELMathDirection& d1, const QELMathDirection& d2);
};
