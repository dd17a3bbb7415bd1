/*
 * Reads a view's section and detail into QELDrwViewCuts, packages an instance for cutting, and
 * builds, installs, blanks and deletes the record lists that replace an instance's solids.
 * CutInstances drives the work: it starts one timer, reads the cuts once and calls the given cut
 * for each instance. TracePerf stops, prints and restarts that timer, so each traced step reports
 * its own time. Ownership moves explicitly: RecordFrom returns a fresh record, JournalFor takes
 * the tool journal over, and DeleteRecords frees the records of a failed step.
 */
#include "QELDrwPreprocessorSupport.h"

#include "QELCell.h"
#include "QELDocumentInstance.h"
#include "QELDrwFrRecord.h"
#include "QELDrwTimer.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELIGenerSpec.h"
#include "QELISpecObject.h"
#include "QELMathPoint.h"
#include "QELVexoJournalList.h"

QELDrwViewCuts ReadViewCuts(const QELIView_var& view) {
  QELDrwViewCuts cuts;
  // A null view or a view without a generative spec gives empty cuts, so CutInstances does
  // nothing.
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!spec) return cuts;
  cuts.section = QELISection_var(spec->GetSectionOperator());
  cuts.detail = QELIDetail_var(spec->GetDetailOperator());
  // A detail whose implementation is a QuickDetail is dropped here, so the preprocessors see no
  // detail for it.
  if (cuts.detail && cuts.detail->GetImpl()->IsAKindOf("QuickDetail"))
    cuts.detail = QELIDetail_var();
  if (cuts.section) {
    int count = 0;
    QELMathPoint* points = nullptr;
    QELMathDirection direction;
    // Only depli is used from the profile; when the profile cannot be read, depli falls back to 0
    // and the points are still freed.
    if (FAILED(cuts.section->GetProfile(count, points, cuts.depli, direction))) cuts.depli = 0;
    delete[] points;
    cuts.sectionType = cuts.section->GetType();
  }
  return cuts;
}

QELDrwCutInstance CutInstanceOf(QELDocumentInstance* instance) {
  QELDrwCutInstance cut;
  cut.instance = instance;
  cut.container = instance->GetBooleanContainer();
  cut.factory = GeoFactoryOf(cut.container);
  // A copy, so the tools can point at it for as long as the cut instance lives.
  if (const QELMathTransformation* position = instance->GetTransformation())
    cut.position = std::make_unique<QELMathTransformation>(*position);
  return cut;
}

QELGeoFactory* GeoFactoryOf(const QELIContainer_var& container) {
  void* out = nullptr;
  if (!container || FAILED(container->QueryInterface(IID_QELGeoFactory, &out)) || !out)
    return nullptr;
  auto* factory = static_cast<QELGeoFactory*>(out);
  // The pointer is returned without a reference of its own.
  factory->Release();  // the container keeps it
  return factory;
}

QELBody* BodyOf(const QELBaseUnknown_var& object) {
  // Null when there is no object or its implementation is not a body.
  return object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
}

QELBody* NonEmpty(QELBody* body) { return body && body->GetNbCells(-1) > 0 ? body : nullptr; }

// flag, object, position, journal and toolFace are left at their defaults for the caller to set.
std::unique_ptr<QELDrwFrRecord> RecordFrom(const QELDrwFrRecord& solid) {
  auto record = std::make_unique<QELDrwFrRecord>();
  record->secondObject = solid.secondObject;
  record->sourceObject = solid.sourceObject;
  record->hlrIdentifier = solid.hlrIdentifier;
  record->linkable = solid.linkable;
  record->body = solid.body;
  record->threadFlag = solid.threadFlag;
  record->symbolicRep = solid.symbolicRep;
  return record;
}

void SetCut(QELDrwFrRecord& record, QELBody* cut, int flag, const QELMathTransformation* position) {
  // Flag, object and position are all taken only when there is a cut body, so an empty record
  // never keeps a stale flag or position.
  record.flag = cut ? flag : 0;
  record.object = cut ? QELBaseUnknown_var(cut) : QELBaseUnknown_var();
  record.SetPosition(cut ? position : nullptr);
}

std::unique_ptr<QELVexoJournalList> JournalFor(const QELDrwFrRecord& solid,
                                               QELVexoJournalList* toolJournal) {
  // owned deletes the tool journal when the function returns, after its content was inserted into
  // the new journal.
  std::unique_ptr<QELVexoJournalList> owned(toolJournal);
  std::unique_ptr<QELVexoJournalList> journal(solid.journal ? solid.journal->Duplicate()
                                                            : new QELVexoJournalList());
  if (owned) journal->InsertJournal(owned.get());
  return journal;
}

std::unique_ptr<QELMathTransformation> PiecePlacement(const QELMathTransformation* instance,
                                                      const QELMathTransformation* piece) {
  // Four cases: no instance gives a copy of the piece placement or null; with an instance, the
  // product instance * piece or a copy of the instance alone.
  if (!instance) return piece ? std::make_unique<QELMathTransformation>(*piece) : nullptr;
  return std::make_unique<QELMathTransformation>(piece ? *instance * *piece : *instance);
}

void DeleteRecords(QELListPtrQELDrwFrRecord& records) {
  // Deletes the records, then empties the list so it holds no dangling pointers.
  for (QELDrwFrRecord* record : records) delete record;
  records.RemoveAll();
}

int CutInstances(const QELIView_var& view, const QELListPtrQELDocumentInstance& instances,
                 const QELDrwInstanceCut& cut) {
  QELDrwTimer timer;
  timer.Start();
  const QELDrwViewCuts cuts = ReadViewCuts(view);
  // Nothing to cut: 0, and no instance is touched.
  if (!cuts.Any()) return 0;
  for (QELDocumentInstance* instance : instances)
    if (int status = instance ? cut(instance, cuts, timer) : 0) return status;
  return 0;
}

void BlankInstances(const QELListPtrQELDocumentInstance& instances, bool keepSource) {
  for (QELDocumentInstance* instance : instances) {
    if (!instance) continue;
    QELListPtrQELDrwFrRecord blanks;
    for (const QELDrwFrRecord* solid : instance->GetFrList()) {
      std::unique_ptr<QELDrwFrRecord> blank = RecordFrom(*solid);
      // keepSource keeps the tool face of the original record; otherwise the blank carries none.
      if (keepSource) blank->toolFace = solid->toolFace;
      blanks.Append(blank.release());
    }
    instance->SetFrList(blanks);
  }
}

void TracePerf(const char* text, QELDrwTimer& timer) {
  // Restarted after printing, so the next step's time starts from here.
  timer.Stop();
  GenDrwPerfTrace().TraPrint(4, "%s%ld ell=%ld", text, timer.GetCPU(), timer.GetElapsed());
  timer.Reset();
  timer.Start();
}
