/*
 * Edits a rich text held as a 1-based list of owned text groups, each carrying its characters, an
 * end position counted in the whole text, paragraph and tab break flags, a frame code and a
 * variable number. LocateGroup turns a character range into the indices of the first and last
 * groups touching it. SplitGroup cuts groups at the range edges so that setters change whole
 * groups only, after which MergeNeighbours joins any groups the group class agrees to merge.
 * SetString, InsertGroup and SetVariableGroup rebuild the list around a range and then restore
 * cumulative end positions, by Renumber or by explicit shifts. ParseRC and PushNewGroup cut
 * inserted text after each line feed or tab and give each piece its own group, while an empty list
 * sends settings to the header group.
 */
#include "QELDrwTextGroupEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "QELDrwTextChars.h"
#include "QELMathConstants.h"
#include "QELTrace.h"

namespace {

using Chars = std::u32string;

// Position of the group's first character in the whole text.
int FirstPosition(QELListPtrQELDrwTextGroup& groups, int k) {
  // Group 1 starts at 1, and any other group starts one past its predecessor's end. For example,
  // with ends 5 and 9, group 2 starts at 6.
  return k <= 1 ? 1 : groups[k - 1]->EndPosition() + 1;
}

// Offsets derived from end positions are clamped to the characters held, since
// end positions of variable groups need not match their characters.
std::size_t Clamp(long long offset, const Chars& chars) {
  // For example, offset 7 on 4 characters gives 4 and offset -2 gives 0, so the substr, resize and
  // erase calls built on it stay inside the string.
  if (offset < 0) return 0;
  return std::min(static_cast<std::size_t>(offset), chars.size());
}

bool EndsWithLineFeed(const Chars& piece) { return !piece.empty() && piece.back() == U'\n'; }
bool EndsWithTab(const Chars& piece) { return !piece.empty() && piece.back() == U'\t'; }

// Rebuilds every end position as the running sum of lengths, so lengths 3, 0 and 4 give ends 3, 3
// and 7. Run it after any edit that changed characters.
void Renumber(QELListPtrQELDrwTextGroup& groups) {
  int total = 0;
  for (QELDrwTextGroup* group : groups) {
    total += group->Length();
    group->SetEndPosition(total);
  }
}

void OrderRange(int& start, int& end) {
  // End 0 means up to the end of the text, so a range is swapped only when both edges are real:
  // 9..4 becomes 4..9, but 9..0 stays as it is.
  if (end != 0 && start > end) std::swap(start, end);
}

// Merges neighbours from list position from to to (0: first and last), one group
// beyond each end included.
void MergeNeighbours(QELListPtrQELDrwTextGroup& groups, int from, int to, int frameRule) {
  int n = groups.Size();
  if (n < 2) return;
  if (from <= 0) from = 1;
  if (to <= 0 || to > n) to = n;
  // Widening by one lets the group just before the range merge with its first group. For n = 5 and
  // from = to = 3, the pairs (2,3) and (3,4) are tried.
  int i = from > 1 ? from - 1 : from;
  int stop = to < n ? to + 1 : to;
  // The i < Size() test keeps i + 1 a valid position after removals have shortened the list.
  while (i < stop && i < groups.Size()) {
    QELDrwTextGroup* next = groups[i + 1];
    // On a merge the next group is absorbed and destroyed, and i is held so the grown group can
    // try its new neighbour. stop shrinks because the list did.
    if (groups[i]->MergeGroups(*next, frameRule)) {
      groups.RemovePosition(i + 1);
      delete next;
      --stop;
    } else {
      ++i;
    }
  }
}

std::vector<Chars> Pieces(const QELUnicodeString& text) {
  QELListValQELUnicodeString pieces;
  // ParseRC always yields at least one piece, so callers may take front() of the result.
  ParseRC(text, pieces);
  std::vector<Chars> out;
  for (const QELUnicodeString& piece : pieces) out.push_back(DrwToCodePoints(piece));
  return out;
}

QELListValQELUnicodeString AsList(const std::vector<Chars>& pieces) {
  QELListValQELUnicodeString list;
  for (const Chars& piece : pieces) list.Append(DrwFromCodePoints(piece));
  return list;
}

void GiveBreakOf(QELDrwTextGroup& group, const Chars& piece) {
  group.SetBreak(EndsWithLineFeed(piece) ? 1 : 0, EndsWithTab(piece) ? 1 : 0);
}

// The tail of a cut group goes after the last new piece: into that group when it
// has no closing break, else into a group of its own with that group's look.
void PlaceTail(QELListPtrQELDrwTextGroup& groups, int lastNew, const Chars& tail, int paragraph,
               int tabCount) {
  // Nothing has to be carried when the cut left no characters and no break.
  if (tail.empty() && !paragraph && !tabCount) return;
  QELDrwTextGroup* last = groups[lastNew];
  if (!last->EndsWithBreak()) {
    // The tail rejoins the last new group, which also takes over the cut group's old break flags.
    last->Characters() += tail;
    last->SetBreak(paragraph, tabCount);
    return;
  }
  QELDrwTextGroup* tailGroup = new QELDrwTextGroup(*last, 0);
  tailGroup->Characters() = tail;
  tailGroup->SetBreak(paragraph, tabCount);
  groups.InsertAt(lastNew + 1, tailGroup);
}

}  // namespace

