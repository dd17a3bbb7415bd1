// A unit of a knowledge magnitude: its name, its symbol, and the conversion between
// its values and the magnitude's storage unit (millimetre, radian).
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIWskUnit, "0E4B7F22-6A3C-11D1-A26C-0000F87546FD");

class QELIWskUnit : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskUnit, QELBaseUnknown)
  // "MM", "INCH", "DEGREE", ...
  virtual QELUnicodeString Name() = 0;
  // "mm", "in", "deg", ...; empty for the units of plain numbers.
  virtual QELUnicodeString Symbol() = 0;
  // The name of the magnitude the unit belongs to ("LENGTH", "ANGLE", ...).
  virtual QELUnicodeString MagnitudeName() = 0;
  virtual double ToStorage(double value) = 0;
  virtual double FromStorage(double storedValue) = 0;
  // A stored value written in this unit, with its symbol.
  virtual QELUnicodeString Show(double storedValue) = 0;
};

QEL_DECLARE_HANDLE(QELIWskUnit, QELBaseUnknown);
