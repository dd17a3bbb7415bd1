/*
 * Cuts the solids of each document instance for a view before the hidden-line work. CutInstance
 * skips an instance with an empty 3D box, runs the section step, and runs the detail step only
 * when the section step succeeded, on the records it left. Each step builds tools, hands them to
 * the instance, intersects each solid's body with a tool through Common, and replaces the record
 * list only when the whole step succeeded. Status is 0 on success, 1 for a failed boolean and 2
 * for a missing tool.
 */
#include "QELDrwModelPreprocessor.h"

#include <memory>
#include <string>

#include "QELCell.h"
#include "QELDetailPartTools.h"
#include "QELDocumentInstance.h"
#include "QELDrwBodyServices.h"
#include "QELDrwFrRecord.h"
#include "QELDrwPreprocessorSupport.h"
#include "QELDrwTimer.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoOperators.h"
#include "QELSectionPartTools.h"
#include "QELVexoJournalList.h"

namespace {

const char* const PerfText = "GEN_DRW_PERF : QELDrwModelPreprocessor::Compute : ";

// Puts PerfText before what and " : cpu=" after it, then passes the text and the timer to
// TracePerf.
void TraceStep(const char* what, QELDrwTimer& timer) {
  const std::string text = std::string(PerfText) + what + " : cpu=";
  TracePerf(text.c_str(), timer);
}

}  // namespace

QELDrwModelPreprocessor::QELDrwModelPreprocessor(const QELIView_var& view,
                                                 const QELListPtrQELDocumentInstance& instances)
    : _view(view), _instances(instances) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwModelPreprocessor::QELDrwModelPreprocessor");
}

QELDrwModelPreprocessor::~QELDrwModelPreprocessor() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwModelPreprocessor::~QELDrwModelPreprocessor");
}

int QELDrwModelPreprocessor::Compute() {
  DrwRsltTrace().TraPrint("QELDrwModelPreprocessor::Compute -----> Debut");
  const int status = CutInstances(_view, _instances, [this](auto* instance, auto& cuts, auto& timer) {
    return CutInstance(instance, cuts, timer);
  });
  // Instances are blanked only when the cut reports a nonzero status.
  if (status) BlankInstances(_instances, true);
  return status;
}

int QELDrwModelPreprocessor::CutInstance(QELDocumentInstance* instance, const QELDrwViewCuts& cuts,
                                         QELDrwTimer& timer) {
  const QELMathBox box = Get3DBox(instance->GetFrList());
  if (box.IsEmpty()) return 0;
  QELDrwCutInstance cut = CutInstanceOf(instance);
  int status = cuts.section ? SectionStep(cut, cuts, box, timer) : 0;
  if (!status && cuts.detail) status = DetailStep(cut, cuts, box, timer);
  return status;
}

QELBody* QELDrwModelPreprocessor::Common(QELDrwCutInstance& cut, QELBody* body, QELBody* tool,
                                         QELVexoJournalList* journal, int& status) const {
  // A missing body gives null without touching status.
  if (!body) return nullptr;
  QELBody* result = nullptr;
  try {
    // The tools hold what the view keeps: the cut is their common part with the body.
    QELDynCreateBoolean boolean(cut.factory, QELBoolIntersection, body, tool, journal);
    boolean.Run();
    result = boolean.GetResult();
  } catch (QELException& error) {
    auto* modeler = dynamic_cast<QELTopOpIntError*>(error.Error());
    if (modeler)
      DrwErrorTrace().TraPrint(
          "DRWERROR : QELDrwModelPreprocessor::Compute -----> Erreur QELTopOpIntError dans "
          "QELDynBoolean.Run  %s",
          modeler->GetText());
    else
      DrwErrorTrace().TraPrint(
          "DRWERROR : QELDrwModelPreprocessor::Compute -----> Erreur dans QELDynBoolean.Run");
    // Any QELException from the boolean sets status to 1; the modeler error's text is traced when
    // there is one.
    status = 1;
    return nullptr;
  }
  // The body itself back means the tool changed nothing of it: it is not a cut.
  if (result == body) return nullptr;
  return NonEmpty(result);
}

