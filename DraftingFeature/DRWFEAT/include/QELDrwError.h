// The error of the drafting libraries. Whoever meets a serious failure makes one with
// a message key, a catalog and a behaviour and calls Throw: the behaviour decides
// whether the error is raised through the platform's error mechanism or shown to the
// user in a blocking window, after which the caller simply goes on.
#pragma once

#include "QELError.h"

// What Throw does. The type is a 32-bit integer underneath so that values outside the
// three known ones can be stored; Throw ignores them.
enum DRWERRORBEHAVIOR : int {
  DRW_WARNING_PANEL = 0,  // warning window, then return
  DRW_ERROR_PANEL = 1,    // error window, then return
  DRW_THROW = 2,          // raised through QELError::Throw, never returns
};

class QELDrwError : public QELError {
  QEL_DECLARE_CLASS
 public:
  // The constructor every raiser uses. Either string may be null: there is then no
  // message to look up.
  QELDrwError(const char* messageId, const char* catalog, DRWERRORBEHAVIOR behavior);
  // The platform's own forms. Errors made this way start with DRW_THROW: an error
  // that does not say otherwise is one that must stop the operation.
  explicit QELDrwError(int numericId);
  QELDrwError(int numericId, const char* messageId, const char* catalog);
  QELDrwError(const QELDrwError& other) = default;
  QELDrwError& operator=(const QELDrwError& other) = default;
  ~QELDrwError() override;

  // DRW_THROW: QELError::Throw, which takes over the raiser's reference. The panel
  // behaviours show the window and return; the raiser still owns the error. Any
  // other behaviour returns at once.
  void Throw(const char* file, int line, void* context) override;
  QELDrwError* CloneSelf() const override;
  // Drafting errors are known by message key, never by number: the table is empty.
  void GetErrorTable(int* count, const QELErrDsc** table) const override;
  QELDrwError* Setup(const char* messageId, int numericId) override;

  virtual void SetBehavior(DRWERRORBEHAVIOR behavior);
  DRWERRORBEHAVIOR GetBehavior() const { return _behavior; }

 private:
  DRWERRORBEHAVIOR _behavior = DRW_THROW;
};
