/*
 * Builds the 2D geometry of a generative view feature from the 3D model behind its drawing view.
 * Each build reads the view's setting, collects the model's instances by one of two paths, loads
 * their bodies into a hidden-line computer, computes and extracts the 2D shapes, then recentres
 * the view and extracts axis lines. PrepareGeneration can run the collect and load steps ahead of
 * time, and StartGeneration starts the computation. A later Build reuses that prepared computation
 * only when the setting has not changed; DropPrepared discards it otherwise. A process-wide map
 * from each feature's implementation to its extension lets Of find the extension, and Fail resets
 * all state before it throws.
 */
#include "QELDrwViewResult.h"

#include <cstdint>
#include <cstdlib>
#include <map>

#include "QELAssemblyStructure.h"
#include "QELDftGenContext.h"
#include "QELDocument.h"
#include "QELDocumentInstance.h"
#include "QELDraftingBox3D.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwBrokenViewProcessor.h"
#include "QELDrwEnv.h"
#include "QELDrwError.h"
#include "QELDrwFrRecord.h"
#include "QELDrwFunctionalFace.h"
#include "QELDrwGenDataRetriever.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwHLRInfo.h"
#include "QELDrwModelPreprocessor.h"
#include "QELDrwPartPostprocessor.h"
#include "QELDrwPartPreprocessor.h"
#include "QELDrwQuickDetailProcessor.h"
#include "QELDrwTimer.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeometry.h"
#include "QELIDetail.h"
#include "QELIDftGenSRFactory.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwBreakView.h"
#include "QELIDrwResult.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELISection.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIStringList.h"
#include "QELIStringListImpl.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELMathVector2D.h"
#include "QELPartInstance.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDrwResult.h"

QEL_IMPLEMENT_CLASS(QELDrwViewResult, QELDrwResult, DataExtension, "DraftingGenUI", "HlrViewFeat")
QEL_TIE(QELIDrwResult, QELDrwViewResult, 5);

