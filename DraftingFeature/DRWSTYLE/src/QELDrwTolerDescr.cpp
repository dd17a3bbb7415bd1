/*
 * Holds one tolerance description as a fixed array of typed values, filled from text by name and
 * exchanged with the model as a whole. The constructor types each slot from the Values table.
 * CreateDescriptionInModel checks consistency and passes the slots to tcucst, and
 * LoadDescriptionFromModel fetches by name through tculst and refills the slots. Which values are
 * required depends on TolType.
 */
#include "QELDrwTolerDescr.h"

#include <cstring>
#include <initializer_list>

#include "QELElderRoutines.h"

namespace {

using V = QELDrwTolerDescr;

// By Value, in order: the file names and their kinds.
constexpr QELDrwSTDDescr::ValueName Values[V::ValueCount] = {
    {"TolName", QELDrwSTDValue::kCharX16},      {"TolType", QELDrwSTDValue::kInteger},
    {"TolSepar_1", QELDrwSTDValue::kInteger},   {"TolSepar_2", QELDrwSTDValue::kInteger},
    {"TolSymbolH", QELDrwSTDValue::kDouble},    {"TolSepTo_1", QELDrwSTDValue::kInteger},
    {"TolSepTo_2", QELDrwSTDValue::kInteger},   {"TolSepTo_3", QELDrwSTDValue::kInteger},
    {"TolTrailing", QELDrwSTDValue::kInteger},  {"TolPtOnValue", QELDrwSTDValue::kInteger},
    {"TolAnchorPt", QELDrwSTDValue::kInteger},  {"TolIntY", QELDrwSTDValue::kDouble},
    {"TolIntX", QELDrwSTDValue::kDouble},       {"TolExtY", QELDrwSTDValue::kDouble},
    {"TolExtX", QELDrwSTDValue::kDouble},       {"TolMergeSame", QELDrwSTDValue::kInteger},
    {"TolShowNull", QELDrwSTDValue::kInteger},  {"TolScale", QELDrwSTDValue::kDouble},
    {"TolFractLine", QELDrwSTDValue::kInteger},
};

// Unset or mistyped slots read as 0, which is what values not required by the type pass to the
// model.
int Int(const QELDrwSTDValue& v) {
  int out = 0;
  v.AsInteger(out);
  return out;
}

double Real(const QELDrwSTDValue& v) {
  double out = 0.;
  v.AsDouble(out);
  return out;
}

}  // namespace

QELDrwTolerDescr::QELDrwTolerDescr() { TypeValues(_values, Values, ValueCount); }

QELDrwSTDValue* QELDrwTolerDescr::GetValue(const char* name) {
  return FindValue(_values, Values, ValueCount, name);
}

// Unknown names are ignored, and the result is always 1.
int QELDrwTolerDescr::Valuate(const char* name, const char* value) {
  if (QELDrwSTDValue* v = GetValue(name)) v->Valuate(value);
  return 1;
}

int QELDrwTolerDescr::CheckConsistency() {
  auto all = [this](std::initializer_list<int> needed) { return AllSet(_values, needed); };
  if (!all({TolName, TolType, TolSepar_1, TolSepar_2, TolSymbolH})) return 0;
  // Beyond the first five values and the closing seven, TolType adds requirements. Types 1, 3, 5
  // and 6 need the three TolSepTo values, types 2, 4 and 7 need TolFractLine, and types 1 to 4
  // need TolTrailing, TolMergeSame and TolShowNull. Type 3 thus needs TolSepTo and the trailing
  // group but not TolFractLine, and a type outside 1 to 7 needs only the first five and the
  // closing seven.
  const int type = Int(_values[TolType]);
  if ((type == 1 || type == 3 || type == 5 || type == 6) &&
      !all({TolSepTo_1, TolSepTo_2, TolSepTo_3}))
    return 0;
  if ((type == 2 || type == 4 || type == 7) && !all({TolFractLine})) return 0;
  if (type >= 1 && type <= 4 && !all({TolTrailing, TolMergeSame, TolShowNull})) return 0;
  return all({TolPtOnValue, TolAnchorPt, TolIntY, TolIntX, TolExtY, TolExtX, TolScale}) ? 1 : 0;
}

