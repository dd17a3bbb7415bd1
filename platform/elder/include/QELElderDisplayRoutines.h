// The display side of the Elder annotation engine: the routines with which a legacy
// annotation representation (QEL2DAnnotationRep) makes an
// entity current and reads its display list. Included by QELElderRoutines.h.
//
// Conventions, as for every engine routine: every argument by address; every call is
// written to the engine's log (QELElderAnnotationEngine::GetLog) and any routine can be
// made to fail by name (QELElderAnnotationEngine::SetFailure): a failing routine answers
// as for an unknown entity or a bad index (zero counts, error word, outputs untouched
// where said).
//
// The current entity. v2sco3 makes an entity current, v2sco4 ends it. Between them the
// tcvco* routines read the current entity's display list. The entity is a text or a
// dimension of the engine (cretext, credist: their display list is laid out by the
// engine, below) or an entity of the display fixture (QELElderDisplayFixture.h), whose
// list is given whole. Without a current entity every count is 0.
//
// Kinds of the display list: 1 texts, 2 curves, 4 polygons, 5 contours (any other kind
// has nothing). Entity indexes and element numbers are 1-based; an index outside the
// list gives a zero count, a code 0, untouched outputs or an error word, and never reads
// or writes out of bounds.
//
// Elements (tcvcog, tcvcoi): type 1 polyline, values x1 y1 x2 y2 ... (2n values for n
// points); type 2 circle arc, values centre x, centre y, radius, start, end (radians,
// counter-clockwise from start to end); type 4 sampled curve, values x1 y1 ... xn yn,
// the control points of a Bezier curve of degree n - 1, whose points tcvcos gives.
//
// The engine's own lists (a text's position, as tcvcoz gives it, is always the left end
// of its base line raised by half its height, perpendicular to the text):
// - a text (cretext): one text of kind 1 per line of the text (its runs' bytes; font the
//   container standard's SFONTN blank-padded to 8; height h = IAFHAU (3.5 without a
//   standard); line k of L lower left corner at the text's position moved up by
//   1.4 h (L - k), the last line at the position itself; angle the text's, in degrees;
//   settings 1, 3, 0, flag 0, reals 1/7, 1, 0), reference code 11700 (tcvakg: sub-part
//   1, sub-index 17, the simple text); no curves, polygons or contours; the text block:
//   the box gygenc gives, in h (lower left, lower right, upper right, upper left).
//   Category 1; tcgltl: lines - 1.
// - a dimension (credist, tczcot) between P1 = (a, b) and P2 = (c, d) of its line
//   points: along u = (P2 - P1) / |P2 - P1| ((1, 0) when they coincide), n = u turned by
//   +90 degrees, h the container's IAFHAU (3.5):
//   curves (kind 2): 1. the dimension line, a polyline P1 + 2h n to P2 + 2h n, code 2001
//   (tcvakg (2, 0), colour 1), clippable (the value's frame polygon cuts it);
//   2. and 3. the extension lines, polylines P1 + h/2 n to P1 + 2.5h n and P2 + h/2 n to
//   P2 + 2.5h n, codes 3100 and 3200 (tcvakg (3, 1) and (3, 2));
//   polygons (kind 4), visibility 1, 0: 1. and 2. the arrow heads at both ends of the
//   dimension line, closed triangles (tip, two base corners, tip again; length h, half
//   width h/6), code 2001; 3. the value's frame, a closed rectangle h/4 round the value
//   text, code 1100, hidden (attributes' hidden flag set): it only cuts the line;
//   contours (kind 5), visibility 0, 1: the same two arrow heads (outlines), code 2001,
//   and 3. the value's frame again, hidden, visibility 0, 0 (contour i parallels polygon
//   i: a representation reads a polygon's attributes as tcvcob (5, i));
//   texts (kind 1): the value, the distance |P2 - P1| written with two decimals
//   ("42.50"), font as a text's, height h, centred on the middle of the dimension line
//   (moved by the value offsets of tcgmvp along u and n), angle the line's (or the one
//   tcgmrf wrote), code 1100 (tcvakg (1, 1));
//   text block: the value text's box. Category 2. Line type 1, thickness 0.13, colour
//   index 1 for every entity of both lists.
//
// The output transformation (tcvcor) and placement (tcvco3) are set before the entity
// is made current and hold until v2sco4, which resets them (identity, no placement).
// QELDrwPtTransform (QELDrwPtTransform.h) maps output through the transformation.
#pragma once

#include "QELDrwPtTransform.h"
#include "QELUnicodeString.h"

// The largest text tcvcof gives, in bytes: its byte buffer holds at least that many.
constexpr int QELElderDisplayTextBytes = 1024;

