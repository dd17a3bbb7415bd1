// The numbered descriptions of the current container's standard (class 2 numerical
// display, 3 graphism, 4 and 5 tolerance), their copy between models, and the font
// names of graphism descriptions.
#include <algorithm>
#include <cstring>

#include "QELElderAnnotationData.h"
#include "QELElderEngineState.h"
#include "QELElderRoutines.h"

using namespace QELElderEngine;

namespace {

// Returns the current container's description list for a class from 1 to 5. It returns null when
// no container is current, when the pointer is null or when the class is out of that range. The
// class comes by pointer so entry points can pass their own arguments straight through.
std::vector<Description>* ClassOf(int* descriptionClass) {
  Container* c = Current();
  if (!c || !descriptionClass || *descriptionClass < 1 || *descriptionClass > 5) return nullptr;
  return &c->descriptions[*descriptionClass];
}

// Linear search by exact name, where the first match wins. The pointer points into the vector, so
// a later push_back on the same list may invalidate it.
Description* Named(std::vector<Description>* list, const std::string& name) {
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(),
                         [&](const Description& d) { return d.name == name; });
  return it == list->end() ? nullptr : &*it;
}

// A tolerance or numerical display of that name, in any of its classes.
Description* Find(std::initializer_list<int> classes, const std::string& name) {
  // The classes are tried in the order given. With {4, 5}, a class-4 description shadows a class-5
  // one of the same name. Taking the address of the loop copy k is enough because ClassOf only
  // reads through it.
  for (int k : classes)
    if (Description* d = Named(ClassOf(&k), name)) return d;
  return nullptr;
}

// Adds or replaces the description of that name; the number stays on a replacement.
int Store(int descriptionClass, Description d) {
  // Returns 0 when the class has no list, that is, no current container or a class outside 1 to 5.
  // Every caller in this file turns that 0 into error 1.
  std::vector<Description>* list = ClassOf(&descriptionClass);
  if (!list) return 0;
  // A replacement keeps the old number, so anything that refers to the description by number still
  // finds it.
  if (Description* old = Named(list, d.name)) {
    d.number = old->number;
    *old = std::move(d);
    return old->number;
  }
  // A new number is one past the last entry's, and an empty list starts at 1. In this file entries
  // are only appended this way or replaced in place, so numbers rise along the list. For example,
  // with numbers 1, 2 and 6 the next one is 7.
  d.number = list->empty() ? 1 : list->back().number + 1;
  list->push_back(std::move(d));
  return list->back().number;
}

// Looks up by stored number, not by position. tcbvue, by contrast, takes a 1-based position.
Description* Numbered(int* descriptionClass, int* number) {
  std::vector<Description>* list = ClassOf(descriptionClass);
  if (!list || !number) return nullptr;
  for (Description& d : *list)
    if (d.number == *number) return &d;
  return nullptr;
}

// Writes exactly width bytes taken from Text(name, width), with no terminating zero added. A null
// destination is skipped.
void PutName(char* out, const std::string& name, int width) {
  if (out) std::memcpy(out, Text(name.c_str(), width).data(), static_cast<std::size_t>(width));
}

// The description last copied by tcbttd, kept for tcbtt2. Copied says whether it is valid, so a
// failed tcbttd also cancels an earlier copy.
Description Clipboard;
bool Copied = false;

}  // namespace

// The count is 0 on failure, for a class out of range, or when no container is current.
void tcbnbd(int* descriptionClass, int* count) {
  Log("tcbnbd", {Num(descriptionClass ? *descriptionClass : 0)});
  if (!count) return;
  std::vector<Description>* list = Failing("tcbnbd") ? nullptr : ClassOf(descriptionClass);
  *count = list ? static_cast<int>(list->size()) : 0;
}

// flag gets the 1-based position of the name in the list, or 0 when it is absent. The loop does
// not stop early, so if the name occurs more than once the last position wins.
void tcbxfd(const char name[16], int* descriptionClass, int*, int* flag, int*) {
  std::string wanted = Text(name, 16);
  Log("tcbxfd", {wanted, Num(descriptionClass ? *descriptionClass : 0)});
  if (!flag) return;
  std::vector<Description>* list = Failing("tcbxfd") ? nullptr : ClassOf(descriptionClass);
  *flag = 0;
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].name == wanted) *flag = static_cast<int>(i) + 1;
}

