// A unit of a knowledge magnitude. Feet-and-inch units show and read values such as
// 1'6 1/2" (rounded to a 64th or a 16th of an inch) or 1'6.5".
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELWskUnit : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // factor: storage units per unit. fractionDenominator: 0 for an ordinary unit,
  // 1 for decimal feet and inches, 16 or 64 for feet and fractional inches.
  QELWskUnit(const char* name, const char* symbol, const char* magnitudeName, double factor,
             int fractionDenominator = 0);

  QELUnicodeString Name() { return _name; }
  QELUnicodeString Symbol() { return _symbol; }
  QELUnicodeString MagnitudeName() { return _magnitude; }
  double ToStorage(double value) { return value * _factor; }
  double FromStorage(double storedValue) { return storedValue / _factor; }
  QELUnicodeString Show(double storedValue);

  double Factor() const { return _factor; }
  bool IsFeetInch() const { return _fraction != 0; }

 private:
  QELUnicodeString _name;
  QELUnicodeString _symbol;
  QELUnicodeString _magnitude;
  double _factor;
  int _fraction;
};

// A number as the knowledge engine writes it: up to twelve significant digits, so
// that values converted back and forth do not show rounding noise.
QELUnicodeString QELWskFormatNumber(double value);
