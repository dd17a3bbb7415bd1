// A tolerance description of the Elder standard: how the tolerances of a dimension
// value are laid out (separators, symbol height, fraction line, anchor, offsets, scale).
#pragma once

#include "QELDrwSTDDescr.h"
#include "QELDrwSTDValue.h"

class QELDrwTolerDescr : public QELDrwSTDDescr {
 public:
  enum Value {
    TolName,
    TolType,
    TolSepar_1,
    TolSepar_2,
    TolSymbolH,
    TolSepTo_1,
    TolSepTo_2,
    TolSepTo_3,
    TolTrailing,
    TolPtOnValue,
    TolAnchorPt,
    TolIntY,
    TolIntX,
    TolExtY,
    TolExtX,
    TolMergeSame,
    TolShowNull,
    TolScale,
    TolFractLine,
    ValueCount
  };

  QELDrwTolerDescr();
  QELDrwTolerDescr(const QELDrwTolerDescr&) = default;
  QELDrwTolerDescr& operator=(const QELDrwTolerDescr&) = default;
  ~QELDrwTolerDescr() override = default;

  int CheckConsistency() override;
  int CreateDescriptionInModel() override;
  int LoadDescriptionFromModel() override;
  const char* Type() override { return "TOLERANCE"; }
  int Valuate(const char* name, const char* value) override;

  // The value of that file name; null for a name the description lacks.
  QELDrwSTDValue* GetValue(const char* name);
  QELDrwSTDValue& operator[](Value v) { return _values[v]; }

 private:
  QELDrwSTDValue _values[ValueCount];
};
