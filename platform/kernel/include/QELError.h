// The platform's error: what went wrong (a numeric identifier and a message key in a
// message catalog, with parameters), where it was raised, and its history. Errors are
// reference-counted objects; libraries derive their own kinds from this class.
//
// Raising: create the error on the heap and call Throw. Throw raises a QELException
// that takes over the creator's reference; from then on the error belongs to the
// mechanism, and the catch site reads it through QELException::Error.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListValQELUnicodeString.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// One entry of a class's table of known errors: the message key (and the text used
// when no catalog has it) of a numeric identifier.
struct QELErrDsc {
  int numericId;
  const char* messageId;
  const char* defaultText;
};

class QELError : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  explicit QELError(int numericId);
  // Either string may be null: the error then has no message key or no catalog.
  QELError(int numericId, const char* messageId, const char* catalog);
  QELError(const QELError& other) = default;
  QELError& operator=(const QELError& other) = default;
  ~QELError() override;

  // Records the source place and context, then raises a QELException owning this
  // error; the base class never returns. Subclasses may override it to report in
  // other ways.
  virtual void Throw(const char* file, int line, void* context);
  // A new error copied from this one; the caller owns the one reference it receives.
  virtual QELError* CloneSelf() const;
  // The table of errors this class knows by numeric identifier; the base has none.
  virtual void GetErrorTable(int* count, const QELErrDsc** table) const;
  // Replaces the message key and the numeric identifier; answers the error itself.
  virtual QELError* Setup(const char* messageId, int numericId);

  // Replaces the parameters put into the message's {1}..{9} places.
  void SetNLSParameters(int count, const QELUnicodeString* params);
  const QELListValQELUnicodeString& GetNLSParameters() const { return _parameters; }
  // The catalog text of the message key with the parameters put in. Without a key
  // the class's error table gives one from the numeric identifier; when no catalog
  // entry exists the key itself (with the parameters listed) is the text.
  QELUnicodeString GetNLSMessage() const;

  const char* GetMessageId() const { return _messageId.c_str(); }
  const char* GetMessageCatalog() const { return _catalog.c_str(); }
  int GetId() const { return _numericId; }
  const char* GetSourceFile() const { return _sourceFile.c_str(); }
  int GetSourceLine() const { return _sourceLine; }
  void* GetContext() const { return _context; }

  // One line per place the error went through ("raised at file:line", and what
  // handlers add), oldest first.
  void AddToHistory(const QELUnicodeString& line) { _history.Append(line); }
  const QELListValQELUnicodeString& GetHistory() const { return _history; }

 protected:
  void RecordRaise(const char* file, int line, void* context);

 private:
  int _numericId = 0;
  std::string _messageId;
  std::string _catalog;
  std::string _sourceFile;
  int _sourceLine = 0;
  void* _context = nullptr;
  QELListValQELUnicodeString _parameters;
  QELListValQELUnicodeString _history;
};