// --- Current entity ------------------------------------------------------------------
// v2sco1 (entity, out member count, out context 1, out context 2, out category, out
// error): the entity's context numbers and category. Context 1 is the identifier of
// the container the entity was made in (0 for a fixture entity unless its list says
// otherwise); context 2 the current annotation display context
// (GetCurrentAnndVisuContext) when the list does not say otherwise. Category: 1 a text
// (any annotation laid out from a text: texts, symbols), 2 a dimension, 3 a dimension
// system (a fixture entity with members). Member count: the number of members of a
// dimension system, 0 for any other entity. Unknown entity: all outputs 0, error 1.
void v2sco1(int* entity, int* memberCount, int* context1, int* context2, int* category, int* error);
// v2sco2 (entity, capacity, out members, out count, out error): the member entities of
// a dimension system, at most *capacity written into members; *count the number
// written. Not a system: count 0, error 0; unknown entity: count 0, error 1.
void v2sco2(int* entity, int* capacity, int* members, int* count, int* error);
// v2sco3 (entity, index, count, context 1, context 2): makes the entity the current one
// (the five numbers as v2sco1 and v2sco2 gave them: the entity, its 1-based index in its
// system and the system's member count (0, 0 for an entity alone), the two context
// numbers; all but the entity are recorded, not checked). An unknown entity leaves no
// current entity.
void v2sco3(int* entity, int* index, int* count, int* context1, int* context2);
// Ends the current entity: no current entity, identity transformation, no placement.
void v2sco4();

// --- Placement and output transformation -------------------------------------------------
// tcvco3 (mode, flag, values): the 2D-to-3D placement of the entity made current next:
// mode 2; flag 1 when values hold a placement (first axis, second axis, third axis,
// origin: three doubles each, QEL4x4Matrix::GetValues), 0 for none (values not read).
// Recorded (QELElderDisplayFixture::GetPlacement); the display list is 2D and does not
// change with it.
void tcvco3(int* mode, int* flag, double values[12]);
// tcvcor (view scale, factor, matrix, reference width, reference height, x range min,
// max, y range min, max, z range min, max, flag 1, flag 2): the output transformation of
// the entity made current next (QELDrwPtTransform.h: the nine reals of the matrix are
// rows of three; the factor multiplies the mapping; the view scale is carried by the
// matrix and recorded only). The reference size, the ranges and the flags are recorded
// (QELElderDisplayFixture::GetOutputTransformation), not used.
void tcvcor(double* viewScale, double* factor, double matrix[9], double* referenceWidth,
            double* referenceHeight, int* xMin, int* xMax, int* yMin, int* yMax, int* zMin,
            int* zMax, int* flag1, int* flag2);

// --- Display list of the current entity -----------------------------------------------
// tcvcod (kind, out count): number of entities of the kind.
void tcvcod(int* kind, int* count);
// tcvcoj (kind, index, out code): reference code of an entity (0 for a bad index).
void tcvcoj(int* kind, int* index, int* code);
// tcvcoh (kind, index, out count): number of elements of an entity (texts have none).
void tcvcoh(int* kind, int* index, int* count);
// tcvcog (kind, index, element, out type, out value count): the element's type (1, 2,
// 4) and number of values; a bad index or element gives type 0 and count 0.
void tcvcog(int* kind, int* index, int* element, int* type, int* valueCount);
// tcvcoi (kind, index, element, out count, values): the element's values (doubles);
// values must hold the value count tcvcog gives; *count the number written (0, nothing
// written, for a bad index or element).
void tcvcoi(int* kind, int* index, int* element, int* count, double* values);
// tcvcoe (kind, index, out flag): 1 when the entity's curves are clippable (cut by the
// polygons), else 0.
void tcvcoe(int* kind, int* index, int* flag);
// tcvcov (kind, index, out first, out second): the visibility pair. The first output
// tells whether the entity is drawn as a polygon (filled), the second whether it is
// drawn as a contour (outline). A bad index gives 0, 0.
void tcvcov(int* kind, int* index, int* first, int* second);
// tcvcos (value count, values, mode, in/out count, points, box): tessellation of a
// type-4 element (value count and values as tcvcoi gives them). mode > 0 is the number
// of samples per control-polygon span (the drawing code passes 5; 0 or less is taken as
// 1): (value count / 2 - 1) * mode + 1 points for two control points or more, evenly
// spaced in the curve's parameter, first and last control points included. On entry
// *count is the room of points in (x, y) pairs; 0 (or null points) asks for the count
// only: *count becomes the number of points, nothing written. With room for them all,
// the points are written as 2 * count doubles and box as xmin, xmax, ymin, ymax; with
// less room nothing is written and *count is the number needed. Fewer than two control
// points (or a null value buffer): count 0.
void tcvcos(int* valueCount, double* values, int* mode, int* count, double* points, double box[4]);
// tcvcob (kind, index, out thickness (mm), out line type, out not-pickable flag, out
// flag B, out hidden flag, out colour index): graphic attributes of an entity; a bad
// index leaves the outputs untouched.
void tcvcob(int* kind, int* index, double* thickness, int* lineType, int* notPickable, int* flagB,
            int* hidden, int* colour);
