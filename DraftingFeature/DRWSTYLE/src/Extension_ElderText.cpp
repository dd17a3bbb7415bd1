/*
 * Drives one Elder annotation text entity through the engine's routines. Most operations start
 * with MakeActive, which calls tcvcor2 and returns the entity's identifier from its QELIAEntity.
 * Select then loads that entity's text block into a header array, which the later tc* routines
 * take as their first argument. Text bound for the engine goes through ToEngineText and leader
 * symbol types through EngineSymbolCode. Constants are held in locals because every engine routine
 * takes its arguments by address.
 */
#include "Extension_ElderText.h"

#include <memory>
#include <vector>

#include "Extension_ElderDisplay.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIElderText.h"
#include "QELMathPoint2D.h"
#include "TIE_QELIElderText.h"

QEL_IMPLEMENT_CLASS(Extension_ElderText, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QEL_98_1")

QEL_TIE(QELIElderText, Extension_ElderText, 6);

namespace {

// The engine's limit for text handed to it, counted in UTF-8 bytes rather than characters;
// ToEngineText cuts longer text to it.
constexpr std::size_t MaxTextBytes = 132;
// Every leader the engine gets ends with this point after the leader's own.
constexpr double MarkerX = 0.123456789, MarkerY = -0.123456789;

// The text block of the entity selected; its identifier, 0 when none.
int Select(int identifier, int (&header)[QELElderTextHeaderWords]) {
  // A non-zero work means the selection failed, and 0 is returned whatever the header holds.
  // SetPosition, SetLeader and GetPoints stop on 0, while ModifyLine, QueryText, SetJustification
  // and SetAnchorPoint go on with the header as it is.
  int work = 0;
  giucnz(&identifier, header, &work);
  return work == 0 ? header[0] : 0;
}

}  // namespace

std::string Extension_ElderText::ToEngineText(const QELUnicodeString& text) {
  std::string utf8 = text.ToUTF8();
  // An empty text becomes a single space, so the engine always receives at least one byte.
  if (utf8.empty()) return " ";
  if (utf8.size() <= MaxTextBytes) return utf8;
  // Cut on a character boundary: never keep the lead bytes of a character whose
  // continuation bytes fall past the limit.
  std::size_t end = MaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  // Example: 131 ASCII bytes followed by a two-byte character put a continuation byte at index
  // 132, so end backs up to 131 and the result keeps 131 bytes, dropping that character whole.
  return utf8.substr(0, end);
}

int Extension_ElderText::EngineSymbolCode(int symbolType) {
  // Pairs of symbol type and engine code, searched in order; type 14 gives code 1, while unlisted
  // types such as 3 or 22 give 0, which SetLeader treats as no symbol to set.
  static const std::pair<int, int> Codes[] = {{0, 0},  {1, 13},  {2, 12}, {14, 1}, {15, 4},
                                              {16, 2}, {17, 3},  {18, 8}, {19, 6}, {20, 7},
                                              {21, 9}, {24, 10}, {25, 11}};
  for (const auto& [type, code] : Codes)
    if (type == symbolType) return code;
  return 0;
}

// Calls tcvcor2 even when no entity is found and then returns 0; callers pass that 0 on to Select
// or to the engine as the identifier.
int Extension_ElderText::MakeActive() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  int two = 2, zero = 0;
  tcvcor2(&two, &zero);
  return entity ? entity->GetJele() : 0;
}

int Extension_ElderText::Get_Jele() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  return entity ? entity->GetJele() : 0;
}

// The representation is built by DisplayElderEntity inside a project session and belongs to the
// caller; the result is null when the object has no entity.
QEL2DAnnotationRep* Extension_ElderText::Display() {
  QELIAEntity* entity = GetQELIAEntity(GetImpl());
  return entity ? DisplayElderEntity(GetImpl(), entity->GetJele()) : nullptr;
}

int Extension_ElderText::SetPosition(double x, double y) {
  int header[QELElderTextHeaderWords] = {};
  // Returns 1 without moving anything when no text block is selected.
  if (!Select(MakeActive(), header)) return 1;
  double keptX = 0., keptY = 0., angle = 0.;
  int work = 0;
  // The current placement is read only to keep its angle: the position read into keptX and keptY
  // is discarded, and tcgmta writes the new x, y with the old angle.
  tcgltr(header, &keptX, &keptY, &angle, &work);
  tcgmta(header, &x, &y, &angle, &work);
  // Returns tcgmta's status, unlike the box and leader methods, which always return 1.
  return work;
}