// index is a 1-based position in the list, not a description number. If the position is out of
// range or the lookup fails, name is left untouched.
void tcbvue(int* descriptionClass, int* index, char name[16], int*) {
  Log("tcbvue", {Num(descriptionClass ? *descriptionClass : 0), Num(index ? *index : 0)});
  std::vector<Description>* list = Failing("tcbvue") ? nullptr : ClassOf(descriptionClass);
  if (!list || !index || *index < 1 || *index > static_cast<int>(list->size())) return;
  PutName(name, (*list)[static_cast<std::size_t>(*index - 1)].name, 16);
}

// Steps through description numbers. Pass current 0 to get the first one. Each call gives the
// first number above current, or sets end to 1 when there is none. With numbers 1, 2 and 6:
// current 2 gives next 6 and end 0; current 6 gives end 1 and leaves next unchanged.
void gyspn1(int* descriptionClass, int* current, int* next, int* end) {
  Log("gyspn1", {Num(descriptionClass ? *descriptionClass : 0), Num(current ? *current : 0)});
  if (!next || !end) return;
  *end = 1;
  std::vector<Description>* list =
      Failing("gyspn1") || !current ? nullptr : ClassOf(descriptionClass);
  if (!list) return;
  for (const Description& d : *list)
    if (d.number > *current) {
      *next = d.number;
      *end = 0;
      return;
    }
}

// When no description has that number, name is left unchanged.
void gyrpn1(int* descriptionClass, int* number, char name[16]) {
  Log("gyrpn1", {Num(descriptionClass ? *descriptionClass : 0), Num(number ? *number : 0)});
  if (Description* d = Failing("gyrpn1") ? nullptr : Numbered(descriptionClass, number))
    PutName(name, d->name, 16);
}

void tcbunn(int* descriptionClass, int* number, char name[16], int* error) {
  Log("tcbunn", {Num(descriptionClass ? *descriptionClass : 0), Num(number ? *number : 0)});
  int f = Failing("tcbunn");
  Description* d = f ? nullptr : Numbered(descriptionClass, number);
  if (d) PutName(name, d->name, 16);
  // The error is the failure code if there is one, otherwise 1 when the number was not found and 0
  // when it was.
  if (error) *error = f ? f : (d ? 0 : 1);
}

// sizes hold the real count, the integer count and then two 1s when the graphism is found, and
// four zeros otherwise. A description made by tcucsg gives 6, 2, 1, 1.
void gyrpin(const char name[16], int*, int sizes[4]) {
  Log("gyrpin", {Text(name, 16)});
  if (!sizes) return;
  Description* d = Failing("gyrpin") ? nullptr : Find({3}, Text(name, 16));
  sizes[0] = d ? static_cast<int>(d->reals.size()) : 0;
  sizes[1] = d ? static_cast<int>(d->integers.size()) : 0;
  sizes[2] = d ? 1 : 0;
  sizes[3] = d ? 1 : 0;
}

void gyrpds(const char name[16], int*, double* reals, int* integers, char* names,
            int* nameLengths) {
  // The reals and integers buffers must hold as many values as gyrpin reported. Nothing is written
  // when the name is not found.
  Log("gyrpds", {Text(name, 16)});
  Description* d = Failing("gyrpds") ? nullptr : Find({3}, Text(name, 16));
  if (!d) return;
  if (reals) std::copy(d->reals.begin(), d->reals.end(), reals);
  if (integers) std::copy(d->integers.begin(), d->integers.end(), integers);
  // The first name is the font-library name the description was made with.
  PutName(names, d->text, 16);
  if (nameLengths) *nameLengths = 16;
}

// --- Tolerances: reals symbolH, 1.0, intY, intX, extY, extX, scale; integers type,
// separ[2], sepTo[3], trailing, 1, 1, 1, fractLine, ptOnValue, anchorPt, mergeSame,
// showNull, 1. ------------------------------------------------------------------------------

