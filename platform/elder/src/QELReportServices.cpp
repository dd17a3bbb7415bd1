/*
 * Collects a migration report in memory and writes it out as text. InitializeRpt stores the file
 * name, full path and storage name that head the report. InfoRpt appends key/value lines and
 * DetailRpt appends entries with an integer status, both kept in call order. InitStatusTable
 * empties those two lists but keeps the header. ToText renders the header, then the infos, then
 * the details. Write sends that text to a given path, while WriteRpt builds the path from the
 * process-wide report directory (or the system temp directory when none is set) and the file name,
 * and remembers the path once the write succeeds.
 */
#include "QELReportServices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {
// Null C strings become empty strings, so every setter accepts null.
std::string Text(const char* s) { return s ? s : ""; }
}  // namespace

void QELReportServices::InitStatusTable() {
  _infos.clear();
  _details.clear();
}

void QELReportServices::InitializeRpt(const char* fileName, const char* fullPath,
                                      const char* storageName) {
  _fileName = Text(fileName);
  _fullPath = Text(fullPath);
  _storageName = Text(storageName);
}

void QELReportServices::InfoRpt(const char* key, const char* value) {
  _infos.emplace_back(Text(key), Text(value));
}

void QELReportServices::DetailRpt(const char* entry, int status) {
  _details.push_back({Text(entry), status});
}

// Counts only details whose status equals the argument exactly; with no details recorded the
// answer is 0.
int QELReportServices::CountStatus(int status) const {
  return static_cast<int>(std::count_if(_details.begin(), _details.end(),
                                        [status](const Detail& d) { return d.status == status; }));
}

// Example: file "a.qel", path "p", storage "s", one info ("k", "v") and one detail ("e", 2) give
// the lines "Migration report: a.qel", "Path: p", "Storage: s", "k: v" and "e<tab>2", each ending
// in a newline.
std::string QELReportServices::ToText() const {
  std::string text = "Migration report: " + _fileName + "\nPath: " + _fullPath +
                     "\nStorage: " + _storageName + "\n";
  for (const auto& [key, value] : _infos) text += key + ": " + value + "\n";
  for (const Detail& d : _details) text += d.entry + "\t" + std::to_string(d.status) + "\n";
  return text;
}

// The stream opens in truncating mode, so an existing file is replaced. The result is E_FAIL when
// opening fails or the stream is bad after writing.
HRESULT QELReportServices::Write(const char* path) const {
  std::ofstream out(Text(path));
  if (!out) return E_FAIL;
  out << ToText();
  return out.good() ? S_OK : E_FAIL;
}

namespace {
// A function-local static shared by every report object; empty means WriteRpt falls back to the
// system temp directory.
std::string& ReportDirectory() {
  static std::string directory;
  return directory;
}
}  // namespace

// A null directory clears the setting, which restores the temp-directory fallback.
void QELReportServices::SetReportDirectory(const char* directory) { ReportDirectory() = directory ? directory : ""; }

HRESULT QELReportServices::WriteRpt() {
  // An empty file name falls back to "report". Path separators, colons and NULs become underscores
  // so the name stays one file name inside the directory, e.g. "a/b:c" is written as a_b_c.rpt.
  std::string name = _fileName.empty() ? std::string("report") : _fileName;
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
  // After substitution "." or ".." would still name a directory, so they fall back to "report" as
  // well.
  if (name == "." || name == "..") name = "report";
  // error is only set by temp_directory_path; an explicitly set directory leaves it clear.
  std::error_code error;
  std::filesystem::path directory =
      ReportDirectory().empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(ReportDirectory());
  if (error) return E_FAIL;
  std::string path = (directory / (name + ".rpt")).string();
  HRESULT rc = Write(path.c_str());
  // Set only on success, so a failed write keeps the path of the last report written.
  if (SUCCEEDED(rc)) _writtenPath = path;
  return rc;
}
