/*
 * Table of drawing text symbols. Each entry pairs a tag written in text with a code point and a
 * resource name, and SymbolList gathers every entry into one array. ExpandSymbolTags turns a
 * text's tags into their characters: it converts the text to UTF-8 and replaces each entry's tag
 * in list order.
 */
#include "QELDrwSymbolTable.h"

#include <string>

// The fields are token, code point and name. ExpandSymbolTags searches for the token and puts the
// code point in its place; the third field is not read in this file.
const SymbolStruct DiameterSymbolStruct = {L"<DIAMETER>", 0x2300, "I_GDT_Diameter"};
const SymbolStruct PositionSymbolStruct = {L"<POSITION>", 0x2316, "I_GDT_Position"};
const SymbolStruct PlusMinusSymbolStruct = {L"<PLUSMINUS>", 0x00B1, "I_GDT_PlusMinus"};
const SymbolStruct DegreeSymbolStruct = {L"<DEGREE>", 0x00B0, "I_GDT_Degree"};
const SymbolStruct MicroSymbolStruct = {L"<MICRO>", 0x00B5, "I_GDT_Micro"};
const SymbolStruct AngularitySymbolStruct = {L"<ANGULAR>", 0x2220, "I_GDT_Angular"};
const SymbolStruct CircularitySymbolStruct = {L"<CIRCULAR>", 0x25EF, "I_GDT_Circular"};
const SymbolStruct ConcentricitySymbolStruct = {L"<CONCENTRIC>", 0x233E, "I_GDT_Concentric"};
const SymbolStruct CylindricitySymbolStruct = {L"<CYLINDRIC>", 0x232D, "I_GDT_Cylindric"};
const SymbolStruct ParallelismSymbolStruct = {L"<PARALLEL>", 0x2225, "I_GDT_Parallel"};
const SymbolStruct PerpendicularitySymbolStruct = {L"<PERPENDICULAR>", 0x22A5,
                                                   "I_GDT_Perpendicular"};
const SymbolStruct SymmetrySymbolStruct = {L"<SYMMETRY>", 0x232F, "I_GDT_Symmetry"};
const SymbolStruct TotalRenoutSymbolStruct = {L"<TOTALRUNOUT>", 0x2330, "I_GDT_TotalRunOut"};
const SymbolStruct StraightnessSymbolStruct = {L"<STRAIGHT>", 0x2500, "I_GDT_Straight"};
// The symbol font's own character: Unicode has no flatness sign.
const SymbolStruct FlatnessSymbolStruct = {L"<FLATNESS>", 0xF000, "I_GDT_Flatness"};
const SymbolStruct ProfileOfALineSymbolStruct = {L"<LINEPROFILE>", 0x2312, "I_GDT_LineProfile"};
const SymbolStruct ProfileOfASurfaceSymbolStruct = {L"<SURFPROFILE>", 0x2313, "I_GDT_SurfProfile"};
const SymbolStruct CircularRunoutSymbolStruct = {L"<CIRCULARRUNOUT>", 0x2197,
                                                 "I_GDT_CircularRunOut"};
const SymbolStruct CounterSunkSymbolStruct = {L"<COUNTERSUNK>", 0x2335, "I_GDT_CounterSunk"};
const SymbolStruct CounterBoreSymbolStruct = {L"<COUNTERBORE>", 0x2334, "I_GDT_CounterBore"};
const SymbolStruct DepthSymbolStruct = {L"<DEPTH>", 0x21A7, "I_GDT_Depth"};
const SymbolStruct CenterLineSymbolStruct = {L"<CENTERLINE>", 0x2104, "I_GDT_CenterLine"};
const SymbolStruct OhmSymbolStruct = {L"<OHM>", 0x2126, "I_GDT_Ohm"};
const SymbolStruct FreeStateSymbolStruct = {L"<FREESTATE>", 0x24BB, "I_GDT_FreeState"};
const SymbolStruct AtLeastMaterialConditionSymbolStruct = {L"<LEASTMATERIAL>", 0x24C1,
                                                           "I_GDT_LeastMaterial"};
