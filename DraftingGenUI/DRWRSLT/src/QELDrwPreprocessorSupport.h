// What the part and model preprocessors share: the cuts a view asks for, the instance
// being cut, and the making of the records that replace an instance's solids.
#pragma once

#include <functional>
#include <memory>

#include "QELIContainer.h"
#include "QELIDetail.h"
#include "QELISection.h"
#include "QELIView.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELMathTransformation.h"

class QELBody;
class QELDocumentInstance;
class QELDrwFrRecord;
class QELDrwTimer;
class QELGeoFactory;
class QELVexoJournalList;

// The section and detail of a view; a quick detail is left out, being made in 2D.
struct QELDrwViewCuts {
  QELISection_var section;
  QELIDetail_var detail;
  int sectionType = 0;
  int depli = 0;  // 1 for an unfolded section
  bool Any() const { return section || detail; }
};
QELDrwViewCuts ReadViewCuts(const QELIView_var& view);

// The instance under cut, with what every step of it needs.
struct QELDrwCutInstance {
  QELDocumentInstance* instance = nullptr;
  QELIContainer_var container;
  QELGeoFactory* factory = nullptr;  // no reference held
  // A copy: the tools keep a pointer to it while they build.
  std::unique_ptr<QELMathTransformation> position;
};
QELDrwCutInstance CutInstanceOf(QELDocumentInstance* instance);

QELGeoFactory* GeoFactoryOf(const QELIContainer_var& container);
QELBody* BodyOf(const QELBaseUnknown_var& object);
// A body without cells is no result.
QELBody* NonEmpty(QELBody* body);

// A new record with the fields of solid that every cut keeps: the part, the body, the
// uncut bodies, the excluded domain and the no-provenance flag.
std::unique_ptr<QELDrwFrRecord> RecordFrom(const QELDrwFrRecord& solid);
// Gives record the cut body, with flag and position; without a cut body, flag 0 and
// no position.
void SetCut(QELDrwFrRecord& record, QELBody* cut, int flag, const QELMathTransformation* position);
// A copy of the solid's journal (or a new one) holding the tool's journal too; takes
// toolJournal over.
std::unique_ptr<QELVexoJournalList> JournalFor(const QELDrwFrRecord& solid,
                                               QELVexoJournalList* toolJournal);
// The placement of the detail tool of one piece: the instance's position applied after
// the piece's own.
std::unique_ptr<QELMathTransformation> PiecePlacement(const QELMathTransformation* instance,
                                                      const QELMathTransformation* piece);

void DeleteRecords(QELListPtrQELDrwFrRecord& records);
// Every record of every instance becomes one without anything to project.
void BlankInstances(const QELListPtrQELDocumentInstance& instances, bool keepSource);
// Cuts the instances of the view in turn, timed from the start, and stops at the first
// failure: every instance is then blanked, so later cuts would be thrown away. The
// status of the failing cut, or 0 (also when the view has nothing to cut).
using QELDrwInstanceCut = std::function<int(QELDocumentInstance*, const QELDrwViewCuts&, QELDrwTimer&)>;
int CutInstances(const QELIView_var& view, const QELListPtrQELDocumentInstance& instances,
                 const QELDrwInstanceCut& cut);
// Stops the timer and writes its times after text on GEN_DRW_PERF.
void TracePerf(const char* text, QELDrwTimer& timer);
