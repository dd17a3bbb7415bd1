/*
 * Keeps the one shared header that the drafting rich-text encoder writes before its text groups.
 * The header holds a font table, a color table, the keyword table shared by writer and reader, and
 * a font source that turns short names into font file names. GetHeaderGroup makes the header on
 * first use; its constructor builds the keyword table and its destructor drops it. Both tables are
 * lists counted from 1 whose first entry is the default, so header index i lives at list position
 * i + 1.
 */
#include <memory>
#include <string>

#include "QELDrwRtfKeyword.h"
#include "QELDrwTextChars.h"
#include "QELDrwTextColorCode.h"
#include "QELDrwTextGroup.h"
#include "QELTrace.h"

namespace {

// Marker stored in padded font slots; encoding skips entries that hold it.
const char* const kUndefinedFont = "Undefined Font";

// Until the drawing font list is adapted to the header, the stroke fonts answer:
// one regular variant each, "SSS1" being the default drafting font.
class StrokeFontSource : public QELDrwTextFontSource {
 public:
  QELUnicodeString DefaultFontShortName() const override { return "SSS1"; }
  int Regular(const QELUnicodeString& shortName) const override {
    // Only regular variants exist, found by a linear match on the short name: "SSS3" gives 2, an
    // unknown name -1.
    for (int i = 0; i < kCount; ++i)
      if (shortName == kNames[i]) return i;
    return -1;
  }
  int Bold(const QELUnicodeString&) const override { return -1; }
  int Italic(const QELUnicodeString&) const override { return -1; }
  int BoldItalic(const QELUnicodeString&) const override { return -1; }
  QELUnicodeString FontName(int position) const override {
    if (position < 0 || position >= kCount) return QELUnicodeString();
    return QELUnicodeString(kNames[position]) + ".font";
  }

