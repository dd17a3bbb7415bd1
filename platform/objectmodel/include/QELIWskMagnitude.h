// A knowledge magnitude (length, angle, real, ...): its units, the unit values are
// stored in, and the session's current unit, in which values are shown and read.
#pragma once

#include "QELIWskUnit.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIWskMagnitude, "0E4B7F23-6A3C-11D1-A26C-0000F87546FD");

class QELIWskMagnitude : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskMagnitude, QELBaseUnknown)
  // "LENGTH", "ANGLE", "REAL", "INTEGER", "STRING", "BOOLEAN".
  virtual QELUnicodeString Name() = 0;
  virtual QELIWskUnit_var StorageUnit() = 0;
  virtual QELIWskUnit_var CurrentUnit() = 0;
  // E_FAIL for an empty handle or a unit of another magnitude.
  virtual HRESULT SetCurrentUnit(const QELIWskUnit_var& unit) = 0;
  // The unit of that name (or symbol); an empty handle when the magnitude has none.
  virtual QELIWskUnit_var FindUnit(const QELUnicodeString& name) = 0;
  // Appends the magnitude's units, storage unit first.
  virtual HRESULT ListUnits(QELListValQELBaseUnknown_var& units) = 0;
};

QEL_DECLARE_HANDLE(QELIWskMagnitude, QELBaseUnknown);
