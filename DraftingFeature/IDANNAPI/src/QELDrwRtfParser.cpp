/*
 * Turns RTF-encoded drawing text into a caller-owned list of QELDrwTextGroup runs. Parse converts
 * the text to code points and runs an RtfReader, whose current destination (normal, field, skip,
 * colour table or font table) decides where characters go. Opening braces and some property words
 * start a new group, most often one that copies the current group's properties; a closing brace
 * brings back the properties recorded when its brace opened. Font and colour table entries go to
 * the shared header group. At the end, empty groups are removed or collapsed into one. The step
 * result stays in a global that later readers can query.
 */
#include "QELDrwRtfParser.h"

#include <climits>
#include <new>
#include <string>
#include <vector>

#include "QELDrwRtfKeyword.h"
#include "QELDrwTextChars.h"
#include "QELTrace.h"

namespace {

// Overwritten by every Parse and read by DrwRtfLastStepResult.
int gLastStepResult = 0;

// ASCII only, so any other letter ends a control word.
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// One parse: the reader's state machine over the characters of the input.
class RtfReader {
 public:
  // Keeps references to both the input and the caller's list: the input must outlive the reader,
  // and groups are appended to the list.
  RtfReader(const std::u32string& input, QELListPtrQELDrwTextGroup& groups, int headerOnly)
      : _input(input), _length(input.size()), _groups(groups), _headerOnly(headerOnly != 0) {}

  // Deletes a current group the list does not yet own.
  ~RtfReader() { DiscardCurrent(); }

  int Run();
  int StepResult() const { return _result; }

 private:
  void ReadControlWord();
  void CharacterStep(char32_t c);
  void PropertyStep(const DrwRtfKeyword& row, int value);
  void SpecialPropertyStep(int property, int value);
  void ChangeDestination(int destination);
  void SpecialStep(const DrwRtfKeyword& row, int number);
  void EndTableEntry();
  void OpenStep(bool brace, bool inherit);
  void CloseStep();
  void EndOfInput();

  // Text and words may come before any "{" (or after a table closed the current
  // group): they get a default group rather than being lost or dereferencing none.
  QELDrwTextGroup* Current();
  QELDrwTextGroup* NewGroup(const QELDrwTextGroup* model);
  // New groups start at the end position of the last listed group, or at 0 when the list is empty.
  int LastEndPosition() const {
    return _groups.Size() > 0 ? _groups[_groups.Size()]->EndPosition() : 0;
  }
  void AppendCurrent();
  void DiscardCurrent();

  const std::u32string& _input;
  std::size_t _position = 0;
  std::size_t _length;
  QELListPtrQELDrwTextGroup& _groups;
  bool _headerOnly;

