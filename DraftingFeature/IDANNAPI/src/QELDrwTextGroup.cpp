/*
 * Holds one run of rich text: its characters as code points, its running end position and its
 * formatting. Font and colour are kept as indices into the shared header group, which must hold
 * the text's own tables when they are read or written. Setters turn caller values into stored
 * forms, MergeGroups joins a following run of equal formatting, and DrwAppendEncodedGroup writes a
 * run as a brace-delimited control-word group.
 */
#include "QELDrwTextGroup.h"

#include <cmath>
#include <cstdlib>

#include "QELDrwTextChars.h"
#include "QELTrace.h"

namespace {

constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kTab = U'\t';

// Style bits of properties 0 to 6.
unsigned char StyleBit(int property) { return static_cast<unsigned char>(1u << property); }

bool IsFrameShape(int code) {
  int magnitude = std::abs(code);
  return magnitude == 1 || magnitude == 6 || magnitude == 9;
}

}  // namespace

QELDrwTextGroup::QELDrwTextGroup() = default;

QELDrwTextGroup::QELDrwTextGroup(const QELDrwTextGroup& model, int /*unused*/)
    : _justification(model._justification),
      _frame(model._frame),
      _endPosition(model._endPosition),
      _styleFlags(model._styleFlags),
      _colorIndex(model._colorIndex),
      _fontIndex(model._fontIndex),
      _size(model._size),
      _scale(model._scale) {}

QELDrwTextGroup::~QELDrwTextGroup() = default;

// Returns 1 after absorbing next, or 0 with nothing changed. A run ending in a paragraph or tab,
// or with a positive variable, absorbs nothing; the variable, style bits, colour, font, size and
// justification must match, and the joined run ends as next did.
int QELDrwTextGroup::MergeGroups(const QELDrwTextGroup& next, int frameRule) {
  if (_paragraph || _tabCount) return 0;
  if (_variable > 0 || _variable != next._variable) return 0;
  if (_styleFlags != next._styleFlags || _colorIndex != next._colorIndex ||
      _fontIndex != next._fontIndex || _size != next._size ||
      _justification != next._justification)
    return 0;
  // With frameRule 0 the frames must be equal; otherwise this run must hold an open, positive
  // frame and next the same shape of either sign, so 1 then -1 merges into one run closing the
  // frame.
  if (_frame != 0 || next._frame != 0) {
    if (frameRule == 0) {
      if (_frame != next._frame) return 0;
    } else if (_frame <= 0 || (next._frame != _frame && next._frame != -_frame)) {
      return 0;
    }
  }
  _characters += next._characters;
  // A run ending at 5 that takes "abc" ends at 8.
  _endPosition += static_cast<int>(next._characters.size());
  _paragraph = next._paragraph;
  _tabCount = next._tabCount;
  _frame = next._frame;
  return 1;
}

void QELDrwTextGroup::SetParam(int property, int value) {
  switch (property) {
    case DrwBold:
    case DrwItalic:
    case DrwStrike:
      if (value) _styleFlags |= StyleBit(property);
      else _styleFlags &= ~StyleBit(property);
      break;
    case DrwUnderline:
    case DrwOverline:
    case DrwSubscript:
    case DrwSuperscript: {
      // Underline and overline exclude each other, as do subscript and superscript.
      int other = property == DrwUnderline   ? DrwOverline
                  : property == DrwOverline  ? DrwUnderline
                  : property == DrwSubscript ? DrwSuperscript
                                             : DrwSubscript;
      if (value) {
        _styleFlags &= ~StyleBit(other);
        _styleFlags |= StyleBit(property);
      } else {
        _styleFlags &= ~StyleBit(property);
      }
      break;
    }
    case DrwSize: _size = value; break;
    case DrwColor: _colorIndex = value; break;
    case DrwFont: _fontIndex = value; break;
    case DrwVariable: _variable = value; break;
    case DrwScale: _scale = value; break;
    case DrwJustification: _justification = static_cast<signed char>(value & 0xFF); break;
    // The paragraph mark is a trailing line feed, added or removed only when the state changes; a
    // run with a positive variable leaves it out of its end position.
    case DrwParagraph:
      if (value && !_paragraph) {
        _characters += kLineFeed;
        if (_variable <= 0) ++_endPosition;
      } else if (!value && _paragraph) {
        if (!_characters.empty()) _characters.pop_back();
        if (_variable <= 0) --_endPosition;
      }
      _paragraph = static_cast<unsigned char>(value & 0xFF);
      break;
    case DrwFrame:
      // 0 clears the frame and a shape code sets it; any other value turns an open frame negative,
      // closing it, and leaves no frame or a closed one alone.
      if (value == 0) _frame = 0;
      else if (IsFrameShape(value)) _frame = static_cast<signed char>(value);
      else if (_frame > 0) _frame = static_cast<signed char>(-_frame);  // the marker ends a run
      break;
    // Each call appends one tab character and adds the low byte of value to the count, which wraps
    // as an unsigned char.
    case DrwTab:
      _tabCount = static_cast<unsigned char>(_tabCount + (value & 0xFF));
      _characters += kTab;
      ++_endPosition;
      break;
    default: break;
  }
}

