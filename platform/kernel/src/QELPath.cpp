/*
 * Splits a path at its last slash or backslash into a directory part and a file-name part, copying
 * each into a caller buffer.
 */
#include "QELPath.h"

#include <cstring>
#include <string_view>

HRESULT QELSplitPath(const char* path, char* directory, char* file) {
  if (!directory || !file) return E_FAIL;
  directory[0] = file[0] = '\0';
  if (!path) return E_FAIL;
  std::string_view text(path);
  size_t cut = text.find_last_of("/\\");
  std::string_view dir = cut == std::string_view::npos ? std::string_view() : text.substr(0, cut);
  std::string_view name = cut == std::string_view::npos ? text : text.substr(cut + 1);
  // Each part plus its terminator must fit below QEL_MAX_PATH, or both buffers stay empty. For
  // example, "a/b.txt" gives "a" and "b.txt", and "b.txt" gives "" and "b.txt".
  if (dir.size() >= QEL_MAX_PATH || name.size() >= QEL_MAX_PATH) return E_FAIL;
  std::memcpy(directory, dir.data(), dir.size());
  directory[dir.size()] = '\0';
  std::memcpy(file, name.data(), name.size());
  file[name.size()] = '\0';
  return S_OK;
}