  // Brace nesting. Below 0 means a '}' with no matching '{'.
  int _depth = 0;
  // The number of groups appended so far. _braceStack records it at each brace.
  int _groupCount = 0;
  int _result = 0;
  QELDrwTextGroup* _current = nullptr;
  // True once _current belongs to the list, so it must not be deleted.
  bool _currentInList = false;
  bool _braceSeen = false;
  int _destination = DrwRtfNormal;
  int _previousDestination = DrwRtfNormal;
  // For skip, table and field: the depth at which that destination began, with 0 meaning none. A
  // closing brace at that depth leaves the destination.
  int _skipDepth = 0;
  int _tableDepth = 0;
  int _fieldDepth = 0;
  int _colorTables = 0;
  int _fontTables = 0;
  // 0 is plain reading. 1 takes raw characters, counted down by _rawLeft. 2 drops the next two
  // characters of a hex escape.
  int _mode = 0;
  long long _rawLeft = 0;
  int _hexCollected = 0;
  bool _skipIfNotFound = false;
  std::u32string _fontName;
  // Colour components, each masked to 0–255.
  int _components[3] = {0, 0, 0};
  // The group count at each '{' opened while a group existed in normal text.
  std::vector<int> _braceStack;
};

// On allocation failure, result 5 stops the main loop.
QELDrwTextGroup* RtfReader::NewGroup(const QELDrwTextGroup* model) {
  QELDrwTextGroup* group = model ? new (std::nothrow) QELDrwTextGroup(*model, 0)
                                 : new (std::nothrow) QELDrwTextGroup;
  if (!group) _result = 5;
  return group;
}

QELDrwTextGroup* RtfReader::Current() {
  if (!_current) {
    _current = NewGroup(nullptr);
    if (_current) _current->SetEndPosition(LastEndPosition());
    _currentInList = false;
  }
  return _current;
}

// Hands _current to the list only once, however often it is called.
void RtfReader::AppendCurrent() {
  if (!_current || _currentInList) return;
  _groups.Append(_current);
  _currentInList = true;
  ++_groupCount;
}

void RtfReader::DiscardCurrent() {
  if (_current && !_currentInList) delete _current;
  _current = nullptr;
  _currentInList = false;
}

int RtfReader::Run() {
  // Empty input yields one default group and no other state.
  if (_length == 0) {
    if (QELDrwTextGroup* group = NewGroup(nullptr)) _groups.Append(group);
    return 0;
  }
  while (_position < _length && _result == 0) {
    char32_t c = _input[_position++];
    // A negative depth is noticed at the next character read after the stray '}'.
    if (_depth < 0) {
      _result = 3;
      DiscardCurrent();
      return 3;
    }
    // Binary data is taken as text, braces and backslashes included.
    if (_mode == 1) {
      CharacterStep(c);
      continue;
    }
    const bool inTable = _destination == DrwRtfColorTable || _destination == DrwRtfFontTable;
    if (c == U'\t' || c == U'\n' || c == U'\r') {
      continue;
    } else if (c == U';' && inTable) {
      EndTableEntry();
    } else if (c == U'\\') {
      ReadControlWord();
    } else if (c == U'{') {
      _braceSeen = true;
      OpenStep(true, true);
    } else if (c == U'}') {
      CloseStep();
    } else {
        if (_mode == 0) {
          CharacterStep(c);
        } else if (++_hexCollected == 2) {
          // A hexadecimal character adds nothing to the text.
          _hexCollected = 0;
          _mode = 0;
        }
    }
  }
  // Runs even after a step set a result; Run still answers 0 here.
  EndOfInput();
  return 0;
}

void RtfReader::ReadControlWord() {
  // A backslash at the very end sets result 2.
  if (_position >= _length) {
    _result = 2;
    return;
  }
  std::u32string word;
  bool hasNumber = false;
  long long number = 0;
  // A control symbol is one non-letter character; for example, "\{" gives the word "{".
  if (!IsAsciiLetter(_input[_position])) {
    word = _input[_position++];
  } else {
    while (_position < _length && IsAsciiLetter(_input[_position])) word += _input[_position++];
    bool negative = false;
    if (_position < _length && _input[_position] == U'-') {
      // A '-' must be followed by at least one more character.
      if (_position + 1 >= _length) {
        _result = 2;
        return;
      }
      negative = true;
      ++_position;
    }
    // The number saturates at the range of an int: longer digit runs are read
    // through but cannot overflow.
    while (_position < _length && IsAsciiDigit(_input[_position])) {
      hasNumber = true;
      number = number * 10 + static_cast<long long>(_input[_position++] - U'0');
      // For example, the digits 9999999999 stop at INT_MAX, and a leading '-' then gives −INT_MAX.
      if (number > INT_MAX) number = INT_MAX;
    }
    if (negative) number = -number;
    // One space after the word is its delimiter and is consumed.
    if (_position < _length && _input[_position] == U' ') ++_position;
  }

  const DrwRtfKeyword* row = DrwRtfFindKeyword(word);
  // An unknown word is ignored, unless the skip marker came just before it; then its whole
  // destination is skipped.
  if (!row) {
    if (_skipIfNotFound) ChangeDestination(DrwRtfSkip);
    _skipIfNotFound = false;
    return;
  }
  _skipIfNotFound = false;
  int value = static_cast<int>(number);
  switch (row->kind) {
    case DrwRtfCharacter: CharacterStep(static_cast<char32_t>(row->number)); break;
    case DrwRtfProperty:
      // Words flagged defaultOnly, or given without a number, take the table's default value.
      PropertyStep(*row, (row->defaultOnly || !hasNumber) ? row->defaultValue : value);
      break;
    case DrwRtfDestination: ChangeDestination(row->number); break;
    case DrwRtfSpecial: SpecialStep(*row, value); break;
    default: _result = 1; break;
  }
}

void RtfReader::CharacterStep(char32_t c) {
  // In binary mode each character counts down; the last one returns to plain reading.
  if (_mode == 1 && --_rawLeft <= 0) _mode = 0;
  // Text is kept only in the normal and field destinations, and the font table collects a name;
  // everything else is dropped.
  switch (_destination) {
    case DrwRtfNormal:
    case DrwRtfField:
      if (QELDrwTextGroup* group = Current()) group->AppendCharacter(c);
      break;
    case DrwRtfFontTable: _fontName += c; break;
    default: break;
  }
}

void RtfReader::PropertyStep(const DrwRtfKeyword& row, int value) {
  if (_destination == DrwRtfSkip) return;
  switch (row.action) {
    case 1:
      // A new group that inherits properties starts when the current one already holds text, so
      // the new property does not reach the earlier characters.
      if (_current && !_current->Characters().empty()) OpenStep(false, true);
      break;
    case 3:
      if (row.component >= 0 && row.component < 3) _components[row.component] = value & 0xFF;
      break;
    default: break;
  }
  if (_result != 0) return;
  if (row.handling == 1) {
    SpecialPropertyStep(row.number, value);
  } else if (row.handling == 2 || row.handling == 3) {
    if (QELDrwTextGroup* group = Current()) group->SetParam(row.number, value);
  } else {
    _result = 1;
  }
}

// Paragraph and tab start a new group that inherits properties after setting the value; plain
// starts one that does not inherit.
void RtfReader::SpecialPropertyStep(int property, int value) {
  QELDrwTextGroup* group = Current();
  if (!group) return;
  switch (property) {
    case DrwParagraph:
    case DrwTab:
      group->SetParam(property, value);
      OpenStep(false, true);
      break;
    case DrwPlain: OpenStep(false, false); break;
    case DrwVariable:
      // Drops the group's text and moves its end back by its length: an end of 12 and a length of
      // 5 give 7.
      group->SetEndPosition(group->EndPosition() - group->Length());
      group->Characters().clear();
      break;
    default: _result = 1; break;
  }
}

void RtfReader::ChangeDestination(int destination) {
  // Once skipping, nothing changes the destination until the skipped group closes.
  if (_destination == DrwRtfSkip || destination == _destination) return;
  _previousDestination = _destination;
  _destination = destination;
  switch (destination) {
    case DrwRtfSkip:
      if (_skipDepth == 0) _skipDepth = _depth;
      break;
    case DrwRtfField:
      if (_fieldDepth == 0) _fieldDepth = _depth;
      break;
    case DrwRtfColorTable:
    case DrwRtfFontTable:
      if (_tableDepth == 0) _tableDepth = _depth;
      // Counted so that a header-only parse can stop once both tables have been read.
      if (destination == DrwRtfColorTable) ++_colorTables;
      else ++_fontTables;
      break;
    default: break;
  }
}

void RtfReader::SpecialStep(const DrwRtfKeyword& row, int number) {
  // Binary data is handled even while skipping, so its characters are passed over raw and never
  // parsed.
  if (_destination == DrwRtfSkip && row.number != DrwRtfBin) return;
  switch (row.number) {
    case DrwRtfBin:
      _mode = 1;
      // Takes at least one character.
      _rawLeft = number > 1 ? number : 1;
      break;
    case DrwRtfHex:
      _mode = 2;
      _hexCollected = 0;
      break;
    case DrwRtfSkipDest: _skipIfNotFound = true; break;
    default: _result = 1; break;
  }
}

void RtfReader::EndTableEntry() {
  QELDrwHeaderGroup* header = GetHeaderGroup();
  if (_destination == DrwRtfFontTable) {
    int index = _current ? _current->FontIndex() : 0;
    header->AddFontToHeader(index, DrwFromCodePoints(_fontName));
    _fontName.clear();
  } else {
    // Packs red, green and blue above a final 255: the components 1, 2, 3 give 0x010203FF, which
    // goes to the header's index lookup.
    int code = static_cast<int>((static_cast<unsigned>(_components[0]) << 24) |
                                (static_cast<unsigned>(_components[1]) << 16) |
                                (static_cast<unsigned>(_components[2]) << 8) | 255u);
    int index = 0;
    header->GetIndexFromHeader(code, index);
  }
}

// Outside normal text only the depth changes. Inside it, the current group goes into the list, and
// the new group either copies it or starts fresh at the last end position.
void RtfReader::OpenStep(bool brace, bool inherit) {
  if (_destination == DrwRtfNormal) {
    const bool hadCurrent = _current != nullptr;
    if (hadCurrent) {
      AppendCurrent();
      if (brace) _braceStack.push_back(_groupCount);
    }
    QELDrwTextGroup* group = NewGroup(inherit && hadCurrent ? _current : nullptr);
    if (group && !(inherit && hadCurrent)) group->SetEndPosition(LastEndPosition());
    DiscardCurrent();
    _current = group;
  }
  if (brace) ++_depth;
}

void RtfReader::CloseStep() {
  switch (_destination) {
    case DrwRtfNormal: AppendCurrent(); break;
    case DrwRtfField:
      if (_fieldDepth == _depth) {
        _destination = DrwRtfNormal;
        AppendCurrent();
        _fieldDepth = 0;
      }
      break;
    case DrwRtfSkip:
      // A skip inside a table returns to the table; anywhere else it returns to normal text and
      // drops the current group.
      if (_skipDepth == _depth || _skipDepth == 0) {
        if (_tableDepth > 0) {
          _destination = _previousDestination;
        } else {
          _destination = DrwRtfNormal;
          DiscardCurrent();
        }
        _skipDepth = 0;
      }
      break;
    case DrwRtfColorTable:
    case DrwRtfFontTable:
      if (_tableDepth == _depth) {
        _destination = DrwRtfNormal;
        _tableDepth = 0;
        DiscardCurrent();
        // Depth is lowered here because the return skips the decrement at the end; result 99 stops
        // the loop.
        if (_headerOnly && _colorTables > 0 && _fontTables > 0) {
          --_depth;
          _result = 99;
          return;
        }
      }
      break;
    default: break;
  }

  // Normal text continues in a fresh group starting at the current end position.
  if (_destination == DrwRtfNormal && _depth > 0) {
    int endPosition = _current ? _current->EndPosition() : LastEndPosition();
    const QELDrwTextGroup* model = nullptr;
    if (_depth > 1) {
      // The brace that opened this level recorded the group whose properties come
      // back now; a brace opened outside normal text recorded none.
      std::size_t entry = static_cast<std::size_t>(_depth - 1);
      // For example, at depth 3 the entry is 2, so _braceStack[1] is read and erased.
      if (entry <= _braceStack.size()) {
        int listPosition = _braceStack[entry - 1];
        _braceStack.erase(_braceStack.begin() + static_cast<long>(entry - 1));
        if (listPosition >= 1 && listPosition <= _groups.Size()) model = _groups[listPosition];
      }
    }
    QELDrwTextGroup* group = NewGroup(model);
    if (group) group->SetEndPosition(endPosition);
    DiscardCurrent();
    _current = group;
  }
  --_depth;
}

void RtfReader::EndOfInput() {
  _braceStack.clear();
  // Text read before any brace stands in no group of the list yet; keep it.
  if (!_braceSeen && _depth == 0 && _result == 0 && _current && !_currentInList &&
      (!_current->Characters().empty() || _current->Variable() != 0))
    AppendCurrent();
  DiscardCurrent();
  // Result 3 marks a stray '}', and result 4 a '{' never closed.
  if (_depth < 0 && _result == 0) _result = 3;
  else if (_depth > 0 && _result == 0) _result = 4;
  if (_result != 0) return;

  if (_groups.Size() == 0) {
    if (QELDrwTextGroup* group = NewGroup(nullptr)) _groups.Append(group);
    return;
  }
  // A last end position of 1 or more means some text was read. Empty groups without a variable are
  // then removed, going backwards so no unvisited position shifts.
  if (_groups[_groups.Size()]->EndPosition() >= 1) {
    for (int k = _groups.Size(); k >= 1; --k) {
      QELDrwTextGroup* group = _groups[k];
      int variable = 0;
      group->GetParam(DrwVariable, variable);
      if (group->Characters().empty() && variable == 0) {
        _groups.RemovePosition(k);
        delete group;
      }
    }
    if (_groups.Size() == 0) {
      if (QELDrwTextGroup* group = NewGroup(nullptr)) _groups.Append(group);
    }
  } else {
    // No characters at all: an empty text keeps the look of its last written group.
    int modelPosition = _groups.Size() > 1 ? _groups.Size() - 1 : 1;
    QELDrwTextGroup* kept = NewGroup(_groups[modelPosition]);
    if (!kept) return;
    for (QELDrwTextGroup* group : _groups) delete group;
    _groups.RemoveAll();
    _groups.Append(kept);
  }
}

}  // namespace

int Parse(const QELUnicodeString& encoded, QELListPtrQELDrwTextGroup& groups, int headerOnly) {
  // Reached before any reading starts.
  GetHeaderGroup();
  std::u32string input = DrwToCodePoints(encoded);
  RtfReader reader(input, groups, headerOnly);
  // Run reports 3 itself when input follows the unmatched brace; every other
  // ending answers 0 and leaves the step result for diagnostics.
  int result = reader.Run();
  gLastStepResult = reader.StepResult();
  if (gLastStepResult != 0 && gLastStepResult != 99)
    DrwParserTrace().TraPrint("Parse stopped with step result %d\n", gLastStepResult);
  // Only the stray-brace case reaches the caller as a failure.
  return result == 3 ? 3 : 0;
}

int DrwRtfLastStepResult() { return gLastStepResult; }
