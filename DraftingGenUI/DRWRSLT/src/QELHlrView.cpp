#include "QELHlrView.h"

#include "LifeCycleObject.h"
#include "QELDeleteUser.h"
#include "QELDraftingBox2D.h"
#include "QELDraftingBox3D.h"
#include "QELDrawEdgeProv.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwEnv.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwTimer.h"
#include "QELDrwViewReads.h"
#include "QELException.h"
#include "QELGenDrwTraces.h"
#include "QELGenItemMappingTable.h"
#include "QELHashTable.h"
#include "QELI2DGeoVisu.h"
#include "QELIDftGenProductList.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwProjectionDriver.h"
#include "QELIDrwResult.h"
#include "QELIDrwSubscriber.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELIPatternMappingTable.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELMfErrUpdate.h"
#include "QELNotification.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELIDftGenProductList.h"
#include "TIE_QELIHlrView.h"
#include "TIE_QELISpecObject.h"

QEL_IMPLEMENT_CLASS(QELHlrView, QELSpecObjectExt, DataExtension, "DraftingGenUI", "HlrViewFeat")
QEL_TIE(QELIHlrView, QELHlrView, 5);
QEL_TIE(QELISpecObject, QELHlrView, 6);
QEL_TIE(QELIDftGenProductList, QELHlrView, 5);
QEL_TIE(LifeCycleObject, QELHlrView, 5);

namespace {

const char GeneratedGeometry[] = "GeneratedGeometry";
const char UpdateStatus[] = "UpdateStatus";

// Sets the updating flag for the time of a call and gives back the value it had, on
// every way out: removals made meanwhile are the system's, not the user's.
class UpdatingScope {
 public:
  explicit UpdatingScope(int& flag) : _flag(flag), _before(flag) { _flag = 1; }
  ~UpdatingScope() { _flag = _before; }
  UpdatingScope(const UpdatingScope&) = delete;
  UpdatingScope& operator=(const UpdatingScope&) = delete;

 private:
  int& _flag;
  int _before;
};

// Sends the notification through the object's model events; nothing when it has none.
void Send(QELBaseUnknown* object, QELNotification* notification) {
  if (QELIModelEvents_var events(object); events) events->Dispatch(notification);
  notification->Release();  // dispatching takes no reference of its own
}

}  // namespace

QELHlrView::QELHlrView() { GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELHlrView::QELHlrView"); }

QELHlrView::~QELHlrView() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELHlrView::~QELHlrView");
  ResetCaches();
}

QELIView_var QELHlrView::View() { return QELIView_var(QELISpecObject_var(GetFather(), QELAdopt)); }

// ---------------------------------------------------------------- update and build

void QELHlrView::Update() { Update(nullptr); }

int QELHlrView::Update(QELBaseUnknown* domain) {
  UpdatingScope updating(_updating);
  if (KeepWhilePartMissing()) return 0;
  if (IsUpToDate(domain)) return 0;
  MarkForRebuild();
  try {
    return QELSpecObjectExt::Update(domain);
  } catch (QELException& e) {
    if (QELMfErrUpdate::IsAnUpdateError(e.Error()))
      GenDrwErrTrace().TraPrint(
          3, "GEN_DRW_ERR : QELHlrView::Update -----> Erreur MfErrUpdate, ou en est le model???");
    else
      GenDrwErrTrace().TraPrint(
          3, "GEN_DRW_ERR : QELHlrView::Update -----> Erreur QELError, ou en est le model???");
    throw;
  }
}

int QELHlrView::Build() {
  QELDrwTimer timer;
  timer.Start();
  QELISpecObject_var father(GetFather(), QELAdopt);
  if (!father) return 1;
  QELIView_var view(father);
  RefreshProjectionPlane(view);
  EmptyResult();
  Generate(view);
  timer.Stop();
  GenDrwPerfTrace().TraPrint(
      2, "GEN_DRW_PERF : QELHlrView::Build : Temps Build Complet HLRView : cpu=%ld ell=%ld",
      timer.GetCPU(), timer.GetElapsed());
  return 0;
}

// A section's plane is set last, so that it wins over a projection's.
void QELHlrView::RefreshProjectionPlane(const QELIView_var& view) {
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!spec) return;
  for (const QELISpecObject_var& op : {spec->GetProjectionOperator(), spec->GetSectionOperator()})
    if (QELIDrwProjectionDriver_var driver(op); driver)
      spec->SetPlanProj(driver->GetProjectionPlane());
}

QELISpecObject_var QELHlrView::MappingTable() { return GetFeature("GMETable", 0); }

// Last element first: nothing moves while the list empties.
void QELHlrView::EmptyList(const char* attribute) {
  for (int n = ListSize(attribute); n > 0; --n) RemoveAt(attribute, n);
}

// The mapping table stops listening before the items go, or it would take their
// removal for deletions by the user.
void QELHlrView::EmptyResult() {
  try {
    const bool over = IsEnvSet("DRW4_OVER");
    if (QELIDrwSubscriber_var table(MappingTable()); over && table && table->IsConnected())
      table->RemoveConnection();
    // The caches go first: the removals then find nothing to take out of them.
    ResetCaches();
    EmptyList(GeneratedGeometry);
    ResetCaches();
    if (!over) return;
    EmptyList("TransfoList");
    EmptyList("ProductList");
  } catch (QELException& e) {
    GenDrwErrTrace().TraPrint(
        3, "GEN_DRW_ERR : QELHlrView::Build -----> Pb pendant 'vidage' : on continue");
    e.Flush();
  }
}

