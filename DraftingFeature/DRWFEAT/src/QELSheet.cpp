/*
 * A sheet extension that keeps its view make-ups in the ordered "ViewMU" list, where position 1 is
 * the main view and 2 the background. Alongside it the sheet keeps the views in "ViewList",
 * generative dimensions, a format, a scale, and the current view as a 1-based position in
 * "Current_View". Views are reached through their make-ups (MakeUpAt, ViewAt), which callers
 * release through MakeUpRef. Adding a view appends its make-up, records its scale relative to the
 * sheet and wires model events. Removing one tears down relations, callouts and components, then
 * picks a new current view.
 */
#include "QELSheet.h"

#include <algorithm>

#include "LifeCycleObject.h"
#include "QELDraftingBox2D.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwFeatTrace.h"
#include "QELDrwFeatureTypes.h"
#include "QELIDrwFactory.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwViewReads.h"
#include "QELDrwVisuSupport.h"
#include "QELIDetail.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwGenDim.h"
#include "QELIDrwRelation.h"
#include "QELIDrwSubscriber.h"
#include "QELIGenerSpec.h"
#include "QELILineicGraphicProperties.h"
#include "QELIProjection.h"
#include "QELISection.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIModelEvents.h"
#include "QELIWskParm.h"
#include "QELInstanciateForCopy.h"
#include "QELNotification.h"
#include "QELSheetFrame.h"
#include "QELSpecObject.h"
#include "TIE_QELISheet.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELSheet, QELBaseUnknown, DataExtension, "DraftingFeature", "Sheet")
QEL_TIE(QELISheet, QELSheet, 6);
QEL_TIE(QELISpecObject, QELSheet, 6);

namespace {

constexpr int MainPosition = 1;
constexpr int BackgroundPosition = 2;
// Any frame coordinate beyond ±1e6 voids the whole frame.
constexpr double FrameLimit = 1000000.0;

// A null on either side never counts as the same, even when both are null.
bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// A make-up pointer released at the end of the scope.
class MakeUpRef {
 public:
  // Takes over a reference the caller already holds. Copying is barred so that the destructor
  // releases it only once.
  explicit MakeUpRef(QELIDftViewMakeUp* makeUp = nullptr) : _makeUp(makeUp) {}
  ~MakeUpRef() {
    if (_makeUp) _makeUp->Release();
  }
  MakeUpRef(const MakeUpRef&) = delete;
  MakeUpRef& operator=(const MakeUpRef&) = delete;
  QELIDftViewMakeUp* get() const { return _makeUp; }
  // This is the slot for calls that fill the pointer. It must be empty beforehand, or the
  // reference held before is never released.
  QELIDftViewMakeUp** out() { return &_makeUp; }
  explicit operator bool() const { return _makeUp != nullptr; }

 private:
  QELIDftViewMakeUp* _makeUp;
};

QELBaseUnknown_var BaseOf(QELIDftViewMakeUp* makeUp) {
  void* base = nullptr;
  // The queried interface is adopted, so its reference goes away with the returned handle.
  if (!makeUp || FAILED(makeUp->QueryInterface(IID_QELBaseUnknown, &base)) || !base) return {};
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
}

// The make-up's "Scale" parameter valuated; a make-up that keeps no parameter there is
// asked to take the scale itself.
void ValuateScale(QELIDftViewMakeUp* makeUp, double scale) {
  QELSpecObject* feature = QELSpecObject::FromObject(BaseOf(makeUp));
  QELISpecAttrKey* key = feature ? feature->GetAttrKey("Scale") : nullptr;
  QELBaseUnknown_var held;
  // The value is read at index 0. An external link, a spec object or a component can each hold the
  // parameter.
  if (key && feature->HasValue(key, 0)) {
    QELAttrKind kind = key->GetKind();
    if (kind == QELAttrKind::External)
      held = QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt);
    else if (kind == QELAttrKind::SpecObject || kind == QELAttrKind::Component)
      held = QELBaseUnknown_var(feature->GetSpecObject(key, 0), QELAdopt);
  }
  // The key is released here; the held value lives on in held.
  if (key) key->Release();
  QELIWskParm_var parameter(held);
  // A parameter is valuated so that whatever depends on it follows; without one the make-up is set
  // directly.
  if (parameter)
    parameter->Valuate(scale);
  else
    makeUp->SetScale(scale);
}