 private:
  static constexpr int kCount = 6;
  static constexpr const char* kNames[kCount] = {"SSS1", "SSS2", "SSS3", "SSS4", "SYM1", "SYM2"};
};

const QELDrwTextFontSource* StrokeFonts() {
  static const StrokeFontSource source;
  return &source;
}

QELDrwTextFontSourceProvider gFontSourceProvider = nullptr;
QELDrwHeaderGroup* gHeader = nullptr;
std::unique_ptr<DrwRtfKeyword[]> gKeywords;

void BuildKeywordTable() {
  // Built once; the rows stay until the header group is destroyed, after which the next header
  // rebuilds them.
  if (gKeywords) return;
  // Words and columns as the writer and reader share them; the order is fixed.
  static const DrwRtfKeyword kRows[] = {
      {"b", 1, 0, 1, 0, 2, 1, 0},           {"i", 1, 0, 1, 1, 2, 1, 0},
      {"ul", 1, 1, 1, 2, 2, 1, 0},          {"ol", 1, 1, 1, 3, 2, 1, 0},
      {"strike", 1, 0, 1, 4, 2, 1, 0},      {"sub", 1, 1, 1, 5, 2, 1, 0},
      {"super", 1, 1, 1, 6, 2, 1, 0},       {"fs", 24, 0, 1, 7, 3, 1, 0},
      {"par", 1, 0, 1, 8, 1, 2, 0},         {"plain", 0, 0, 1, 9, 1, 2, 0},
      {"cf", 0, 0, 1, 10, 3, 1, 0},         {"f", 0, 0, 1, 11, 3, 1, 0},
      {"chbrdr", 127, 1, 1, 12, 2, 1, 0},   {"sect", 1, 0, 1, 8, 1, 2, 0},
      {"ql", 1, 1, 1, 13, 2, 1, 0},         {"qc", 2, 1, 1, 13, 2, 1, 0},
      {"qr", 3, 1, 1, 13, 2, 1, 0},         {"qj", 4, 1, 1, 13, 2, 1, 0},
      {"field", 0, 0, 2, 4, 0, 0, 0},       {"fldinst", 0, 0, 2, 4, 0, 0, 0},
      {"fldrslt", 0, 0, 1, 14, 1, 1, 0},    {"qvindex", 0, 0, 1, 14, 3, 1, 0},
      {"*", 0, 0, 3, 2, 0, 0, 0},           {"bin", 0, 0, 3, 0, 0, 0, 0},
      {"'", 0, 0, 3, 1, 0, 0, 0},           {"{", 0, 0, 0, 123, 0, 0, 0},
      {"}", 0, 0, 0, 125, 0, 0, 0},         {"\\", 0, 0, 0, 92, 0, 0, 0},
      {"tab", 1, 0, 1, 16, 1, 2, 0},        {"fonttbl", 0, 0, 2, 3, 0, 0, 0},
      {"colortbl", 0, 0, 2, 2, 0, 0, 0},    {"stylesheet", 0, 0, 2, 1, 0, 0, 0},
      {"listtable", 0, 0, 2, 1, 0, 0, 0},   {"red", 0, 0, 1, 10, 2, 3, 0},
      {"green", 0, 0, 1, 10, 2, 3, 1},      {"blue", 0, 0, 1, 10, 2, 3, 2},
      {"author", 0, 0, 2, 1, 0, 0, 0},      {"buptim", 0, 0, 2, 1, 0, 0, 0},
      {"comment", 0, 0, 2, 1, 0, 0, 0},     {"creatim", 0, 0, 2, 1, 0, 0, 0},
      {"doccomm", 0, 0, 2, 1, 0, 0, 0},     {"footer", 0, 0, 2, 1, 0, 0, 0},
      {"footerf", 0, 0, 2, 1, 0, 0, 0},     {"footerl", 0, 0, 2, 1, 0, 0, 0},
      {"footerr", 0, 0, 2, 1, 0, 0, 0},     {"footnote", 0, 0, 2, 1, 0, 0, 0},
      {"ftncn", 0, 0, 2, 1, 0, 0, 0},       {"ftnsep", 0, 0, 2, 1, 0, 0, 0},
      {"ftnsepc", 0, 0, 2, 1, 0, 0, 0},     {"header", 0, 0, 2, 1, 0, 0, 0},
      {"headerf", 0, 0, 2, 1, 0, 0, 0},     {"headerl", 0, 0, 2, 1, 0, 0, 0},
      {"headerr", 0, 0, 2, 1, 0, 0, 0},     {"info", 0, 0, 2, 1, 0, 0, 0},
      {"keywords", 0, 0, 2, 1, 0, 0, 0},    {"operator", 0, 0, 2, 1, 0, 0, 0},
      {"pict", 0, 0, 2, 1, 0, 0, 0},        {"printim", 0, 0, 2, 1, 0, 0, 0},
      {"private", 0, 0, 2, 1, 0, 0, 0},     {"revtim", 0, 0, 2, 1, 0, 0, 0},
      {"rxe", 0, 0, 2, 1, 0, 0, 0},         {"subject", 0, 0, 2, 1, 0, 0, 0},
      {"tc", 0, 0, 2, 1, 0, 0, 0},          {"title", 0, 0, 2, 1, 0, 0, 0},
      {"txe", 0, 0, 2, 1, 0, 0, 0},         {"xe", 0, 0, 2, 1, 0, 0, 0},
      {"brdrs", 1, 1, 1, 12, 2, 1, 0},      {"charscalex", 100, 0, 1, 15, 3, 1, 0},
      {"brdrst", -127, 1, 1, 12, 2, 1, 0},  {"qvbtri", 6, 1, 1, 12, 2, 1, 0},
      {"qvblos", 9, 1, 1, 12, 2, 1, 0},
  };
  static_assert(sizeof(kRows) / sizeof(kRows[0]) == DrwRtfKeywordCount);
  gKeywords = std::make_unique<DrwRtfKeyword[]>(DrwRtfKeywordCount);
  for (int i = 0; i < DrwRtfKeywordCount; ++i) gKeywords[i] = kRows[i];
}

}  // namespace

QELTrace& DrwParserTrace() {
  static QELTrace trace("DRWParser", "[DRWParser] ", "STDERR");
  return trace;
}

// Takes effect only for a header whose source has not been fetched yet, or after its Clean; a null
// provider means the stroke fonts.
void SetDrwTextFontSourceProvider(QELDrwTextFontSourceProvider provider) {
  gFontSourceProvider = provider;
}

const DrwRtfKeyword* DrwRtfKeywordTable() { return gKeywords.get(); }

