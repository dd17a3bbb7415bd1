// A numerical-display description of the Elder standard: how a value is written (unit,
// factors, separators, fractions, zeros), in one to three parts.
#pragma once

#include "QELDrwSTDDescr.h"
#include "QELDrwSTDValue.h"

class QELDrwNumDispDescr : public QELDrwSTDDescr {
 public:
  enum Value {
    NDName,
    NDType,
    NDUnit,
    NDFact,
    NDExise,
    NDSep1000,
    NDNulFac_1,
    NDNulFac_2,
    NDNulFac_3,
    NDFinZer,
    NDSepNum,
    NDTypFrac,
    NDSepDen,
    NDNulOther,
    NDSepar_1,
    NDSepar_2,
    NDSepar_3,
    NDGlobFact,
    NDFact_1,
    NDFact_2,
    NDFact_3,
    NDValPos_1,
    NDValPos_2,
    NDValPos_3,
    NDSepScl_1,
    NDSepScl_2,
    NDSepScl_3,
    NDSepPos_1,
    NDSepPos_2,
    NDSepPos_3,
    NDRestX,
    NDRestY,
    NDOperY,
    NDResScl,
    ValueCount
  };

  QELDrwNumDispDescr();
  QELDrwNumDispDescr(const QELDrwNumDispDescr&) = default;
  QELDrwNumDispDescr& operator=(const QELDrwNumDispDescr&) = default;
  ~QELDrwNumDispDescr() override = default;

  int CheckConsistency() override;
  int CreateDescriptionInModel() override;
  int LoadDescriptionFromModel() override;
  const char* Type() override { return "NUMERICAL_DISPLAY"; }
  int Valuate(const char* name, const char* value) override;

  // The value of that file name; null for a name the description lacks (NDAlignFrac).
  QELDrwSTDValue* GetValue(const char* name);
  QELDrwSTDValue& operator[](Value v) { return _values[v]; }

 private:
  QELDrwSTDValue _values[ValueCount];
};