double ScaleFactorOf(QELIDftViewMakeUp* makeUp) {
  QELSpecObject* feature = QELSpecObject::FromObject(BaseOf(makeUp));
  QELISpecAttrKey* key = feature ? feature->GetAttrKey("ScaleFactor") : nullptr;
  double factor = 1.0;
  // No ScaleFactor attribute or value means a factor of 1, so the view simply takes the sheet
  // scale.
  if (key && feature->HasValue(key, 0)) factor = feature->GetDouble(key, 0);
  if (key) key->Release();
  return factor;
}

void SetScaleFactor(QELIDftViewMakeUp* makeUp, double factor) {
  QELSpecObject* feature = QELSpecObject::FromObject(BaseOf(makeUp));
  QELISpecAttrKey* key = feature ? feature->GetAttrKey("ScaleFactor") : nullptr;
  // Without the attribute no factor is kept, and later rescaling uses 1.
  if (key) {
    feature->SetDouble(key, factor, 0);
    key->Release();
  }
}

void Notify(QELBaseUnknown* publisher, QELNotification* notification) {
  QELIModelEvents_var events(publisher);
  if (events) events->Dispatch(notification);
  // The notification is released after dispatch, so callers pass a fresh one and must not use it
  // afterwards.
  notification->Release();
}

// A make-up's position relation and its reference make-up (the caller releases it);
// empty and null without a relation.
QELBaseUnknown_var RelationOf(QELIDftViewMakeUp* makeUp, QELIDftViewMakeUp*& reference) {
  // reference can be filled even when no relation comes back, so callers release it in every case.
  reference = nullptr;
  QELBaseUnknown* relation = nullptr;
  if (!makeUp || FAILED(makeUp->GetRelation(reference, nullptr, relation)) || !relation) return {};
  return QELBaseUnknown_var(relation, QELAdopt);
}

// A relation stopped no longer moves the view it placed.
void Deactivate(const QELBaseUnknown_var& relation) {
  // A relation without the drafting relation interface is left alone.
  if (QELIDrwRelation_var drwRelation = relation) drwRelation->Desactivate();
}

// The view a view-definition operator is taken from (the view showing its callout).
template <class OperatorVar>
QELIView_var CalloutViewOf(const QELISpecObject_var& viewOperator) {
  // A null operator, or one lacking the interface, gives no view.
  OperatorVar typed(viewOperator);
  return typed ? typed->GetCalloutView() : QELIView_var();
}

// A derived view's callouts leave the views it was taken from.
void RemoveCalloutsOf(const QELIView_var& view) {
  QELIGenerSpec_var definition = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!definition) return;
  // Each of the three operators may name a source view; the empty ones are skipped.
  const QELIView_var sources[] = {CalloutViewOf<QELIDetail_var>(definition->GetDetailOperator()),
                                  CalloutViewOf<QELISection_var>(definition->GetSectionOperator()),
                                  CalloutViewOf<QELIProjection_var>(definition->GetProjectionOperator())};
  // A view is never asked to drop a callout of itself.
  for (const QELIView_var& source : sources)
    if (source && !Same(source, view)) source->RemoveCallout(view);
}

}  // namespace

// ------------------------------------------------------------------ make-ups and views

HRESULT QELSheet::MakeUpAt(int position, QELIDftViewMakeUp** makeUp) {
  if (!makeUp) return E_INVALIDARG;
  *makeUp = nullptr;
  // Positions are 1-based: with 4 make-ups, 0 and 5 both fail and leave *makeUp null.
  if (position < 1 || position > ListSize("ViewMU")) return E_FAIL;
  *makeUp = DrwAsMakeUp(GetFeature("ViewMU", position));
  return *makeUp ? S_OK : E_FAIL;
}

QELIView_var QELSheet::ViewAt(int position) {
  MakeUpRef makeUp;
  if (FAILED(MakeUpAt(position, makeUp.out()))) return {};
  // MakeUpRef releases the make-up on return, while the view handle keeps its own reference.
  return QELIView_var(DrwViewOfMakeUp(makeUp.get()));
}

int QELSheet::MakeUpPosition(QELBaseUnknown* makeUp) { return PositionOf("ViewMU", makeUp); }

QELUnicodeString QELSheet::GetComment() { return GetString("Comment"); }
void QELSheet::SetComment(const QELUnicodeString& comment) { SetString("Comment", comment); }