const SymbolStruct AtMaximumMaterialConditionSymbolStruct = {L"<MAXMATERIAL>", 0x24C2,
                                                             "I_GDT_MaxiMaterial"};
const SymbolStruct ProjectedToleranceZoneSymbolStruct = {L"<PROJTOLZONE>", 0x24C5,
                                                         "I_GDT_ProjTolZone"};
const SymbolStruct RegardlessOfTheActualSizeSymbolStruct = {L"<NOACTUALSIZE>", 0x24C8,
                                                            "I_GDT_NoActualSize"};
const SymbolStruct TangentPlaneSymbolStruct = {L"<TANGENTPLANE>", 0x24C9, "I_GDT_TangentPlane"};
const SymbolStruct LowerOrEqualSymbolStruct = {L"<LOWEROREQUAL>", 0x2264, "I_LowerOrEqual"};
const SymbolStruct GreaterOrEqualSymbolStruct = {L"<GREATEROREQUAL>", 0x2265, "I_GreaterOrEqual"};
// The thread prefix is the letter M of metric threads.
const SymbolStruct ThreadPrefixSymbolStruct = {L"<THREADPREFIX>", 0x004D, "I_ThreadPrefix"};

// List order is replacement order. A tag that only appears after a later replacement is left as
// text: "<<THREADPREFIX>ICRO>" becomes "<MICRO>" only after the <MICRO> entry has already been
// processed.
const SymbolStruct SymbolList[SymbolListSize] = {
    DiameterSymbolStruct,
    PositionSymbolStruct,
    PlusMinusSymbolStruct,
    DegreeSymbolStruct,
    MicroSymbolStruct,
    AngularitySymbolStruct,
    CircularitySymbolStruct,
    ConcentricitySymbolStruct,
    CylindricitySymbolStruct,
    ParallelismSymbolStruct,
    PerpendicularitySymbolStruct,
    SymmetrySymbolStruct,
    TotalRenoutSymbolStruct,
    StraightnessSymbolStruct,
    FlatnessSymbolStruct,
    ProfileOfALineSymbolStruct,
    ProfileOfASurfaceSymbolStruct,
    CircularRunoutSymbolStruct,
    CounterSunkSymbolStruct,
    CounterBoreSymbolStruct,
    DepthSymbolStruct,
    CenterLineSymbolStruct,
    OhmSymbolStruct,
    FreeStateSymbolStruct,
    AtLeastMaterialConditionSymbolStruct,
    AtMaximumMaterialConditionSymbolStruct,
    ProjectedToleranceZoneSymbolStruct,
    RegardlessOfTheActualSizeSymbolStruct,
    TangentPlaneSymbolStruct,
    LowerOrEqualSymbolStruct,
    GreaterOrEqualSymbolStruct,
    ThreadPrefixSymbolStruct,
};

namespace {

// The search resumes after the inserted character, so a replacement is never rescanned. For
// example, "90<DEGREE>" becomes "90" followed by the two UTF-8 bytes of the DEGREE entry's code
// point.
void ReplaceAll(std::string& text, const std::string& tag, const std::string& character) {
  for (size_t at = text.find(tag); at != std::string::npos;
       at = text.find(tag, at + character.size()))
    text.replace(at, tag.size(), character);
}

}  // namespace

QELUnicodeString ExpandSymbolTags(const QELUnicodeString& text) {
  // Matching works on UTF-8 bytes. The tags are ASCII, and ASCII bytes never occur inside a
  // multibyte UTF-8 sequence, so a match cannot start inside a character.
  std::string expanded = text.ToUTF8();
  for (const SymbolStruct& symbol : SymbolList) {
    // Each tag and character is rebuilt for every entry on every call.
    const std::string tag = QELUnicodeString().BuildFromWChar(symbol.token).ToUTF8();
    const std::u32string character(1, symbol.code);
    ReplaceAll(expanded, tag, QELUnicodeString::FromCodePoints(character).ToUTF8());
  }
  return QELUnicodeString(expanded);
}
