/*
 * An error that remembers its number, message key, message catalogue and parameters, and where it
 * was raised. Throw records the raise site in its history and throws an exception carrying this
 * error. GetNLSMessage builds the text from the catalogue, using the error table or the class name
 * and number when no key was set.
 */
#include "QELError.h"

#include "QELException.h"
#include "QELMsgCatalog.h"

QEL_IMPLEMENT_CLASS(QELError, QELBaseUnknown, Implementation, "System", "QELNull")

QELError::QELError(int numericId) : _numericId(numericId) {}

QELError::QELError(int numericId, const char* messageId, const char* catalog)
    : _numericId(numericId),
      _messageId(messageId ? messageId : ""),
      _catalog(catalog ? catalog : "") {}

QELError::~QELError() = default;

// Each raise adds a "raised at file:line" line to the history.
void QELError::RecordRaise(const char* file, int line, void* context) {
  _sourceFile = file ? file : "";
  _sourceLine = line;
  _context = context;
  AddToHistory(QELUnicodeString("raised at " + _sourceFile + ":" + std::to_string(line)));
}

void QELError::Throw(const char* file, int line, void* context) {
  RecordRaise(file, line, context);
  throw QELException(this);
}

QELError* QELError::CloneSelf() const { return new QELError(*this); }

// An empty table: count 0, and a one-entry all-null array so the pointer is never null.
void QELError::GetErrorTable(int* count, const QELErrDsc** table) const {
  static const QELErrDsc none[1] = {{0, nullptr, nullptr}};
  if (count) *count = 0;
  if (table) *table = none;
}

// Returns itself so setting up can be chained into a throw.
QELError* QELError::Setup(const char* messageId, int numericId) {
  _messageId = messageId ? messageId : "";
  _numericId = numericId;
  return this;
}

// Replaces all parameters; a null array leaves none.
void QELError::SetNLSParameters(int count, const QELUnicodeString* params) {
  _parameters.RemoveAll();
  for (int i = 0; params && i < count; ++i) _parameters.Append(params[i]);
}

// Key order: the set message key, else the error table entry for the number (the last match), else
// the class name and number. With no key, number 12, two parameters and no table entry, the key is
// "<class> 12" and the fallback "<class> 12 {1} {2}", at most nine placeholders.
QELUnicodeString QELError::GetNLSMessage() const {
  std::string key = _messageId;
  std::string fallback;
  if (key.empty()) {
    int count = 0;
    const QELErrDsc* table = nullptr;
    GetErrorTable(&count, &table);
    for (int i = 0; table && i < count; ++i)
      if (table[i].numericId == _numericId && table[i].messageId) {
        key = table[i].messageId;
        fallback = table[i].defaultText ? table[i].defaultText : "";
      }
  }
  if (key.empty()) key = std::string(IsA()) + " " + std::to_string(_numericId);
  if (fallback.empty()) {
    // The key alone would hide what the parameters say, so they follow it.
    fallback = key;
    for (int i = 1; i <= _parameters.Size() && i <= 9; ++i)
      fallback += " {" + std::to_string(i) + "}";
  }
  std::vector<QELUnicodeString> params(_parameters.begin(), _parameters.end());
  return QELMsgCatalog::BuildMessage(_catalog.c_str(), key.c_str(), params.data(),
                                     static_cast<int>(params.size()), fallback.c_str());
}