void DeleteListOfGroup(QELListPtrQELDrwTextGroup& groups) {
  // The list owns its groups, so each one is deleted before the pointers are dropped.
  for (QELDrwTextGroup* group : groups) delete group;
  groups.RemoveAll();
}

// start and end are in-out: they are ordered and, on a non-empty text, 0 or an overlong end is
// widened to 1 and to the total. first is the first group with characters whose end reaches start,
// and last is the first such group from there whose end reaches end; both default to n when
// nothing matches. Returns the total length. For example, ends 3 and 7 with range 5..6 give first
// = last = 2.
int LocateGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                int paragraphMode) {
  const int n = groups.Size();
  if (n == 0) {
    first = last = 0;
    return 0;
  }
  OrderRange(start, end);
  first = last = n;
  const int total = groups[n]->EndPosition();
  if (total != 0) {
    if (start == 0) start = 1;
    if (end == 0 || end > total) end = total;
  }
  int k = 1;
  int paragraphStart = 1;
  if (start != 0) {
    for (; k <= n; ++k) {
      const QELDrwTextGroup* group = groups[k];
      // Empty groups are skipped, so a range never starts or ends on a group with no characters.
      if (group->EndPosition() >= start && group->Length() > 0) {
        first = k;
        break;
      }
      // Tracks where the paragraph holding start begins: one past the last group before it that
      // closes a paragraph.
      if (group->Paragraph()) paragraphStart = k + 1;
    }
  } else {
    first = 1;
  }
  int found = n;
  if (end != 0) {
    for (int j = k; j <= n; ++j) {
      if (groups[j]->EndPosition() >= end && groups[j]->Length() > 0) {
        last = j;
        found = j;
        break;
      }
    }
  }
  // Paragraph mode widens to whole paragraphs. With ends 3 (closing a paragraph), 7, 10 (closing
  // one) and 12, and range 5..6, first becomes 2 and last becomes 3.
  if (paragraphMode == 1) {
    first = std::min(paragraphStart, n);
    last = n;
    for (int j = end != 0 ? found : 1; j <= n; ++j) {
      if (groups[j]->Paragraph()) {
        last = j;
        break;
      }
    }
    if (last < first) last = first;
  }
  return total;
}

// Cuts the groups at the range edges so that first..last hold exactly start..end, and returns both
// indices as they are after the cuts.
void SplitGroup(QELListPtrQELDrwTextGroup& groups, int& start, int& end, int& first, int& last,
                int paragraphMode) {
  LocateGroup(groups, start, end, first, last, paragraphMode);
  if (first == 0 || last == 0) return;

  QELDrwTextGroup* g = groups[first];
  const int gStart = FirstPosition(groups, first);
  // For example, 'abcdef' at positions 5..10 with start 7 gives cut 2. g keeps 'ab' ending at 6,
  // and the copied tail 'cdef' keeps end 10 along with g's old break and frame code.
  if (start > gStart && start <= g->EndPosition()) {
    std::size_t cut = Clamp(start - gStart, g->Characters());
    QELDrwTextGroup* tail = new QELDrwTextGroup(*g);
    tail->Characters() = g->Characters().substr(cut);
    g->Characters().resize(cut);
    g->SetEndPosition(start - 1);
    // The closing break travels with the characters it closes.
    g->SetBreak(0, 0);
    // SetParameter gives a negative frame code to the last group of a framed run, so the sign
    // stays on the tail and the head gets the positive value.
    if (g->FrameCode() < 0) g->SetFrameCode(-g->FrameCode());
    groups.InsertAt(first + 1, tail);
    // The insertion lies before or at last, so both indices shift onto the tail.
    ++first;
    ++last;
  }

  QELDrwTextGroup* h = groups[last];
  const int hStart = FirstPosition(groups, last);
  // For example, h 'cdef' at 7..10 with end 8 gives cut 2. A head 'cd' ending at 8 is inserted at
  // last, h is left as 'ef' still ending at 10, and last now names the head.
  if (end < h->EndPosition() && end >= hStart) {
    std::size_t cut = Clamp(end - hStart + 1, h->Characters());
    QELDrwTextGroup* head = new QELDrwTextGroup(*h, 0);
    head->SetFrameCode(std::abs(h->FrameCode()));
    head->Characters() = h->Characters().substr(0, cut);
    head->SetEndPosition(end);
    h->Characters().erase(0, cut);
    groups.InsertAt(last, head);
  }
}