double QELSheet::GetScale() {
  DrwFeatTrace().TraPrint("--> QELSheet::GetScale");
  return GetDouble("Scale");
}

QELIDrawing_var QELSheet::GetDrawing() {
  // The father is adopted. A father that is not a drawing gives a null drawing.
  QELISpecObject_var father(GetFather(), QELAdopt);
  return QELIDrawing_var(father);
}

HRESULT QELSheet::IsDetail(int& detail) {
  // Any non-zero Detail value reads as 1.
  detail = GetInteger("Detail") ? 1 : 0;
  return S_OK;
}

QELIView_var QELSheet::GetCurrentView() {
  // No stored position means no current view rather than position 0.
  if (!HasValue("Current_View")) return {};
  return ViewAt(GetInteger("Current_View"));
}

HRESULT QELSheet::GetCurrentViewMakeUp(QELIDftViewMakeUp** makeUp) {
  if (!makeUp) return E_INVALIDARG;
  *makeUp = nullptr;
  // Having no current view is a success with a null make-up, whereas a stored position that cannot
  // be read fails.
  if (!HasValue("Current_View")) return S_OK;
  return MakeUpAt(GetInteger("Current_View"), makeUp);
}

QELIView_var QELSheet::GetBackgroundView() {
  DrwFeatTrace().TraPrint("QELSheet::GetBackgroundView");
  return ViewAt(BackgroundPosition);
}

HRESULT QELSheet::GetBackgroundViewMakeUp(QELIDftViewMakeUp** makeUp) {
  return MakeUpAt(BackgroundPosition, makeUp);
}

QELIView_var QELSheet::GetMainView() {
  DrwFeatTrace().TraPrint("QELSheet::GetBackgroundView");
  return ViewAt(MainPosition);
}

HRESULT QELSheet::GetMainViewMakeUp(QELIDftViewMakeUp** makeUp) { return MakeUpAt(MainPosition, makeUp); }

QELListVal<QELISpecObject_var> QELSheet::GetViewList() {
  DrwFeatTrace().TraPrint("QELSheet::GetViewList");
  QELListVal<QELISpecObject_var> views;
  int size = ListSize("ViewMU");
  for (int i = 1; i <= size; ++i) {
    MakeUpRef makeUp;
    // Positions that cannot be read are skipped, so this list can be shorter than ViewMU and its
    // indices need not match make-up positions.
    if (FAILED(MakeUpAt(i, makeUp.out()))) continue;
    QELISpecObject_var view = DrwViewOfMakeUp(makeUp.get());
    if (view) views.Append(view);
  }
  DrwFeatTrace().TraPrint("nombre de vue de la sheet :: %d", views.Size());
  return views;
}

// A frame handed out may outlive its sheet: it must not read a sheet that is gone.
QELSheet::~QELSheet() {
  // Only a frame of the QELSheetFrame kind is told to forget the sheet.
  if (auto* frame = dynamic_cast<QELSheetFrame*>(_frame ? _frame->GetImpl() : nullptr)) frame->ForgetSheet();
}

QELISheetFrame_var QELSheet::GetSheetFrame() {
  // The frame is created on the first call and kept, so later calls hand out the same frame.
  if (!_frame) _frame = CreateSheetFrame(QELISheet_var(GetImpl()));
  return _frame;
}

QELListValQELBaseUnknown_var QELSheet::GetGenDimList() {
  QELListValQELBaseUnknown_var list;
  int size = ListSize("GenDim");
  for (int i = 1; i <= size; ++i) list.Append(QELBaseUnknown_var(GetFeature("GenDim", i)));
  return list;
}

void QELSheet::AddGenDim(QELIGenDimStorage_var storage) {
  QELIDrwGenDim_var genDim(storage);
  // Storage that is no gen-dim, or one already listed, is ignored, so GenDim never holds
  // duplicates.
  if (!genDim || PositionOf("GenDim", genDim)) return;
  AppendFeature("GenDim", genDim);
}

void QELSheet::RemoveGenDim(QELIGenDimStorage_var storage) {
  QELISpecObject_var feature(storage);
  // Removed as a component wherever it is, without checking the GenDim list first.
  if (feature) RemoveComponent(feature);
}

// ---------------------------------------------------------------------------- scale

