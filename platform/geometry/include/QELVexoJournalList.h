// The topological journal: what each operation made of its inputs. An entry links an
// origin object (a cell or a curve) to an object of the result, as kept (the same shape
// found again), modified, or generated (a face swept from a curve, a section edge
// from the faces it cuts). Look-ups go back to the first origins or forward to the
// last descendants through every operation recorded.
#pragma once

#include <vector>

#include "QELGeometry.h"

class QELVexoJournalList {
 public:
  enum class EntryType { Keep = 0, Modification = 1, Generation = 2 };
  struct Entry {
    QELGeometry* origin;
    QELGeometry* result;
    EntryType type;
  };

  explicit QELVexoJournalList(QELVexoJournalList* parent = nullptr);
  QELVexoJournalList(const QELVexoJournalList&) = delete;
  QELVexoJournalList& operator=(const QELVexoJournalList&) = delete;
  ~QELVexoJournalList();

  // A new journal holding the same entries; parent becomes its parent (none when null).
  QELVexoJournalList* Duplicate(QELVexoJournalList* parent = nullptr) const;
  // Appends the entries of other (as if its operations had been recorded here).
  void InsertJournal(const QELVexoJournalList* other);
  void Report(QELGeometry* origin, QELGeometry* result, EntryType type);
  const std::vector<Entry>& GetEntries() const { return _entries; }
  QELVexoJournalList* GetParent() const { return _parent; }
  void Clear() { _entries.clear(); }

  // The first origins of object: going back through the entries until objects with
  // no origin. request 0 follows kept and modified entries only; 1 also generations.
  // An object with no origin answers nothing. Each object is listed once.
  void FindFirsts(const QELGeometry* object, std::vector<QELGeometry*>& origins,
                  int request = 0) const;
  // The last descendants of object, forward in the same way; an object that nothing
  // was made from answers nothing.
  void FindLasts(const QELGeometry* object, std::vector<QELGeometry*>& descendants,
                 int request = 0) const;

  // The current journal of the session (null by default); operators given no journal
  // do not record.
  static void SetJournal(QELVexoJournalList* journal);
  static QELVexoJournalList* GetCurrentJournal();

 private:
  QELVexoJournalList* _parent = nullptr;
  std::vector<Entry> _entries;
};