// Justification acts on whole paragraphs found without cutting, while other properties first cut
// the range so that only its characters change. Colours are stored as header indices. With no
// groups, the setting goes to the header group.
void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int value) {
  int first = 0, last = 0;
  if (property == DrwJustification) LocateGroup(groups, start, end, first, last, 1);
  else SplitGroup(groups, start, end, first, last, 0);
  if (property == DrwColor) {
    int index = 0;
    GetHeaderGroup()->GetIndexFromHeader(value, index);
    value = index;
  }
  if (groups.Size() == 0) {
    GetHeaderGroup()->SetParam(property, value);
    return;
  }
  for (int k = first; k <= last; ++k) {
    // For frames, every group but the last gets value and the last gets -value, which marks the
    // end of the run. The group before the run gets -127.
    if (property == DrwFrame) groups[k]->SetParam(property, k < last ? value : -value);
    else groups[k]->SetParam(property, value);
  }
  if (property == DrwFrame && first > 1) groups[first - 1]->SetParam(DrwFrame, -127);
  // Groups left alike by the change may rejoin their neighbours, including one group on each side
  // of the range.
  MergeNeighbours(groups, first, last, 1);
}

void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, double value) {
  int first = 0, last = 0;
  SplitGroup(groups, start, end, first, last, 0);
  if (groups.Size() == 0) {
    GetHeaderGroup()->SetParam(property, value);
    return;
  }
  for (int k = first; k <= last; ++k) groups[k]->SetParam(property, value);
  MergeNeighbours(groups, first, last, 1);
}

void SetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                  const QELUnicodeString& fontName) {
  if (property != DrwFont) return;
  int first = 0, last = 0;
  SplitGroup(groups, start, end, first, last, 0);
  if (groups.Size() == 0) {
    GetHeaderGroup()->SetParam(property, fontName);
    return;
  }
  for (int k = first; k <= last; ++k) groups[k]->SetParam(property, fontName);
  MergeNeighbours(groups, first, last, 1);
}

// Reads the first group of the range and compares the rest by absolute value, so a frame's
// negative end marker still matches its run. On any difference, same and value both become 0.
void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, int& value,
                  int& same) {
  int first = 0, last = 0;
  LocateGroup(groups, start, end, first, last, 0);
  same = 1;
  if (groups.Size() == 0) {
    GetHeaderGroup()->GetParam(property, value);
  } else {
    groups[first]->GetParam(property, value);
    for (int k = first + 1; k <= last; ++k) {
      int other = 0;
      groups[k]->GetParam(property, other);
      if (std::abs(static_cast<long long>(other)) != std::abs(static_cast<long long>(value))) {
        same = 0;
        value = 0;
        break;
      }
    }
  }
  // A colour is turned back from header index into colour code only when all groups agreed.
  if (property == DrwColor && same == 1) {
    int code = 0;
    GetHeaderGroup()->GetColorFromHeader(value, code);
    value = code;
  }
}

// Unlike the integer form, a difference leaves value at the first group's reading. Values within
// QELEpsilon of each other count as equal.
void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end, double& value,
                  int& same) {
  int first = 0, last = 0;
  LocateGroup(groups, start, end, first, last, 0);
  same = 1;
  if (groups.Size() == 0) {
    GetHeaderGroup()->GetParam(property, value);
    return;
  }
  groups[first]->GetParam(property, value);
  for (int k = first + 1; k <= last; ++k) {
    double other = 0.0;
    groups[k]->GetParam(property, other);
    if (std::fabs(other - value) > QELEpsilon) {
      same = 0;
      return;
    }
  }
}

void GetParameter(QELListPtrQELDrwTextGroup& groups, int property, int start, int end,
                  QELUnicodeString& fontName, int& same) {
  fontName = " ";
  if (property != DrwFont) return;
  int first = 0, last = 0;
  LocateGroup(groups, start, end, first, last, 0);
  same = 1;
  if (groups.Size() == 0) {
    GetHeaderGroup()->GetParam(property, fontName);
    return;
  }
  // Fonts are compared by index, and the name is fetched only when all groups agree; otherwise it
  // stays a single space.
  const int font = groups[first]->FontIndex();
  for (int k = first + 1; k <= last; ++k) {
    if (groups[k]->FontIndex() != font) {
      same = 0;
      return;
    }
  }
  groups[first]->GetParam(property, fontName);
}

