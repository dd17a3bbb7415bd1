// Orienters of a face seen in a view plane: each looks at its surface afresh at every
// call and answers 3 when the face is not of its kind. An axis of revolution is
// compared with the view normal; a plane's normal too, with end-on and true shape
// exchanged (a plane seen along its normal shows in true shape); a sphere looks the
// same from everywhere.
#pragma once

#include "QELAnnOrienter.h"
#include "QELMathPlane.h"

class QELAnnCellOrienter : public QELAnnOrienter {
 public:
  QELAnnCellOrienter(const QELCell_var& cell, const QELMathPlane& viewPlane)
      : _cell(cell), _viewPlane(viewPlane) {}

 protected:
  const QELCell_var& Cell() const { return _cell; }
  const QELMathPlane& ViewPlane() const { return _viewPlane; }

 private:
  QELCell_var _cell;
  QELMathPlane _viewPlane;
};

class QELAnnCylOrienter : public QELAnnCellOrienter {
 public:
  using QELAnnCellOrienter::QELAnnCellOrienter;
  QELAnnViewing GetOrientation() override;
};

class QELAnnConeOrienter : public QELAnnCellOrienter {
 public:
  using QELAnnCellOrienter::QELAnnCellOrienter;
  QELAnnViewing GetOrientation() override;
};

class QELAnnTorusOrienter : public QELAnnCellOrienter {
 public:
  using QELAnnCellOrienter::QELAnnCellOrienter;
  QELAnnViewing GetOrientation() override;
};

class QELAnnPlaneOrienter : public QELAnnCellOrienter {
 public:
  using QELAnnCellOrienter::QELAnnCellOrienter;
  QELAnnViewing GetOrientation() override;
};

class QELAnnSphereOrienter : public QELAnnCellOrienter {
 public:
  using QELAnnCellOrienter::QELAnnCellOrienter;
  QELAnnViewing GetOrientation() override;
};
