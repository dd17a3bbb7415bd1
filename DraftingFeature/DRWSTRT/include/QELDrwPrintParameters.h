// The print parameters a drawing keeps for printing its current sheet: the current
// paper form, its orientation and its unit. The least holder the drawing services need
// until printing itself is built; it copies as a value.
#pragma once

#include "QELPrinterManager.h"

class QELDrwPrintParameters {
 public:
  // Orientation 0 is portrait, 1 landscape; unit 0 is millimetres, 1 inches.
  void GetCurrentForm(QELPrintForm& form, int& orientation, int& unit) const {
    form = _form;
    orientation = _orientation;
    unit = _unit;
  }
  void SetCurrentForm(const QELPrintForm& form, int orientation, int unit) {
    _form = form;
    _orientation = orientation ? 1 : 0;
    _unit = unit ? 1 : 0;
  }
  const QELPrintForm& GetForm() const { return _form; }
  int GetOrientation() const { return _orientation; }
  int GetUnit() const { return _unit; }

 private:
  QELPrintForm _form;
  int _orientation = 0;
  int _unit = 0;
};
