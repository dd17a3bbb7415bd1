// The routines of the Elder annotation engine, as the drawing code calls them: every
// argument by address, texts fixed-width and blank-padded (codes 8 characters,
// description names 16, standard names 16, graphism font names 8) and never
// NUL-terminated on input, UTF-8 runs with their byte length. Most routines end with
// an error word, 0 on success. Every call is written to the engine's log
// (QELElderAnnotationEngine::GetLog), and any routine can be made to fail by name.
//
// Identifiers are entity identifiers (QELIAEntity::GetJele) of the engine's entities:
// Elder annotation containers and the texts and dimensions made in them. A text
// header block is QELElderTextHeaderWords integers; its first word is the text's
// identifier.
#pragma once

#include <cstddef>

class QELBaseUnknown;
class QELIAEntity;
class ElderDimActions;
class ElderDimHead;
class ElderDimSel;
class ElderDimVal;
class ElderDimGeo;
class ElderDimVisu;

constexpr int QELElderTextHeaderWords = 8;
// Words tcglas gives per leader: word k (from 1) is 2 when symbol code k may be set.
constexpr int QELElderLeaderSymbolWords = 16;
// Buffer of a drawing font name given by sConvertFontlibNameToFontName.
constexpr int QELElderFontNameBuffer = 161;

// --- Current container, project sessions ---------------------------------------
void tcvcor2(int* mode, int* flag);
// mode 1 reads the current container into *container; mode 2 makes *container current
// (0 clears it). kind is 1.
void tcbcx01(int* mode, int* kind, int* container);
// Makes *container current, as tcbcx01 (2, 1, container) does.
void SwapContainer(int* container);
void ResetDraftingPRJ(int* mode);
void BeginPRJSession();
void EndPRJSession();
// (1, error): forgets the current element, so that reads go to the standard.
void giunum(int* mode, int* error);

// --- Standard of the current container --------------------------------------------
// Creates the standard of *container; 0 on success.
int crestd(int* container);
// *flag is not 0 while the current container has no standard.
void tcbaec(int* flag);
void tcbcus(const char name[16], int* error);
// Reset of the standard: tcbrzi (1) then tctpji; each answers 0 on success.
int tcbrzi(int* mode);
int tctpji();
void tctini(int* work);
void tctrea(int* work);

// --- Parameters ---------------------------------------------------------------------
// Value types: 1 flags and 4 integers (4 bytes), 8 reals (8 bytes), 14, 18, 26 texts
// of 4, 8, 16 characters. A read writes count elements of the parameter's own type
// into the buffer (never more than QELElderMaxParameterBytes) and gives its status:
// 1 general, 2 modifiable.
constexpr int QELElderMaxParameterBytes = 1024;
// Reads the current element's parameter: the selected sub-text's, or the current
// container's standard when no element is selected.
void gyrepn(int* mode, int* zero, const char code[8], int* type, int* count, void* buffer,
            int* status, int* error);
void gyrcpn(int* mode, const char code[8], int* type, int* count, void* buffer, int* status,
            int* error);
void gymcpn(int* mode, const char code[8], int* type, int* count, const void* buffer, int* error);
void tculxg(int* mode, int* kind, int* indexId, int* error, void* buffer, int* status, int* work1,
            int* work2);
void tcuwxg(int* mode, int* kind, int* indexId, int* two, int* error, const void* buffer);

// --- Descriptions (class 2 numerical display, 3 graphism, 4 and 5 tolerance) ---------
void tcbnbd(int* descriptionClass, int* count);
// *flag becomes the 1-based index of the name in the class, 0 when none.
void tcbxfd(const char name[16], int* descriptionClass, int* zero, int* flag, int* zero2);
// Name of the description at the 1-based index; the buffer stays untouched when none.
void tcbvue(int* descriptionClass, int* index, char name[16], int* work);
// Walk by number: from *current (0 to start) *next is the next description number;
// *end is 1 when there is none.
void gyspn1(int* descriptionClass, int* current, int* next, int* end);
void gyrpn1(int* descriptionClass, int* number, char name[16]);
void tcbunn(int* descriptionClass, int* number, char name[16], int* error);
// Sizes of a graphism description's arrays: reals, integers, names of 16, name lengths.
void gyrpin(const char name[16], int* two, int sizes[4]);
void gyrpds(const char name[16], int* two, double* reals, int* integers, char* names,
            int* nameLengths);