void QELDrwTextGroup::SetParam(int property, double value) {
  // Size is kept in thousandths and scale in hundredths, truncated: a size of 3.5 becomes 3500 and
  // a scale of 0.5 becomes 50.
  if (property == DrwSize) _size = static_cast<int>(value * 1000.0);
  else if (property == DrwScale) _scale = static_cast<int>(value * 100.0);
}

void QELDrwTextGroup::SetParam(int property, const QELUnicodeString& fontName) {
  if (property != DrwFont) return;
  QELDrwHeaderGroup* header = GetHeaderGroup();
  int index = -1;
  // A nonzero lookup result means the name is not in the header; it is added there, and
  // AddFontToHeader supplies the index.
  if (header->GetFontFromHeader(fontName, index) != 0) {
    index = -1;
    header->AddFontToHeader(index, fontName);
  }
  _fontIndex = index;
}

void QELDrwTextGroup::GetParam(int property, int& value) const {
  switch (property) {
    case DrwBold:
    case DrwItalic:
    case DrwUnderline:
    case DrwOverline:
    case DrwStrike:
    case DrwSubscript:
    case DrwSuperscript: value = (_styleFlags & StyleBit(property)) ? 1 : 0; break;
    case DrwSize: value = _size; break;
    case DrwColor: value = _colorIndex; break;
    case DrwFont: value = _fontIndex; break;
    case DrwJustification: value = _justification; break;
    case DrwScale: value = _scale; break;
    case DrwTab: value = _tabCount; break;
    case DrwParagraph: value = _paragraph; break;
    // Code 127 reads back as no frame.
    case DrwFrame: value = _frame == 127 ? 0 : _frame; break;
    case DrwVariable: value = _variable < 0 ? 0 : _variable; break;
    default: value = 0; break;
  }
}

void QELDrwTextGroup::GetParam(int property, double& value) const {
  if (property == DrwSize) value = _size * 0.001;
  else if (property == DrwScale) value = _scale * 0.01;
  else value = 0.0;
}

void QELDrwTextGroup::GetParam(int property, QELUnicodeString& fontName) const {
  if (property != DrwFont) return;
  GetHeaderGroup()->GetFontFromHeader(_fontIndex, fontName);
}

void QELDrwTextGroup::SetRealFont(const QELUnicodeString& fontName) { SetParam(DrwFont, fontName); }

void QELDrwTextGroup::GetRealFont(QELUnicodeString& fullFontName, int& bold, int& italic) const {
  bold = (_styleFlags & StyleBit(DrwBold)) ? 1 : 0;
  italic = (_styleFlags & StyleBit(DrwItalic)) ? 1 : 0;
  // A negative variable, taken by its magnitude, is used in place of the font index to resolve the
  // real font.
  int index = _variable < 0 ? -_variable : _fontIndex;
  GetHeaderGroup()->GetRealFontFromHeader(index, bold, italic, fullFontName);
}

void QELDrwTextGroup::SetEncodedColor(int colorCode) {
  int index = 0;
  // The colour code is turned into its index in the shared header table.
  GetHeaderGroup()->GetIndexFromHeader(colorCode, index);
  _colorIndex = index;
}

void QELDrwTextGroup::GetEncodedColor(int& colorCode) const {
  GetHeaderGroup()->GetColorFromHeader(_colorIndex, colorCode);
}

std::u32string QELDrwTextGroup::CharactersWithoutBreak() const {
  // The last code point of a paragraph or tab run is taken as its break and dropped, so that
  // encoders write it as a control word.
  if ((_paragraph || _tabCount) && !_characters.empty())
    return _characters.substr(0, _characters.size() - 1);
  return _characters;
}

QELUnicodeString QELDrwTextGroup::GetString(int mode) const {
  return DrwFromCodePoints(mode != 0 ? CharactersWithoutBreak() : _characters);
}

void QELDrwTextGroup::SetString(const QELUnicodeString& text) {
  std::u32string added = DrwToCodePoints(text);
  _characters += added;
  _endPosition += static_cast<int>(added.size());
}

