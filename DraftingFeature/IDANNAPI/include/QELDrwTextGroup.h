// Text groups: runs of characters of a drawing text that share one set of character
// properties, and the process-wide header that holds the fonts and colours the
// groups name by index. The encoded rich-text string is written from a group list
// here and read back by Parse.
#pragma once

#include <string>

#include "QELListPtr.h"
#include "QELListVal.h"
#include "QELListValQELUnicodeString.h"
#include "QELUnicodeString.h"

enum QELDrwTextProperty {
  DrwBold = 0,
  DrwItalic = 1,
  DrwUnderline = 2,
  DrwOverline = 3,
  DrwStrike = 4,
  DrwSubscript = 5,
  DrwSuperscript = 6,
  DrwSize = 7,
  DrwParagraph = 8,
  DrwPlain = 9,
  DrwColor = 10,
  DrwFont = 11,
  DrwFrame = 12,
  DrwJustification = 13,
  DrwVariable = 14,
  DrwScale = 15,
  DrwTab = 16
};

class QELDrwTextGroup {
 public:
  QELDrwTextGroup();
  // A properties copy: the model's look and end position, but no characters, no
  // closing break and no variable.
  QELDrwTextGroup(const QELDrwTextGroup& model, int unused);
  QELDrwTextGroup(const QELDrwTextGroup& other) = default;
  QELDrwTextGroup& operator=(const QELDrwTextGroup& other) = default;
  virtual ~QELDrwTextGroup();

  // 1 when next was appended to this group (the caller then deletes next), else 0.
  int MergeGroups(const QELDrwTextGroup& next, int frameRule);

  void SetParam(int property, int value);
  void SetParam(int property, double value);
  void SetParam(int property, const QELUnicodeString& fontName);
  void GetParam(int property, int& value) const;
  void GetParam(int property, double& value) const;
  void GetParam(int property, QELUnicodeString& fontName) const;

  void SetRealFont(const QELUnicodeString& fontName);
  void GetRealFont(QELUnicodeString& fullFontName, int& bold, int& italic) const;
  void SetEncodedColor(int colorCode);
  void GetEncodedColor(int& colorCode) const;

  QELUnicodeString GetString(int mode) const;
  void SetString(const QELUnicodeString& text);
  void ResetString(int mode);

  void EncodeGroup(QELUnicodeString& output) const;
  void DumpGroup() const;

  // Field access for the codec and the range operations, which keep the end
  // positions and the characters consistent themselves.
  int Justification() const { return _justification; }
  int FrameCode() const { return _frame; }
  int Paragraph() const { return _paragraph; }
  int TabCount() const { return _tabCount; }
  int Variable() const { return _variable; }
  void SetVariable(int variable) { _variable = variable; }
  int EndPosition() const { return _endPosition; }
  void SetEndPosition(int endPosition) { _endPosition = endPosition; }
  int StyleFlags() const { return _styleFlags; }
  int ColorIndex() const { return _colorIndex; }
  int FontIndex() const { return _fontIndex; }
  int Size() const { return _size; }
  int Scale() const { return _scale; }
  // The characters as code points, closing line feed or tab included.
  const std::u32string& Characters() const { return _characters; }
  std::u32string& Characters() { return _characters; }
  int Length() const { return static_cast<int>(_characters.size()); }
  void SetBreak(int paragraph, int tabCount) {
    _paragraph = static_cast<unsigned char>(paragraph);
    _tabCount = static_cast<unsigned char>(tabCount);
  }
  void SetFrameCode(int frame) { _frame = static_cast<signed char>(frame); }
  // Appends one character as the reader does, the end position following it.
  void AppendCharacter(char32_t character);

  // 1 when the group's characters end with a closing line feed or tab.
  int EndsWithBreak() const { return (_paragraph || _tabCount) ? 1 : 0; }
  std::u32string CharactersWithoutBreak() const;

