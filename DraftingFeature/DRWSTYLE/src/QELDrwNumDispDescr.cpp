/*
 * Holds one numeric display description as a fixed array of typed values, filled from text by name
 * and exchanged with the model as a whole. The Values table gives each slot's name and kind; the
 * constructor types the slots from it, and GetValue and Valuate find a slot by that name.
 * CreateDescriptionInModel checks consistency, unpacks the slots into the argument layout of
 * tcucsf and calls it. LoadDescriptionFromModel calls tculsf for the stored name, fills the slots
 * from its results and reports consistency.
 */
#include "QELDrwNumDispDescr.h"

#include <cstring>
#include <initializer_list>

#include "QELElderRoutines.h"

namespace {

using V = QELDrwNumDispDescr;
constexpr int I = QELDrwSTDValue::kInteger, R = QELDrwSTDValue::kDouble,
              T8 = QELDrwSTDValue::kCharX8;

// By Value, in order.
constexpr QELDrwSTDDescr::ValueName Values[V::ValueCount] = {
    {"NDName", QELDrwSTDValue::kCharX16},
    {"NDType", I},
    {"NDUnit", I},
    {"NDFact", I},
    {"NDExise", I},
    {"NDSep1000", I},
    {"NDNulFac_1", I},
    {"NDNulFac_2", I},
    {"NDNulFac_3", I},
    {"NDFinZer", I},
    {"NDSepNum", I},
    {"NDTypFrac", I},
    {"NDSepDen", I},
    {"NDNulOther", I},
    {"NDSepar_1", T8},
    {"NDSepar_2", T8},
    {"NDSepar_3", T8},
    {"NDGlobFact", R},
    {"NDFact_1", R},
    {"NDFact_2", R},
    {"NDFact_3", R},
    {"NDValPos_1", R},
    {"NDValPos_2", R},
    {"NDValPos_3", R},
    {"NDSepScl_1", R},
    {"NDSepScl_2", R},
    {"NDSepScl_3", R},
    {"NDSepPos_1", R},
    {"NDSepPos_2", R},
    {"NDSepPos_3", R},
    {"NDRestX", R},
    {"NDRestY", R},
    {"NDOperY", R},
    {"NDResScl", R},
};

// Int and Real give 0 for a slot that is unset or of another kind, which is what triple members
// beyond NDFact pass to the model.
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

// False for an unset slot, so a range check also requires presence.
bool InRange(const QELDrwSTDValue& v, int low, int high) {
  int out = 0;
  return v.AsInteger(out) && out >= low && out <= high;
}

}  // namespace

QELDrwNumDispDescr::QELDrwNumDispDescr() { TypeValues(_values, Values, ValueCount); }

QELDrwSTDValue* QELDrwNumDispDescr::GetValue(const char* name) {
  return FindValue(_values, Values, ValueCount, name);
}

// Unknown names are ignored, and the result is always 1.
int QELDrwNumDispDescr::Valuate(const char* name, const char* value) {
  if (QELDrwSTDValue* v = GetValue(name)) v->Valuate(value);
  return 1;
}

int QELDrwNumDispDescr::CheckConsistency() {
  auto all = [this](std::initializer_list<int> needed) { return AllSet(_values, needed); };
  if (!all({NDName}) || !InRange(_values[NDType], 1, 3) || !InRange(_values[NDUnit], 1, 5) ||
      !InRange(_values[NDFact], 1, 3))
    return 0;
  // n is between 1 and 3 here, having passed the range check above.
  const int n = Int(_values[NDFact]);
  if (!all({NDGlobFact, NDExise, NDSep1000})) return 0;
  // The triples: the first n of each.
  const Value triples[] = {NDNulFac_1, NDFact_1, NDValPos_1, NDSepar_1, NDSepScl_1, NDSepPos_1};
  // Relies on the members of each triple being consecutive Values, so first + k is the k-th
  // member. With NDFact 2, NDNulFac_1 and NDNulFac_2 must be set, but NDNulFac_3 may be absent.
  for (Value first : triples)
    for (int k = 0; k < n; ++k)
      if (!_values[first + k].HasValue()) return 0;
  if (!all({NDRestY, NDFinZer, NDSepNum, NDTypFrac}) || !InRange(_values[NDSepDen], 1, 2)) return 0;
  return all({NDOperY, NDNulOther, NDResScl, NDRestX}) ? 1 : 0;
}