void QELSheet::SetScale(double& scale) {
  // The sheet value is stored first and is stored even when no view changes.
  SetDouble("Scale", scale);
  int size = ListSize("ViewMU");
  for (int i = 1; i <= size; ++i) {
    if (i == BackgroundPosition) continue;  // the background keeps its scale
    MakeUpRef makeUp;
    if (FAILED(MakeUpAt(i, makeUp.out()))) continue;
    QELIView_var view(DrwViewOfMakeUp(makeUp.get()));
    // Locked views and positions that cannot be read keep their scale.
    if (!view || DrwViewIsLocked(view)) continue;
    // The view scale is the sheet scale times the factor stored when the view was added. For
    // example, a 0.5 view added to a 1 sheet has factor 0.5, so a new sheet scale of 2 gives it 1.
    ValuateScale(makeUp.get(), scale * ScaleFactorOf(makeUp.get()));
    QELCommitMatrixModification(view);
  }
}

// --------------------------------------------------------------------- current view

HRESULT QELSheet::SetCurrentViewMakeUp(QELIDftViewMakeUp* makeUp) {
  // A make-up with no view gives a null view, which SetCurrentView ignores; the result is S_OK
  // either way.
  SetCurrentView(QELIView_var(DrwViewOfMakeUp(makeUp)));
  return S_OK;
}

void QELSheet::SetCurrentView(QELIView_var view) {
  DrwFeatTrace().TraPrint(">>> QELSheet::SetCurrentView.");
  if (!view) return;
  QELIView_var old = GetCurrentView();
  // When the view is already current, no sketch is closed and no position is rewritten.
  const bool same = Same(old, view);
  bool changed = false;

  // New sketch geometry goes into the current view only: the former one's sketch is
  // closed for edition, the new one's opened.
  QELISketch_var oldSketch = old && !same ? old->GetSketch() : QELISketch_var();
  // Only an open sketch is closed, so a sketch already closed is not asked twice.
  if (oldSketch && oldSketch->IsOpenedForEdition()) {
    DrwFeatTrace().TraPrint("QELSheet::SetCurrentView CLoseEdition sur l'ancienne vue crte ");
    oldSketch->CloseEdition();
  }

  // Commands and annotations convert through the drawing's converter: it describes the
  // view that is current from now on. The services keep copies of their own.
  QELDrwCoordConverter converter(view);
  DRW_SET_CONVERTER(QELBaseUnknown_var(GetImpl()), &converter);

  QELISketch_var sketch = view->GetSketch();
  // Opening the new sketch counts as a change even when the view was already current.
  if (sketch && !sketch->IsOpenedForEdition() && SUCCEEDED(sketch->OpenEdition())) changed = true;

  MakeUpRef makeUp;
  // Without a make-up the position cannot be stored and nothing is committed, although the
  // sketches have already been switched.
  if (FAILED(QELFindViewMakeUp(view, *makeUp.out())) || !makeUp) return;
  if (!same) {
    changed = true;
    QELBaseUnknown_var base = BaseOf(makeUp.get());
    int size = ListSize("ViewMU");
    // The scan does not stop at a match, so a make-up listed twice leaves its last position
    // stored.
    for (int i = 1; i <= size; ++i) {
      if (!Same(GetFeature("ViewMU", i), base)) continue;
      SetInteger("Current_View", i);
      DrwFeatTrace().TraPrint("   > QELSheet::SetCurrentView - nouvelle vue courante : %d", i);
    }
  }
  // The former view is committed before the new one, and each only when it changed.
  if (old && !same) QELCommitStatusModification(old);
  if (changed) QELCommitStatusModification(view);
}

int QELSheet::IsCurrent() {
  DrwFeatTrace().TraPrint("QELSheet::IsCurrent");
  QELIDrawing_var drawing = GetDrawing();
  // A sheet with no drawing, or whose drawing has no current sheet, counts as current.
  if (!drawing) return 1;
  QELISheet_var current = drawing->GetCurrentSheet();
  return !current || Same(current, GetImpl()) ? 1 : 0;
}

// -------------------------------------------------------------------------- pick mode