void QELDrwTextGroup::AppendCharacter(char32_t character) {
  _characters += character;
  ++_endPosition;
}

// Mode 1, or a run without a paragraph mark, empties the characters and clears the variable, tab
// and paragraph marks, but keeps the formatting.
void QELDrwTextGroup::ResetString(int mode) {
  if (mode == 1 || !_paragraph) {
    _characters.clear();
    _variable = 0;
    _tabCount = 0;
    _paragraph = 0;
    _endPosition = 0;
    return;
  }
  // A group that ends its paragraph keeps its closing line feed alone, so that the
  // value given afterwards goes in front of it and the paragraph still ends there.
  _characters.assign(1, kLineFeed);
  _endPosition = 1;
}

void DrwAppendAscii(std::u32string& out, const std::string& ascii) {
  for (char c : ascii) out += static_cast<char32_t>(static_cast<unsigned char>(c));
}

// Writes the field wrapper for a variable, then justification, size, font and colour, style words,
// frame, scale, a space, the escaped characters, and the break words before closing.
void DrwAppendEncodedGroup(const QELDrwTextGroup& group, std::u32string& out) {
  if (group.Variable() != 0)
    DrwAppendAscii(out, "{\\field{\\*\\qvindex" + std::to_string(group.Variable()) + "}{\\fldrslt ");
  // Justifications other than 1 to 4 do not occur; they fall back to left.
  static const char* const kJustification[] = {"ql", "ql", "qc", "qr", "qj"};
  // An out-of-range justification takes entry 0; a justification of 2 writes \qc.
  int justification = group.Justification();
  DrwAppendAscii(out, std::string("{\\") +
                          kJustification[justification >= 1 && justification <= 4 ? justification : 0]);
  DrwAppendAscii(out, "\\fs" + std::to_string(group.Size()) + "\\f" + std::to_string(group.FontIndex()) +
                          "\\cf" + std::to_string(group.ColorIndex()));
  static const char* const kStyles[] = {"b", "i", "ul", "ol", "strike", "sub", "super"};
  for (int bit = 0; bit < 7; ++bit)
    if (group.StyleFlags() & (1 << bit)) DrwAppendAscii(out, std::string("\\") + kStyles[bit]);
  int frame = group.FrameCode();
  if (frame != 0) {
    DrwAppendAscii(out, "\\chbrdr");
    switch (std::abs(frame)) {
      case 1: DrwAppendAscii(out, "\\brdrs"); break;
      case 6: DrwAppendAscii(out, "\\qvbtri"); break;
      case 9: DrwAppendAscii(out, "\\qvblos"); break;
      default: break;
    }
    // A negative, closing frame adds \brdrst after its shape word.
    if (frame < 0) DrwAppendAscii(out, "\\brdrst");
  }
  // Scale 100 is left out.
  if (group.Scale() != 100) DrwAppendAscii(out, "\\charscalex" + std::to_string(group.Scale()));
  out += U' ';
  // Braces and backslashes get a leading backslash so they read back as text.
  for (char32_t c : group.CharactersWithoutBreak()) {
    if (c == U'{' || c == U'}' || c == U'\\') out += U'\\';
    out += c;
  }
  if (group.TabCount() != 0) DrwAppendAscii(out, "\\tab");
  if (group.Paragraph()) DrwAppendAscii(out, "\\par");
  // A variable run closes the run, its result group and its field group.
  DrwAppendAscii(out, group.Variable() != 0 ? "}}}" : "}");
}

void QELDrwTextGroup::EncodeGroup(QELUnicodeString& output) const {
  GetHeaderGroup();
  std::u32string encoded;
  DrwAppendEncodedGroup(*this, encoded);
  // Appends, so that groups can be encoded one after another.
  output += DrwFromCodePoints(encoded);
}

void QELDrwTextGroup::DumpGroup() const {
  QELTrace& trace = DrwParserTrace();
  if (!trace.IsActive()) return;
  auto bit = [this](int property) { return (_styleFlags & StyleBit(property)) ? 1 : 0; };
  // Writes one trace line per group, and only while the parser trace is active.
  trace.TraPrint(
      " ifin=%3d bo=%d it=%d ul=%d st=%d sc=%d sz=%3d co=%3d fo=%3d al=%d va=%3d bd=%3d tb=%d pa=%d"
      "-stg:<%s>\n",
      _endPosition, bit(DrwBold), bit(DrwItalic), bit(DrwUnderline), bit(DrwStrike), bit(DrwSubscript),
      _size, _colorIndex, _fontIndex, _justification, _variable, _frame, _tabCount, _paragraph,
      DrwFromCodePoints(CharactersWithoutBreak()).ConvertToChar());
}
