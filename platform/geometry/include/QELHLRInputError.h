// The error of the hidden-line removal when what it is asked for does not fit what
// it was given: a body identifier it does not know, a view it cannot build, a body
// position it cannot apply. Callers tell it apart from the other platform errors to
// skip one body and go on with the others.
#pragma once

#include "QELError.h"

class QELHLRInputError : public QELError {
  QEL_DECLARE_CLASS
 public:
  explicit QELHLRInputError(int numericId = 0) : QELError(numericId) {}
  QELHLRInputError(int numericId, const char* messageId, const char* catalog)
      : QELError(numericId, messageId, catalog) {}

  QELError* CloneSelf() const override;

  // Raises an input error with messageId and one text parameter (may be null).
  [[noreturn]] static void Raise(const char* file, int line, const char* messageId,
                                 const char* parameter);
};
