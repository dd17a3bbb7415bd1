// Raising the document layer's errors.
#include "QELDocumentError.h"

#include <vector>

#include "QELError.h"
#include "QELException.h"

namespace {

// One numeric identifier per message, so that callers may tell errors apart without
// reading texts.
int NumericId(const std::string& key) {
  static const char* const keys[] = {"NotADocument", "Damaged", "Truncated", "NewerFormat", "UnknownStartUp",
                                     "UnknownFactory", "UnknownLateType", "CannotRead", "CannotWrite",
                                     "UnownedValue", "CannotOpen", "UnknownCatalog", "ContentRefused",
                                     "LinkUnresolved"};
  int id = 1;
  for (const char* k : keys) {
    if (key == k) return 7000 + id;
    ++id;
  }
  return 7000;
}

}  // namespace

void QELDocumentError::Raise(const char* key, std::initializer_list<std::string> parameters) {
  auto* error = new QELError(NumericId(key), key, Catalog);
  std::vector<QELUnicodeString> texts;
  for (const std::string& p : parameters) texts.emplace_back(p);
  error->SetNLSParameters(static_cast<int>(texts.size()), texts.data());
  error->Throw(__FILE__, __LINE__, nullptr);
  throw QELException(nullptr);  // Throw never returns; this keeps the promise visible
}