// Tolerance descriptions.
void tcucst(const char name[16], int* type, int separ[2], double* symbolH, int sepTo[3],
            int* trailing, int* one1, int* one2, double* oneReal, int* one3, int* fractLine,
            int* ptOnValue, int* anchorPt, double* intY, double* intX, double* extY, double* extX,
            int* mergeSame, int* showNull, int* one4, double* scale, int* error);
void tculst(const char name[16], int* type, int separ[2], double* symbolH, int sepTo[3],
            int* trailing, int* one1, int* one2, double* oneReal, int* one3, int* fractLine,
            int* ptOnValue, int* anchorPt, double* intY, double* intX, double* extY, double* extX,
            int* mergeSame, int* showNull, int* one4, double* scale, int* error);
// Numerical-display descriptions.
void tcucsf(const char name[16], int* type, int* unit, double* globFact, int nulFac[3], int* exise,
            int* sep1000, double fact[3], double valPos[3], const char separ[24], int ones[3],
            double sepScl[3], double sepPos[3], double* restY, int* finZer, int* sepNum,
            int* typFrac, int* sepDen, double* operY, int* nulOther, int* work1, double* resScl,
            int* factCount, int* work2, double* restX, int* error);
void tculsf(const char name[16], int* type, int* unit, double* globFact, int nulFac[3], int* exise,
            int* sep1000, double fact[3], double valPos[3], char separ[24], int ones[3],
            double sepScl[3], double sepPos[3], double* restY, int* finZer, int* sepNum,
            int* typFrac, int* sepDen, double* operY, int* nulOther, int* work1, double* resScl,
            int* factCount, int* work2, double* restX, int* error);
// Graphism descriptions: name of 16, font-library name of 8, settings r1..r4, i1, r5,
// r6, i2, two flags. tculsg gives the two flags in flags[0..1].
void tcucsg(const char name[16], const char fontName[8], double* r1, double* r2, double* r3,
            double* r4, int* i1, double* r5, double* r6, int* i2, int* flag1, int* flag2,
            int* error);
void tculsg(const char name[16], char fontName[8], double* r1, double* r2, double* r3, double* r4,
            int* i1, double* r5, double* r6, int* i2, int flags[2]);
// Copy of a description between models: tcbttd reads the description named by the two
// words from the current container into blocks (QELElderCopyBlockWords), tcbtt2 writes
// them into the current container and gives the new number in *result.
constexpr int QELElderCopyBlockWords = 64;
void tcbttd(int* first, int* second, int* blocks);
void tcbtt2(int* first, int* second, int* blocks, int* result);

// --- Project elements (type 143, data 281 and 282) ------------------------------------
// Finds the project element of the source entity's model; *element 0 when none.
void reclin(QELIAEntity* source, int* type, int* element, int* error);
// The current container's project element.
void jprjmdl(int* element, int* error);
void igraplus(int* element, int* error);
// The data's reals, kept by the engine until the element changes.
void DataAccess(int* element, int* data, const double** values, int* count, int* error);
// Creates the current container's project element with one data; ajodes adds one.
void defele(int* type, int* data, int* count, const double* values, int* element, int* error);
void ajodes(int* element, int* data, int* count, const double* values, int* error);

// --- Texts ------------------------------------------------------------------------------
void cretext(int* container, double* x, double* y, int* length, const char* text, int* entity);
void cretxhd(int* container, int* type, int* header, int* entity);
// Selects the text block of an entity: it becomes the current element.
void giucnz(int* entity, int* header, int* work);
// Makes the entity the current element (tcvend ends the visit).
void tcvisu(int* entity);
void tcvend();
void tcgmta(int* header, double* x, double* y, double* angle, int* work);
void tcgltr(int* header, double* x, double* y, double* angle, int* work);
void tcgmrf(int* header, int* frame, int* a, int* b, int* c, int* d, int* e, double* angle,
            int* work);
void tcgctx(int* header, int* zero, int* six, int* three, int* length, const char* text, int* m1,
            int* work);
void tcgatx(int* header, int* zero, int* line, int* run, int* word, int* newLine, int* six,
            int* three, int* length, const char* text, int* m1, int* m2, int* m3, int* work);
void tcgctr(int* header, int* zero, int* lineCount, int* lengths, int* one, const char font[16],
            int* lineCount2, int* ones, int* lengths2, int* longest, const char* lines, int* work);