int QELDrwTolerDescr::CreateDescriptionInModel() {
  if (!CheckConsistency()) return 0;
  char name[17] = {};
  _values[TolName].AsCharX16(name);
  int type = Int(_values[TolType]);
  int separ[2] = {Int(_values[TolSepar_1]), Int(_values[TolSepar_2])};
  double symbolH = Real(_values[TolSymbolH]);
  int sepTo[3] = {Int(_values[TolSepTo_1]), Int(_values[TolSepTo_2]), Int(_values[TolSepTo_3])};
  // one1 to one4 and oneReal are fixed inputs of 1; error starts at -1 so that only an explicit 0
  // from the routine counts as success.
  int trailing = Int(_values[TolTrailing]), one1 = 1, one2 = 1, one3 = 1, one4 = 1;
  double oneReal = 1.;
  int fractLine = Int(_values[TolFractLine]), ptOnValue = Int(_values[TolPtOnValue]);
  int anchorPt = Int(_values[TolAnchorPt]);
  double intY = Real(_values[TolIntY]), intX = Real(_values[TolIntX]);
  double extY = Real(_values[TolExtY]), extX = Real(_values[TolExtX]);
  int mergeSame = Int(_values[TolMergeSame]), showNull = Int(_values[TolShowNull]);
  double scale = Real(_values[TolScale]);
  int error = -1;
  tcucst(name, &type, separ, &symbolH, sepTo, &trailing, &one1, &one2, &oneReal, &one3, &fractLine,
         &ptOnValue, &anchorPt, &intY, &intX, &extY, &extX, &mergeSame, &showNull, &one4, &scale,
         &error);
  return error == 0 ? 1 : 0;
}

int QELDrwTolerDescr::LoadDescriptionFromModel() {
  char name[17] = {};
  // Loading needs the name, which selects the stored description.
  if (!_values[TolName].AsCharX16(name)) return 0;
  // The fixed inputs are passed with the same values of 1 as on creation.
  int type = 0, separ[2] = {}, sepTo[3] = {}, trailing = 0, one1 = 1, one2 = 1, one3 = 1, one4 = 1;
  int fractLine = 0, ptOnValue = 0, anchorPt = 0, mergeSame = 0, showNull = 0, error = -1;
  double symbolH = 0., oneReal = 1., intY = 0., intX = 0., extY = 0., extX = 0., scale = 0.;
  tculst(name, &type, separ, &symbolH, sepTo, &trailing, &one1, &one2, &oneReal, &one3, &fractLine,
         &ptOnValue, &anchorPt, &intY, &intX, &extY, &extX, &mergeSame, &showNull, &one4, &scale,
         &error);
  if (error != 0) return 0;
  const std::pair<Value, int> integers[] = {
      {TolType, type},         {TolSepar_1, separ[0]},    {TolSepar_2, separ[1]},
      {TolSepTo_1, sepTo[0]},  {TolSepTo_2, sepTo[1]},    {TolSepTo_3, sepTo[2]},
      {TolTrailing, trailing}, {TolFractLine, fractLine}, {TolPtOnValue, ptOnValue},
      {TolAnchorPt, anchorPt}, {TolMergeSame, mergeSame}, {TolShowNull, showNull}};
  for (const auto& [v, i] : integers) _values[v].SetInteger(i);
  const std::pair<Value, double> reals[] = {{TolSymbolH, symbolH}, {TolIntY, intY},
                                            {TolIntX, intX},       {TolExtY, extY},
                                            {TolExtX, extX},       {TolScale, scale}};
  for (const auto& [v, r] : reals) _values[v].SetDouble(r);
  // The loaded values must pass the same type-dependent checks; 0 means the model held a
  // description these checks reject.
  return CheckConsistency();
}