 private:
  signed char _justification = 1;
  signed char _frame = 0;
  unsigned char _paragraph = 0;
  unsigned char _tabCount = 0;
  int _variable = 0;
  int _endPosition = 0;
  std::u32string _characters;
  unsigned char _styleFlags = 0;
  int _colorIndex = 0;
  int _fontIndex = 0;
  int _size = 4233;
  int _scale = 100;
};

// Ordered, 1-based; the list does not own its groups.
class QELListPtrQELDrwTextGroup : public QELListPtr<QELDrwTextGroup> {
 public:
  QELListPtrQELDrwTextGroup() = default;
  explicit QELListPtrQELDrwTextGroup(int initialCapacity) { (void)initialCapacity; }
};

// What the header asks of the drawing font list: the default font's short name and
// the full names of a font's style variants. The drawing font list is adapted to it
// through SetDrwTextFontSourceProvider; until then a stand-in of the stroke fonts
// answers.
class QELDrwTextFontSource {
 public:
  virtual ~QELDrwTextFontSource() = default;
  virtual QELUnicodeString DefaultFontShortName() const = 0;
  // Positions in the font list, negative when the font lacks the variant.
  virtual int Regular(const QELUnicodeString& shortName) const = 0;
  virtual int Bold(const QELUnicodeString& shortName) const = 0;
  virtual int Italic(const QELUnicodeString& shortName) const = 0;
  virtual int BoldItalic(const QELUnicodeString& shortName) const = 0;
  virtual QELUnicodeString FontName(int position) const = 0;
};
// Answers the font source, or nullptr when the font list is unavailable.
using QELDrwTextFontSourceProvider = const QELDrwTextFontSource* (*)();
// nullptr restores the stand-in.
void SetDrwTextFontSourceProvider(QELDrwTextFontSourceProvider provider);

class QELDrwHeaderGroup : public QELDrwTextGroup {
 public:
  QELDrwHeaderGroup();
  ~QELDrwHeaderGroup() override;
  QELDrwHeaderGroup(const QELDrwHeaderGroup&) = delete;
  QELDrwHeaderGroup& operator=(const QELDrwHeaderGroup&) = delete;

  // Font indexes past this bound are refused: a malformed string could otherwise
  // have the table filled with millions of "Undefined Font" entries.
  static constexpr int MaxFontIndex = 4095;

  // 0 when stored; 1 when the index is past MaxFontIndex (nothing stored).
  int AddFontToHeader(int& index, const QELUnicodeString& fontName);
  int GetFontFromHeader(int index, QELUnicodeString& fontName);
  int GetFontFromHeader(const QELUnicodeString& fontName, int& index) const;
  int GetRealFontFromHeader(int index, int bold, int italic, QELUnicodeString& fullFontName);
  void AddColorToHeader(int& index, int colorCode);
  int GetColorFromHeader(int index, int& colorCode) const;
  int GetIndexFromHeader(int colorCode, int& index);
  QELListValQELUnicodeString& GetListOfHeaderFont() { return _fonts; }
  QELListVal<int>& GetListOfHeaderColor() { return _colors; }
  void Clean();
  void DumpHeader() const {}

  // The header part of the encoded string: font table then colour table.
  void EncodeHeader(QELUnicodeString& output) const;

 private:
  const QELDrwTextFontSource* FontSource();
  QELUnicodeString DefaultFontShortName();

  QELListValQELUnicodeString _fonts;
  QELListVal<int> _colors;
  const QELDrwTextFontSource* _fontSource = nullptr;
  bool _fontSourceFetched = false;
};

QELDrwHeaderGroup* GetHeaderGroup();
void DeleteHeaderGroup();

// Mode 0 header only, 1 groups only, 2 both; a negative mode gives "{}".
void EncodeString(const QELListPtrQELDrwTextGroup& groups, QELUnicodeString& output, int mode);

// The "DRWParser" trace channel of the rich-text codec.
class QELTrace;
QELTrace& DrwParserTrace();
