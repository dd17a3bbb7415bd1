/*
 * Cuts each document instance of a view by the view's section and detail, replacing the instance's
 * solid records with records that hold the relimited bodies. Compute hands CutInstance to
 * CutInstances, which reads the view's cuts once and calls it for each instance in turn.
 * CutInstance runs one section step, which either relimits by QELSectionPartTools bodies or, for
 * section type 1, uses QELDrwSectionCutOperator. If that succeeds it runs a detail step on the
 * records the section left. Each step builds a new record list and installs it with SetFrList only
 * when it succeeds; on failure its records are deleted and Compute blanks every instance. Built
 * tool objects are handed to the instance, while _sectionTools and _detailTools keep a pointer to
 * the last ones made.
 */
#include "QELDrwPartPreprocessor.h"

#include <memory>
#include <vector>

#include "QELCell.h"
#include "QELDetailPartTools.h"
#include "QELDocumentInstance.h"
#include "QELDrwBodyServices.h"
#include "QELDrwFrRecord.h"
#include "QELDrwPreprocessorSupport.h"
#include "QELDrwSectionCutOperator.h"
#include "QELDrwTimer.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoOperators.h"
#include "QELListPtrQELBody.h"
#include "QELSectionPartTools.h"
#include "QELVexoJournalList.h"

namespace {

// Prefix of every performance line; TraceStep appends the step name and " : cpu=", and TracePerf
// appends the times.
const char* const PerfText = "GEN_DRW_PERF : QELDrwPartPreprocessor::Compute : ";

// Deleter for the operator's unique_ptr, so leaving SectionCutStep on any path drops the operator
// through Release rather than delete.
struct CutRelease {
  void operator()(QELDrwSectionCutOperator* cut) const { cut->Release(); }
};

// TracePerf stops, prints, resets and restarts the shared timer, so each traced step reports only
// the time since the previous trace.
void TraceStep(const char* what, QELDrwTimer& timer) {
  const std::string text = std::string(PerfText) + what + " : cpu=";
  TracePerf(text.c_str(), timer);
}

// Prints OK when the boolean gave a piece and KO when it gave none (null or empty body).
void TraceResult(const char* what, QELBody* cut) {
  DrwRsltTrace().TraPrint("QELDrwPartPreprocessor::Compute -----> %s => %s", what,
                          cut ? "OK" : "KO");
}

}  // namespace

QELDrwPartPreprocessor::QELDrwPartPreprocessor(const QELIView_var& view,
                                               const QELListPtrQELDocumentInstance& instances)
    : _view(view), _instances(instances) {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwPartPreprocessor::QELDrwPartPreprocessor");
}

QELDrwPartPreprocessor::~QELDrwPartPreprocessor() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwPartPreprocessor::~QELDrwPartPreprocessor");
}

// Returns the status of the first instance that failed, or 0; instances after a failing one are
// not cut.
int QELDrwPartPreprocessor::Compute() {
  DrwRsltTrace().TraPrint("QELDrwPartPreprocessor::Compute -----> Debut");
  const int status = CutInstances(_view, _instances, [this](auto* instance, auto& cuts, auto& timer) {
    return CutInstance(instance, cuts, timer);
  });
  // With keepSource false, every record of every instance is replaced by a copy without a cut body
  // or tool face, including instances that were cut successfully before the failure.
  if (status) {
    DrwErrorTrace().TraPrint(
        "DRWERROR : QELDrwPartPreprocessor::Compute -----> Sortie prematuree, on nettoie");
    BlankInstances(_instances, false);
  }
  DrwRsltTrace().TraPrint("QELDrwPartPreprocessor::Compute -----> Fin");
  return status;
}

