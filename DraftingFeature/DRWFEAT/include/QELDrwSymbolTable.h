// The drafting symbols: the geometric-tolerance and special characters a user may type
// as a tag in a text ("<DIAMETER>10"), each with the character that stands for it and
// the icon the text and tolerance editors show. Their order is the symbol numbering of
// texts; it must not change.
#pragma once

#include "QELUnicodeString.h"

struct SymbolStruct {
  const wchar_t* token;  // the tag, "<DIAMETER>"
  unsigned short code;   // the character: a Unicode code point, or a code of the symbol font
  const char* icon;
};

extern const SymbolStruct DiameterSymbolStruct;
extern const SymbolStruct PositionSymbolStruct;
extern const SymbolStruct PlusMinusSymbolStruct;
extern const SymbolStruct DegreeSymbolStruct;
extern const SymbolStruct MicroSymbolStruct;
extern const SymbolStruct AngularitySymbolStruct;
extern const SymbolStruct CircularitySymbolStruct;
extern const SymbolStruct ConcentricitySymbolStruct;
extern const SymbolStruct CylindricitySymbolStruct;
extern const SymbolStruct ParallelismSymbolStruct;
extern const SymbolStruct PerpendicularitySymbolStruct;
extern const SymbolStruct SymmetrySymbolStruct;
extern const SymbolStruct TotalRenoutSymbolStruct;
extern const SymbolStruct StraightnessSymbolStruct;
extern const SymbolStruct FlatnessSymbolStruct;
extern const SymbolStruct ProfileOfALineSymbolStruct;
extern const SymbolStruct ProfileOfASurfaceSymbolStruct;
extern const SymbolStruct CircularRunoutSymbolStruct;
extern const SymbolStruct CounterSunkSymbolStruct;
extern const SymbolStruct CounterBoreSymbolStruct;
extern const SymbolStruct DepthSymbolStruct;
extern const SymbolStruct CenterLineSymbolStruct;
extern const SymbolStruct OhmSymbolStruct;
extern const SymbolStruct FreeStateSymbolStruct;
extern const SymbolStruct AtLeastMaterialConditionSymbolStruct;
extern const SymbolStruct AtMaximumMaterialConditionSymbolStruct;
extern const SymbolStruct ProjectedToleranceZoneSymbolStruct;
extern const SymbolStruct RegardlessOfTheActualSizeSymbolStruct;
extern const SymbolStruct TangentPlaneSymbolStruct;
extern const SymbolStruct LowerOrEqualSymbolStruct;
extern const SymbolStruct GreaterOrEqualSymbolStruct;
extern const SymbolStruct ThreadPrefixSymbolStruct;

constexpr int SymbolListSize = 32;
// Copies of the symbols above, in that order; the index is the symbol's number.
extern const SymbolStruct SymbolList[SymbolListSize];

// The text with every symbol's tag replaced by the symbol's character, symbol by symbol
// in the order of SymbolList.
QELUnicodeString ExpandSymbolTags(const QELUnicodeString& text);