#define QEL_TOLERANCE_ARGS                                                                     \
  int *type, int separ[2], double *symbolH, int sepTo[3], int *trailing, int *one1, int *one2, \
      double *oneReal, int *one3, int *fractLine, int *ptOnValue, int *anchorPt, double *intY, \
      double *intX, double *extY, double *extX, int *mergeSame, int *showNull, int *one4,      \
      double *scale, int *error

namespace {
// Lays the scattered tolerance arguments out as 7 real and 16 integer pointers in a fixed order.
// tcucst stores values in this order and tculst restores them in the same order, so reordering
// changes the meaning of every stored tolerance. Element pointers into separ and sepTo are null
// when the array itself is null.
template <typename F>
void EachTolerance(F&& f, QEL_TOLERANCE_ARGS) {
  (void)error;
  double* reals[] = {symbolH, oneReal, intY, intX, extY, extX, scale};
  int* ints[] = {type,
                 separ,
                 separ ? separ + 1 : nullptr,
                 sepTo,
                 sepTo ? sepTo + 1 : nullptr,
                 sepTo ? sepTo + 2 : nullptr,
                 trailing,
                 one1,
                 one2,
                 one3,
                 fractLine,
                 ptOnValue,
                 anchorPt,
                 mergeSame,
                 showNull,
                 one4};
  // The counts passed must match the array sizes above.
  f(reals, 7, ints, 16);
}
}  // namespace

void tcucst(const char name[16], QEL_TOLERANCE_ARGS) {
  Log("tcucst", {Text(name, 16)});
  int f = Failing("tcucst");
  Description d;
  d.name = Text(name, 16);
  EachTolerance(
      [&](double** r, int nr, int** i, int ni) {
        // A null argument is stored as 0, so every tolerance has all 7 reals and 16 integers.
        for (int k = 0; k < nr; ++k) d.reals.push_back(r[k] ? *r[k] : 0.);
        for (int k = 0; k < ni; ++k) d.integers.push_back(i[k] ? *i[k] : 0);
      },
      type, separ, symbolH, sepTo, trailing, one1, one2, oneReal, one3, fractLine, ptOnValue,
      anchorPt, intY, intX, extY, extX, mergeSame, showNull, one4, scale, error);
  // Types 1 to 4 are tolerances of class 4, the others of class 5.
  if (!f && !Store(type && *type >= 1 && *type <= 4 ? 4 : 5, d)) f = 1;
  // The error is the failure code, or 1 when Store found no class list.
  if (error) *error = f;
}

void tculst(const char name[16], QEL_TOLERANCE_ARGS) {
  Log("tculst", {Text(name, 16)});
  int f = Failing("tculst");
  // Looks in class 4 first and then in class 5, matching where tcucst put the tolerance according
  // to its type.
  Description* d = f ? nullptr : Find({4, 5}, Text(name, 16));
  if (!f && !d) f = 1;
  if (d)
    EachTolerance(
        [&](double** r, int nr, int** i, int ni) {
          // Copies no more values than were stored and skips null outputs. Outputs with no stored
          // value keep their old contents.
          for (int k = 0; k < nr && k < static_cast<int>(d->reals.size()); ++k)
            if (r[k]) *r[k] = d->reals[static_cast<std::size_t>(k)];
          for (int k = 0; k < ni && k < static_cast<int>(d->integers.size()); ++k)
            if (i[k]) *i[k] = d->integers[static_cast<std::size_t>(k)];
        },
        type, separ, symbolH, sepTo, trailing, one1, one2, oneReal, one3, fractLine, ptOnValue,
        anchorPt, intY, intX, extY, extX, mergeSame, showNull, one4, scale, error);
  // The error is 1 when no tolerance of that name exists in either class.
  if (error) *error = f;
}

// --- Numerical displays
// ------------------------------------------------------------------------------

#define QEL_NUMDISP_ARGS                                                                           \
  int *type, int *unit, double *globFact, int nulFac[3], int *exise, int *sep1000, double fact[3], \
      double valPos[3], int ones[3], double sepScl[3], double sepPos[3], double *restY,            \
      int *finZer, int *sepNum, int *typFrac, int *sepDen, double *operY, int *nulOther,           \
      int *work1, double *resScl, int *factCount, int *work2, double *restX