int QELDrwPartPreprocessor::CutInstance(QELDocumentInstance* instance, const QELDrwViewCuts& cuts,
                                        QELDrwTimer& timer) {
  // The union of the boxes of the instance's solids; it drives the size of every tool built for
  // this instance.
  const QELMathBox box = Get3DBox(instance->GetFrList());
  // An instance whose solids give no box is left untouched, and 0 lets the following instances be
  // cut.
  if (box.IsEmpty()) {
    DrwRsltTrace().TraPrint(
        "QELDrwPartPreprocessor::Compute -----> Une part vide : on ne fait rien");
    return 0;
  }
  QELDrwCutInstance cut = CutInstanceOf(instance);
  int status = 0;
  // Section type 1 goes through the section-cut operator; any other type goes through the section
  // part tools.
  if (cuts.section && cuts.sectionType != 1) {
    status = SectionStep(cut, cuts, box, timer);
  } else if (cuts.section) {
    status = SectionCutStep(cut, cuts, timer);
    // Returning here also skips the detail step, so a refused instance keeps its records exactly
    // as they were.
    if (status < 0) return 0;  // refused by the operator: the instance stays as it was
  }
  // The detail step reads the records the section step installed, so it relimits the section
  // pieces rather than the original solids.
  if (!status && cuts.detail) status = DetailStep(cut, cuts, box, timer);
  return status;
}

// Relimits body by tool in the instance's factory, recording into journal, and returns the piece
// or null when nothing is left.
QELBody* QELDrwPartPreprocessor::Relimit(QELDrwCutInstance& cut, QELBody* tool, QELBody* body,
                                         QELVexoJournalList* journal, int& status) const {
  // A record without a body yields no piece and leaves status untouched, so it is not an error.
  if (!body) return nullptr;
  try {
    QELTopBooleanOperator relimit(cut.factory, journal);
    // NonEmpty turns a result without cells into null, which SetCut then stores as a record with
    // flag 0 and no object.
    return NonEmpty(relimit.RelimitBody(tool, body, 1));
  } catch (QELException&) {
    DrwErrorTrace().TraPrint(
        "DRWERROR : QELDrwPartPreprocessor::Compute -----> Erreur dans "
        "QELTopBooleanOperator::RelimitBody");
    // Sets the caller's status to 1; the caller's loop sees it and stops building records.
    status = 1;
  }
  return nullptr;
}

// Relimits every solid by every tool body of the section part tools. Returns 0, or 2 when a tool
// is missing, or 1 when a boolean throws.
int QELDrwPartPreprocessor::SectionStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                        const QELMathBox& box, QELDrwTimer& timer) {
  auto tools =
      std::make_unique<QELSectionPartTools>(cuts.section, cut.container, cut.position.get());
  // Kept only as a pointer; ownership goes to the instance at the end of the step, on success and
  // failure alike.
  _sectionTools = tools.get();
  tools->SetBox(box);
  tools->Build();
  const QELListValQELBody_var toolBodies = tools->GetTools();
  TraceStep("Temps Construction Outil de Coupe", timer);
  // A section without any tool would silently drop every solid of the view.
  int status = toolBodies.Size() ? 0 : 2;
  if (status)
    DrwErrorTrace().TraPrint(
        "DRWERROR : QELDrwPartPreprocessor::Compute -----> Erreur dans la construction de "
        "l'outils");
  // Holds the new records until the step knows whether it succeeded.
  QELListPtrQELDrwFrRecord records;
  // One record per solid and tool pair: for example, 2 solids and 3 tool bodies give 6 records,
  // each placed by its own tool's transformation.
  for (const QELDrwFrRecord* solid : cut.instance->GetFrList()) {
    // When the tool list is empty, status is already 2 and no record is made.
    if (status) break;
    for (const QELBody_var& tool : toolBodies) {
      if (!tool) {
        DrwErrorTrace().TraPrint(
            "DRWERROR : QELDrwPartPreprocessor::Compute -----> Erreur dans la construction de "
            "l'outils");
        status = 2;
        break;
      }
      std::unique_ptr<QELDrwFrRecord> record = RecordFrom(*solid);
      // JournalFor takes over the journal GetToolJournal returns, joined to a copy of the solid's
      // journal.
      record->journal = JournalFor(*solid, tools->GetToolJournal(tool));
      QELBody* piece = Relimit(cut, tool, BodyOf(solid->object), record->journal.get(), status);
      if (status) break;
      TraceResult("BOOLEEN DE SECTION SUR PART", piece);
      // The solid's flag is kept only when a piece exists; the position comes from the tool that
      // cut it.
      SetCut(*record, piece, solid->flag, tools->GetTransformationToApply(tool));
      records.Append(record.release());
    }
    if (status) break;
  }
  // On failure the instance keeps its previous records and the partial list is freed.
  if (status)
    DeleteRecords(records);
  else
    cut.instance->SetFrList(records);
  cut.instance->AddSectionTools(tools.release());
  TraceStep("Temps Booleens de Coupe", timer);
  return status;
}

