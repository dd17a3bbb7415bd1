// A knowledge parameter: a named value of a magnitude (string, integer, real,
// boolean, length, angle). Dimensioned values are kept in storage units (millimetre,
// radian) and shown and read in the magnitude's current unit.
#pragma once

#include "QELIWskInst.h"
#include "QELIWskMagnitude.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELIParmFormat_var;

QEL_DEFINE_IID(QELIWskParm, "0E4B7F24-6A3C-11D1-A26C-0000F87546FD");

class QELIWskParm : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskParm, QELBaseUnknown)
  virtual QELUnicodeString Name() = 0;
  virtual void Rename(const QELUnicodeString& name) = 0;
  // The name as seen from a publisher; null publisher: the name alone.
  virtual QELUnicodeString RelativeName(QELBaseUnknown* publisher) = 0;
  // "String", "Integer", "Real", "Boolean", "Length" or "Angle".
  virtual QELUnicodeString Type() = 0;
  virtual QELIWskMagnitude_var Magnitude() = 0;
  // A real in storage units (an integer parameter rounds it; a string one shows it).
  virtual HRESULT Valuate(double value) = 0;
  // A text such as "0 mm", "1 in", "90 deg" or "3.5" (no unit: the current unit).
  // E_FAIL, value unchanged, when the text is not a value of the magnitude.
  virtual HRESULT Valuate(const QELUnicodeString& text) = 0;
  virtual int AsInteger() = 0;
  // The value as text: in the current unit with its symbol for dimensioned values;
  // the display format's text when the parameter has one (SetFormat).
  virtual QELUnicodeString Show() = 0;
  virtual double AsReal() = 0;
  virtual int AsBoolean() = 0;
  // Whether the parameter is offered to the user (shown in lists and editors).
  virtual int IsUserAccessible() = 0;
  virtual void SetUserAccessible(int accessible) = 0;
  // Why the last valuation failed; empty after a success.
  virtual QELUnicodeString LastError() = 0;
  // The parameter's value, with a reference.
  virtual QELIWskInst_var Value() = 0;
  // Shows the parameter through that format from now on (held); an empty handle
  // gives the parameter back its own text. The value does not change.
  virtual void SetFormat(const QELIParmFormat_var& format) = 0;
};

QEL_DECLARE_HANDLE(QELIWskParm, QELBaseUnknown);