namespace {

// The pick flag goes to the graphic properties of what the display shows for the view:
// its make-up when it has one, else the view itself. The display hears of it through
// that object's model events.
void SetViewPickMode(const QELISpecObject_var& view, int pickable) {
  QELIView_var placed(view);
  MakeUpRef makeUp;
  // The make-up is used when one is found; otherwise the view object itself is used.
  QELBaseUnknown_var shown = placed && SUCCEEDED(QELFindViewMakeUp(placed, *makeUp.out())) && makeUp
                                 ? BaseOf(makeUp.get())
                                 : QELBaseUnknown_var(view);
  QELILineicGraphicProperties_var properties(shown);
  QELIModelEvents_var events(shown);
  // Nothing is dispatched unless the pick mode was set and the object has model events.
  if (!properties || FAILED(properties->SetPickMode(pickable)) || !events) return;
  auto* notification =
      new QELModifyAttribut(shown->GetImpl(), properties, IID_QELILineicGraphicProperties, 0, nullptr);
  events->Dispatch(notification);
  notification->Release();
}

}  // namespace

// Either the working views take the picks (mode not 0) or the background view does.
void QELSheet::SetPickMode(int& mode) {
  DrwFeatTrace().TraPrint(">>> QELSheet::SetPickMode [ %d ]", mode);
  QELListVal<QELISpecObject_var> views = GetViewList();
  for (int i = 1; i <= views.Size(); ++i) {
    // Working means DrwViewType is non-zero. Mode 1 makes working views pickable and type-0 views
    // not, and mode 0 does the reverse.
    const int working = DrwViewType(views[i]) != 0;
    const int pickable = working == (mode != 0) ? 1 : 0;
    DrwFeatTrace().TraPrint("   > J'attaque la vue [ %d ] : %d", i, pickable);
    SetViewPickMode(views[i], pickable);
  }
}

// ------------------------------------------------------------------- adding views

HRESULT QELSheet::AddViewMakeUp(QELIDftViewMakeUp* makeUp, int flag) {
  if (!makeUp) return E_INVALIDARG;
  QELISpecObject_var view = DrwViewOfMakeUp(makeUp);
  QELBaseUnknown_var base = BaseOf(makeUp);
  if (!base) return E_FAIL;
  const int viewCount = ListSize("ViewList");
  // Once a detail sheet lists more than one view, only views with the 2D detail interface may
  // join. That interface is released at once because only its presence counts.
  if (GetInteger("Detail") && viewCount > 1) {
    void* detail = nullptr;
    if (!view || FAILED(view->QueryInterface("QELI2DDetail", &detail)) || !detail) return E_FAIL;
    static_cast<QELBaseUnknown*>(detail)->Release();
  }
  bool absent = true;
  // With flag 0, ViewList is left alone and absent stays true, so the wiring below still runs.
  if (flag && view) {
    absent = PositionOf("ViewList", view) == 0;
    if (absent) AppendFeature("ViewList", view);
  }
  QELISpecObject_var feature(base);
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  // A make-up that already has a father is not appended to ViewMU again.
  if (!father) AppendFeature("ViewMU", base);
  const double sheetScale = GetDouble("Scale");
  if (sheetScale != 0.0) {
    double scale = 1.0;
    makeUp->GetScale(scale);
    // The factor is the make-up scale over the sheet scale; for example, 0.5 on a 2 sheet stores
    // 0.25. A sheet scale of 0 stores no factor.
    SetScaleFactor(makeUp, scale / sheetScale);
  }
  // Events, the creation notice and the subscriber connection are set up only for a view not
  // listed before, so re-adding a listed view skips them.
  if (absent) {
    QELIModelEvents_var events(GetImpl());
    QELIModelEvents_var makeUpEvents(base);
    if (events) events->ConnectTo(base);
    if (makeUpEvents && view) makeUpEvents->ConnectTo(view);
    Notify(GetImpl(), new QELCreate(base, GetImpl()));
    QELIDrwSubscriber_var subscriber(base);
    if (subscriber) subscriber->DoConnection();
  }
  // The flag is raised on every successful add and stays raised until SetViewAddedFlag resets it.
  _viewAdded = 1;
  return S_OK;
}