// Cuts the instance's solids through QELDrwSectionCutOperator. Returns -1 when the operator cannot
// be reset or refuses an operand, with the instance unchanged; returns 1 when the computation
// fails, and 0 otherwise.
int QELDrwPartPreprocessor::SectionCutStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                           QELDrwTimer& timer) {
  std::unique_ptr<QELDrwSectionCutOperator, CutRelease> op(
      new QELDrwSectionCutOperator(cuts.section, cut.factory));
  const HRESULT reset = op->Reset();
  TraceStep("Temps Construction Operateur de Section", timer);
  // Reset fails when the operator was made without a section or a factory.
  if (FAILED(reset)) return -1;
  // One group per record, so that every body keeps the record it came from.
  const QELListPtrQELDrwFrRecord solids = cut.instance->GetFrList();
  const QELMathTransformation identity;
  // AddOperand refuses a null position, so an instance without one is cut at the identity.
  const QELMathTransformation* position = cut.position ? cut.position.get() : &identity;
  std::vector<int> groups;
  for (const QELDrwFrRecord* solid : solids) {
    QELListPtrQELBody bodies;
    int group = -1;  // a record without body has nothing to cut
    // The operand is the record's secondObject body, not its object.
    if (QELBody* body = BodyOf(solid->secondObject)) {
      bodies.Append(body);
      // Any refused operand abandons the whole step with -1, so no record of this instance is
      // replaced.
      if (FAILED(op->AddOperand(group, QELBaseUnknown_var(solid->linkable),
                                cut.instance->GetProduct(), &bodies, position)))
        return -1;
    }
    groups.push_back(group);
  }
  TraceStep("Temps Gavage Operateur de Section", timer);
  const HRESULT computed = op->Compute();
  TraceStep("Temps Compute Operateur de Section", timer);
  // Unlike a refusal, a failed computation returns 1, which makes Compute blank every instance.
  if (FAILED(computed)) return 1;
  QELListPtrQELDrwFrRecord records;
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i] >= 0) AppendGroup(*op, groups[i], *solids[int(i) + 1], records);
  // Installed even when empty, for example when no plane crossed any body.
  cut.instance->SetFrList(records);
  TraceStep("Temps recup result section", timer);
  return 0;
}

// Appends one new record per piece of the operator's group, each copying the solid's common fields
// and taking the piece's position, journal and source line.
void QELDrwPartPreprocessor::AppendGroup(const QELDrwSectionCutOperator& op, int group,
                                         const QELDrwFrRecord& solid,
                                         QELListPtrQELDrwFrRecord& records) const {
  std::unique_ptr<QELListPtrQELBody> bodies;
  std::vector<std::unique_ptr<QELVexoJournalList>> journals;
  std::unique_ptr<QELMathTransformation[]> positions;
  std::unique_ptr<QELListValQELBaseUnknown_var> sources;
  // If the results or the sources of the group cannot be read, the record contributes nothing to
  // the new list.
  if (FAILED(op.GetResult(group, bodies, journals, positions)) || !bodies ||
      FAILED(op.GetSources(group, sources)) || !sources)
    return;
  // Pieces are numbered from 1 in the body list, but positions and journals are indexed from 0,
  // hence k - 1.
  for (int k = 1; k <= bodies->Size(); ++k) {
    std::unique_ptr<QELDrwFrRecord> record = RecordFrom(solid);
    QELBody* piece = (*bodies)[k];
    SetCut(*record, piece, solid.flag, positions ? &positions[k - 1] : nullptr);
    // Moved out of the local vector, so each record owns its journal.
    if (k - 1 < int(journals.size())) record->journal = std::move(journals[k - 1]);
    // The source line that made the piece becomes the record's tool face.
    if (k <= sources->Size()) record->toolFace = (*sources)[k];
    records.Append(record.release());
  }
}

