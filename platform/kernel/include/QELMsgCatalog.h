// Message catalogs: the texts shown to users, looked up by catalog name and key.
//
// Catalog "X" is the file msgcatalog/X.msg in the first resource folder that has it:
// the folders of QEL_RESOURCE_PATH (colon-separated) in order, then the folder built
// in at compile time. The file is UTF-8, one entry per line:
//
//   # a comment line
//   Key = "text with {1} and {2}";
//
// Keys are letters, digits and . _ - ; the text is one line between double quotes,
// where \" \\ \n and \t stand for a quote, a backslash, a new line and a tab.
// {1} to {9} are filled with the parameters; a place with no parameter stays as
// written. A line that is not an entry is skipped and reported in the catalog's
// diagnostics; a later entry for a key replaces an earlier one (also reported).
// Catalogs are read once per process; Reload forgets them.
#pragma once

#include <string>
#include <vector>

#include "QELUnicodeString.h"

class QELMsgCatalog {
 public:
  // The text of key in catalog with its parameters put in; when the catalog or the
  // key is missing, defaultText with the parameters put in.
  static QELUnicodeString BuildMessage(const char* catalog, const char* key,
                                       const QELUnicodeString* params = nullptr, int nbParams = 0,
                                       const char* defaultText = "");
  // 1 when the catalog has the key.
  static int HasKey(const char* catalog, const char* key);
  // What reading the catalog found wrong, one "file:line: reason" per problem; a
  // missing catalog gives one line saying so.
  static std::vector<std::string> GetDiagnostics(const char* catalog);
  static void Reload();

  // {n} replaced by params[n-1], for texts that come from elsewhere.
  static QELUnicodeString FillParameters(const QELUnicodeString& text,
                                         const QELUnicodeString* params, int nbParams);
};
