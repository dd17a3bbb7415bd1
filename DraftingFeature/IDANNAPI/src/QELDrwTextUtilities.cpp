#include "QELDrwTextUtilities.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "QELDrwTextChars.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextGroupEdit.h"
#include "QELIDrwPrivateText.h"

void TruncateStg(QELUnicodeString text, QELListValQELUnicodeString& heads,
                 QELListValQELUnicodeString& tails, int mode, QELUnicodeString previous) {
  const std::u32string s = DrwToCodePoints(text);
  const int n = static_cast<int>(s.size());
  int appended = 0;
  auto append = [&](const std::u32string& head, const std::u32string& tail) {
    heads.Append(DrwFromCodePoints(head));
    tails.Append(DrwFromCodePoints(tail));
    ++appended;
  };
  std::u32string lastHead = s;

  int blanks = 0;
  for (int i = n - 1; i >= 0; --i) {
    if (s[i] == U' ') {
      ++blanks;
    } else if (s[i] == U'-' || blanks > 0) {
      std::size_t tailStart = static_cast<std::size_t>(i + 1 + blanks);
      lastHead = s.substr(0, static_cast<std::size_t>(i + 1));
      append(lastHead, tailStart < s.size() ? s.substr(tailStart) : std::u32string());
      blanks = 0;
    }
  }

  if (appended == 0) {
    // Nothing to break on inside: the string may still start a new word when it
    // begins with a blank, or when what came before it ended with one.
    char32_t before = n > 0 ? s[0] : U'\0';
    std::u32string prev = DrwToCodePoints(previous);
    if (before != U' ' && !prev.empty()) before = prev.back();
    if (before == U' ' || before == U'-') {
      lastHead.clear();
      append(std::u32string(), s.substr(static_cast<std::size_t>(blanks < n ? blanks : n)));
    }
  }

  if (mode == 1 || appended == 0) {
    int j0 = static_cast<int>(lastHead.size()) - 1;
    for (int j = j0; j >= 1; --j)
      append(s.substr(0, static_cast<std::size_t>(j)), s.substr(static_cast<std::size_t>(j)));
  }

  if (appended == 0) {
    if (mode == 0) append(std::u32string(), s);
    else append(s, std::u32string());
  }
}

void GetRealAssocElt(const QELIDrwAnnotation_var& annotation, QELISpecObject_var& element,
                     int mode) {
  element = QELISpecObject_var();
  if (!annotation) return;
  if (mode == 1) {
    QELIDrwAssociativePosition_var position;
    annotation->GetAssociativePosition(position);
    if (position) element = position->GetReferenceElement();
  } else if (mode == 2) {
    QELIDrwAssociativeOrientation_var orientation;
    annotation->GetAssociativeOrientation(orientation);
    if (orientation) element = orientation->GetReferenceElement();
  }
}

namespace {

// Whether from's chain of references in one mode reaches target. Each annotation is
// visited once, so that a chain looping back on itself ends instead of running on.
bool ChainReaches(const QELIDrwAnnotation_var& from, const QELIDrwAnnotation_var& target, int mode) {
  if (!from || !target) return false;
  const QELBaseUnknown* wanted = target->GetImpl();
  std::unordered_set<const QELBaseUnknown*> visited{from->GetImpl()};
  QELIDrwAnnotation_var current = from;
  while (current) {
    QELISpecObject_var reference;
    GetRealAssocElt(current, reference, mode);
    if (!reference) return false;
    const QELBaseUnknown* object = reference->GetImpl();
    if (object == wanted) return true;
    if (!visited.insert(object).second) return false;
    current = QELIDrwAnnotation_var(reference);
  }
  return false;
}

// One pass: first's chain reaching second makes 1; only while nothing was found yet,
// second's chain reaching first makes 2.
void LinkedInOneMode(const QELIDrwAnnotation_var& first, const QELIDrwAnnotation_var& second,
                     int mode, int& result) {
  if (ChainReaches(first, second, mode))
    result = 1;
  else if (result == 0 && ChainReaches(second, first, mode))
    result = 2;
}

}  // namespace

int IsLinkedWithAssocElt(const QELIDrwAnnotation_var& first, const QELIDrwAnnotation_var& second,
                         int mode) {
  int result = 0;
  if (mode == 1 || mode == 3) LinkedInOneMode(first, second, 1, result);
  // The orientation pass keeps what the position pass found.
  if (mode == 2 || mode == 3) LinkedInOneMode(first, second, 2, result);
  return result;
}

namespace {

// Whether the character at position p (1-based over the whole text) ends a word. A group
// holds positions end position - length + 1 to its end position; a position no group
// holds ends the word too.
bool EndsWordAt(const QELListPtrQELDrwTextGroup& groups, int p) {
  for (const QELDrwTextGroup* group : groups) {
    const int first = group->EndPosition() - group->Length() + 1;
    if (p < first || p > group->EndPosition()) continue;
    const char32_t character = group->Characters()[static_cast<std::size_t>(p - first)];
    return character == U' ' || character == U'\n';
  }
  return true;
}

}  // namespace

void GetWord(const QELIDrwText_var& text, int& start, int& end) {
  QELIDrwPrivateText_var owner(text);
  QELListPtrQELDrwTextGroup* groups = nullptr;
  if (!owner || FAILED(owner->GetListOfGroup(groups)) || !groups) return;
  int first = 0, last = 0;
  const int total = LocateGroup(*groups, start, end, first, last, 0);
  if (total <= 0) return;
  start = std::clamp(start, 1, total + 1);
  end = std::clamp(end, 1, total + 1);
  while (start > 1 && !EndsWordAt(*groups, start - 1)) --start;
  while (end <= total && !EndsWordAt(*groups, end)) ++end;
}

void CleanListForMove(QELListVal<QELISpecObject_var>& features) {
  const QELListVal<QELISpecObject_var> walked = features;
  const int n = walked.Size();
  for (int i = 1; i < n - 1; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (qel_detail::QELListSame(walked[j], walked[i])) continue;
      const int linked = IsLinkedWithAssocElt(QELIDrwAnnotation_var(walked[i]),
                                              QELIDrwAnnotation_var(walked[j]), 1);
      if (linked == 0) continue;
      features.RemoveValue(linked == 1 ? walked[i] : walked[j]);
      break;
    }
  }
}

QELUnicodeString SetLineFeedSequence(int& code) { return ManageLineFeedSequence(code); }

void RemoveTextHeader() { DeleteHeaderGroup(); }