const DrwRtfKeyword* DrwRtfFindKeyword(std::u32string_view word) {
  if (!gKeywords) return nullptr;
  // Returns null while no header has built the table. A row matches only when each code point
  // equals its name's byte and both end together, so the word "b" finds "b" and not "bin".
  for (int i = 0; i < DrwRtfKeywordCount; ++i) {
    const char* name = gKeywords[i].keyword;
    std::size_t k = 0;
    while (k < word.size() && name[k] != '\0' && static_cast<unsigned char>(name[k]) == word[k]) ++k;
    if (k == word.size() && name[k] == '\0') return &gKeywords[i];
  }
  return nullptr;
}

QELDrwHeaderGroup* GetHeaderGroup() {
  // Made on first use and kept until DeleteHeaderGroup, whose reset lets the next call build a
  // fresh header and keyword table.
  if (!gHeader) gHeader = new QELDrwHeaderGroup;
  return gHeader;
}

void DeleteHeaderGroup() {
  delete gHeader;
  gHeader = nullptr;
}

QELDrwHeaderGroup::QELDrwHeaderGroup() {
  // Entry 1 of each table is the default: the source's default font short name and color code 0.
  _fonts.Append(DefaultFontShortName());
  _colors.Append(0);
  BuildKeywordTable();
}

QELDrwHeaderGroup::~QELDrwHeaderGroup() { gKeywords.reset(); }

const QELDrwTextFontSource* QELDrwHeaderGroup::FontSource() {
  // The source is asked for only once; a provider returning null leaves the header without a
  // source until Clean resets the flag.
  if (!_fontSourceFetched) {
    _fontSource = gFontSourceProvider ? gFontSourceProvider() : StrokeFonts();
    _fontSourceFetched = true;
  }
  return _fontSource;
}

QELUnicodeString QELDrwHeaderGroup::DefaultFontShortName() {
  const QELDrwTextFontSource* source = FontSource();
  return source ? source->DefaultFontShortName() : QELUnicodeString();
}

int QELDrwHeaderGroup::AddFontToHeader(int& index, const QELUnicodeString& fontName) {
  // A negative index appends and reports the new index, for example 1 when only the default entry
  // is there.
  if (index < 0) {
    _fonts.Append(fontName);
    index = _fonts.Size() - 1;
    return 0;
  }
  if (index > MaxFontIndex) {
    DrwParserTrace().TraPrint("font index %d refused: above %d\n", index, MaxFontIndex);
    return 1;
  }
  while (_fonts.Size() < index + 1) _fonts.Append(kUndefinedFont);
  // Growing pads with the undefined marker: writing index 3 into a one-entry table fills positions
  // 2 to 4 and then sets 4, so indices 1 and 2 stay undefined. Index 0 replaces the default entry.
  _fonts[index + 1] = fontName;
  return 0;
}

int QELDrwHeaderGroup::GetFontFromHeader(int index, QELUnicodeString& fontName) {
  // Index 0 always reads the source's default font, not the stored first entry.
  if (index == 0) {
    fontName = DefaultFontShortName();
    return 0;
  }
  if (index >= 1 && index <= _fonts.Size() - 1) {
    fontName = _fonts[index + 1];
    return 0;
  }
  fontName = kUndefinedFont;
  return 1;
}

int QELDrwHeaderGroup::GetFontFromHeader(const QELUnicodeString& fontName, int& index) const {
  // The search starts at position 2, so the default entry is never matched; on a miss the index is
  // left as it was.
  for (int k = 2; k <= _fonts.Size(); ++k) {
    if (_fonts[k] == fontName) {
      index = k - 1;
      return 0;
    }
  }
  return 1;
}

int QELDrwHeaderGroup::GetRealFontFromHeader(int index, int bold, int italic,
                                             QELUnicodeString& fullFontName) {
  QELUnicodeString shortName;
  const QELDrwTextFontSource* source = FontSource();
  if (GetFontFromHeader(index, shortName) == 0 && source) {
    int position = bold && italic ? source->BoldItalic(shortName)
                   : bold         ? source->Bold(shortName)
                   : italic       ? source->Italic(shortName)
                                  : source->Regular(shortName);
    if (position < 0) position = source->Regular(shortName);
    if (position >= 0) {
      fullFontName = source->FontName(position);
      return 0;
    }
  }
  // A name the source cannot resolve falls back to the default font and still reports 0. With the
  // stroke fonts, an unlisted name at index 2 gives "SSS1.font", because bold and italic lookups
  // return -1 and Regular answers.
  if (index != 0) {
    GetRealFontFromHeader(0, bold, italic, fullFontName);
    return 0;
  }
  fullFontName = QELUnicodeString();
  return 1;
}

