// The knowledge engine's dictionary of magnitudes. The magnitudes live as long as
// the process; their current units are the session's.
#pragma once

#include "QELUnicodeString.h"
#include "QELWskMagnitude.h"

class QELParmDictionary {
 public:
  // No reference added: take it into a QELIWskMagnitude_var to use the interface.
  static QELWskMagnitude* LengthType();
  static QELWskMagnitude* AngleType();
  static QELWskMagnitude* RealType();
  static QELWskMagnitude* IntegerType();
  static QELWskMagnitude* StringType();
  static QELWskMagnitude* BooleanType();
  // By the parameter kind ("Length") or the magnitude name ("LENGTH"); null if none.
  static QELWskMagnitude* FindType(const QELUnicodeString& name);
  // The parameter kind of a magnitude: "String", "Integer", "Real", "Boolean",
  // "Length", "Angle".
  static const char* KindName(QELWskMagnitude::Kind kind);
};