// Collects the characters of start..end: the first group from the offset of start, every middle
// group whole, and the prefix of the last group up to end.
void GetString(QELListPtrQELDrwTextGroup& groups, int start, int end, QELUnicodeString& text) {
  int first = 0, last = 0;
  LocateGroup(groups, start, end, first, last, 0);
  text = QELUnicodeString();
  if (first == 0 || last == 0) return;
  Chars out;
  const QELDrwTextGroup* g = groups[first];
  const int gStart = FirstPosition(groups, first);
  // A group whose end equals its first position spans one position, and all its characters are
  // taken, whatever their count.
  const bool gWhole = g->EndPosition() == gStart;
  if (first == last) {
    if (gWhole) {
      out = g->Characters();
    } else {
      std::size_t from = Clamp(start - gStart, g->Characters());
      // For example, 'abcdef' at 5..10 with range 6..8 gives from 1 and to 4, so the result is
      // 'bcd'.
      std::size_t to = Clamp(static_cast<long long>(end) - gStart + 1, g->Characters());
      if (to > from) out = g->Characters().substr(from, to - from);
    }
  } else {
    out = gWhole ? g->Characters() : g->Characters().substr(Clamp(start - gStart, g->Characters()));
    for (int k = first + 1; k < last; ++k) out += groups[k]->Characters();
    const QELDrwTextGroup* h = groups[last];
    const int hStart = FirstPosition(groups, last);
    if (h->EndPosition() == hStart) out += h->Characters();
    else out += h->Characters().substr(0, Clamp(static_cast<long long>(end) - hStart + 1, h->Characters()));
  }
  text = DrwFromCodePoints(out);
}

