// The record of one parameter of the Elder drafting standard, as the standard files
// name it and the annotation standard reads and writes it: 36 bytes, passed by value.
#pragma once

#include <algorithm>
#include <cstring>

struct QELDrwSTDParameter {
  // The Elder code: 8 characters, blank-padded, then a NUL.
  char code[12];
  // 1 flags, 4 integers, 8 reals (double), 14, 18, 26 texts of 4, 8, 16 characters.
  int type;
  // Elements of the parameter, and the bytes of the whole parameter.
  int count;
  int size;
  // 1 read and written by code; 2 through the index id.
  int mode;
  // -1 the whole parameter; 0 every element; k >= 1 element k.
  int element;
  // The id of a mode-2 parameter; -1 when there is none.
  int indexId;
};

static_assert(sizeof(QELDrwSTDParameter) == 36, "the record is shared as 36 bytes");

// The record of a whole integer parameter read and written by code: count integers under
// the code, blank-padded to 8 characters.
inline QELDrwSTDParameter QELDrwSTDIntegers(const char* code, int count) {
  QELDrwSTDParameter record{};
  std::memset(record.code, ' ', 8);
  std::memcpy(record.code, code, std::min<std::size_t>(std::strlen(code), 8));
  record.type = 4;
  record.count = count;
  record.size = 4 * count;
  record.mode = 1;
  record.element = -1;
  record.indexId = -1;
  return record;
}
