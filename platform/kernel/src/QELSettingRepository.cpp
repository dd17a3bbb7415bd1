/*
 * Keeps named sets of settings as key-to-text maps and reads and writes them as numbers or Unicode
 * text. GetRepository makes one repository per name on first request and fills it from
 * settings/<name>.txt when that file is found. Each line of the file is "key = value". Lines that
 * cannot be read go to the diagnostics, and a later line for the same key wins. Numbers are stored
 * as space-separated text, so ReadSetting parses what WriteSetting joined.
 */
#include "QELSettingRepository.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "QELEnv.h"

namespace {

// Trims spaces, tabs and carriage returns at both ends; an all-blank text gives "".
std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

bool ParseNumber(const std::string& token, int* value) {
  char* end = nullptr;
  long parsed = std::strtol(token.c_str(), &end, 10);
  // The whole token must parse and fit in an int, so "12x", "" and "99999999999" are all rejected.
  if (end == token.c_str() || *end || parsed < INT_MIN || parsed > INT_MAX) return false;
  *value = static_cast<int>(parsed);
  return true;
}

bool ParseNumber(const std::string& token, double* value) {
  char* end = nullptr;
  double parsed = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end) return false;
  *value = parsed;
  return true;
}

// All or nothing: the caller's values change only when every one parses.
template <class T>
HRESULT ReadNumbers(const std::string* text, T* values, int count) {
  if (!values) return E_POINTER;
  if (!text || count < 1) return E_FAIL;
  std::vector<std::string> tokens = Tokens(*text);
  // Extra tokens are ignored: "1 2 3" read with count 2 gives 1 and 2, while "1" with count 2
  // fails.
  if (static_cast<int>(tokens.size()) < count) return E_FAIL;
  std::vector<T> parsed(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    if (!ParseNumber(tokens[i], &parsed[i])) return E_FAIL;
  std::copy(parsed.begin(), parsed.end(), values);
  return S_OK;
}

std::string Format(int value) { return std::to_string(value); }
// Uses the shortest digits that read back to the same double, so 0.1 is stored as "0.1".
std::string Format(double value) { return QELUnicodeString().BuildFromNum(value).ToUTF8(); }

template <class T>
std::string Join(const T* values, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += Format(values[i]);
  }
  return text;
}

}  // namespace

QELSettingRepository* QELSettingRepository::GetRepository(const char* name) {
  // Repositories live until exit. A name is loaded only once, and a missing file leaves its
  // repository empty.
  static std::map<std::string, std::unique_ptr<QELSettingRepository>> repositories;
  if (!name) return nullptr;
  auto& slot = repositories[name];
  if (!slot) {
    slot = std::make_unique<QELSettingRepository>(name);
    std::string path = QELFindResourceFile((std::string("settings/") + name + ".txt").c_str());
    if (!path.empty()) slot->LoadFromFile(path.c_str());
  }
  return slot.get();
}

const std::string* QELSettingRepository::Find(const char* key) const {
  if (!key) return nullptr;
  auto it = _values.find(key);
  // The pointer stays valid until the key is removed or Clear runs.
  return it == _values.end() ? nullptr : &it->second;
}

HRESULT QELSettingRepository::ReadSetting(const char* key, int* value, int count) const {
  return ReadNumbers(Find(key), value, count);
}

HRESULT QELSettingRepository::ReadSetting(const char* key, double* value, int count) const {
  return ReadNumbers(Find(key), value, count);
}

HRESULT QELSettingRepository::ReadSetting(const char* key, QELUnicodeString* value) const {
  if (!value) return E_POINTER;
  const std::string* text = Find(key);
  if (!text) return E_FAIL;
  *value = QELUnicodeString(*text);
  return S_OK;
}

HRESULT QELSettingRepository::Store(const char* key, std::string text) {
  // A null or empty key is refused; an existing key is overwritten.
  if (!key || !*key) return E_INVALIDARG;
  _values[key] = std::move(text);
  return S_OK;
}

HRESULT QELSettingRepository::WriteSetting(const char* key, const int* values, int count) {
  if (!values || count < 1) return E_INVALIDARG;
  return Store(key, Join(values, count));
}

HRESULT QELSettingRepository::WriteSetting(const char* key, const double* values, int count) {
  if (!values || count < 1) return E_INVALIDARG;
  return Store(key, Join(values, count));
}

HRESULT QELSettingRepository::WriteSetting(const char* key, const QELUnicodeString& value) {
  return Store(key, value.ToUTF8());
}

HRESULT QELSettingRepository::RemoveSetting(const char* key) {
  // Answers E_FAIL for a null key and for a key that is not present.
  return key && _values.erase(key) ? S_OK : E_FAIL;
}

void QELSettingRepository::Clear() { _values.clear(); }

HRESULT QELSettingRepository::LoadFromFile(const char* path) {
  std::ifstream in(path ? path : "", std::ios::binary);
  // A failed open is recorded in the diagnostics as well as returned.
  if (!path || !in) {
    _diagnostics.push_back(std::string(path ? path : "(null)") + ": cannot be read");
    return E_FAIL;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    ReadLine(line, std::string(path) + ":" + std::to_string(number));
  return S_OK;
}

void QELSettingRepository::ReadLine(std::string line, const std::string& where) {
  // A UTF-8 byte order mark is stripped on any line, before trimming.
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  line = Trim(line);
  if (line.empty() || line[0] == '#') return;
  std::size_t equal = line.find('=');
  // A line without '=' or with nothing before it gets an empty key and is reported.
  std::string key = equal == std::string::npos ? "" : Trim(line.substr(0, equal));
  if (key.empty()) {
    _diagnostics.push_back(where + ": expected \"key = value\", line skipped");
    return;
  }
  std::string value = Trim(line.substr(equal + 1));
  // Only one pair of surrounding quotes is removed, which keeps inner spaces: title = " A " stores
  // " A ".
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  // Stored as the platform's strings are: well-formed UTF-8.
  _values[key] = QELUnicodeString(value).ToUTF8();
}
