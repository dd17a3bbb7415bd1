// A named set of typed values that the Elder drafting standard keeps as one
// description (a tolerance layout, a numerical display): filled from a standard file
// or loaded from the standard, checked, and written into the standard.
#pragma once

#include <initializer_list>

class QELDrwSTDValue;

class QELDrwSTDDescr {
 public:
  // 1 when the values the description needs are set and in range.
  virtual int CheckConsistency() = 0;
  // Checks, then hands the values to the Elder engine's current container; 1 when the
  // engine took them.
  virtual int CreateDescriptionInModel() = 0;
  // Needs the name; reads the description of that name from the engine's current
  // container, then answers CheckConsistency (0 on an engine error).
  virtual int LoadDescriptionFromModel() = 0;
  // "TOLERANCE" or "NUMERICAL_DISPLAY".
  virtual const char* Type() = 0;
  // The value of that name takes the text; 1 also for a name the description lacks.
  virtual int Valuate(const char* name, const char* value) = 0;
  virtual ~QELDrwSTDDescr() = default;

  // The name a standard file gives a value and its kind, in the description's order.
  struct ValueName {
    const char* name;
    int kind;
  };

 protected:
  // Gives each value its kind.
  static void TypeValues(QELDrwSTDValue* values, const ValueName* names, int count);
  // The value of that name; null for a name the description lacks.
  static QELDrwSTDValue* FindValue(QELDrwSTDValue* values, const ValueName* names, int count,
                                   const char* name);
  // Whether every one of the values at those indexes is set.
  static bool AllSet(const QELDrwSTDValue* values, std::initializer_list<int> needed);

  QELDrwSTDDescr() = default;
  QELDrwSTDDescr(const QELDrwSTDDescr&) = default;
  QELDrwSTDDescr& operator=(const QELDrwSTDDescr&) = default;
};
