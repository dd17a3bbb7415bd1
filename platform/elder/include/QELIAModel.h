// An Elder model: the file a legacy drawing was read from (its "gimpath") and the
// duplication state of its entities. A paste that converted entities of the model
// calls InitDuplicate, so that a next paste duplicates them afresh.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELIAModel : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // One reference for the caller.
  explicit QELIAModel(const QELUnicodeString& path);
  QELIAModel(const QELIAModel&) = delete;
  QELIAModel& operator=(const QELIAModel&) = delete;
  ~QELIAModel() override = default;

  // The model's file path ("gimpath").
  QELUnicodeString GetPath() const { return _path; }
  // Starts a new duplication of the model's entities.
  void InitDuplicate() { ++_duplicateCount; }
  // How many duplications were started.
  int GetDuplicateCount() const { return _duplicateCount; }
  // A new entity identifier of the model, counting from 1.
  int NextJele() { return ++_lastJele; }

 private:
  QELUnicodeString _path;
  int _duplicateCount = 0;
  int _lastJele = 0;
};
