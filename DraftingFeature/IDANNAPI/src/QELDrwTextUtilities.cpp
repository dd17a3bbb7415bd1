#include "QELDrwTextUtilities.h"

#include <cstdint>
#include <string>
#include <unordered_set>

#include "QELDrwTextChars.h"

void EncodeRGB(int& red, int& green, int& blue, int& /*alpha*/, int& code) {
  // Unsigned arithmetic: a component above 255 spills into the next one and bits
  // pushed past the top are lost, as the stored codes expect.
  std::uint32_t value = static_cast<std::uint32_t>(red);
  value = value * 256u | static_cast<std::uint32_t>(green);
  value = value * 256u | static_cast<std::uint32_t>(blue);
  value = value * 256u | 255u;
  code = static_cast<int>(value);
}

void DecodeRGB(int code, int& red, int& green, int& blue, int& alpha) {
  std::uint32_t value = static_cast<std::uint32_t>(code);
  red = static_cast<int>(value >> 24);
  green = static_cast<int>((value >> 16) & 0xFFu);
  blue = static_cast<int>((value >> 8) & 0xFFu);
  alpha = 255;
}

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