int Extension_ElderText::AddBox(int firstWord, int secondWord) {
  int id = MakeActive(), one = 1, kind = 1, zero = 0;
  // A kind 1 box carries no text (length 0, null pointer); secondWord and firstWord go in the
  // third and sixth positions with 1 between them.
  addbox(&id, &kind, &secondWord, &one, &one, &firstWord, &zero, nullptr);
  return 1;
}

int Extension_ElderText::AddTextBox(const QELElderTextBox& record) {
  int id = MakeActive(), kind = 2;
  int words[4] = {record.words[0], record.words[1], record.words[2], record.words[3]};
  // Text is passed only when textFlag is set; otherwise a length of 0 and a null pointer are sent.
  std::string text = record.textFlag ? ToEngineText(record.text) : std::string();
  int length = static_cast<int>(text.size());
  addbox(&id, &kind, &words[0], &words[1], &words[2], &words[3], &length,
         record.textFlag ? text.c_str() : nullptr);
  return 1;
}

int Extension_ElderText::AddTypedBox(const QELElderTypedBox& record) {
  int id = MakeActive(), kind = 3, one = 1, first = record.firstWord;
  int words[2] = {record.words[0], record.words[1]};
  // Only a record of kind 2 carries text; every other kind sends a length of 0 and a null pointer.
  bool withText = record.kind == 2;
  std::string text = withText ? ToEngineText(record.text) : std::string();
  int length = static_cast<int>(text.size());
  addbox(&id, &kind, &first, &one, &words[0], &words[1], &length,
         withText ? text.c_str() : nullptr);
  return 1;
}

int Extension_ElderText::SetLeader(const QELIDrwLeader_var& leader, int leaderNumber,
                                   int secondWord) {
  if (!leader) return 1;
  int anchorIndex = leader->GetAnchorPoint();
  QELListPtr<QELMathPoint2D> points = leader->GetPoints();
  // The list's points are adopted here, so they are freed when the method returns on any path,
  // including the early returns below.
  std::vector<std::unique_ptr<QELMathPoint2D>> owned;  // the list's points are ours
  std::vector<double> coordinates;
  for (int i = 1; i <= points.Size(); ++i) {
    owned.emplace_back(points[i]);
    // Null points are skipped; the rest are flattened into x, y pairs in list order, starting at
    // index 1.
    if (points[i]) coordinates.insert(coordinates.end(), {points[i]->GetX(), points[i]->GetY()});
  }
  // The marker pair closes every leader, so pointCount is the number of non-null points plus one:
  // three points give eight doubles and a count of 4.
  coordinates.insert(coordinates.end(), {MarkerX, MarkerY});
  int header[QELElderTextHeaderWords] = {};
  // The entity is selected only after the points are read; with no text block, nothing reaches the
  // engine and 1 is returned.
  if (!Select(MakeActive(), header)) return 1;
  int pointCount = static_cast<int>(coordinates.size() / 2), work = 0;
  // leaderNumber is passed twice, in the second and sixth positions.
  tcgclt(header, &leaderNumber, &secondWord, &pointCount, coordinates.data(), &leaderNumber,
         &anchorIndex, &work);
  const int type = leader->GetSymbolType();
  if (type == -1) return 1;  // the engine's symbol stays
  int words[QELElderLeaderSymbolWords] = {};
  // tcglas fills one word per engine symbol code. The symbol is changed only when the word at code
  // minus one is 2, and the range test keeps code 0 from indexing the array.
  tcglas(header, &leaderNumber, words, &work);
  int code = EngineSymbolCode(type), zero = 0;
  if (code >= 1 && code <= QELElderLeaderSymbolWords && words[code - 1] == 2)
    tcgmse(header, &leaderNumber, &code, &zero, &work);
  return 1;
}

