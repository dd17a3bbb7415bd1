#include "QELDrwTextUtilities.h"

#include <cstdint>
#include <string>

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
