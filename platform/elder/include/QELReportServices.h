// The migration report of a conversion of Elder data: a header (file, path, storage
// name, free information) and one detail line per converted entity with its status.
// The report is kept in memory and can be written out as text.
#pragma once

#include <string>
#include <vector>

#include "QELTypes.h"

class QELReportServices {
 public:
  struct Detail {
    std::string entry;
    int status;
  };

  // Resets the table of statuses and every line of the report.
  void InitStatusTable();
  void InitializeRpt(const char* fileName, const char* fullPath, const char* storageName);
  void InfoRpt(const char* key, const char* value);
  void DetailRpt(const char* entry, int status);

  const std::string& GetFileName() const { return _fileName; }
  const std::vector<std::pair<std::string, std::string>>& GetInfos() const { return _infos; }
  const std::vector<Detail>& GetDetails() const { return _details; }
  // How many details carry that status.
  int CountStatus(int status) const;
  // The whole report as text; E_FAIL when the file cannot be written.
  std::string ToText() const;
  HRESULT Write(const char* path) const;
  // Writes the report as "<file name>.rpt" into the report directory (the system's
  // temporary directory unless one was set); characters of the file name that could
  // lead elsewhere become '_'. The path written is kept.
  HRESULT WriteRpt();
  const std::string& GetWrittenPath() const { return _writtenPath; }
  static void SetReportDirectory(const char* directory);

 private:
  std::string _fileName, _fullPath, _storageName;
  std::vector<std::pair<std::string, std::string>> _infos;
  std::vector<Detail> _details;
  std::string _writtenPath;
};