void tcglrh(int* two, int* c1, int* c2, int* c3, int* c4, double offset[2], int* work);
// Modify line: with *a 0, *b and *c are the 1-based line and sub-text; otherwise *a and *b.
void tcgmli(int* header, int* a, int* b, int* c, int* one, int* six, int* three, int* length,
            const char* text, int* flag, int* error);
// Integer (type 4) parameters of the header's text or of the current sub-text.
void tcgmty(int* header, int* two, const char code[8], int* type, int* count, void* value,
            int* work);
void tcbmte(int* header, const char code[8], int* type, int* count, void* value, int* m1,
            int* work);
void tcbmtu(int* two, const char code[8], int* type, int* count, void* value, int* work);
void tcgmlg(int* work);
// Lines and sub-texts of the current text; tcgte1 selects a sub-text (1-based).
void tcgltn(int* count);
void tcglts(int* line, int* count);
void tcgte1(int* line, int* subText, int* error);
// Corners: lower left, lower right, upper right, upper left, (x, y) each.
void gygenc(int* entity, double corners[8], int* error);
// Anchor points of the current text: *count holds the capacity in points on entry.
void tcvptn(double* points, int* count, int* words);
void tcgdts(int* header, int* zero, int* second, int* first, int* m1, int* result, int* work);
void addbox(int* entity, int* kind, int* w1, int* w2, int* w3, int* w4, int* length,
            const char* text);
// A leader of count points (x, y); its first point is where it meets the text, anchor
// the text's anchor code it starts from.
void tcgclt(int* header, int* leader, int* second, int* count, double* points, int* leader2,
            int* anchor, int* work);
void tcglas(int* header, int* leader, int words[QELElderLeaderSymbolWords], int* work);
void tcgmse(int* header, int* leader, int* code, int* zero, int* work);
void gyumod(int* one, int* entity, const char code[8], int* zero, int* error);
void tcgte2(int* entity, int* one, int* error);
void tcgte3(int* entity, int* error);
// Deletes a text or dimension entity: the engine forgets it (and its selection) and lets
// go of its object. *error 1 for an identifier naming no text or dimension.
void delent(int* entity, int* error);

// --- Dimensions ---------------------------------------------------------------------------
void credist(int* container, double* a, double* b, double* c, double* d, int* entity);
void tcbect(int* work);
void tczcot(ElderDimHead* head, ElderDimSel* sel, ElderDimVal* val, ElderDimGeo* geo,
            ElderDimVisu* visu, int* entity);
void tczrdi(int* entity, ElderDimHead* head, ElderDimSel* sel, ElderDimVal* val, ElderDimGeo* geo,
            ElderDimVisu* visu);
void tczmdi(int* entity, ElderDimActions* actions, ElderDimHead* head, ElderDimSel* sel,
            ElderDimVal* val, ElderDimGeo* geo, ElderDimVisu* visu);
int tcgmcf(int* entity, int* code, int* two, int* zero);
int tcgucf(int* entity, int* code, int* zero);
int tcgmvc(int* entity, int* three, double* value, int* w1, int* w2, int* zero);
// mode 1 sets the value offsets (offsets[0..1]); mode 2 resets them to 0.
int tcgmvp(int* entity, int* mode, double offsets[2], int* zero);
int tcbmsy(int* entity, int* w1, int* w2, int* zero);
// Value frame: ints = value kind, direction word; reals = first and second offset,
// reference point (x, y), three direction vectors (x, y) each (not unit).
void tcvapi(int* entity, int ints[2], double reals[10]);
void tcglcl(int* entity, int* three, double points[6], int* first, int* flag, int* second,
            int* error);
void tcbinl();
void tcglct(int* entity, int* kind, double work1[2], double work2[2], double centre[2], int* work);
// Selection code of an annotation entity: kind, second, third and fourth words.
void tcvakg(int* a, int* b, int* code, int* kind, int* second, int* third, int* fourth, int* work);

// --- Symbols, fonts, binding ----------------------------------------------------------------
// The engine's one-byte code of a drafting symbol character; 0 for any other.
void UnicarToSymbol(const wchar_t* character, unsigned char* code);
// A font-library name (its first word) as a drawing font name, NUL-terminated in a
// buffer of QELElderFontNameBuffer characters.
void sConvertFontlibNameToFontName(const char* fontlibName, char* fontName);
// The object-model object of the entity answering the named interface, one reference
// added; null when there is none.
QELBaseUnknown* QELIABindInterface(int* entity, const char* interfaceName, int* one);

// The display side of the engine: current entity, display lists, fonts and symbols.
#include "QELElderDisplayRoutines.h"