// Replaces start..end by text. start and end keep their 0 meaning, which picks the case below,
// while s and t get the range that LocateGroup widened.
void SetString(QELListPtrQELDrwTextGroup& groups, int start, int end, const QELUnicodeString& text) {
  QELTrace& trace = DrwParserTrace();
  if (trace.IsActive()) {
    const std::string rule(80, '=');
    trace.TraPrint("%s\n", rule.c_str());
    trace.TraPrint("Length : %d - Ideb : %d - Ifin : %d\n", text.GetLengthInChar(), start, end);
    if (text.GetLengthInChar() < 1000) trace.TraPrint("Insert : <%s>\n", text.ConvertToChar());
    else trace.TraPrint(">>>>> String not dumped cause length > 1000\n");
    trace.TraPrint("%s\n", rule.c_str());
  }
  // Negative positions name no character: nothing to change.
  if (start < 0 || end < 0) return;
  OrderRange(start, end);
  const std::vector<Chars> pieces = Pieces(text);
  int s = start, t = end, first = 0, last = 0;
  const int total = LocateGroup(groups, s, t, first, last, 0);
  const int n = groups.Size();
  const Chars& firstPiece = pieces.front();
  // ParseRC returns one empty piece for empty text, and that is how empty text is recognised here.
  const bool emptyText = pieces.size() == 1 && firstPiece.empty();

  // Clearing the whole text keeps one group, copied from the first and ending at 0, so the text's
  // look survives.
  if (n > 0 && emptyText && start == 1 && end >= total) {
    QELDrwTextGroup* kept = new QELDrwTextGroup(*groups[first], 0);
    kept->SetEndPosition(0);
    DeleteListOfGroup(groups);
    groups.Append(kept);
    return;
  }
  if (n == 0) {
    // An empty list receives all pieces as new groups at the front.
    PushNewGroup(AsList(pieces), 1, 0, 0, groups);
    Renumber(groups);
    return;
  }

  // This is the append case: both edges are 0, or end is 0 with a start past the text.
  if ((start == 0 && end == 0) || (end == 0 && start > total)) {
    QELDrwTextGroup* l = groups[n];
    std::size_t next = 0;
    // The first piece extends the last group only when that group has no closing break and is not
    // a symbol (negative variable). The piece's final line feed or tab then raises the matching
    // flag.
    if (!l->EndsWithBreak() && l->Variable() >= 0) {
      l->Characters() += firstPiece;
      if (EndsWithLineFeed(firstPiece)) l->SetBreak(1, l->TabCount());
      if (EndsWithTab(firstPiece)) l->SetBreak(l->Paragraph(), 1);
      next = 1;
    }
    Renumber(groups);
    // Pieces not taken go into new groups after the old last group.
    if (next < pieces.size()) PushNewGroup(AsList(pieces), static_cast<int>(next) + 1, n + 1, l->EndPosition(), groups);
  } else if (start == 0) {
    // A start of 0 with a non-zero end replaces the whole text, whatever the end, and uses the
    // first group's look.
    QELDrwTextGroup* replacement = new QELDrwTextGroup(*groups[1], 0);
    replacement->Characters() = firstPiece;
    GiveBreakOf(*replacement, firstPiece);
    DeleteListOfGroup(groups);
    groups.Append(replacement);
    Renumber(groups);
    PushNewGroup(AsList(pieces), 2, 2, replacement->EndPosition(), groups);
  } else if (end == 0) {
    // End 0 with a start inside the text inserts before character s.
    int at = first;
    QELDrwTextGroup* g = groups[at];
    std::size_t cut = Clamp(s - FirstPosition(groups, at), g->Characters());
    if (g->Variable() < 0) {
      // Text does not go inside a symbol: it gets a plain group in front of it.
      QELDrwTextGroup* plain = new QELDrwTextGroup(*g, 0);
      groups.InsertAt(at, plain);
      g = plain;
      cut = 0;
    }
    // A single piece with no line feed or tab simply goes inside g's characters.
    if (pieces.size() == 1 && !EndsWithLineFeed(firstPiece) && !EndsWithTab(firstPiece)) {
      g->Characters().insert(cut, firstPiece);
    } else {
      const int oldParagraph = g->Paragraph();
      const int oldTab = g->TabCount();
      Chars tail = g->Characters().substr(cut);
      g->Characters().resize(cut);
      g->Characters() += firstPiece;
      GiveBreakOf(*g, firstPiece);
      Renumber(groups);
      // For example, inserting 'X\nY' into 'abcd' at 3 leaves tail 'cd' and makes g 'abX\n',
      // closing a paragraph. 'Y' gets a new group, and PlaceTail appends 'cd' to it with g's old
      // flags. PushNewGroup returns one past its last insertion, so lastNew is the last new group,
      // or g itself when only one piece was given.
      int lastNew = PushNewGroup(AsList(pieces), 2, at + 1, g->EndPosition(), groups) - 1;
      PlaceTail(groups, lastNew, tail, oldParagraph, oldTab);
    }
  } else {
    // To replace s..t, g loses its characters from the range start, h loses those up to the range
    // end, and every group between them is removed.
    QELDrwTextGroup* g = groups[first];
    QELDrwTextGroup* h = groups[last];
    const int gStart = FirstPosition(groups, first);
    const int hStart = FirstPosition(groups, last);
    Chars& gChars = g->Characters();
    const std::size_t from = Clamp(s - gStart, gChars);
    int oldParagraph = g->Paragraph();
    int oldTab = g->TabCount();
    Chars after;
    if (first == last) {
      // max keeps to from falling before from when the clamped end lands earlier.
      const std::size_t to = std::max(from, Clamp(static_cast<long long>(t) - gStart + 1, gChars));
      // A closing break inside the range goes with the replaced characters.
      if (to >= gChars.size()) oldParagraph = oldTab = 0;
      after = gChars.substr(to);
    } else {
      // Across several groups, g's closing break lies inside the range and goes with it, while h
      // keeps its own break.
      oldParagraph = oldTab = 0;
      h->Characters().erase(0, Clamp(static_cast<long long>(t) - hStart + 1, h->Characters()));
    }
    gChars.resize(from);
    for (int k = last - 1; k > first; --k) {
      delete groups[k];
      groups.RemovePosition(k);
    }
    // Once the middle groups are removed, h sits right after g. An emptied h is dropped unless it
    // is the only group.
    int hPosition = first == last ? 0 : first + 1;
    if (hPosition && h->Characters().empty() && groups.Size() > 1) {
      groups.RemovePosition(hPosition);
      delete h;
    }
    gChars += firstPiece;
    const bool tailInOwnPlace = pieces.size() > 1 || EndsWithLineFeed(firstPiece) || EndsWithTab(firstPiece);
    // For example, 'abcdef' with 2..4 replaced by 'XY' gives from 1, to 4 and after 'ef', so g
    // becomes 'aXYef' with its old break flags.
    if (first == last && !tailInOwnPlace) {
      gChars += after;
      g->SetBreak(oldParagraph, oldTab);
    } else {
      GiveBreakOf(*g, firstPiece);
      Renumber(groups);
      int lastNew = PushNewGroup(AsList(pieces), 2, first + 1, g->EndPosition(), groups) - 1;
      if (first == last) PlaceTail(groups, lastNew, after, oldParagraph, oldTab);
    }
    // A g emptied by the replacement is dropped, unless it is the only group.
    if (gChars.empty() && groups.Size() > 1) {
      groups.RemovePosition(first);
      delete g;
    }
  }
  // Each case that reaches this point gets cumulative end positions again.
  Renumber(groups);
}

