// The control words of the encoded rich-text string, shared by the writer and the
// reader. The table lives with the process-wide text header: it is built when the
// header is first made and released with it.
#pragma once

#include <string_view>

struct DrwRtfKeyword {
  const char* keyword;  // without its backslash
  int defaultValue;
  int defaultOnly;      // 1: a number after the word is read but ignored
  int kind;             // 0 character, 1 property, 2 destination, 3 special
  int number;           // character code, property, destination or special word
  int handling;         // kind 1: 1 reader's special step, 2 switch, 3 value
  int action;           // kind 1: 1 new group first, 2 nothing, 3 colour component
  int component;        // action 3: 0 red, 1 green, 2 blue
};

enum DrwRtfKind { DrwRtfCharacter = 0, DrwRtfProperty = 1, DrwRtfDestination = 2, DrwRtfSpecial = 3 };
enum DrwRtfDestinationKind { DrwRtfNormal = 0, DrwRtfSkip = 1, DrwRtfColorTable = 2, DrwRtfFontTable = 3, DrwRtfField = 4 };
enum DrwRtfSpecialKind { DrwRtfBin = 0, DrwRtfHex = 1, DrwRtfSkipDest = 2 };

inline constexpr int DrwRtfKeywordCount = 71;

// The table, in its fixed order; nullptr when no header exists.
const DrwRtfKeyword* DrwRtfKeywordTable();
// Exact, case-sensitive lookup; nullptr when the word is not in the table (or no
// header exists).
const DrwRtfKeyword* DrwRtfFindKeyword(std::u32string_view word);
