// A knowledge magnitude: its units, its storage unit and the current unit. Reading a
// value from text and showing one go through the magnitude.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELIWskMagnitude.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELWskUnit.h"

class QELWskMagnitude : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  enum Kind { String, Integer, Real, Boolean, Length, Angle };

  // The magnitude owns its units (one reference each); the first is the storage unit.
  QELWskMagnitude(Kind kind, const char* name, std::vector<QELWskUnit*> units);
  ~QELWskMagnitude() override;

  // QELIWskMagnitude
  QELUnicodeString Name() { return _name; }
  QELIWskUnit_var StorageUnit();
  QELIWskUnit_var CurrentUnit();
  HRESULT SetCurrentUnit(const QELIWskUnit_var& unit);
  QELIWskUnit_var FindUnit(const QELUnicodeString& name);
  HRESULT ListUnits(QELListValQELBaseUnknown_var& units);

  Kind GetKind() const { return _kind; }
  bool IsDimensioned() const { return _kind == Length || _kind == Angle; }
  // The unit of that name or symbol (null when none); no reference added.
  QELWskUnit* GetUnit(const QELUnicodeString& nameOrSymbol) const;
  QELWskUnit* GetCurrentUnit() const { return _current; }
  HRESULT SetCurrentUnit(const QELUnicodeString& nameOrSymbol);

  // Reads a number of this magnitude from text, into storage units: a number alone
  // is in the current unit; for lengths and angles a unit symbol may follow it.
  // E_FAIL, with a reason in error and stored untouched, for anything else.
  // Strings and booleans are not numbers: use the parameter's valuation.
  HRESULT ParseNumber(const QELUnicodeString& text, double& stored, QELUnicodeString& error) const;
  // A stored value in the current unit, with its symbol.
  QELUnicodeString ShowNumber(double stored) const;

 private:
  Kind _kind;
  QELUnicodeString _name;
  std::vector<QELWskUnit*> _units;
  QELWskUnit* _current;
};
