// The feature modeler's update error: raised when a feature cannot be brought up to
// date. Update guards tell it apart from other platform errors.
#pragma once

#include "QELError.h"

class QELMfErrUpdate : public QELError {
  QEL_DECLARE_CLASS
 public:
  explicit QELMfErrUpdate(int numericId = 0) : QELError(numericId) {}
  QELMfErrUpdate(int numericId, const char* messageId, const char* catalog)
      : QELError(numericId, messageId, catalog) {}

  QELError* CloneSelf() const override;

  // 1 when error is an update error (of this class or one derived from it).
  static int IsAnUpdateError(const QELError* error);
};