int Extension_ElderText::GetPoints(QELListPtr<QELMathPoint2D>& points, QELListVal<int>& words) {
  int header[QELElderTextHeaderWords] = {};
  int id = Select(MakeActive(), header);
  if (!id) return 0;
  // The points are read between tcvisu and tcvend, so these three calls must keep this order.
  tcvisu(&id);
  // The engine gives at most this many points per call; a text has few anchors.
  constexpr int Capacity = 256;
  std::vector<double> coordinates(2 * Capacity);
  std::vector<int> given(Capacity);
  // count goes in as the buffer capacity and comes back as the number of points the engine gave.
  int count = Capacity;
  tcvptn(coordinates.data(), &count, given.data());
  tcvend();
  // The loop stops at Capacity even if the engine reports more, but the method returns the
  // reported count. Each appended point is newly allocated and belongs to the list.
  for (int i = 0; i < count && i < Capacity; ++i) {
    points.Append(new QELMathPoint2D(coordinates[2 * i], coordinates[2 * i + 1]));
    words.Append(given[i]);
  }
  return count;
}

int Extension_ElderText::ModifyLine(const QELElderLineText& record) {
  int id = MakeActive(), one = 1, zero = 0, error = 0;
  gyumod(&one, &id, "SetMod  ", &zero, &error);
  int header[QELElderTextHeaderWords] = {};
  Select(id, header);
  std::string text = ToEngineText(record.text);
  int line = record.line + 1, subText = record.subText + 1, six = 6, three = 3, minusOne = -1;
  int length = static_cast<int>(text.size()), work = 0;
  tcgmli(header, &zero, &line, &subText, &one, &six, &three, &length, text.c_str(), &minusOne,
         &work);
  // Always returns 0, whatever gyumod and tcgmli report.
  return 0;
}

int Extension_ElderText::QueryText(int firstWord, int secondWord) {
  int header[QELElderTextHeaderWords] = {};
  Select(MakeActive(), header);
  int zero = 0, minusOne = -1, result = 0, work = 0;
  // result is the engine's answer for the two words, which are passed with secondWord before
  // firstWord.
  tcgdts(header, &zero, &secondWord, &firstWord, &minusOne, &result, &work);
  return result;
}

int Extension_ElderText::SetJustification(int value) {
  int header[QELElderTextHeaderWords] = {};
  Select(MakeActive(), header);
  int two = 2, type = 4, one = 1, work = 0;
  // Attribute names go to the engine padded with blanks to eight characters, here and in
  // SetAnchorPoint.
  tcgmty(header, &two, "SJUSTE  ", &type, &one, &value, &work);
  return 0;
}

int Extension_ElderText::SetAnchorPoint(int a, int b) {
  int header[QELElderTextHeaderWords] = {};
  Select(MakeActive(), header);
  // The two indices combine into one anchor code: a = 1, b = 2 gives 3 - 2 + 3 = 4, and a = 0, b =
  // 0 gives 3.
  int two = 2, type = 4, one = 1, work = 0, value = 3 * a - b + 3;
  tcgmty(header, &two, "SPTACT  ", &type, &one, &value, &work);
  return 0;
}

// Both arguments are ignored; the call only makes the entity active.
int Extension_ElderText::Activate(int, int) {
  MakeActive();
  return 0;
}

int Extension_ElderText::SetUpModify() {
  int id = MakeActive(), one = 1, zero = 0, error = 0;
  gyumod(&one, &id, "SetMod  ", &zero, &error);
  // Unlike ModifyLine, this returns gyumod's error.
  return error;
}

HRESULT Extension_ElderText::GetTextBox(QELMathPoint2D& lowerRight, QELMathPoint2D& upperRight,
                                        QELMathPoint2D& lowerLeft, QELMathPoint2D& upperLeft) {
  int id = MakeActive(), error = 0;
  double c[8] = {};
  // gygenc returns the four corners as x, y pairs in c. They are assigned by name below, so the
  // parameter order differs from the order in c.
  gygenc(&id, c, &error);
  if (error != 0) return E_FAIL;
  // c holds lower-left, lower-right, upper-right and upper-left, in that order.
  lowerLeft.SetCoord(c[0], c[1]);
  lowerRight.SetCoord(c[2], c[3]);
  upperRight.SetCoord(c[4], c[5]);
  upperLeft.SetCoord(c[6], c[7]);
  return S_OK;
}
