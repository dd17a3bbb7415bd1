/*
 * Records how geometry objects derive from one another during modeling operations, and answers
 * which objects a given one came from first or which it led to last. Report appends
 * origin-to-result entries, each with an entry type. FindFirsts walks those entries backward and
 * FindLasts walks them forward, as a graph, and both skip Generation entries when the request is
 * 0. One file-level pointer holds the journal named by SetJournal, and a journal being destroyed
 * clears that pointer if it is the current one.
 */
#include "QELVexoJournalList.h"

#include <algorithm>

namespace {
// Shared by every journal and not owned by any of them; only SetJournal sets it, and the
// destructor clears it.
QELVexoJournalList* currentJournal = nullptr;

// Request 0 follows every entry except generations, and any nonzero request follows them all. So a
// curve that only generated a face has no descendant at request 0, but has the face at request 1.
bool Follows(QELVexoJournalList::EntryType type, int request) {
  return request != 0 || type != QELVexoJournalList::EntryType::Generation;
}

// A linear search keeps the order in which objects were first met and drops duplicates.
void AddOnce(std::vector<QELGeometry*>& list, QELGeometry* object) {
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}
}  // namespace

QELVexoJournalList::QELVexoJournalList(QELVexoJournalList* parent) : _parent(parent) {}

QELVexoJournalList::~QELVexoJournalList() {
  if (currentJournal == this) currentJournal = nullptr;
}

// Only the entries are copied: the copy takes the given parent, not this journal's, and the caller
// owns the new object.
QELVexoJournalList* QELVexoJournalList::Duplicate(QELVexoJournalList* parent) const {
  auto* copy = new QELVexoJournalList(parent);
  copy->_entries = _entries;
  return copy;
}

// Refusing itself also avoids inserting a range of the very vector that is being grown.
void QELVexoJournalList::InsertJournal(const QELVexoJournalList* other) {
  if (!other || other == this) return;
  _entries.insert(_entries.end(), other->_entries.begin(), other->_entries.end());
}

// Entries with a null object, or where an object comes from itself, are dropped, so no entry is a
// self-loop; repeated entries are kept.
void QELVexoJournalList::Report(QELGeometry* origin, QELGeometry* result, EntryType type) {
  if (origin && result && origin != result) _entries.push_back({origin, result, type});
}

// Both walks go over the entries as a graph; a visited set stops cycles that
// careless reports could make.
void QELVexoJournalList::FindFirsts(const QELGeometry* object, std::vector<QELGeometry*>& origins,
                                    int request) const {
  // The output is cleared first, so a null object, or one with no followed origin, leaves it
  // empty.
  origins.clear();
  if (!object) return;
  std::vector<const QELGeometry*> pending{object};
  std::vector<const QELGeometry*> seen{object};
  for (size_t i = 0; i < pending.size(); ++i) {  // breadth first keeps the entries' order
    const QELGeometry* current = pending[i];
    bool hasOrigin = false;
    for (const Entry& e : _entries) {
      if (e.result != current || !Follows(e.type, request)) continue;
      hasOrigin = true;
      if (std::find(seen.begin(), seen.end(), e.origin) != seen.end()) continue;
      seen.push_back(e.origin);
      pending.push_back(e.origin);
    }
    // Only nodes that no followed entry produces are reported, and never the queried object
    // itself. Trace with A→B (modification) and B→C (generation): FindFirsts(C, 0) finds no
    // followed entry for C and returns nothing, while FindFirsts(C, 1) walks C, B, A and returns
    // {A}. A node whose origins were all seen before still counts as having one.
    if (!hasOrigin && current != object) AddOnce(origins, const_cast<QELGeometry*>(current));
  }
}

void QELVexoJournalList::FindLasts(const QELGeometry* object,
                                   std::vector<QELGeometry*>& descendants, int request) const {
  // Mirrors FindFirsts, following entries from origin to result and reporting the nodes that
  // produce nothing further.
  descendants.clear();
  if (!object) return;
  std::vector<const QELGeometry*> pending{object};
  std::vector<const QELGeometry*> seen{object};
  for (size_t i = 0; i < pending.size(); ++i) {  // breadth first keeps the entries' order
    const QELGeometry* current = pending[i];
    bool hasResult = false;
    for (const Entry& e : _entries) {
      if (e.origin != current || !Follows(e.type, request)) continue;
      hasResult = true;
      if (std::find(seen.begin(), seen.end(), e.result) != seen.end()) continue;
      seen.push_back(e.result);
      pending.push_back(e.result);
    }
    if (!hasResult && current != object) AddOnce(descendants, const_cast<QELGeometry*>(current));
  }
}

void QELVexoJournalList::SetJournal(QELVexoJournalList* journal) { currentJournal = journal; }
QELVexoJournalList* QELVexoJournalList::GetCurrentJournal() { return currentJournal; }