// Inserts one group per piece, from piece firstPiece on, starting at list index position. End
// positions run on from endBase, and each group's breaks come from its piece. Returns the index
// after the last inserted group. For example, pieces 'ab\t' and 'c' from piece 1 at index 4 with
// endBase 10 give groups ending at 13 (with the tab flag) and 14, and return 6.
int PushNewGroup(const QELListValQELUnicodeString& pieces, int firstPiece, int position, int endBase,
                 QELListPtrQELDrwTextGroup& groups) {
  if (position > groups.Size() + 1) position = groups.Size() + 1;
  QELDrwTextGroup* ownTemplate = nullptr;
  const QELDrwTextGroup* model = nullptr;
  if (position <= 1) {
    // No group before the insertion point to take the look from.
    ownTemplate = new QELDrwTextGroup;
    model = ownTemplate;
    position = 1;
  } else {
    model = groups[position - 1];
  }
  int endPosition = endBase;
  for (int i = std::max(firstPiece, 1); i <= pieces.Size(); ++i) {
    Chars piece = DrwToCodePoints(pieces[i]);
    QELDrwTextGroup* group = new QELDrwTextGroup(*model, 0);
    endPosition += static_cast<int>(piece.size());
    group->Characters() = piece;
    group->SetEndPosition(endPosition);
    GiveBreakOf(*group, piece);
    groups.InsertAt(position++, group);
  }
  delete ownTemplate;
  return position;
}

// Cuts text after each line feed or tab, keeping the separator on its piece. 'ab\ncd' gives 'ab\n'
// and 'cd', 'ab\n' gives only 'ab\n', and empty text gives one empty piece.
void ParseRC(const QELUnicodeString& text, QELListValQELUnicodeString& pieces) {
  const Chars chars = DrwToCodePoints(text);
  Chars piece;
  for (char32_t c : chars) {
    piece += c;
    if (c == U'\n' || c == U'\t') {
      pieces.Append(DrwFromCodePoints(piece));
      piece.clear();
    }
  }
  if (!piece.empty() || chars.empty()) pieces.Append(DrwFromCodePoints(piece));
}

// Inserts a variable group holding value before character position. A position of 0 or past the
// text appends the group, and an empty list gets it alone.
void SetVariableGroup(QELListPtrQELDrwTextGroup& groups, int position, const QELUnicodeString& value,
                      int variable) {
  if (position < 0) return;
  const Chars chars = DrwToCodePoints(value);
  const int length = static_cast<int>(chars.size());
  if (groups.Size() == 0) {
    QELDrwTextGroup* group = new QELDrwTextGroup;
    group->Characters() = chars;
    group->SetEndPosition(length);
    group->SetVariable(variable);
    groups.Append(group);
    return;
  }
  const int total = groups[groups.Size()]->EndPosition();
  auto make = [&](const QELDrwTextGroup& model, int endPosition) {
    QELDrwTextGroup* group = new QELDrwTextGroup(model, 0);
    group->Characters() = chars;
    group->SetVariable(variable);
    group->SetEndPosition(endPosition);
    return group;
  };
  if (position > 1 && position <= total) {
    int s = position, t = position, first = 0, last = 0;
    // Cutting at position..position leaves a group boundary right before position, so first is the
    // group starting there. For example, 'abcdef' with position 3 becomes 'ab', 'c', 'def'. 'XY'
    // then goes between with end 4, and the later ends rise by 2 to 5 and 8.
    SplitGroup(groups, s, t, first, last, 0);
    // Because position > 1, a group always exists before first.
    const QELDrwTextGroup* before = groups[first - 1];
    groups.InsertAt(first, make(*before, before->EndPosition() + length));
    for (int k = first + 1; k <= groups.Size(); ++k)
      groups[k]->SetEndPosition(groups[k]->EndPosition() + length);
    MergeNeighbours(groups, 0, 0, 0);
  } else if (position == 1) {
    groups.InsertAt(1, make(*groups[1], length));
    for (int k = 2; k <= groups.Size(); ++k) groups[k]->SetEndPosition(groups[k]->EndPosition() + length);
  } else {
    const QELDrwTextGroup* l = groups[groups.Size()];
    groups.Append(make(*l, l->EndPosition() + length));
  }
}