void QELSheet::AddView(QELIView_var view, double x, double y) {
  if (!view || !Feature()) return;
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  // The factory is reached through the sheet's feature container; without it no make-up is made.
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateViewMakeUp(IID_QELISpecObject, &made)) || !made) return;
  QELISpecObject_var created(static_cast<QELISpecObject*>(made), QELAdopt);
  QELSpecObject* feature = QELSpecObject::FromObject(created);
  // The new make-up's View attribute points to the view before the make-up is placed.
  if (QELISpecAttrKey* key = feature->GetAttrKey("View")) {
    feature->SetSpecObject(key, QELISpecObject_var(view), 0);
    key->Release();
  }
  MakeUpRef makeUp(DrwAsMakeUp(created));
  if (makeUp) makeUp.get()->SetPosition(x, y);
  // When the add succeeds the work is done. Otherwise the created make-up is removed through its
  // father, or destroyed when it has none.
  if (makeUp && SUCCEEDED(AddViewMakeUp(makeUp.get(), 1))) return;
  QELISpecObject_var father(created->GetFather(), QELAdopt);
  if (father) {
    father->Remove(created);
  } else {
    LifeCycleObject_var life(created);
    if (life) life->remove(0);
  }
}

int QELSheet::GetViewAddedFlag() { return _viewAdded; }
void QELSheet::SetViewAddedFlag(int& flag) { _viewAdded = flag; }

void QELSheet::DuplicatePropertiesFrom(QELISheet_var sheet) {
  DrwFeatTrace().TraPrint("--> QELSheet::DuplicatePropertiesFrom - Debut ");
  // Copying from itself is skipped.
  if (sheet && !Same(sheet, GetImpl())) {
    QELISpecObject_var format(sheet->GetFormat());
    if (format) SetFormat(format);
    QELISpecObject_var other(sheet);
    if (other) SetName(other->GetName());
    SetComment(sheet->GetComment());
    double scale = sheet->GetScale();
    // SetScale also rescales this sheet's unlocked views.
    SetScale(scale);
  }
  DrwFeatTrace().TraPrint("--> QELSheet::DuplicatePropertiesFrom - Fin ");
}

// --------------------------------------------------------------------- detail sheet

HRESULT QELSheet::ConvertToDetailSheet() {
  // A sheet that is already a detail is left as it is.
  if (GetInteger("Detail")) return S_OK;
  int size = ListSize("ViewMU");
  // Views from position 3 on, past main and background, must all be pure sketches. This is checked
  // before any change, so a refusal leaves the sheet untouched.
  for (int i = 3; i <= size; ++i) {
    QELIView_var view = ViewAt(i);
    if (!view || !view->IsPureSketch()) return E_FAIL;
  }
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  for (int i = 3; i <= size; ++i) {
    QELISpecObject_var makeUp = GetFeature("ViewMU", i);
    QELISpecObject_var view(ViewAt(i));
    QELSpecObject* makeUpFeature = QELSpecObject::FromObject(makeUp);
    if (!view || !makeUpFeature) continue;
    // The copy takes the view's components (name, dress-up, sketch geometry) and
    // knowledge parameters of its own; it goes where the view was, which goes.
    QELISpecObject_var copy(
        QELBaseUnknown_var(InstanciateForCopy(view, view->GetName(), container, "QELISpecObject"), QELAdopt));
    // A view that cannot be copied keeps its place, and the conversion goes on.
    if (!copy) continue;
    // The make-up now points to the copy instead of the view.
    if (QELISpecAttrKey* key = makeUpFeature->GetAttrKey("View")) {
      makeUpFeature->SetSpecObject(key, copy, 0);
      key->Release();
    }
    // Only a view listed in ViewList is swapped there; the old view is removed as a component.
    if (PositionOf("ViewList", view)) {
      AppendFeature("ViewList", copy);
      RemoveComponent(view);
    }
    QELIModelEvents_var events(makeUp);
    if (events) {
      events->ConnectTo(copy);
      // The make-up's listeners are told it changed once it points to the copy.
      Notify(makeUp, new QELModify(makeUp));
    }
  }
  // The sheet is marked as a detail even when some copies were skipped.
  SetInteger("Detail", 1);
  return S_OK;
}

// ---------------------------------------------------------------- frame of the views