// tcvcof (index, out font name, out length, out bytes): text index (kind 1) of the
// current entity: the engine font name, 8 characters blank-padded (not NUL-terminated),
// and the text's bytes (at most QELElderDisplayTextBytes, not NUL-terminated). A bad
// index: length 0, font name blank.
void tcvcof(int* index, char fontName[8], int* length, char* bytes);
// tcvcoz (index, out x, out y, out height, out setting 1, 2, 3, out flag, out angle
// (degrees), out real 1, 2, 3): placement of text index: position of its anchor, height,
// the three integer settings (engine's defaults 1, 3, 0), the flag (0), the angle in
// degrees and the three reals (1/7, 1, and the slant in degrees, 0). A bad index
// leaves every output untouched.
void tcvcoz(int* index, double* x, double* y, double* height, int* setting1, int* setting2,
            int* setting3, int* flag, double* angle, double* real1, double* real2, double* real3);
// tcvcop (out corners): the text block of the current entity, four corners (x, y) in
// order lower left, lower right, upper right, upper left. No current entity: untouched.
void tcvcop(double corners[8]);
// tcvakg (1, 1, code, out sub-part, out sub-index, out third, out colour, out error),
// declared with the other routines in QELElderRoutines.h: a reference code of a display
// list as the dimension's sub-part (1 value, 2 dimension line, 3 extension line, 4 the
// part of a dimension line in its second colour) and sub-index; the seventh argument
// tells which colour of a two-colour line applies (1 the first, 2 the second). Codes
// the display fixture answers for (QELElderDisplayFixture::SetCodeAnswer, or the
// answers of a list) are answered so; any other code is read as four decimal words
// (sub-part * 1000 + sub-index * 100 + third * 10 + colour) below 10000, and as
// sub-part * 10000 + sub-index * 100 + third * 10 + colour (a two-digit sub-index) from
// 10000 to 99999; larger codes by their last five digits; a negative code as its
// absolute value. So the engine's own codes: 1100 (1, 1), 11700 (1, 17), 2001 (2, 0,
// colour 1), 3100 (3, 1), 3200 (3, 2); and 4002 is (4, 0, colour 2).
void tcvakg(int* a, int* b, int* code, int* kind, int* second, int* third, int* fourth, int* work);
// tcgltl (entity, out count, out longest, out error): the number of lines of a text
// entity beyond its first (the engine's texts: lines - 1; a fixture entity: its list's
// lineCount) and the length in bytes of its longest line. Unknown entity: 0, 0, error 1.
void tcgltl(int* entity, int* count, int* longest, int* error);

// --- Annotation display context ---------------------------------------------------------
// The engine's current annotation display context (0 at start; a broken dimension's
// representation is built with 1). Recorded; given as context 2 by v2sco1.
int GetCurrentAnndVisuContext();
void SetCurrentAnndVisuContext(int context);

// --- Fonts and symbols ------------------------------------------------------------------------
// FindPolice (engine font name, 8 characters, blank-padded, not NUL-terminated): the name
// of the platform font (QELFont::sGetFont) that shows it, a NUL-terminated string that
// lives for the process. The name is compared on its first word (characters up to the
// first blank or NUL, at most 8), case-insensitively:
//   SSS1 SSS2 SSS3 SSS4 -> "SSS1.font" .. "SSS4.font"; SYM1, SYM2 -> "SYM1.font",
//   "SYM2.font"; QVFT, QVIS (the engine's symbol fonts) -> "SYM1.font"; QVUS -> "SYM2.font";
//   MONO, MONOS -> "Monos.pfb"; KORVI -> "KORVI Symbols"; anything else (a null or blank
//   name too) -> "SSS1.font", the default.
const char* FindPolice(const char* engineFontName);
// SymbolToString (engine font name, byte count, bytes): the Unicode string a text shows.
// In a symbol font ("QVFT    " or "QVIS    ", compared whole on 8 characters) each byte
// is a character of the engine's symbol table:
//   'a' U+2220 angle, 'b' U+22A5 perpendicularity, 'f' U+2225 parallelism,
//   'g' U+232D cylindricity, 'h' U+2197 circular run-out, 'j' U+2316 position,
//   'k' U+25CE concentricity, 'n' U+2300 diameter, 'o' U+00B0 degree, 'p' U+00B1
//   plus-minus, 'q' U+2313 surface profile, 'r' U+2312 line profile, 's' U+25A1 square,
//   't' U+2330 total run-out (the inverse of UnicarToSymbol), 0xEF U+25EF large circle
//   (the all-around mark; the at sign of "QVUS    " is drawn as it), 0xF1 U+00D8
//   (capital O with stroke), 0xF8 U+2205 (empty set);
// any other byte of 0x20 to 0x7E is itself, any other byte U+FFFD. In any other font
// the bytes are read as UTF-8 when they are well-formed UTF-8 and as Latin-1 (one
// character per byte) otherwise. Null or negative count: the empty string.
QELUnicodeString SymbolToString(const char* engineFontName, int length, const char* bytes);
// The symbol table SymbolToString uses: byte -> code point, 0 for a byte not in it.
char32_t QELElderSymbolCharacter(unsigned char byte);