namespace {
// Same scheme as EachTolerance, with 17 reals and 18 integers. The order is shared by tcucsf and
// tculsf.
template <typename F>
void EachNumDisp(F&& f, QEL_NUMDISP_ARGS) {
  // Yields the pointer to element k, or null when the array is null. It is generic so the same
  // helper serves both the double and int arrays.
  auto at = [](auto* a, int k) { return a ? a + k : nullptr; };
  double* reals[] = {globFact,      at(fact, 0),   at(fact, 1),   at(fact, 2),   at(valPos, 0),
                     at(valPos, 1), at(valPos, 2), at(sepScl, 0), at(sepScl, 1), at(sepScl, 2),
                     at(sepPos, 0), at(sepPos, 1), at(sepPos, 2), restY,         operY,
                     resScl,        restX};
  int* ints[] = {type,    unit,        at(nulFac, 0), at(nulFac, 1), at(nulFac, 2), exise,
                 sep1000, at(ones, 0), at(ones, 1),   at(ones, 2),   finZer,        sepNum,
                 typFrac, sepDen,      nulOther,      work1,         factCount,     work2};
  f(reals, 17, ints, 18);
}
}  // namespace

void tcucsf(const char name[16], int* type, int* unit, double* globFact, int nulFac[3], int* exise,
            int* sep1000, double fact[3], double valPos[3], const char separ[24], int ones[3],
            double sepScl[3], double sepPos[3], double* restY, int* finZer, int* sepNum,
            int* typFrac, int* sepDen, double* operY, int* nulOther, int* work1, double* resScl,
            int* factCount, int* work2, double* restX, int* error) {
  Log("tcucsf", {Text(name, 16)});
  int f = Failing("tcucsf");
  Description d;
  d.name = Text(name, 16);
  // The separator is kept as its 24 raw bytes, without trimming, or as 24 spaces when it is null.
  d.text = separ ? std::string(separ, 24) : std::string(24, ' ');
  EachNumDisp(
      [&](double** r, int nr, int** i, int ni) {
        for (int k = 0; k < nr; ++k) d.reals.push_back(r[k] ? *r[k] : 0.);
        for (int k = 0; k < ni; ++k) d.integers.push_back(i[k] ? *i[k] : 0);
      },
      type, unit, globFact, nulFac, exise, sep1000, fact, valPos, ones, sepScl, sepPos, restY,
      finZer, sepNum, typFrac, sepDen, operY, nulOther, work1, resScl, factCount, work2, restX);
  // Numerical displays always go to class 2.
  if (!f && !Store(2, d)) f = 1;
  if (error) *error = f;
}

void tculsf(const char name[16], int* type, int* unit, double* globFact, int nulFac[3], int* exise,
            int* sep1000, double fact[3], double valPos[3], char separ[24], int ones[3],
            double sepScl[3], double sepPos[3], double* restY, int* finZer, int* sepNum,
            int* typFrac, int* sepDen, double* operY, int* nulOther, int* work1, double* resScl,
            int* factCount, int* work2, double* restX, int* error) {
  Log("tculsf", {Text(name, 16)});
  int f = Failing("tculsf");
  Description* d = f ? nullptr : Find({2}, Text(name, 16));
  if (!f && !d) f = 1;
  if (d) {
    // Copies at most 24 bytes and adds no terminator. A shorter stored text leaves the rest of
    // separ as it was.
    if (separ) std::memcpy(separ, d->text.data(), std::min<std::size_t>(24, d->text.size()));
    EachNumDisp(
        [&](double** r, int nr, int** i, int ni) {
          for (int k = 0; k < nr && k < static_cast<int>(d->reals.size()); ++k)
            if (r[k]) *r[k] = d->reals[static_cast<std::size_t>(k)];
          for (int k = 0; k < ni && k < static_cast<int>(d->integers.size()); ++k)
            if (i[k]) *i[k] = d->integers[static_cast<std::size_t>(k)];
        },
        type, unit, globFact, nulFac, exise, sep1000, fact, valPos, ones, sepScl, sepPos, restY,
        finZer, sepNum, typFrac, sepDen, operY, nulOther, work1, resScl, factCount, work2, restX);
  }
  if (error) *error = f;
}