// The box is seeded by the first view that has a generated result, so that views
// never generated do not pull the origin into the frame.
int QELSheet::GetFramePoints(double& xmin, double& ymin, double& xmax, double& ymax) {
  xmin = ymin = xmax = ymax = 0.0;
  const int size = ListSize("ViewMU");
  // Only main and background exist, so there is nothing to frame.
  if (size <= 2) return 0;
  bool seeded = false;
  for (int i = 3; i <= size; ++i) {
    MakeUpRef makeUp;
    if (FAILED(MakeUpAt(i, makeUp.out()))) continue;
    QELISpecObject_var view = DrwViewOfMakeUp(makeUp.get());
    QELBaseUnknown_var generated = DrwGeneratedResult(view);
    if (!generated) continue;
    double box[4];
    // A generated view without a readable box voids the whole frame, and 0 is returned.
    if (!DrwGeneratedBox(generated, box)) return 0;
    // The converter places the box as everything else of the view is placed: with its
    // generative offset and, for a detail, its centring.
    const QELDrwCoordConverter converter{QELIView_var(view)};
    QELDraftingBox2D frame;
    // All four corners are converted, so the box on the sheet bounds them wherever the converter
    // puts them.
    const double corners[4][2] = {{box[0], box[1]}, {box[2], box[1]}, {box[0], box[3]}, {box[2], box[3]}};
    for (const auto& corner : corners) {
      const QELMathPoint2D onSheet = converter.ViewToSheet(QELMathPoint2D(corner[0], corner[1]));
      const double point[2] = {onSheet.GetX(), onSheet.GetY()};
      frame += point;
    }
    if (!seeded) {
      xmin = frame.xmin, ymin = frame.ymin, xmax = frame.xmax, ymax = frame.ymax;
      seeded = true;
    } else {
      xmin = std::min(xmin, frame.xmin), ymin = std::min(ymin, frame.ymin);
      xmax = std::max(xmax, frame.xmax), ymax = std::max(ymax, frame.ymax);
    }
  }
  for (double value : {xmin, ymin, xmax, ymax}) DrwFeatTrace().TraPrint("  Frame : %g", value);
  for (double value : {xmin, ymin, xmax, ymax}) {
    // A value outside ±FrameLimit resets all four to 0.
    if (value >= -FrameLimit && value <= FrameLimit) continue;
    xmin = ymin = xmax = ymax = 0.0;
    DrwFeatTrace().TraPrint("[ ERROR ] : IRRELEVANT VALUE(S) FOUND IN GETFRAMEPOINTS");
    return 0;
  }
  // Counts the positions past main and background, ungenerated views included. For example, 5
  // make-ups give 3 even when none is seeded and all values stay 0.
  return size - 2;
}

// --------------------------------------------------------------------------- format

QELIFormatable_var QELSheet::GetFormat() { return QELIFormatable_var(GetFeature("FormatSheet", 0)); }

// The sheet's own format is made by the drawing factory, so that it has its size
// parameters, then filled from the given one. Filled before it replaces the former
// format: the given one may be that format.
void QELSheet::SetFormat(QELISpecObject_var format) {
  QELIFormatable_var source(format);
  if (!source) return;
  QELIContainer_var container(GetFeatContainer(), QELAdopt);
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateFormat(IID_QELIFormatable, &made)) || !made) return;
  QELIFormatable_var copy(static_cast<QELIFormatable*>(made), QELAdopt);
  copy->CopyFrom(source);
  // Setting the component replaces, and so removes, the sheet's former format.
  SetFeature("FormatSheet", QELISpecObject_var(copy));
}

int QELSheet::GetProjectionMethod() {
  // A stored value other than 1 reads as 0.
  if (HasValue("ProjectionMethod")) return GetInteger("ProjectionMethod") == 1 ? 1 : 0;
  QELIFormatable_var format = GetFormat();
  if (!format) return 0;
  QELUnicodeString standard = format->GetStandard();
  // ANSI and JIS give 1 and ISO gives 0, and each is stored. Other standards give 0 and store
  // nothing, so the format is asked again next time.
  if (standard == QELUnicodeString("ANSI") || standard == QELUnicodeString("JIS")) {
    SetInteger("ProjectionMethod", 1);
    return 1;
  }
  if (standard == QELUnicodeString("ISO")) SetInteger("ProjectionMethod", 0);
  return 0;
}

void QELSheet::SetProjectionMethod(int method) { SetInteger("ProjectionMethod", method); }

// ---------------------------------------------------------------------- removal

