// Journals from OpenCASCADE histories, and the operators' error.
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"
#include "QELVexoJournalList.h"

// Registers the operators' error class; QELOccRaise builds instances of it carrying a message.
QEL_IMPLEMENT_CLASS(QELTopOpIntError, QELError, Implementation, "QELGeometry", "QELNull")

QELTopOpIntError::QELTopOpIntError(const char* text)
    : QELError(1, "TopOpIntError", "QELGeometry"), _text(text ? text : "") {}

QELError* QELTopOpIntError::CloneSelf() const { return new QELTopOpIntError(*this); }

// The error is heap-allocated and handed to Throw, which unwinds with it, so callers can raise
// after any failed OpenCASCADE call and rely on control never coming back.
void QELOccRaise(const char* message) {
  (new QELTopOpIntError(message))->Throw(__FILE__, __LINE__, nullptr);
  throw 0;  // Throw never returns; this only tells the compiler so
}

void QELOccReportHistory(QELVexoJournalList* journal, const std::vector<QELBody*>& inputs,
                         const Handle(BRepTools_History) & history, QELBody* result) {
  if (!journal || !result) return;
  using Type = QELVexoJournalList::EntryType;
  for (QELBody* input : inputs) {
    if (!input) continue;
    for (QELCell* cell : [&] { std::vector<QELCell*> c; input->GetAllCells(c); return c; }()) {
      const TopoDS_Shape& shape = cell->GetImplData()->shape;
      // A cell whose exact shape is found again in result is journaled as kept and skips the
      // history, so a kept cell never also gets modification or generation entries.
      if (QELCell* same = QELOccCell(result, shape)) {
        journal->Report(cell, same, Type::Keep);
        continue;
      }
      // Without a history only kept cells are reported; modified and generated images count only
      // when result holds a cell for them, so images the result dropped give no entry.
      if (history.IsNull()) continue;
      for (const TopoDS_Shape& s : history->Modified(shape))
        if (QELCell* r = QELOccCell(result, s)) journal->Report(cell, r, Type::Modification);
      for (const TopoDS_Shape& s : history->Generated(shape))
        if (QELCell* r = QELOccCell(result, s)) journal->Report(cell, r, Type::Generation);
    }
  }
}
