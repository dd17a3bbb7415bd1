/*
 * Drives a platform hidden-line computer for one drawing view and keeps a record for each body
 * handed to it. SetView binds or creates the computer and applies any viewing already given, so
 * SetPerspective or SetProjectionPlane may come before or after it. AddBody and the compute calls
 * need that computer. Compute then builds the browser's output, and Project turns it into draw
 * items. Viewing settings and the no-computation request live in members, so they survive a
 * computer swap in BindComputer. _failed gates the getters, and Clean releases everything so the
 * object can be reused.
 */
#include "QELDrwHLRComputer.h"

#include <utility>

#include "QELCell.h"
#include "QELDrwHLRBodyRecord.h"
#include "QELDrwHLRInfo.h"
#include "QELDrwServices.h"
#include "QELDrwTimer.h"
#include "QELDrwViewReads.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELHLRObjectLinker.h"
#include "QELHLRResultBrowser.h"
#include "QELIDrawingServices.h"
#include "QELMathBox2D.h"
#include "QELMathPlane.h"
#include "QELSettingRepository.h"
#include "QELSurface.h"

QEL_IMPLEMENT_CLASS(QELDrwHLRComputer, QELBaseUnknown, Implementation, "DraftingGenUI")

namespace {

const char* const AddBodyText = "GEN_DRW_RSLT : QELDrwHLRComputer::AddBody -----> ";

void TracePerf(const char* what, QELDrwTimer& timer) {
  timer.Stop();
  GenDrwPerfTrace().TraPrint(4, "GEN_DRW_PERF : QELDrwHlrComputer::%s : cpu=%ld ell=%ld", what,
                                timer.GetCPU(), timer.GetElapsed());
}

}  // namespace

QELDrwHLRComputer::QELDrwHLRComputer() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwHLRComputer::QELDrwHLRComputer");
}

QELDrwHLRComputer::~QELDrwHLRComputer() {
  Clean();
  // std::exchange nulls the member before Release, so nothing later sees a released pointer.
  if (_computer) std::exchange(_computer, nullptr)->Release();
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwHLRComputer::~QELDrwHLRComputer");
}

HRESULT QELDrwHLRComputer::SetPerspective(const QELMathPoint* eye, const QELMathPoint* target,
                                          const QELMathVector* up, int perspective) {
  if (!eye || !target || !up) return E_INVALIDARG;
  _eye = std::make_unique<QELMathPoint>(*eye);
  _target = std::make_unique<QELMathPoint>(*target);
  _up = std::make_unique<QELMathVector>(*up);
  _projectionType = perspective ? QELHLRComputer::Perspective : QELHLRComputer::Parallel;
  // Before SetView there is no computer; the values are kept and BindComputer applies them.
  if (_computer) {
    _computer->SetViewParameters(*_eye, *_target, _projectionType);
    _computer->SetUpVector(*_up);
  }
  return S_OK;
}

HRESULT QELDrwHLRComputer::SetProjectionPlane(const QELMathPlane* plane) {
  if (!plane) return E_INVALIDARG;
  QELMathDirection u, v;
  plane->GetDirections(u, v);
  // The plane's second direction becomes the up vector. Example: u = (1,0,0) and v = (0,1,0) give
  // u×v = (0,0,1), so the view direction (−u)×v is (0,0,−1).
  _up = std::make_unique<QELMathVector>(v.AsVector());
  // Looking against the plane's normal, from its front side.
  _direction = std::make_unique<QELMathDirection>((-u).Cross(v));
  if (_computer) {
    _computer->SetUpVector(*_up);
    _computer->SetViewParameters(*_direction);
  }
  return S_OK;
}

HRESULT QELDrwHLRComputer::SetResultSupport(QELGeoFactory* factory, QELPlane* plane) {
  if (!factory || !plane) return E_INVALIDARG;
  // AddRef comes before Release, so passing the factory already held keeps it alive; the plane is
  // stored without a reference.
  factory->AddRef();
  if (_factory) _factory->Release();
  _factory = factory;
  _plane = plane;
  return S_OK;
}

HRESULT QELDrwHLRComputer::SetView(QELIView* view) {
  QELDrwTimer timer;
  timer.Start();
  QELISpecObject_var generated = view ? DrwGeneratedView(view) : QELISpecObject_var();
  _factoryOfItems = QELIDrwHLREltFactory_var(generated);
  // A view whose generated view does not answer the item-factory interface is refused and the held
  // view cleared; the computer keeps its former binding.
  if (!_factoryOfItems) {
    _view = QELIView_var();
    return E_INVALIDARG;
  }
  _view = QELIView_var(view);
  BindComputer();
  timer.Stop();
  GenDrwPerfTrace().TraPrint(
      4,
      "GEN_DRW_PERF : QELDrwHlrComputer::SetView : Temps creation HlrComputer : "
      "cpu=%ld ell=%ld",
      timer.GetCPU(), timer.GetElapsed());
  return S_OK;
}