void QELDrwHeaderGroup::AddColorToHeader(int& index, int colorCode) {
  // An index outside 0 to size-1 appends and becomes the old size: with two entries, index -1
  // becomes 2.
  if (index < 0 || index >= _colors.Size()) {
    index = _colors.Size();
    _colors.Append(colorCode);
    return;
  }
  _colors[index + 1] = colorCode;
}

int QELDrwHeaderGroup::GetColorFromHeader(int index, int& colorCode) const {
  if (index < 0 || index >= _colors.Size()) {
    colorCode = 0;
    return 1;
  }
  colorCode = _colors[index + 1];
  return 0;
}

int QELDrwHeaderGroup::GetIndexFromHeader(int colorCode, int& index) {
  // Only a non-negative index searches, starting at position 2; a negative one always appends,
  // even when the code is already there. With code C at index 1, asking for C with index 0 returns
  // 0 and index 1; with index -1 it returns 1 and index 2.
  if (index >= 0) {
    for (int k = 2; k <= _colors.Size(); ++k) {
      if (_colors[k] == colorCode) {
        index = k - 1;
        return 0;
      }
    }
  }
  index = _colors.Size();
  _colors.Append(colorCode);
  return 1;
}

void QELDrwHeaderGroup::Clean() {
  // Keeps only the first entry of each table, falling back to the default font and code 0 when a
  // table is empty. It also makes the next FontSource call ask the provider again.
  QELUnicodeString firstFont = _fonts.Size() > 0 ? _fonts[1] : DefaultFontShortName();
  int firstColor = _colors.Size() > 0 ? _colors[1] : 0;
  _fonts.RemoveAll();
  _fonts.Append(firstFont);
  _colors.RemoveAll();
  _colors.Append(firstColor);
  _fontSource = nullptr;
  _fontSourceFetched = false;
}

void QELDrwHeaderGroup::EncodeHeader(QELUnicodeString& output) const {
  std::u32string out;
  DrwAppendAscii(out, "{\\fonttbl");
  auto writeFont = [&out](int index, const QELUnicodeString& name) {
    DrwAppendAscii(out, "{\\f" + std::to_string(index) + " ");
    out += DrwToCodePoints(name);
    DrwAppendAscii(out, ";}");
  };
  // A lone first entry is written with index 1: index 0 always reads as the
  // default drafting font, so the entry must not land there when read back.
  if (_fonts.Size() == 1) {
    if (_fonts[1] != kUndefinedFont) writeFont(1, _fonts[1]);
  } else {
    // Otherwise entry 1 is left out and position k is written as index k-1, skipping padded slots:
    // fonts default, SSS2 give {\fonttbl{\f1 SSS2;}}.
    for (int k = 2; k <= _fonts.Size(); ++k)
      if (_fonts[k] != kUndefinedFont) writeFont(k - 1, _fonts[k]);
  }
  DrwAppendAscii(out, "}{\\colortbl");
  // Colors from position 2 on are written in table order with no index; DecodeRGB's alpha is
  // dropped.
  for (int k = 2; k <= _colors.Size(); ++k) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    DecodeRGB(_colors[k], red, green, blue, alpha);
    DrwAppendAscii(out, "\\red" + std::to_string(red) + "\\green" + std::to_string(green) + "\\blue" +
                            std::to_string(blue) + ";");
  }
  DrwAppendAscii(out, "}");
  output += DrwFromCodePoints(out);
}

void EncodeString(const QELListPtrQELDrwTextGroup& groups, QELUnicodeString& output, int mode) {
  QELDrwHeaderGroup* header = GetHeaderGroup();
  output = QELUnicodeString();
  // A negative mode writes only the braces; 0 writes the header, 2 the header then the groups, and
  // any other positive mode the groups alone. Null groups are skipped.
  if (mode < 0) {
    output = "{}";
    return;
  }
  output = "{";
  if (mode == 0 || mode == 2) header->EncodeHeader(output);
  if (mode > 0) {
    std::u32string body;
    for (const QELDrwTextGroup* group : groups)
      if (group) DrwAppendEncodedGroup(*group, body);
    output += DrwFromCodePoints(body);
  }
  output += "}";
}
