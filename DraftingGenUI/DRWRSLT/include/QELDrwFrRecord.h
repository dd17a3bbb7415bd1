// One entry of a generation instance's Fr list: what the hidden-line removal is to
// project (a copy of a 3D domain or a body), where it came from, where it stands and
// the journal of how it was made. The record owns its journal and its position.
#pragma once

#include <memory>

#include "QELILinkableObject.h"
#include "QELMathTransformation.h"
#include "QELTopologyHandles.h"
#include "QELVar.h"
#include "QELVexoJournalList.h"

class QELDrwFrRecord {
 public:
  QELDrwFrRecord() = default;
  QELDrwFrRecord(const QELDrwFrRecord&) = delete;
  QELDrwFrRecord& operator=(const QELDrwFrRecord&) = delete;
  ~QELDrwFrRecord() = default;

  // The body's position, null when it has none.
  const QELMathTransformation* GetPosition() const { return position.get(); }
  // Keeps a copy of the given position; null forgets it.
  void SetPosition(const QELMathTransformation* newPosition) {
    position = newPosition ? std::make_unique<QELMathTransformation>(*newPosition) : nullptr;
  }

  int flag = 0;                     // 1 for a record to draw
  QELBaseUnknown_var object;        // the projected object
  QELBaseUnknown_var secondObject;  // the uncut body: axis and centre lines come from it
  QELBaseUnknown_var sourceObject;  // the uncut body hidden-line removal gets as provenance
  // Owned, so that copies and cut pieces each carry their own.
  std::unique_ptr<QELMathTransformation> position;
  void* hlrIdentifier = nullptr;    // given by the hidden-line computer
  QELILinkableObject_var linkable;  // the 3D object the record stands for
  QELBody_var body;
  std::unique_ptr<QELVexoJournalList> journal;
  int threadFlag = 0;              // 1 for a thread representation: it has no provenance
  QELBaseUnknown_var symbolicRep;  // the domain excluded from hidden-line removal
  QELBaseUnknown_var toolFace;     // the object a piece of a section cut comes from
};
