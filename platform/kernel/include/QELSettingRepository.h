// A named store of user settings for the process ("DraftingOptions" is the main one).
// Values live in memory as text; the first GetRepository of a name reads
// settings/<name>.txt from the resource folders (see QELEnv.h) when one has it.
//
// Settings file: UTF-8 lines "key = value", "#" starts a comment line; spaces around
// key and value are dropped, and a value in double quotes keeps its inner spaces.
// A value of several numbers lists them separated by spaces. Lines without "=" or
// without a key are skipped and reported in the diagnostics.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "QELTypes.h"
#include "QELUnicodeString.h"

class QELSettingRepository {
 public:
  // One repository per name for the whole process; never null for a non-null name.
  static QELSettingRepository* GetRepository(const char* name);

  // S_OK and the count values when the key holds at least that many values of the
  // type; E_FAIL otherwise, with the values untouched.
  HRESULT ReadSetting(const char* key, int* value, int count = 1) const;
  HRESULT ReadSetting(const char* key, double* value, int count = 1) const;
  HRESULT ReadSetting(const char* key, QELUnicodeString* value) const;

  HRESULT WriteSetting(const char* key, const int* values, int count);
  HRESULT WriteSetting(const char* key, const double* values, int count);
  HRESULT WriteSetting(const char* key, int value) { return WriteSetting(key, &value, 1); }
  HRESULT WriteSetting(const char* key, double value) { return WriteSetting(key, &value, 1); }
  HRESULT WriteSetting(const char* key, const QELUnicodeString& value);

  // S_OK when the key was there and is gone, E_FAIL when it was absent.
  HRESULT RemoveSetting(const char* key);
  void Clear();

  // Adds the file's settings, replacing keys already held. E_FAIL when the file
  // cannot be read (nothing changes then).
  HRESULT LoadFromFile(const char* path);
  // Problems found by the loads so far, one "file:line: reason" each.
  const std::vector<std::string>& GetDiagnostics() const { return _diagnostics; }

  const char* GetName() const { return _name.c_str(); }

  explicit QELSettingRepository(std::string name) : _name(std::move(name)) {}

 private:
  const std::string* Find(const char* key) const;
  HRESULT Store(const char* key, std::string text);
  void ReadLine(std::string line, const std::string& where);

  std::string _name;
  std::map<std::string, std::string> _values;
  std::vector<std::string> _diagnostics;
};
