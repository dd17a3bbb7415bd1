// A drafting error for a failed update: a comment and the objects the failure
// concerns. Offered to callers of the feature library; the drafting libraries
// themselves report update failures otherwise.
#pragma once

#include "QELDrwError.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

class QELDrwUpdateError : public QELDrwError {
  QEL_DECLARE_CLASS
 public:
  // Like QELDrwError's platform forms, these start with DRW_THROW.
  explicit QELDrwUpdateError(int numericId);
  QELDrwUpdateError(int numericId, const char* messageId, const char* catalog);
  QELDrwUpdateError(const QELDrwUpdateError& other) = default;
  QELDrwUpdateError& operator=(const QELDrwUpdateError& other) = default;
  ~QELDrwUpdateError() override;

  QELDrwUpdateError* Self() { return this; }

  void SetComments(const QELUnicodeString& comments) { _comments = comments; }
  QELUnicodeString GetComments() const { return _comments; }

  // Appends the objects, in their order, after those already kept: successive calls
  // gather the objects of several findings.
  void SetConcernedObjects(const QELListValQELBaseUnknown_var& objects);
  QELListValQELBaseUnknown_var GetConcernedObjects() const { return _objects; }
  // Lets go of every kept object.
  void ResetObjectsList() { _objects.RemoveAll(); }

  QELDrwUpdateError* CloneSelf() const override;
  void GetErrorTable(int* count, const QELErrDsc** table) const override;

 private:
  QELUnicodeString _comments;
  QELListValQELBaseUnknown_var _objects;
};
