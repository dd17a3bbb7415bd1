/*
 * Reads and writes environment variables and finds resource files. Resource folders come from the
 * colon-separated QEL_RESOURCE_PATH in order, then from a build-time default folder when one is
 * set; a file is looked up in each folder until a regular file is found.
 */
#include "QELEnv.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

// The copy is made with malloc, so the caller frees it with free. An empty name, like an unset
// variable, gives E_FAIL.
HRESULT QELGetEnvValue(const char* name, char** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!name) return E_POINTER;
  const char* value = *name ? std::getenv(name) : nullptr;
  if (!value) return E_FAIL;
  std::size_t size = std::strlen(value) + 1;
  *out = static_cast<char*>(std::malloc(size));
  if (!*out) return E_OUTOFMEMORY;
  std::memcpy(*out, value, size);
  return S_OK;
}

HRESULT QELSetEnvValue(const char* name, const char* value) {
  // A name with '=' cannot be a variable name and is refused; a null value unsets the variable.
  if (!name || !*name || std::strchr(name, '=')) return E_FAIL;
  int rc = value ? setenv(name, value, 1) : unsetenv(name);
  return rc == 0 ? S_OK : E_FAIL;
}

#ifndef QEL_DEFAULT_RESOURCE_DIR
#define QEL_DEFAULT_RESOURCE_DIR ""
#endif

std::vector<std::string> QELGetResourceFolders() {
  std::vector<std::string> folders;
  const char* path = std::getenv("QEL_RESOURCE_PATH");
  std::string text = path ? path : "";
  std::size_t start = 0;
  // Empty segments are skipped: "a::b:" gives "a" then "b". The loop runs once past the last colon
  // so the final segment is taken.
  while (start <= text.size()) {
    std::size_t colon = text.find(':', start);
    if (colon == std::string::npos) colon = text.size();
    if (colon > start) folders.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  if (*QEL_DEFAULT_RESOURCE_DIR) folders.push_back(QEL_DEFAULT_RESOURCE_DIR);
  return folders;
}

// The first folder holding a regular file of that path wins; a folder that cannot be checked is
// passed over.
std::string QELFindResourceFile(const char* relativePath) {
  if (!relativePath || !*relativePath) return "";
  for (const std::string& folder : QELGetResourceFolders()) {
    std::string candidate = folder + "/" + relativePath;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return "";
}
