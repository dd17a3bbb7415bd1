// Text utilities shared by the complex text, the text commands and the drawing
// import: the colour packing of text attributes, the candidate line breaks of a
// string, the word around a position, the chains of annotations placed relative to one
// another, and thin wrappers on the rich-text codec.
#pragma once

#include "QELDrwTextColorCode.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwText.h"
#include "QELISpecObject.h"
#include "QELListVal.h"
#include "QELListValQELUnicodeString.h"
#include "QELUnicodeString.h"

// Appends (head, tail) pairs where the string may be broken, longest head first.
void TruncateStg(QELUnicodeString text, QELListValQELUnicodeString& heads,
                 QELListValQELUnicodeString& tails, int mode, QELUnicodeString previous);

// Mode 1: the reference element of the annotation's associative position; mode 2: that
// of its associative orientation. Empty when there is none, or for another mode.
void GetRealAssocElt(const QELIDrwAnnotation_var& annotation, QELISpecObject_var& element,
                     int mode);
// 1 when first's chain of references (mode 1 positions, 2 orientations, 3 both) reaches
// second, 2 when second's reaches first, else 0. A chain that comes back on itself
// ends where it repeats.
int IsLinkedWithAssocElt(const QELIDrwAnnotation_var& first, const QELIDrwAnnotation_var& second,
                         int mode);

// Widens start..end (1-based over the whole text; 0 brought to the text's ends) to the
// word around it: back to just after a blank or line feed, on to the next one (end then
// points at it) or past the last character. A text without characters is left alone.
void GetWord(const QELIDrwText_var& text, int& start, int& end);

// Thins a list of annotations to be moved together: an annotation placed (through its
// associative position) on another of the list moves with it anyway. Each entry but the
// last two is compared with the others; of a linked pair the follower is removed. A list
// of fewer than three entries is left as it is.
void CleanListForMove(QELListVal<QELISpecObject_var>& features);

// The characters that end a line for that code of the range operations.
QELUnicodeString SetLineFeedSequence(int& code);
// Destroys the process-wide rich-text header; the next user makes a new one.
void RemoveTextHeader();