int QELDrwNumDispDescr::CreateDescriptionInModel() {
  if (!CheckConsistency()) return 0;
  // Room for 16 name characters plus a terminating NUL.
  char name[17] = {};
  _values[NDName].AsCharX16(name);
  int type = Int(_values[NDType]), unit = Int(_values[NDUnit]), exise = Int(_values[NDExise]);
  int sep1000 = Int(_values[NDSep1000]);
  double globFact = Real(_values[NDGlobFact]);
  int nulFac[3];
  double fact[3], valPos[3], sepScl[3], sepPos[3];
  // The three separators are packed into one 24-character block of 8-character slots, blank-padded
  // and without terminators. A separator stops at its first NUL, so "/" fills its slot as "/"
  // followed by seven blanks.
  char separ[24];
  std::memset(separ, ' ', sizeof separ);
  for (int k = 0; k < 3; ++k) {
    nulFac[k] = Int(_values[NDNulFac_1 + k]);
    fact[k] = Real(_values[NDFact_1 + k]);
    valPos[k] = Real(_values[NDValPos_1 + k]);
    sepScl[k] = Real(_values[NDSepScl_1 + k]);
    sepPos[k] = Real(_values[NDSepPos_1 + k]);
    char text[9] = {};
    if (_values[NDSepar_1 + k].AsCharX8(text))
      for (int i = 0; i < 8 && text[i]; ++i) separ[8 * k + i] = text[i];
  }
  // ones and the work integers are fixed inputs; error starts at -1 so that only an explicit 0
  // from the routine counts as success.
  int ones[3] = {1, 1, 1}, work1 = 0, work2 = 0, error = -1;
  double restY = Real(_values[NDRestY]), operY = Real(_values[NDOperY]),
         resScl = Real(_values[NDResScl]);
  double restX = Real(_values[NDRestX]);
  int finZer = Int(_values[NDFinZer]), sepNum = Int(_values[NDSepNum]),
      typFrac = Int(_values[NDTypFrac]);
  int sepDen = Int(_values[NDSepDen]), nulOther = Int(_values[NDNulOther]),
      factCount = Int(_values[NDFact]);
  tcucsf(name, &type, &unit, &globFact, nulFac, &exise, &sep1000, fact, valPos, separ, ones, sepScl,
         sepPos, &restY, &finZer, &sepNum, &typFrac, &sepDen, &operY, &nulOther, &work1, &resScl,
         &factCount, &work2, &restX, &error);
  return error == 0 ? 1 : 0;
}

int QELDrwNumDispDescr::LoadDescriptionFromModel() {
  char name[17] = {};
  // The stored name selects which description to load, so nothing is read without it.
  if (!_values[NDName].AsCharX16(name)) return 0;
  int type = 0, unit = 0, nulFac[3] = {}, exise = 0, sep1000 = 0, ones[3] = {1, 1, 1}, finZer = 0,
      sepNum = 0;
  int typFrac = 0, sepDen = 0, nulOther = 0, work1 = 0, factCount = 0, work2 = 0, error = -1;
  double globFact = 0., fact[3] = {}, valPos[3] = {}, sepScl[3] = {}, sepPos[3] = {}, restY = 0.,
         operY = 0.;
  double resScl = 0., restX = 0.;
  char separ[24];
  std::memset(separ, ' ', sizeof separ);
  tculsf(name, &type, &unit, &globFact, nulFac, &exise, &sep1000, fact, valPos, separ, ones, sepScl,
         sepPos, &restY, &finZer, &sepNum, &typFrac, &sepDen, &operY, &nulOther, &work1, &resScl,
         &factCount, &work2, &restX, &error);
  if (error != 0) return 0;
  // NDFact is filled from the count the routine returns.
  const std::pair<Value, int> integers[] = {
      {NDType, type},       {NDUnit, unit},        {NDFact, factCount}, {NDExise, exise},
      {NDSep1000, sep1000}, {NDFinZer, finZer},    {NDSepNum, sepNum},  {NDTypFrac, typFrac},
      {NDSepDen, sepDen},   {NDNulOther, nulOther}};
  for (const auto& [v, i] : integers) _values[v].SetInteger(i);
  const std::pair<Value, double> reals[] = {{NDGlobFact, globFact},
                                            {NDRestY, restY},
                                            {NDOperY, operY},
                                            {NDResScl, resScl},
                                            {NDRestX, restX}};
  for (const auto& [v, r] : reals) _values[v].SetDouble(r);
  for (int k = 0; k < 3; ++k) {
    _values[NDNulFac_1 + k].SetInteger(nulFac[k]);
    _values[NDFact_1 + k].SetDouble(fact[k]);
    _values[NDValPos_1 + k].SetDouble(valPos[k]);
    _values[NDSepScl_1 + k].SetDouble(sepScl[k]);
    _values[NDSepPos_1 + k].SetDouble(sepPos[k]);
    // Each 8-character slot is copied into a 9-byte buffer whose last byte stays NUL, so SetCharX8
    // always sees a terminated text.
    char text[9] = {};
    std::memcpy(text, separ + 8 * k, 8);
    _values[NDSepar_1 + k].SetCharX8(text);
  }
  // Loaded values must pass the same checks as created ones; 0 means the model held a description
  // these checks reject.
  return CheckConsistency();
}