int QELDrwModelPreprocessor::SectionStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                         const QELMathBox& box, QELDrwTimer& timer) {
  auto owned =
      std::make_unique<QELSectionPartTools>(cuts.section, cut.container, cut.position.get());
  // _sectionTools keeps a pointer to tools that the instance owns after the release below.
  QELSectionPartTools* tools = _sectionTools = owned.get();
  tools->SetBox(box);
  tools->Build();
  cut.instance->AddSectionTools(owned.release());
  const QELListValQELBody_var toolBodies = tools->GetTools();
  TraceStep("Temps Construction Outil de Coupe", timer);
  // A section without any tool would silently drop every solid of the view.
  int status = toolBodies.Size() ? 0 : 2;
  QELListPtrQELDrwFrRecord records;
  // One record per solid and tool: 3 solids and 2 tools give 6 records.
  for (const QELDrwFrRecord* solid : cut.instance->GetFrList()) {
    for (const QELBody_var& tool : toolBodies) {
      if (!tool) status = 2;
      if (status) break;
      std::unique_ptr<QELDrwFrRecord> record = RecordFrom(*solid);
      record->toolFace = solid->toolFace;
      record->journal = JournalFor(*solid, tools->GetToolJournal(tool));
      QELBody* piece = Common(cut, BodyOf(solid->object), tool, record->journal.get(), status);
      if (status) break;
      DrwRsltTrace().TraPrint(
          "QELDrwModelPreprocessor::Compute -----> BOOLEEN DE SECTION SUR MODEL => %s",
          piece ? "OK" : "KO");
      // The record is appended even when the intersection gave no piece (KO).
      SetCut(*record, piece, solid->flag, tools->GetTransformationToApply(tool));
      records.Append(record.release());
    }
    if (status) break;
  }
  if (status == 2)
    DrwErrorTrace().TraPrint(
        "DRWERROR : QELDrwModelPreprocessor::Compute -----> Erreur dans la construction de "
        "l'outils");
  // On any failure the new records are deleted and the instance keeps its former list.
  if (status)
    DeleteRecords(records);
  else
    cut.instance->SetFrList(records);
  TraceStep("Temps Booleens coupe", timer);
  return status;
}

QELDetailPartTools* QELDrwModelPreprocessor::MakeDetailTools(
    QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, const QELMathBox& box,
    const QELMathTransformation* position) {
  auto tools = std::make_unique<QELDetailPartTools>(_view, cuts.detail, cut.container, position);
  tools->SetBox(box);
  tools->Build();
  // _detailTools points at the tools built last; the instance owns them.
  _detailTools = tools.get();
  cut.instance->AddDetailTools(tools.release());
  return _detailTools;
}

int QELDrwModelPreprocessor::DetailStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                        const QELMathBox& box, QELDrwTimer& timer) {
  // A piece with its own position (an unfolded piece) stands elsewhere: it gets its
  // own tool, placed with it; the others share the tool at the instance's position.
  QELDetailPartTools* shared = nullptr;
  int status = 0;
  QELListPtrQELDrwFrRecord records;
  for (const QELDrwFrRecord* solid : cut.instance->GetFrList()) {
    // A positioned piece gets new tools on every iteration; the shared tools are built once, for
    // the first piece without a position.
    QELDetailPartTools* tools = shared;
    if (solid->GetPosition()) {
      const auto placement = PiecePlacement(cut.position.get(), solid->GetPosition());
      tools = MakeDetailTools(cut, cuts, box, placement.get());
    } else if (!tools) {
      tools = shared = MakeDetailTools(cut, cuts, box, cut.position.get());
    }
    QELBody_var tool = tools->GetToolBody();
    if (!tool) {
      status = 2;
      break;
    }
    std::unique_ptr<QELDrwFrRecord> record = RecordFrom(*solid);
    record->toolFace = solid->toolFace;
    record->journal = JournalFor(*solid, tools->GetJournal());
    QELBody* piece = Common(cut, BodyOf(solid->object), tool, record->journal.get(), status);
    if (status) break;
    // The transformation applied is the piece's own position, null when it has none.
    SetCut(*record, piece, solid->flag, solid->GetPosition());
    records.Append(record.release());
  }
  if (status)
    DeleteRecords(records);
  else
    cut.instance->SetFrList(records);
  TraceStep("Temps Booleens detail", timer);
  return status;
}

QELMathBox QELDrwModelPreprocessor::Get3DBox(QELListPtrQELDrwFrRecord solids) const {
  DrwRsltTrace().TraPrint("QELDrwModelPreprocesseur::Get3DBox -----> Debut");
  QELListValQELBaseUnknown_var bodies;
  // Only secondObject is measured, so records without one add nothing; the box stays empty when
  // GetBoundingBox gives nothing back.
  for (const QELDrwFrRecord* solid : solids)
    if (solid && solid->secondObject) bodies.Append(solid->secondObject);
  QELMathBox box;
  if (std::unique_ptr<QELMathBox> all = GetBoundingBox(bodies)) {
    box.AddInside(*all);
    DrwRsltTrace().TraPrint("QELDrwModelPreprocesseur::Get3DBox -----> Fin");
  }
  return box;
}