// Mode 2 lists the indices of groups whose value is non-zero, and mode 1 the indices of those
// whose value equals value. Mode 0 lists the first character positions of those equal to value.
// Any other mode lists nothing.
void ScanParam(QELListPtrQELDrwTextGroup& groups, int property, int value, QELListVal<int>& positions,
               int mode) {
  for (int i = 1; i <= groups.Size(); ++i) {
    int x = 0;
    groups[i]->GetParam(property, x);
    if (mode == 2) {
      if (x != 0) positions.Append(i);
    } else if (mode == 1) {
      if (x == value) positions.Append(i);
    } else if (mode == 0 && x == value) {
      positions.Append(FirstPosition(groups, i));
    }
  }
}

void IsolateVariable(QELListPtrQELDrwTextGroup& groups, int variable, int mode) {
  QELListVal<int> positions;
  // Variable 0 selects every group that carries a non-zero variable number.
  if (variable == 0) ScanParam(groups, DrwVariable, 0, positions, 2);
  else ScanParam(groups, DrwVariable, variable, positions, 1);
  for (int position : positions) {
    // Mode 1 calls ResetString(0) on the selected groups, and any other mode sets their variable
    // to 0.
    if (mode == 1) groups[position]->ResetString(0);
    else groups[position]->SetVariable(0);
  }
}

void SwapVariableInP(QELListPtrQELDrwTextGroup& groups, int variable, const QELUnicodeString& value,
                     int newVariable) {
  // Variables are numbered from 1; number 0 would select every plain group.
  if (variable <= 0) return;
  // A newVariable of 0 keeps the old number.
  if (newVariable == 0) newVariable = variable;
  QELListVal<int> positions;
  ScanParam(groups, DrwVariable, variable, positions, 1);
  const Chars chars = DrwToCodePoints(value);
  for (int position : positions) {
    QELDrwTextGroup* group = groups[position];
    group->ResetString(0);
    // A group that ends its paragraph kept its line feed: the value goes before it.
    group->Characters().insert(group->Paragraph() ? group->Characters().size() - 1 : group->Characters().size(), chars);
    group->SetEndPosition(group->EndPosition() + static_cast<int>(chars.size()));
    group->SetVariable(newVariable);
  }
}

// Puts a copy of group in place of start..end. It goes before start when end is 0 or equals start,
// and at the end when both are 0 or start lies past the text.
void InsertGroup(QELListPtrQELDrwTextGroup& groups, const QELDrwTextGroup& group, int start, int end) {
  if (start < 0 || end < 0) return;
  // Start 0 with an end names the range from the first character.
  if (start == 0 && end != 0) start = 1;
  OrderRange(start, end);
  QELDrwTextGroup* copy = new QELDrwTextGroup(group);
  const int length = copy->Length();
  copy->SetEndPosition(length);
  const int n = groups.Size();
  const int total = n > 0 ? groups[n]->EndPosition() : 0;
  if ((start == 0 && end == 0) || start > total) {
    if (n > 0) copy->SetEndPosition(length + groups[n]->EndPosition());
    groups.Append(copy);
    // With from = to = Size, only the pair made of the old last group and the copy is tried.
    MergeNeighbours(groups, groups.Size(), groups.Size(), 0);
    return;
  }
  int s = start, t = end, first = 0, last = 0;
  SplitGroup(groups, s, t, first, last, 0);
  int removed = 0;
  // For example, groups 'ab' (end 2) and 'cdef' (end 6) with a 3-character group on 4..5: the
  // split gives 'ab', 'c', 'de', 'f', and 'de' is removed (removed = 2). The copy then ends at 6,
  // and 'f' moves from end 6 to 7.
  if (end > 0 && end != start) {
    for (int k = last; k >= first; --k) {
      removed += groups[k]->Length();
      delete groups[k];
      groups.RemovePosition(k);
    }
  }
  copy->SetEndPosition(length + (first > 1 ? groups[first - 1]->EndPosition() : 0));
  groups.InsertAt(first, copy);
  for (int k = first + 1; k <= groups.Size(); ++k)
    groups[k]->SetEndPosition(groups[k]->EndPosition() + length - removed);
  MergeNeighbours(groups, first, first, 0);
}