// --- Graphism descriptions: reals r1..r6, integers i1, i2
// ----------------------------------------------

void tcucsg(const char name[16], const char fontName[8], double* r1, double* r2, double* r3,
            double* r4, int* i1, double* r5, double* r6, int* i2, int* flag1, int* flag2,
            int* error) {
  // The font name is kept in text and the two flags separately, so a graphism always has exactly 6
  // reals and 2 integers.
  Log("tcucsg", {Text(name, 16), Text(fontName, 8)});
  int f = Failing("tcucsg");
  Description d;
  d.name = Text(name, 16);
  d.text = Text(fontName, 8);
  // Reals are stored in r1 to r6 order, which is the order tculsg and gyrpds give them back.
  for (double* r : {r1, r2, r3, r4, r5, r6}) d.reals.push_back(r ? *r : 0.);
  d.integers = {i1 ? *i1 : 0, i2 ? *i2 : 0};
  d.flags = {flag1 ? *flag1 : 0, flag2 ? *flag2 : 0};
  if (!f && !Store(3, d)) f = 1;
  if (error) *error = f;
}

void tculsg(const char name[16], char fontName[8], double* r1, double* r2, double* r3, double* r4,
            int* i1, double* r5, double* r6, int* i2, int flags[2]) {
  Log("tculsg", {Text(name, 16)});
  // Nothing is written when the name is not found.
  Description* d = Failing("tculsg") ? nullptr : Find({3}, Text(name, 16));
  if (!d) return;
  // Text pads or cuts the stored font name to exactly 8 bytes, with no terminator.
  if (fontName) std::memcpy(fontName, Text(d->text.c_str(), 8).data(), 8);
  double* reals[] = {r1, r2, r3, r4, r5, r6};
  for (std::size_t k = 0; k < 6; ++k)
    if (reals[k]) *reals[k] = d->reals[k];
  if (i1) *i1 = d->integers[0];
  if (i2) *i2 = d->integers[1];
  if (flags) std::copy(d->flags.begin(), d->flags.end(), flags);
}

// --- Copy between models
// -----------------------------------------------------------------------------------

void tcbttd(int* first, int* second, int* blocks) {
  // first is the class and second the description number. blocks[0] becomes 1 when something was
  // copied and 0 otherwise.
  Log("tcbttd", {Num(first ? *first : 0), Num(second ? *second : 0)});
  Description* d = Failing("tcbttd") ? nullptr : Numbered(first, second);
  Copied = d != nullptr;
  if (d) Clipboard = *d;
  if (blocks) blocks[0] = Copied ? 1 : 0;
}

// Stores the clipboard in class *first under its own name. A description of that name already in
// that class is replaced and keeps its number; otherwise the copy gets a new number. result is
// that number, or 0 when the call fails, nothing was copied, blocks[0] is not 1, or the class has
// no list.
void tcbtt2(int* first, int* second, int* blocks, int* result) {
  Log("tcbtt2", {Num(first ? *first : 0), Num(second ? *second : 0)});
  if (!result) return;
  *result = 0;
  if (Failing("tcbtt2") || !Copied || !blocks || blocks[0] != 1 || !first) return;
  *result = Store(*first, Clipboard);
}

// --- Fonts
// ---------------------------------------------------------------------------------------------------

void sConvertFontlibNameToFontName(const char* fontlibName, char* fontName) {
  Log("sConvertFontlibNameToFontName", {fontlibName ? fontlibName : ""});
  if (!fontName) return;
  // The drawing font of a font-library font has the library name's first word.
  std::string name;
  // On failure the loop sees a null name, so the output is the empty string.
  if (Failing("sConvertFontlibNameToFontName")) fontlibName = nullptr;
  // Stops at the end of the string, at the first space, or when the buffer is one byte short of
  // full. For example, "SSS1 Regular" gives "SSS1".
  for (const char* c = fontlibName;
       c && *c && *c != ' ' && name.size() < QELElderFontNameBuffer - 1; ++c)
    name.push_back(*c);
  // Copies the terminating zero as well. The loop limit keeps the total within
  // QELElderFontNameBuffer bytes.
  std::memcpy(fontName, name.c_str(), name.size() + 1);
}
