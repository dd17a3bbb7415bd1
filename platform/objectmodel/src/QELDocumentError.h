// The errors of saving and reading documents: a QELError whose message, in the
// catalog "QELDocumentStorage", names the file and what went wrong.
#pragma once

#include <initializer_list>
#include <string>

class QELDocumentError {
 public:
  static constexpr const char* Catalog = "QELDocumentStorage";
  // Raises the error of that message key with the parameters {1}, {2}...
  [[noreturn]] static void Raise(const char* key, std::initializer_list<std::string> parameters);
};