// Builds a symbol group from symbol, modelled on the last group of the range or on a default group
// when the list is empty. It then hands the group to InsertGroup, which stores its own copy, so
// the temporary one is deleted.
void InsertSymb(QELListPtrQELDrwTextGroup& groups, const QELUnicodeString& symbol,
                const QELUnicodeString& fontName, int start, int end) {
  QELDrwTextGroup* symbolGroup = nullptr;
  if (groups.Size() == 0) {
    symbolGroup = new QELDrwTextGroup;
  } else {
    int s = start, t = end, first = 0, last = 0;
    LocateGroup(groups, s, t, first, last, 0);
    symbolGroup = new QELDrwTextGroup(*groups[last], 0);
  }
  symbolGroup->SetString(symbol);
  QELDrwHeaderGroup* header = GetHeaderGroup();
  int index = -1;
  // A non-zero lookup result means the font is not in the header, so it is added and its index is
  // taken from AddFontToHeader.
  if (header->GetFontFromHeader(fontName, index) != 0) {
    index = -1;
    header->AddFontToHeader(index, fontName);
  }
  // The negated font index marks the group as a symbol, and SetString tests Variable() < 0 to keep
  // text out of such groups.
  symbolGroup->SetVariable(-index);
  InsertGroup(groups, *symbolGroup, start, end);
  delete symbolGroup;
}

// Mode 2 gives a carriage return, mode 3 a carriage return plus line feed, and any other mode a
// line feed.
QELUnicodeString ManageLineFeedSequence(int mode) {
  if (mode == 2) return "\r";
  if (mode == 3) return "\r\n";
  return "\n";
}

// Prints each group with its index only while the parser trace is active, and returns the group
// count either way.
int DumpListOfGroup(QELListPtrQELDrwTextGroup& groups, int /*mode*/) {
  QELTrace& trace = DrwParserTrace();
  if (trace.IsActive()) {
    trace.TraPrint("\n\n=> Number of group = %d\n", groups.Size());
    for (int k = 1; k <= groups.Size(); ++k) {
      trace.TraPrint("[%3d]", k);
      groups[k]->DumpGroup();
    }
  }
  return groups.Size();
}

// Each PG_ function forwards its arguments unchanged to the function of the same name.
void PG_SetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, int v) { SetParameter(g, p, s, e, v); }
void PG_SetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, double v) { SetParameter(g, p, s, e, v); }
void PG_SetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, const QELUnicodeString& v) {
  SetParameter(g, p, s, e, v);
}
void PG_GetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, int& v, int& same) {
  GetParameter(g, p, s, e, v, same);
}
void PG_GetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, double& v, int& same) {
  GetParameter(g, p, s, e, v, same);
}
void PG_GetParameter(QELListPtrQELDrwTextGroup& g, int p, int s, int e, QELUnicodeString& v, int& same) {
  GetParameter(g, p, s, e, v, same);
}
void PG_SetString(QELListPtrQELDrwTextGroup& g, int s, int e, const QELUnicodeString& t) { SetString(g, s, e, t); }
void PG_GetString(QELListPtrQELDrwTextGroup& g, int s, int e, QELUnicodeString& t) { GetString(g, s, e, t); }
void PG_SetVariableGroup(QELListPtrQELDrwTextGroup& g, int p, const QELUnicodeString& v, int n) {
  SetVariableGroup(g, p, v, n);
}
void PG_InsertSymb(QELListPtrQELDrwTextGroup& g, const QELUnicodeString& c, const QELUnicodeString& f, int s,
                   int e) {
  InsertSymb(g, c, f, s, e);
}
void PG_InsertGroup(QELListPtrQELDrwTextGroup& g, const QELDrwTextGroup& q, int s, int e) { InsertGroup(g, q, s, e); }
void PG_ScanParam(QELListPtrQELDrwTextGroup& g, int p, int v, QELListVal<int>& out, int m) {
  ScanParam(g, p, v, out, m);
}
int PG_LocateGroup(QELListPtrQELDrwTextGroup& g, int& s, int& e, int& f, int& l, int m) {
  return LocateGroup(g, s, e, f, l, m);
}
void PG_SplitGroup(QELListPtrQELDrwTextGroup& g, int& s, int& e, int& f, int& l, int m) { SplitGroup(g, s, e, f, l, m); }
void PG_ParseRC(const QELUnicodeString& t, QELListValQELUnicodeString& out) { ParseRC(t, out); }
int PG_PushNewGroup(const QELListValQELUnicodeString& p, int f, int pos, int e, QELListPtrQELDrwTextGroup& g) {
  return PushNewGroup(p, f, pos, e, g);
}
QELUnicodeString PG_ManageLineFeedSequence(int m) { return ManageLineFeedSequence(m); }
int PG_DumpListOfGroup(QELListPtrQELDrwTextGroup& g, int m) { return DumpListOfGroup(g, m); }
