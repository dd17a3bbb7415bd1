// One entry of a generation instance's Fr list: what the hidden-line removal is to
// project (a copy of a 3D domain or a body), where it came from, and the journal of
// how it was made. The record owns its journal.
#pragma once

#include <memory>

#include "QELILinkableObject.h"
#include "QELTopologyHandles.h"
#include "QELVar.h"
#include "QELVexoJournalList.h"

class QELDrwFrRecord {
 public:
  QELDrwFrRecord() = default;
  QELDrwFrRecord(const QELDrwFrRecord&) = delete;
  QELDrwFrRecord& operator=(const QELDrwFrRecord&) = delete;
  ~QELDrwFrRecord() = default;

  int flag = 0;                     // 1 for a record to draw
  QELBaseUnknown_var object;        // the projected object
  QELBaseUnknown_var secondObject;  // its second copy
  QELBaseUnknown_var sourceObject;  // what the projected object was copied from
  void* hlrIdentifier = nullptr;    // given by the hidden-line computer
  QELILinkableObject_var linkable;  // the 3D object the record stands for
  QELBody_var body;
  std::unique_ptr<QELVexoJournalList> journal;
  int threadFlag = 0;              // 1 for a thread representation
  QELBaseUnknown_var symbolicRep;  // the representation the record came from
  QELBaseUnknown_var toolFace;     // a face of a section tool
};