// The drawing keeps one computer for all its views: take it, or make it for the
// drawing, and set it up for this view. While another view's computation waits in it
// (views computed side by side), this view gets a computer of its own.
void QELDrwHLRComputer::BindComputer() {
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(QELBaseUnknown_var(_view));
  QELHLRComputer* shared = services ? services->GetHLRComputer() : nullptr;
  // A pending shared computer stays with its own view. This object then makes a computer of its
  // own and does not register it, since the drawing already has one.
  QELHLRComputer* computer = shared && !shared->IsPending() ? shared : nullptr;
  if (computer) {
    computer->AddRef();
    computer->Reset();
  } else {
    // The new computer's initial reference is taken as this object's own; when the drawing had
    // none, the computer is also registered there.
    computer = new QELHLRComputer();
    if (services && !shared) services->SetHLRComputer(computer);
  }
  // This object holds a reference of its own too, so that the computer outlives it
  // even when the drawing goes first.
  if (_computer) _computer->Release();
  _computer = computer;
  // Any browser came from the former computer's result, so it is dropped.
  _browser = nullptr;
  _computer->SetSag(0.1);
  _computer->SetTimeLimit(TimeLimit());
  _computer->SetOutputHiddenLines();
  // Asked before the view was known: the reset computer must still skip the work.
  if (_noComputation) _computer->SetToNoRealComputation();
  // Eye and target take precedence over a direction; the up vector is applied after either.
  if (_eye && _target)
    _computer->SetViewParameters(*_eye, *_target, _projectionType);
  else if (_direction)
    _computer->SetViewParameters(*_direction);
  if (_up) _computer->SetUpVector(*_up);
}

double QELDrwHLRComputer::TimeLimit() {
  double limit = 0.0;
  QELSettingRepository::GetRepository("DraftingOptions")
      ->ReadSetting("HiddenLineTimeLimit", &limit);
  // An unset, zero or negative setting falls back to 120; for example, 0 gives 120 and 300 gives
  // 300.
  return limit > 0.0 ? limit : 120.0;
}

HRESULT QELDrwHLRComputer::AddBody(int* bodyId, QELIProduct* product, QELILinkableObject* part,
                                   QELBody* body, QELBody* provenanceBody,
                                   QELMathTransformation* position, QELVexoJournalList* journal,
                                   int kind, QELListPtrQELBaseUnknown* functionalFaces,
                                   int hiddenLinesMode, int filletRep, unsigned char noProvenance,
                                   QELFace* excludedFace) {
  QELDrwTimer timer;
  timer.Start();
  // The position is ours from here on, whatever happens to the body.
  std::unique_ptr<QELMathTransformation> owned(position);
  // A null product is accepted and position may be null; all the other pointers checked here are
  // required.
  if (!body || !part || !bodyId || !provenanceBody || !journal) {
    GenDrwErrTrace().TraPrint(4,
                              "GEN_DRW_ERR : QELDrwHLRComputer::AddBody -----> Body ou Spec NULL");
    return E_INVALIDARG;
  }
  // Without SetView there is no computer to take the body.
  if (!_computer) return E_FAIL;
  auto record = std::make_unique<QELDrwHLRBodyRecord>();
  // The computer gets a pointer to the position the record owns; Clean resets the computer before
  // it drops the records.
  record->bodyId = _computer->AddBody(body, owned.get());
  record->product = QELIProduct_var(product);
  record->part = QELILinkableObject_var(part);
  record->body = body;
  record->provenanceBody = provenanceBody;
  record->position = std::move(owned);
  // The record keeps its own duplicate of the journal; the one passed stays the caller's.
  record->journal.reset(journal->Duplicate(nullptr));
  record->kind = kind;
  record->hiddenLinesMode = hiddenLinesMode;
  record->filletRep = filletRep;
  record->noProvenance = noProvenance;
  record->excludedFace = excludedFace;
  if (functionalFaces && functionalFaces->Size() > 0)
    AddFunctionalFaces(*record, *functionalFaces);
  else
    record->hasCutFaces = record->IsCutPart();
  *bodyId = record->bodyId;
  _records.push_back(std::move(record));
  TraceBody(*_records.back());
  TracePerf("AddBody : Temps Complet", timer);
  return S_OK;
}

void QELDrwHLRComputer::AddFunctionalFaces(QELDrwHLRBodyRecord& record,
                                           QELListPtrQELBaseUnknown& faces) {
  record.hasFunctionalFaces = true;
  for (QELBaseUnknown* element : faces) {
    auto* info = element ? dynamic_cast<QELDrwHLRInfo*>(element->GetImpl()) : nullptr;
    QELGeometry* geometry = nullptr;
    QELBaseUnknown* feature = nullptr;
    if (info) {
      info->GetGeometry(&geometry);
      info->GetFeature(&feature);
    }
    // One entry per record, empty ones included, so that both lists stay parallel.
    record.functionalGeometries.push_back(geometry);
    record.functionalFeatures.push_back(feature);
  }
  record.hasCutFaces = true;
  GenDrwRsltTrace().TraPrint("%sNb FunctionnalFaces : %d", AddBodyText,
                             static_cast<int>(record.functionalFeatures.size()));
}