// A result that does not answer (no view result, or nothing to build from) generates
// nothing; a failure of the generation marks the feature and the build goes on.
void QELHlrView::Generate(const QELIView_var& view) {
  try {
    QELIDrwResult_var result(GetImpl());
    QELBaseUnknown_var built = result ? result->Build() : QELBaseUnknown_var();
    SetUpdateStatus(0);
    _failure.clear();
    if (!built) return;
    if (QELGenItemMappingTable* table = QELGenItemMappingTable::Of(MappingTable());
        table && IsEnvSet("DRW4_OVER")) {
      InitSearch(0);  // the table finds the new items by their faces
      table->UpdateMapping();
    }
    Send(GetImpl(), new QELModify(GetImpl(), QELModify::MetaObject()->GetClassId(), 1));
    QELIView_var moved(view);
    if (moved) QELCommitMatrixModification(moved);
  } catch (QELException& e) {
    GenDrwErrTrace().TraPrint(
        3, "GEN_DRW_ERR : QELHlrView::Build -----> Erreur: on marque la HlrView en erreur");
    _failure = e.Error() ? e.Error()->GetNLSMessage().ToUTF8() : std::string();
    e.Flush();
    MarkFailed(view);
  }
}

// The view records the model's current stamp, so that the failed view is not rebuilt
// until the model changes.
void QELHlrView::MarkFailed(const QELIView_var& view) {
  SetUpdateStatus(1);
  if (view) view->SetDoc(view->GetDoc());
}

// Whatever is generated stays while the view's part cannot be found: the build would
// empty it and generate nothing. The view is told failed with the missing file, and
// left not up to date so that it is generated again once the file is back.
bool QELHlrView::KeepWhilePartMissing() {
  QELIView_var view = View();
  const QELUnicodeString missing = view ? DrwViewPartMissing(view) : QELUnicodeString();
  if (missing.IsNull()) return false;
  GenDrwErrTrace().TraPrint(3, "GEN_DRW_ERR : QELHlrView::Update -----> %s",
                            missing.ToUTF8().c_str());
  _failure = missing.ToUTF8();
  SetUpdateStatus(1);
  MarkForRebuild();
  return true;
}

// ---------------------------------------------------------------- up-to-date test

int QELHlrView::IsUpToDate(QELBaseUnknown*) {
  QELIView_var view = View();
  if (view && view->GetDoc() && !StampIsCurrent(view)) return 0;
  if (!PatternsAreCurrent()) return 0;
  return QELSpecObjectExt::IsUpToDate();
}

// Without generated geometry the view is never current. A stale view writes its
// recorded stamp again, which tells the view's listeners that it changed.
bool QELHlrView::StampIsCurrent(const QELIView_var& view) {
  const int recorded = view->GetDocStamp();
  if (ListSize(GeneratedGeometry) > 0) {
    QELDrw3DLinkAnalizer analyser(view);
    long stamp = 0;
    if (analyser.Get3DTimeStamp(stamp) != 0 || stamp == recorded) return true;
  }
  view->SetDocStamp(recorded);
  return false;
}

// A shape whose pattern came from a material table that the material changed since.
bool QELHlrView::PatternsAreCurrent() {
  QELListValQELBaseUnknown_var shapes = GetDrawShapes();
  for (int i = 1; i <= shapes.Size(); ++i) {
    QELIDrawShape_var shape(shapes[i]);
    QELISpecObject_var pattern(shape ? QELBaseUnknown_var(shape->GetPattern())
                                     : QELBaseUnknown_var());
    if (!pattern) continue;
    QELIPatternMappingTable_var table(QELISpecObject_var(pattern->GetFather(), QELAdopt));
    if (table && table->CheckMaterialPattern() == 0) return false;
  }
  return true;
}

// ---------------------------------------------------------------- removal

HRESULT QELHlrView::Remove(QELISpecObject* child) {
  if (Feature() && child) {
    if (QELIDrawShape_var shape(child); shape) _shapes.RemoveValue(QELBaseUnknown_var(child));
    if (QELIDrawItem_var item(child); item) {
      _items.RemoveValue(item);
      RemoveItemFromSearch(item);  // a removed item is no answer of the searches any more
      if (IsEnvSet("DRW4_OVER") && !_updating) Send(item, new QELDeleteUser(child));
    }
    if (QELI2DGeoVisu_var visu(child); visu && visu->GetRep())  // only a shown item has a display to tell
      Send(GetImpl(), new QELDelete(child));
  }
  return QELSpecObjectExt::Remove(child);
}

void QELHlrView::remove(int mode) {
  ResetCaches();
  if (QELSpecObject* feature = Feature()) feature->remove(mode);
}

// ---------------------------------------------------------------- update status

// Kind code 28 of the feature modeler: an integer attribute.
void QELHlrView::SetUpdateStatus(int status) {
  if (status != 0 && status != 1) return;
  QELISpecAttrAccess_var access(GetImpl());
  if (!access) return;
  QELISpecAttrKey_var key(access->GetAttrKey(UpdateStatus), QELAdopt);
  if (!key && status == 1)
    key = QELISpecAttrKey_var(
        access->AddAttribute(UpdateStatus, QELAttrKind::Integer, QELAttrKind::None), QELAdopt);
  if (key) access->SetInteger(key, status, 0);
}

int QELHlrView::GetUpdateStatus() { return HasValue(UpdateStatus) ? GetInteger(UpdateStatus) : 0; }

// ---------------------------------------------------------------- emptying

void QELHlrView::ClearGeneratedGeometry() {
  UpdatingScope updating(_updating);
  if (ListSize(GeneratedGeometry) == 0) return;
  ResetCaches();
  EmptyList(GeneratedGeometry);
  ResetCaches();
}

void QELHlrView::ResetCaches() {
  _box2D.reset();
  _box3D.reset();
  DeleteSearchTable();
  _items.RemoveAll();
  _shapes.RemoveAll();
  _transformations.clear();
  _products.clear();
}