namespace {

// Name of the list attribute whose size tells whether the feature already holds generated
// geometry.
const char GeneratedGeometry[] = "GeneratedGeometry";
// Prefix of the build traces, and the method named by the error traces.
const char BuildText[] = "QELDrwViewResult::Build";

// Deleter for the smart pointers below: it drops one reference with Release instead of deleting,
// and skips null, so a factory or computer that was never obtained needs no check.
template <class T>
struct Released {
  void operator()(T* object) const {
    if (object) object->Release();
  }
};
using ComputerPtr = std::unique_ptr<QELDrwHLRComputer, Released<QELDrwHLRComputer>>;
using RetrieverPtr = std::unique_ptr<QELDrwGenDataRetriever, Released<QELDrwGenDataRetriever>>;
using ContextPtr = std::unique_ptr<QELDftGenContext, Released<QELDftGenContext>>;
using FactoryPtr = std::unique_ptr<QELGeoFactory, Released<QELGeoFactory>>;

// Stops the timer before reading it, so the caller must Restart it before timing the next step.
void TracePerf(const char* step, QELDrwTimer& timer) {
  timer.Stop();
  GenDrwPerfTrace().TraPrint(3, "GEN_DRW_PERF : QELDrwViewResult::Build : %s cpu=%ld ell=%ld", step,
                             timer.GetCPU(), timer.GetElapsed());
}

// Reset before Start, so each traced step measures only itself and not the steps before it.
void Restart(QELDrwTimer& timer) {
  timer.Reset();
  timer.Start();
}

// The size of a list attribute; -1 when the feature has no such valued attribute.
int ListSize(const QELISpecObject_var& feature, const char* name) {
  // Returns -1 when the object has no attribute access, no such key, or no value at index 0;
  // HasGeneratedGeometry counts only sizes above 0, so a missing attribute reads as no geometry.
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
  if (!key || !access->HasValue(key, 0)) return -1;
  return access->GetListSize(key);
}

int IntegerAttribute(const QELBaseUnknown_var& object, const char* name) {
  QELISpecAttrAccess_var access(object);
  QELISpecAttrKey_var key(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
  // A missing attribute reads as 0, so a view without "UnfoldedView" is treated as not unfolded.
  if (!key || !access->HasValue(key, 0)) return 0;
  return access->GetInteger(key, 0);
}

bool IsQuickDetail(const QELISpecObject_var& viewOperator) {
  // Both checks must hold: the operator must answer the detail interface and its implementation
  // must be of kind "QuickDetail".
  return QELIDetail_var(viewOperator) && viewOperator->GetImpl()->IsAKindOf("QuickDetail");
}

// The drawing's geometry factory, with a reference for the caller; null without one.
QELGeoFactory* GeometryFactoryOf(const QELISpecObject_var& feature) {
  // A null feature gives a null container, and the access check below then returns null.
  QELIContainer_var container(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwAccessContainer_var access(container);
  void* out = nullptr;
  // On success the caller owns the returned reference; Load and QuickDetailBuild hold it in a
  // FactoryPtr.
  if (!access || FAILED(access->GetGeometryContainer(IID_QELGeoFactory, &out))) return nullptr;
  return static_cast<QELGeoFactory*>(out);
}

// The "Unfolded" context of an unfolded view, the empty one otherwise; one reference
// for the caller.
QELDftGenContext* MakeContext(int unfolded) {
  // The list implementation is queried for its interface and then its own reference is dropped, so
  // description holds the list's only reference here.
  auto* strings = new QELIStringListImpl();
  QELIStringList* description = nullptr;
  strings->QueryInterface(IID_QELIStringList, reinterpret_cast<void**>(&description));
  strings->Release();
  // The description gets one entry at index 0, chosen by the unfolded flag.
  if (description) description->Add(0, unfolded ? L"Unfolded" : L"");
  auto* context = new QELDftGenContext(description);
  // The local reference is dropped once the context has been constructed with the description.
  if (description) description->Release();
  return context;
}

QELBody* BodyOr(const QELBaseUnknown_var& object, const QELBody_var& fallback) {
  // Takes the object's implementation as a body when it is one; otherwise the fallback, e.g. a
  // record whose object is not a body uses record->body.
  auto* body = object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
  return body ? body : static_cast<QELBody*>(fallback);
}

// Where the record's body stands in the view's model space (the computer owns it).
QELMathTransformation* PlacementOf(const QELDocumentInstance& instance,
                                   const QELDrwFrRecord& record) {
  // Without an instance transformation the identity is the base; the result is base * own when the
  // record has its own position, else the base alone, and is allocated for the computer.
  const QELMathTransformation identity;
  const QELMathTransformation* position = instance.GetTransformation();
  const QELMathTransformation& base = position ? *position : identity;
  const QELMathTransformation* own = record.GetPosition();
  return new QELMathTransformation(own ? base * *own : base);
}

// The hidden-line info records of the instance's cut faces; the caller releases them.
QELListPtrQELBaseUnknown InfosOf(QELDocumentInstance& instance) {
  QELListPtrQELBaseUnknown infos;
  // One info per functional face that has a face; the sketch line's implementation is attached
  // when present, else null.
  for (QELDrwFunctionalFace* face : instance.GetFunctionnalFaces())
    if (face && face->face)
      infos.Append(
          new QELDrwHLRInfo(face->face, face->sketchLine ? face->sketchLine->GetImpl() : nullptr));
  return infos;
}

// The info record of what a cut piece was cut by, with no making feature. A section
// cut names the profile line of its piece, which is no 3D geometry: its record has no
// geometry, so that no face of the piece is taken for it, but the piece is still handed
// over with the record of its tool.
QELDrwHLRInfo* ToolFaceInfo(const QELDrwFrRecord& record) {
  return new QELDrwHLRInfo(dynamic_cast<QELGeometry*>(record.toolFace->GetImpl()), nullptr);
}

void ReleaseAll(QELListPtrQELBaseUnknown& list) {
  // Releases every element and then empties the list, so that no released pointer stays in it.
  for (QELBaseUnknown* element : list)
    if (element) element->Release();
  list.RemoveAll();
}

// The faces of the model instance's cuts that a feature made: the face filter of a
// record-by-record projection.
QELListPtrQELBaseUnknown MadeFaces(QELDocumentInstance& instance) {
  QELListPtrQELBaseUnknown faces;
  // Only faces that have both a face and a sketch line are kept; they are appended without a
  // reference of their own, so the list must not be released.
  for (QELDrwFunctionalFace* face : instance.ListFunctionnalFaces())
    if (face && face->face && face->sketchLine) faces.Append(face->face);
  return faces;
}

int IdentifierOf(const QELDrwFrRecord& record) {
  // Reverses the cast made when AddGroup stored the identifier in the record's pointer field, e.g.
  // identifier 7 stored as pointer value 7 reads back as 7.
  return static_cast<int>(reinterpret_cast<intptr_t>(record.hlrIdentifier));
}

using TakeInstances = HRESULT (QELDrwGenDataRetriever::*)(QELListPtrQELDocumentInstance*&) const;

// The retriever's instances of one kind, into list; the retriever hands them over.
void Take(const QELDrwGenDataRetriever& retriever, TakeInstances take,
          QELListPtrQELDocumentInstance& list) {
  QELListPtrQELDocumentInstance* found = nullptr;
  // On failure or a null result the list is left unchanged; on success its contents are copied and
  // the retriever's container is deleted.
  if (FAILED((retriever.*take)(found)) || !found) return;
  list = *found;
  delete found;
}

// The result extension of each generative view feature, by the feature.
std::map<const QELBaseUnknown*, QELDrwViewResult*>& Served() {
  // Allocated once and never deleted, so the map is still usable in destructors of extensions that
  // run at exit.
  static auto* served = new std::map<const QELBaseUnknown*, QELDrwViewResult*>;
  return *served;
}

void Forget(const QELDrwViewResult* result) {
  // Removes every entry whose value is this result, under whatever key it was registered.
  std::erase_if(Served(), [result](const auto& entry) { return entry.second == result; });
}

bool SameObject(const QELBaseUnknown* a, const QELBaseUnknown* b) {
  // Two non-null objects match when they share an implementation; when either is null they match
  // only if both are null.
  return a && b ? a->GetImpl() == b->GetImpl() : a == b;
}

}  // namespace

// One prepared computation: the setting it was made for, the instances collected for it, and the
// computer and factory, both released through their deleters when this is destroyed.
struct QELDrwViewResult::Prepared {
  Setting setting;
  Instances instances;
  ComputerPtr computer;
  FactoryPtr factory;
};

// View and document are compared by implementation, the other fields by value; Build reuses a
// prepared computation only when this holds.
bool QELDrwViewResult::Setting::Same(const Setting& other) const {
  return SameObject(view, other.view) && SameObject(document, other.document) &&
         plane == other.plane && hiddenLinesMode == other.hiddenLinesMode &&
         filletMode == other.filletMode && unfolded == other.unfolded &&
         quickKind == other.quickKind;
}

QELDrwViewResult::QELDrwViewResult() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwViewResult::QELDrwViewResult");
}

QELDrwViewResult::~QELDrwViewResult() {
  // Reset comes before Forget, and Forget removes every map entry for this extension, so Of never
  // returns a destroyed extension.
  Reset();
  Forget(this);
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwViewResult::~QELDrwViewResult");
}

QELISpecObject_var QELDrwViewResult::Feature() const { return QELISpecObject_var(GetImpl()); }

QELBaseUnknown_var QELDrwViewResult::AsHlrView() const {
  return QELBaseUnknown_var(QELIHlrView_var(GetImpl()));
}

QELBaseUnknown_var QELDrwViewResult::GetResult() { return QELBaseUnknown_var(this); }

// ListSize gives -1 when the attribute is absent, which counts as no geometry here.
bool QELDrwViewResult::HasGeneratedGeometry() { return ListSize(Feature(), GeneratedGeometry) > 0; }

void QELDrwViewResult::SetImpl(QELBaseUnknown* implementation) {
  // Re-keys the map: entries for this extension are dropped, then it is registered under the
  // implementation of its new implementation; an extension set to itself is not registered.
  QELDrwResult::SetImpl(implementation);
  Forget(this);
  if (implementation && implementation != this) Served()[implementation->GetImpl()] = this;
}

QELDrwViewResult* QELDrwViewResult::Of(const QELISpecObject_var& generated) {
  // Asking for the result makes the extension when the feature has none yet.
  if (!QELIDrwResult_var(generated)) return nullptr;
  // Looks up by the feature's implementation, the key SetImpl used; a feature whose extension was
  // never given an implementation yields null.
  auto found = Served().find(generated->GetImpl());
  return found == Served().end() ? nullptr : found->second;
}

// The prepared computation goes first: its worker may still read the instances' bodies.
void QELDrwViewResult::Reset() {
  // _prepared holds the computer and is reset first; the structure, the instances, the box and the
  // analyser follow.
  _prepared.reset();
  _structure.reset();
  _instances.clear();
  _modelBox.reset();
  _analyser.reset();
}

bool QELDrwViewResult::ReadSetting(Setting& setting) {
  // Fails when the feature has no father, no document or no generation spec; on success the view,
  // document, plane and modes are kept in members for the later steps as well as copied into the
  // setting.
  QELISpecObject_var feature = Feature();
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  if (!father) return false;
  _view = QELIView_var(father);
  _document = _view ? _view->GetDoc() : QELILinkableObject_var();
  if (!_document) {
    DrwRsltTrace().TraPrint("%s aborted 3D model not found", BuildText);
    return false;
  }
  // More than one generated-geometry entry is only traced; reading goes on.
  if (ListSize(feature, GeneratedGeometry) > 1)
    DrwRsltTrace().TraPrint("%s return attribute HlrView", BuildText);
  QELIGenerSpec_var spec = _view->GetGenerSpec();
  if (!spec) return false;
  _plane = spec->GetPlanProj();
  _hiddenLinesMode = spec->GetHiddenLinesMode();
  spec->GetFilletRep(_filletMode);
  setting.view = _view;
  setting.document = _document;
  setting.plane = _plane;
  setting.hiddenLinesMode = _hiddenLinesMode;
  setting.filletMode = _filletMode;
  setting.unfolded = IntegerAttribute(QELBaseUnknown_var(_view), "UnfoldedView") != 0;
  // quickKind is 0 without a quick detail, 2 for a quick detail with a callout view, 1 for one
  // without.
  if (QELISpecObject_var detail = spec->GetDetailOperator(); IsQuickDetail(detail))
    setting.quickKind = QELIDetail_var(detail)->GetCalloutView() ? 2 : 1;
  return true;
}

QELDrwViewResult::Collected QELDrwViewResult::Collect(Instances& instances, const Setting& setting,
                                                      QELDrwTimer& timer) {
  // A new analyser is made for each collection; the environment variable DRWGenNewInterfaces
  // chooses the request path over the assembly-structure path.
  _analyser = std::make_unique<QELDrw3DLinkAnalizer>(_view);
  const Collected collected =
      IsEnvSet("DRWGenNewInterfaces")
          ? CollectByRequest(instances, setting.quickKind, setting.unfolded)
          : CollectByStructure(instances, setting.quickKind, setting.unfolded);
  TracePerf("Temps recuperation de la geometrie :", timer);
  return collected;
}

QELBaseUnknown_var QELDrwViewResult::Build() {
  // Returns a null result when the setting cannot be read, an empty view result when the model
  // gives nothing, and otherwise the view after generation.
  DrwRsltTrace().TraPrint("%s", BuildText);
  auto prepared = std::make_unique<Prepared>();
  if (!ReadSetting(prepared->setting)) {
    // A computation prepared earlier is discarded too, since it cannot be matched against an
    // unreadable setting.
    DropPrepared();
    return {};
  }
  _buildFlag = 0;
  QELDrwTimer timer;
  timer.Start();
  // A prepared computation is taken over only when its setting matches; otherwise the Reset below
  // drops it along with the rest of the state.
  if (_prepared && _prepared->setting.Same(prepared->setting)) {
    prepared = std::move(_prepared);
    return Generate(*prepared, timer);
  }
  Reset();  // what a quick detail of a view kept from the last build
  // Nothing to draw: the state is dropped and the view is returned without new geometry.
  if (Collect(prepared->instances, prepared->setting, timer) == Collected::Nothing) {
    Reset();
    return AsHlrView();
  }
  // A quick detail with a callout view relimits the callout's geometry and loads no hidden-line
  // computer.
  if (prepared->setting.quickKind == 2) return QuickDetailBuild(prepared->instances, timer);
  Load(*prepared, timer);
  return Generate(*prepared, timer);
}

bool QELDrwViewResult::PrepareGeneration() {
  // Any earlier prepared computation goes first; quick details of kind 2 are never prepared, since
  // they take no computer.
  Reset();
  auto prepared = std::make_unique<Prepared>();
  if (!ReadSetting(prepared->setting) || prepared->setting.quickKind == 2) return false;
  QELDrwTimer timer;
  timer.Start();
  try {
    if (Collect(prepared->instances, prepared->setting, timer) == Collected::Nothing) {
      Reset();
      return false;
    }
    Load(*prepared, timer);
    // True is returned only after PrepareCompute succeeded; a failure at any step leaves no
    // prepared state.
    if (FAILED(prepared->computer->PrepareCompute())) {
      Reset();
      return false;
    }
  } catch (QELException& failure) {
    // The view's own build meets the same failure and reports it.
    failure.Flush();
    Reset();
    return false;
  }
  // Kept until Build takes it over, or until DropPrepared or another Reset drops it.
  _prepared = std::move(prepared);
  return true;
}

void QELDrwViewResult::StartGeneration() {
  // Does nothing when preparation failed or was never made.
  if (_prepared) _prepared->computer->StartCompute();
}

void QELDrwViewResult::DropPrepared() {
  // After Build has taken the prepared computation over, _prepared is null and this does nothing.
  if (_prepared) Reset();
}

int QELDrwViewResult::OperatorFlag(int quickKind) const {
  // With a quick detail, 1 only when the section operator answers the section interface; otherwise
  // 1 when there is a section operator or a detail operator.
  QELIGenerSpec_var spec = _view->GetGenerSpec();
  QELISpecObject_var section = spec->GetSectionOperator();
  if (quickKind) return QELISection_var(section) ? 1 : 0;
  return section || spec->GetDetailOperator() ? 1 : 0;
}

QELDrwViewResult::Collected QELDrwViewResult::CollectByStructure(Instances& instances,
                                                                 int quickKind, int unfolded) {
  _structure = std::make_unique<QELAssemblyStructure>();
  // Elder models are added without a product, parts with the root product, and products by their
  // terminal products; other document types add nothing, which gives an empty box.
  switch (_analyser->GetDocumentType()) {
    case QELDrw3DLinkAnalizer::ElderModel:
      _structure->AddInstance(QELILinkableObject_var(_analyser->GetRootContainer()),
                              QELIProduct_var(), nullptr);
      break;
    case QELDrw3DLinkAnalizer::Part: {
      QELDocumentInstance* part =
          _structure->AddInstance(_analyser->GetLinkable(), _analyser->GetRootProduct(), nullptr);
      if (part && unfolded) static_cast<QELPartInstance*>(part)->SetUnfolded();
      break;
    }
    case QELDrw3DLinkAnalizer::Product:
      AddTerminalProducts(unfolded);
      break;
    default:
      break;
  }
  _structure->ComputeScan2(OperatorFlag(quickKind));
  // The structure hands over the lists; their contents are copied and the containers are deleted
  // here.
  std::unique_ptr<QELListPtrQELDocumentInstance> parts(_structure->GetPartInstances());
  std::unique_ptr<QELListPtrQELDocumentInstance> models(_structure->GetModelInstances());
  instances.parts = *parts;
  instances.models = *models;
  _modelBox = std::make_unique<QELMathBox>(_structure->GetBox());
  // An empty box means no geometry, and Build then drops the state.
  if (_modelBox->IsEmpty()) return Collected::Nothing;
  // Groups list the parts first and then the models; AddBodies and ProjectAll walk them in this
  // order.
  instances.groups.Append(instances.parts);
  instances.groups.Append(instances.models);
  return Collected::Instances;
}

void QELDrwViewResult::AddTerminalProducts(int unfolded) {
  _analyser->ChangeProductMode(1);
  // A terminal product whose representation has no analyser is skipped, and representations other
  // than Elder models and parts add nothing; the position is owned here while AddInstance reads
  // it.
  for (const QELBaseUnknown_var& terminal : _analyser->GetAllTerminalProduct(1)) {
    QELIProduct_var product(terminal);
    std::unique_ptr<QELMathTransformation> position = _analyser->GetRelativePosition(product);
    std::unique_ptr<QELDrw3DLinkAnalizer> representation =
        _analyser->GetRepresentationAnalizer(product);
    if (!representation) continue;
    const int type = representation->GetDocumentType();
    if (type == QELDrw3DLinkAnalizer::ElderModel) {
      _structure->AddInstance(QELILinkableObject_var(representation->GetRootContainer()), product,
                              position.get());
    } else if (type == QELDrw3DLinkAnalizer::Part) {
      QELDocumentInstance* part =
          _structure->AddInstance(representation->GetLinkable(), product, position.get());
      if (part && unfolded) static_cast<QELPartInstance*>(part)->SetUnfolded();
    }
  }
}

// The first object of the model that answers a generation request: the part, else the
// linked object; the Elder model's container; the linked object as a feature.
bool QELDrwViewResult::FindRequest() {
  QELISpecObject_var part = _analyser->GetPrtPart();
  QELBaseUnknown_var candidates[] = {
      part ? QELBaseUnknown_var(part) : QELBaseUnknown_var(_document),
      _analyser->GetDocumentType() == QELDrw3DLinkAnalizer::ElderModel
          ? QELBaseUnknown_var(_analyser->GetRootContainer())
          : QELBaseUnknown_var(),
      QELBaseUnknown_var(QELISpecObject_var(_document))};
  for (const QELBaseUnknown_var& candidate : candidates) {
    // Each candidate is queried into the holder's cleared slot, so a candidate that fails leaves
    // nothing behind.
    void** out = reinterpret_cast<void**>(_request.Out());
    // A candidate counts only when the query succeeds and also yields a non-null interface.
    if (candidate && SUCCEEDED(candidate->QueryInterface(IID_QELIDftGenRequest, out)) && *out)
      return true;
  }
  return false;
}

QELDrwViewResult::Collected QELDrwViewResult::CollectByRequest(Instances& instances, int quickKind,
                                                               int unfolded) {
  _request.Out();  // the last build's request goes
  if (!FindRequest()) return Collected::Nothing;
  ContextPtr context(MakeContext(unfolded));
  // The context reference made here is dropped once the retriever has been constructed with it.
  RetrieverPtr retriever(new QELDrwGenDataRetriever(_request.Get(), context.get()));
  context.reset();
  // A retrieval that fails or finds nothing makes no box: the model gives nothing to draw.
  QELMathBox* box = nullptr;
  if (FAILED(retriever->Compute()) || retriever->GetBox(box) != S_OK || !box) {
    // Deletes a box the retriever may have handed over before the check failed.
    delete box;
    return Collected::Nothing;
  }
  _modelBox.reset(box);
  Take(*retriever, &QELDrwGenDataRetriever::GetPartInstances, instances.parts);
  Take(*retriever, &QELDrwGenDataRetriever::GetModelInstances, instances.models);
  instances.groups.Append(instances.parts);
  instances.groups.Append(instances.models);
  // _instances holds each instance of this path, so Reset clears them with the rest of the state.
  for (QELDocumentInstance* instance : instances.groups) _instances.emplace_back(instance);
  // Model instances are prepared only when a section or detail operator applies, as judged by
  // OperatorFlag.
  if (OperatorFlag(quickKind)) retriever->PrepareModelInstances(&instances.models);
  if (unfolded)
    for (QELDocumentInstance* part : instances.parts)
      static_cast<QELPartInstance*>(part)->SetUnfolded();
  return Collected::Instances;
}

QELBaseUnknown_var QELDrwViewResult::QuickDetailBuild(Instances& instances, QELDrwTimer& timer) {
  // For a quick detail of kind 2: relimits the callout view's geometry, extracts the axis lines
  // and sets the document back on the view, with no hidden-line computation.
  QELIDetail_var detail(_view->GetGenerSpec()->GetDetailOperator());
  FactoryPtr factory(GeometryFactoryOf(Feature()));
  Relimit(detail->GetCalloutView(), factory.get());
  Restart(timer);
  PostProcess(instances.groups);
  TracePerf("Temps PostProcessing :", timer);
  _view->SetDoc(_document);
  return AsHlrView();
}

void QELDrwViewResult::Relimit(const QELIView_var& parent, QELGeoFactory* factory) {
  QELIDetail_var detail(_view->GetGenerSpec()->GetDetailOperator());
  QELDrwQuickDetailProcessor processor(parent, _view, detail, factory, -1, 0);
  try {
    // Relimited geometry is created only when Compute returns a value of 0 or more; an exception
    // goes to FailProcessor, which throws in turn.
    if (processor.Compute() >= 0) processor.CreateRelimitedGeometry();
  } catch (QELException&) {
    FailProcessor();
  }
}

void QELDrwViewResult::Break(QELGeoFactory* factory) {
  QELIDrwBreakView_var breakView(_view->GetGenerSpec()->GetBreakViewOperator());
  // Runs only when DRW4_BROK is set and the spec has a break operator.
  if (!IsEnvSet("DRW4_BROK") || !breakView) return;
  QELDrwBrokenViewProcessor processor(_view, factory, breakView, 5.0);
  try {
    processor.Compute();
  } catch (QELException&) {
    FailProcessor();
  }
}

void QELDrwViewResult::FailProcessor() {
  DrwErrorTrace().TraPrint(
      "DRWERROR : QELDrwViewResult::Build -----> Erreur dans le QuickDetail : on rend une "
      "HlrView vide");
  // The view's generated geometry and caches are cleared before the throw, so the view is left
  // empty.
  if (QELIHlrView_var generated(GetImpl()); generated) {
    generated->ClearGeneratedGeometry();
    generated->ResetCaches();
  }
  Fail();
}

void QELDrwViewResult::Fail() {
  // Resets before throwing, so the prepared computer and the instances are gone before the
  // exception unwinds.
  Reset();
  (new QELDrwError("coucou", "QELDrwError", DRW_THROW))
      ->Throw("DraftingGenUI/DRWRSLT/QELDrwViewResult", __LINE__, nullptr);
  std::abort();  // not reached: a drafting error of behaviour DRW_THROW never returns
}

void QELDrwViewResult::Load(Prepared& prepared, QELDrwTimer& timer) {
  Instances& instances = prepared.instances;
  // Thread bodies are made only when DRW4_THRE is set, and then only for part instances.
  if (IsEnvSet("DRW4_THRE")) {
    Restart(timer);
    // No symbolic-representation factory is offered yet: no thread body is made then.
    if (QELIDftGenSRFactory_var factory(GetImpl()); factory)
      for (QELDocumentInstance* part : instances.parts)
        part->AddThreadRepresentations(factory, _plane);
    TracePerf("Temps calcul des bodies de thread:", timer);
  }
  Restart(timer);
  // Preprocessing runs before the computer is made; any failure throws through Fail.
  Preprocess(instances);
  prepared.computer.reset(new QELDrwHLRComputer());
  QELDrwHLRComputer& computer = *prepared.computer;
  computer.SetProjectionPlane(&_plane);
  computer.SetView(_view);
  AddBodies(computer, instances);
  TracePerf("Temps PreProcessing :", timer);
  prepared.factory.reset(GeometryFactoryOf(Feature()));
  QELGeoFactory* factory = prepared.factory.get();
  // The result support is the factory's plane for the view's projection plane, or null without a
  // factory.
  computer.SetResultSupport(factory, factory ? factory->CreatePlane(_plane) : nullptr);
}

QELBaseUnknown_var QELDrwViewResult::Generate(Prepared& prepared, QELDrwTimer& timer) {
  // Steps run in order: compute, project, extract the 2D shapes, clean, recentre, relimit for a
  // kind 1 quick detail, break, post-process, then the 3D box and document are stored and the
  // state is reset.
  QELDrwHLRComputer& computer = *prepared.computer;
  QELGeoFactory* factory = prepared.factory.get();
  Restart(timer);
  computer.Compute();
  TracePerf("Temps HLR :", timer);
  Restart(timer);
  ProjectAll(computer, prepared.instances);
  int all = 0;
  if (FAILED(computer.ExtractDrawShapes(&all))) Fail();
  TracePerf("Temps Creation Geometrie 2D :", timer);
  computer.Clean();
  RecentreView();
  if (prepared.setting.quickKind == 1) Relimit(_view, factory);
  Break(factory);
  Restart(timer);
  PostProcess(prepared.instances.groups);
  TracePerf("Temps PostProcessing :", timer);
  // Both collection paths set _modelBox before they report instances, so the box exists here.
  const QELMathPoint& low = _modelBox->GetLow();
  const QELMathPoint& high = _modelBox->GetHigh();
  const double lowCorner[3] = {low.GetX(), low.GetY(), low.GetZ()};
  const double highCorner[3] = {high.GetX(), high.GetY(), high.GetZ()};
  if (QELIHlrView_var generated(GetImpl()); generated)
    generated->SetBox3D(new QELDraftingBox3D(lowCorner, highCorner));
  // The document is set on the view only when the model box is not empty.
  if (!_modelBox->IsEmpty()) _view->SetDoc(_document);
  Reset();
  return AsHlrView();
}

void QELDrwViewResult::Preprocess(Instances& instances) {
  // Parts are preprocessed before models; a nonzero result from either throws through Fail.
  QELDrwPartPreprocessor parts(_view, instances.parts);
  if (parts.Compute() != 0) Fail();
  QELDrwModelPreprocessor models(_view, instances.models);
  if (models.Compute() != 0) Fail();
}

void QELDrwViewResult::AddBodies(QELDrwHLRComputer& computer, const Instances& instances) {
  QELIGenerSpec_var spec = _view->GetGenerSpec();
  // Flags add up: 8 with a detail operator; with a type 1 section, 4 for a model instance and 5
  // for any other; with another section, 2. A part in a detail with a type 1 section gets 13.
  const int detailFlag = spec->GetDetailOperator() ? 8 : 0;
  QELISection_var section(spec->GetSectionOperator());
  for (QELDocumentInstance* instance : instances.groups) {
    int flags = detailFlag;
    if (section && section->GetType() == 1)
      flags += instance->IsOfType("model") ? 4 : 5;
    else if (section)
      flags += 2;
    AddGroup(computer, *instance, flags);
  }
}

void QELDrwViewResult::AddGroup(QELDrwHLRComputer& computer, QELDocumentInstance& instance,
                                int flags) {
  QELListPtrQELBaseUnknown infos = InfosOf(instance);
  // True only when a type 1 section meets a non-model instance: 5 and 13 have bits 4 and 1 set,
  // while 4 and 12 for models lack bit 1.
  const bool withToolFace = (flags & 4) && (flags & 1);
  for (QELDrwFrRecord* record : instance.GetFrList()) {
    // Only records whose flag is 1 are given to the computer, and only they receive an identifier.
    if (!record || record->flag != 1) continue;
    QELDrwHLRInfo* extra = nullptr;
    // The tool-face info is appended for this body only and is removed from the end of the list
    // right after AddBody.
    if (withToolFace && record->toolFace) infos.Append(extra = ToolFaceInfo(*record));
    QELFace_var excluded(record->symbolicRep);
    // An Elder solid is no linkable object: its record stands for the instance's model.
    const QELILinkableObject_var& linkable =
        record->linkable ? record->linkable : instance.GetLinkable();
    int identifier = 0;
    const HRESULT added = computer.AddBody(
        &identifier, instance.GetProduct(), linkable, BodyOr(record->object, record->body),
        BodyOr(record->sourceObject, record->body), PlacementOf(instance, *record),
        record->journal.get(), flags, &infos, _hiddenLinesMode, _filletMode,
        static_cast<unsigned char>(record->threadFlag), excluded);
    if (extra) {
      infos.RemovePosition(infos.Size());
      extra->Release();
    }
    if (FAILED(added)) {
      // The infos are released before Fail throws, since the throw skips the release at the end of
      // the method.
      ReleaseAll(infos);
      Fail();
    }
    // The identifier is stored in the record so that a record-by-record projection can find this
    // body again.
    record->hlrIdentifier = reinterpret_cast<void*>(static_cast<intptr_t>(identifier));
  }
  ReleaseAll(infos);
}

void QELDrwViewResult::ProjectAll(QELDrwHLRComputer& computer, const Instances& instances) {
  QELISection_var section(_view->GetGenerSpec()->GetSectionOperator());
  // Without a type 1 section, one call with identifier 0 projects every body.
  if (!section || section->GetType() != 1) {
    int all = 0;
    if (FAILED(computer.Project(&all, nullptr))) Fail();
    return;
  }
  for (QELDocumentInstance* instance : instances.groups) {
    const bool model = instance->IsOfType("model");
    // Model instances are filtered by their made faces; other instances are projected without a
    // filter.
    QELListPtrQELBaseUnknown filter = model ? MadeFaces(*instance) : QELListPtrQELBaseUnknown();
    for (QELDrwFrRecord* record : instance->GetFrList()) {
      // A record not drawn has no identifier, and identifier 0 would project everything.
      if (!record || record->flag != 1) continue;
      int identifier = IdentifierOf(*record);
      if (FAILED(computer.Project(&identifier, model ? &filter : nullptr))) Fail();
    }
  }
}

void QELDrwViewResult::RecentreView() {
  QELIGenerSpec_var spec = _view->GetGenerSpec();
  // Does nothing without a spec or a model box.
  if (!spec || !_modelBox) return;
  // The box centre is projected onto the plane, and its coordinates along the plane's directions
  // are read as dot products with the projected point. A centre giving pu = 10 and pv = -4 sets
  // the vector (-10, 4).
  QELMathDirection u, v;
  _plane.GetDirections(u, v);
  const QELMathPoint& low = _modelBox->GetLow();
  const QELMathPoint& high = _modelBox->GetHigh();
  const QELMathPoint centre((low.GetX() + high.GetX()) / 2, (low.GetY() + high.GetY()) / 2,
                            (low.GetZ() + high.GetZ()) / 2);
  const QELMathPoint p = _plane.Project(centre);
  const double pu = p.GetX() * u.GetX() + p.GetY() * u.GetY() + p.GetZ() * u.GetZ();
  const double pv = p.GetX() * v.GetX() + p.GetY() * v.GetY() + p.GetZ() * v.GetZ();
  spec->Set2Dto3DVector(QELMathVector2D(-pu, -pv));
}

void QELDrwViewResult::PostProcess(const QELListPtrQELDocumentInstance& groups) {
  // Post-processing consists only of axis and centre-line extraction.
  ExtractAxis(groups);
}

void QELDrwViewResult::ExtractAxis(QELListPtrQELDocumentInstance groups) {
  DrwRsltTrace().TraPrint("QELDrwViewResult::ExtractAxis");
  // Setting DrwNoAxisLineGeneration skips axis and centre-line extraction altogether.
  if (IsEnvSet("DrwNoAxisLineGeneration")) return;
  QELIGenerSpec_var spec = _view->GetGenerSpec();
  // Both default to 1, so without a spec both kinds of line are generated.
  int axis = 1, centre = 1;
  if (spec) {
    spec->GetGenerationOf("QELIDrwAxisLine", axis);
    spec->GetGenerationOf("QELIDrwCenterLine", centre);
  }
  // Mode 0 for both kinds of line, 1 for axis lines only, 2 for centre lines only; it stays -1
  // when neither is generated.
  int mode = -1;
  if (axis == 1 && centre == 1)
    mode = 0;
  else if (axis == 1 && centre == 0)
    mode = 1;
  else if (axis == 0 && centre == 1)
    mode = 2;
  QELDrwPartPostprocessor postprocessor;
  postprocessor.SetView(_view);
  postprocessor.ExtractCenterAndAxisLines(groups, mode, centre == 1 ? 1 : 0);
}
