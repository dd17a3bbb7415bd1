// Fuzz target of the rich-text reader: any bytes, read as a platform string, must
// parse without crash, leak or undefined behaviour, and what was read must write
// and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "QELDrwRtfParser.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextGroupEdit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const QELUnicodeString input(bytes);
  for (int headerOnly = 0; headerOnly <= 1; ++headerOnly) {
    GetHeaderGroup()->Clean();
    QELListPtrQELDrwTextGroup groups;
    Parse(input, groups, headerOnly);
    if (!headerOnly) {
      QELUnicodeString written;
      EncodeString(groups, written, 2);
      // A little range editing on whatever came out of the reader.
      int same = 0, value = 0;
      GetParameter(groups, DrwBold, 2, 5, value, same);
      SetParameter(groups, DrwFrame, 2, 4, 6);
      SetString(groups, 3, 0, "x\ny");
      QELListPtrQELDrwTextGroup again;
      GetHeaderGroup()->Clean();
      Parse(written, again, 0);
      DeleteListOfGroup(again);
    }
    DeleteListOfGroup(groups);
  }
  DeleteHeaderGroup();
  return 0;
}