// Builds a detail tool at position, gives its ownership to the instance and returns it; the
// returned pointer stays valid as long as the instance keeps the tool.
QELDetailPartTools* QELDrwPartPreprocessor::MakeDetailTools(QELDrwCutInstance& cut,
                                                            const QELDrwViewCuts& cuts,
                                                            const QELMathBox& box,
                                                            const QELMathTransformation* position) {
  auto tools = std::make_unique<QELDetailPartTools>(_view, cuts.detail, cut.container, position);
  tools->SetBox(box);
  tools->Build();
  _detailTools = tools.get();
  cut.instance->AddDetailTools(tools.release());
  return _detailTools;
}

// Relimits each record by a detail tool body, reusing one shared tool for records without a
// position. Returns 0, or 2 when a tool body is missing, or 1 when a boolean throws; records are
// replaced only on 0.
int QELDrwPartPreprocessor::DetailStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                       const QELMathBox& box, QELDrwTimer& timer) {
  // A piece with its own position (an unfolded piece) stands elsewhere: it gets its
  // own tool, placed with it; the others share the tool at the instance's position.
  QELDetailPartTools* shared =
      cuts.depli ? nullptr : MakeDetailTools(cut, cuts, box, cut.position.get());
  TraceStep("Temps Construction outils detail", timer);
  int status = 0;
  QELListPtrQELDrwFrRecord records;
  for (const QELDrwFrRecord* solid : cut.instance->GetFrList()) {
    // Records with their own position get a fresh tool per record; the others use the shared tool,
    // made on first need when depli skipped it above.
    QELDetailPartTools* tools = shared;
    if (solid->GetPosition()) {
      // The placement combines the instance's position with the record's; the tool is built while
      // it still exists.
      const auto placement = PiecePlacement(cut.position.get(), solid->GetPosition());
      tools = MakeDetailTools(cut, cuts, box, placement.get());
    } else if (!tools) {
      tools = shared = MakeDetailTools(cut, cuts, box, cut.position.get());
    }
    QELBody_var tool = tools->GetToolBody();
    if (!tool) {
      DrwErrorTrace().TraPrint(
          "DRWERROR : QELDrwPartPreprocessor::Compute -----> Erreur dans la construction de "
          "l'outils de detail");
      status = 2;
      break;
    }
    std::unique_ptr<QELDrwFrRecord> record = RecordFrom(*solid);
    // Unlike the section steps, the detail step keeps the tool face the record already had.
    record->toolFace = solid->toolFace;
    record->journal = JournalFor(*solid, tools->GetJournal());
    QELBody* piece = Relimit(cut, tool, BodyOf(solid->object), record->journal.get(), status);
    if (status) break;
    // Records without an object are not traced, since they never had a piece to cut.
    if (solid->object) TraceResult("BOOLEEN DE DETAIL SUR PART", piece);
    // The piece keeps the record's own position, so an unfolded piece stays where the section put
    // it.
    SetCut(*record, piece, solid->flag, solid->GetPosition());
    records.Append(record.release());
  }
  if (status)
    DeleteRecords(records);
  else
    cut.instance->SetFrList(records);
  TraceStep("Temps Booleen detail", timer);
  return status;
}

// Takes the list by value. Null records and objects without a bounding box add nothing, so a list
// with no measurable solid gives an empty box.
QELMathBox QELDrwPartPreprocessor::Get3DBox(QELListPtrQELDrwFrRecord solids) const {
  DrwRsltTrace().TraPrint("QELDrwPartPreprocessor::Get3DBox LISTE SOLIDE");
  QELMathBox box;
  for (const QELDrwFrRecord* solid : solids)
    if (std::unique_ptr<QELMathBox> one = solid ? GetBoundingBox(solid->object) : nullptr)
      box.AddInside(*one);
  return box;
}
