// An Elder model: the file a legacy drawing was read from (its "gimpath") and the
// duplication state of its entities. A paste that converted entities of the model
// calls InitDuplicate, so that a next paste duplicates them afresh; GarbageCollector
// forgets the duplication state once the copies are no longer needed.
#pragma once

#include <vector>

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
  // Forgets the duplication state (the count of duplications started goes back to 0)
  // and records mode, so that the last collection can be told.
  void GarbageCollector(int mode) {
    _duplicateCount = 0;
    _lastCollectorMode = mode;
    ++_collectorCount;
  }
  // How many collections ran, and the mode of the last (-1 before any).
  int GetCollectorCount() const { return _collectorCount; }
  int GetLastCollectorMode() const { return _lastCollectorMode; }
  // A new entity identifier of the model, counting from 1.
  int NextJele() { return ++_lastJele; }
  // The model's project element (type 143): its data 281 and 282; none until set.
  void SetProjectElement(std::vector<double> first, std::vector<double> second) {
    _hasProjectElement = true;
    _first = std::move(first);
    _second = std::move(second);
  }
  bool HasProjectElement() const { return _hasProjectElement; }
  const std::vector<double>& GetFirstData() const { return _first; }
  const std::vector<double>& GetSecondData() const { return _second; }

 private:
  QELUnicodeString _path;
  int _duplicateCount = 0;
  int _lastJele = 0;
  int _collectorCount = 0;
  int _lastCollectorMode = -1;
  bool _hasProjectElement = false;
  std::vector<double> _first, _second;
};