void QELDrwHLRComputer::TraceBody(const QELDrwHLRBodyRecord& record) {
  QELTrace& trace = GenDrwRsltTrace();
  // The body's tag is not even read when this trace level is off.
  if (!trace.IsActive(6)) return;
  trace.TraPrint(6, "%sTag du Body : %lu", AddBodyText,
                 static_cast<unsigned long>(record.body->GetPersistentTag()));
  trace.TraPrint(6, "%sType du Body : %d", AddBodyText, record.kind);
  trace.TraPrint(6, "%sBodyId : %d", AddBodyText, record.bodyId);
  trace.TraPrint(6, "%sAdresse journal : %p", AddBodyText,
                 static_cast<const void*>(record.journal.get()));
}

HRESULT QELDrwHLRComputer::SetToNoRealComputation() {
  _noComputation = true;
  if (_computer) _computer->SetToNoRealComputation();
  GenDrwRsltTrace().TraPrint(
      "GEN_DRW_RSLT : QELDrwHLRComputer::SetToNoRealComputation -----> HLR will not compute");
  return S_OK;
}

bool QELDrwHLRComputer::Loaded() const {
  // Loaded only while the counts agree; for example, 3 records against 2 bodies in the computer
  // make the compute calls fail.
  return _computer && static_cast<int>(_records.size()) == _computer->GetCountBodies();
}

HRESULT QELDrwHLRComputer::PrepareCompute() {
  if (!Loaded()) return E_FAIL;
  // With no bodies there is nothing to prepare, and 1 is returned, a success code other than S_OK.
  if (_records.empty()) return 1;
  _computer->PrepareCompute();
  return S_OK;
}

HRESULT QELDrwHLRComputer::StartCompute() {
  // Only a computer with a pending computation is started; otherwise 1 is returned.
  if (!_computer || !_computer->IsPending()) return 1;
  _computer->StartCompute();
  return S_OK;
}

HRESULT QELDrwHLRComputer::Compute() {
  if (!Loaded()) {
    // Marking the failure makes the getters refuse to hand out stale items.
    _failed = true;
    return E_FAIL;
  }
  _failed = false;
  if (_records.empty()) return 1;
  QELDrwTimer timer;
  timer.Start();
  _computer->Compute();
  TracePerf("Compute : Temps Compute", timer);
  _browser = _computer->GetResult();
  if (!_browser) {
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELDrwHLRComputer::Compute -----> ComputeKO : ResultBrowser NULL");
    _failed = true;
    return E_FAIL;
  }
  return BuildResult();
}

HRESULT QELDrwHLRComputer::BuildResult() {
  QELDrwTimer timer;
  timer.Start();
  // Output is built with the factory and plane given to SetResultSupport.
  _browser->SetOutput(_factory, _plane);
  int built = 0;
  try {
    _browser->Prepare();
    _browser->Smooth(0.1);
    built = _browser->Build();
  } catch (QELException&) {
    GenDrwErrTrace().TraPrint(
        4, "GEN_DRW_ERR : QELDrwHLRComputer::Compute -----> Compute ou Lissage KO");
    _failed = true;
    return E_FAIL;
  }
  TracePerf("Compute : Temps Lissage + Construction ResultBrowser", timer);
  _failed = !built;
  return built ? S_OK : E_FAIL;
}

HRESULT QELDrwHLRComputer::GetDrawItems(QELListValQELIDrawItem_var& items) {
  if (_failed) return E_FAIL;
  items = _items;
  return S_OK;
}

HRESULT QELDrwHLRComputer::GetDrawShapes(std::vector<QELIDrawShape_var>& shapes) {
  if (_failed) return E_FAIL;
  shapes = _shapes;
  return S_OK;
}

HRESULT QELDrwHLRComputer::GetBox(QELMathBox2D** box) {
  if (!box) return E_INVALIDARG;
  *box = nullptr;
  // No box before Project, or an empty one, is a failure; otherwise the caller owns the copy.
  if (_failed || !_box || _box->IsEmpty()) return E_FAIL;
  *box = new QELMathBox2D(*_box);
  return S_OK;
}

HRESULT QELDrwHLRComputer::Clean() {
  // The linker holds the result curves: let them go before the result does.
  if (_linker) std::exchange(_linker, nullptr)->Release();
  // A computer that never got its view has no platform computer to release.
  if (_computer) {
    _computer->ReleaseResult();
    _computer->Reset();
  }
  while (!_records.empty()) _records.pop_back();
  _box.reset();
  _failed = false;
  _items = QELListValQELIDrawItem_var();
  _shapes.clear();
  _view = QELIView_var();
  _up.reset();
  _direction.reset();
  _eye.reset();
  _target.reset();
  // SetResultSupport added a reference to the factory, so it is released; the plane held none.
  if (_factory) std::exchange(_factory, nullptr)->Release();
  _browser = nullptr;
  _plane = nullptr;
  return S_OK;
}

QELDrwHLRBodyRecord* QELDrwHLRComputer::FindRecord(int bodyId) const {
  // Linear search by body identifier; the first match is answered, or null when none matches.
  for (const auto& record : _records)
    if (record->bodyId == bodyId) return record.get();
  return nullptr;
}