// The main and background views stay whatever "Current_View" holds, and a view that
// stays is refused before anything changes.
HRESULT QELSheet::Remove(QELISpecObject* child) {
  DrwFeatTrace().TraPrint("--> QELSheet::Remove -  ");
  if (!child) return E_INVALIDARG;
  DrwFeatTrace().TraPrint("%s", child->GetType().ConvertToChar());

  // The child may be a make-up or a view, and either one is resolved to the other.
  MakeUpRef makeUp(DrwAsMakeUp(child));
  QELIView_var view;
  if (makeUp) {
    view = QELIView_var(DrwViewOfMakeUp(makeUp.get()));
  } else {
    view = QELIView_var(child);
    if (view) QELFindViewMakeUp(view, *makeUp.out());
  }
  const int position = makeUp ? MakeUpPosition(BaseOf(makeUp.get())) : 0;
  // Main and background positions, plus views of type 0 or 13, are kept. A kept child returns S_OK
  // with nothing changed.
  const bool kept = position == MainPosition || position == BackgroundPosition ||
                    (view && (DrwViewType(view) == 0 || DrwViewType(view) == 13));
  if (kept) return S_OK;

  // Without a make-up the child is no view of this sheet's: the modeler removes it,
  // once the display has dropped it.
  if (!makeUp) {
    // The display is told first, while the child still exists.
    QELDrwVisuSupport::DispatchDeleteIfShown(child, GetImpl());
    return RemoveComponent(child);
  }

  QELListVal<QELISpecObject_var> views = GetViewList();
  // A sheet with fewer than two views keeps its last one.
  if (views.Size() < 2) return S_OK;

  QELBaseUnknown_var base = BaseOf(makeUp.get());
  QELIDrwSubscriber_var subscriber(base);
  if (subscriber) subscriber->RemoveConnection();
  QELIDftViewMakeUp* ownReference = nullptr;
  // The removed view's own relation stops, and its reference make-up is released at scope end.
  Deactivate(RelationOf(makeUp.get(), ownReference));
  MakeUpRef ownReferenceRef(ownReference);

  // Relations placing other views from this one go with it.
  const int size = ListSize("ViewMU");
  for (int i = 1; i <= size; ++i) {
    MakeUpRef other;
    // The make-up being removed is skipped.
    if (FAILED(MakeUpAt(i, other.out())) || Same(BaseOf(other.get()), base)) continue;
    QELIDftViewMakeUp* reference = nullptr;
    QELBaseUnknown_var relation = RelationOf(other.get(), reference);
    MakeUpRef referenceRef(reference);
    if (!QELIDrwRelation_var(relation)) continue;
    QELISpecObject_var referenceView = DrwViewOfMakeUp(reference);
    // A relation that refers to another view stays; one with no reference view is removed as well.
    if (referenceView && !Same(referenceView, view)) continue;
    Deactivate(relation);
    QELISpecObject_var relationFeature(relation);
    QELISpecObject_var relationFather(relationFeature ? relationFeature->GetFather() : nullptr, QELAdopt);
    if (relationFather) relationFather->Remove(relationFeature);
  }

  // The replacement: the last other working view, scanning from the end.
  QELIView_var current = GetCurrentView();
  QELIView_var replacement = current;
  if (!current || Same(current, view)) {
    replacement = QELIView_var();
    // Indices here are those of the view list, where index 2 is skipped as the background.
    for (int i = views.Size(); i >= 1 && !replacement; --i)
      if (i != BackgroundPosition && !Same(views[i], view)) replacement = QELIView_var(views[i]);
  }

  // Its callouts leave the views it was derived from while its definition is there.
  RemoveCalloutsOf(view);
  if (view) {
    QELISpecObject_var viewFeature(view);
    // The view is removed only when it is listed in ViewList.
    if (viewFeature && PositionOf("ViewList", viewFeature)) RemoveComponent(viewFeature);
  }
  QELISpecObject_var makeUpFeature(base);
  if (makeUpFeature) {
    // The display drops the make-up before it is removed.
    QELDrwVisuSupport::DispatchDeleteIfShown(makeUpFeature, GetImpl());
    RemoveComponent(makeUpFeature);
  }

  // "Current_View" is a position: it follows the shortened list.
  if (replacement) {
    // The position is unset first, so the GetCurrentView inside SetCurrentView finds no former
    // view and neither closes nor commits the removed one.
    Unset("Current_View");
    SetCurrentView(replacement);
  } else {
    // With no replacement, the current view goes back to position 1, the main view.
    SetInteger("Current_View", 1);
  }
  return S_OK;
}
