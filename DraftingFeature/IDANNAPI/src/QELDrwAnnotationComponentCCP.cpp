/*
 * Gives an annotation component its copy and paste behavior. GetPointedElements flattens the
 * references of the annotation's associative position and orientation into one list, and those of
 * its leaders into a second. SetPointedElements writes lists in that same order back into the same
 * reference attributes, re-reading each structure to know how many entries to consume. On paste,
 * AdjustForPaste finds the receiving view: the target itself, the document's current view, or else
 * one reached by re-pointing the annotation at the target through RelinkToTarget. It then attaches
 * a parentless annotation to that view, rebuilds the annotation and its leaders' associativity,
 * and notifies creation through the view's dress-up. A paste that cannot go through raises the
 * "Unpastable Annotation" drafting error.
 */
#include "QELDrwAnnotationComponentCCP.h"

#include <stdexcept>

#include "LifeCycleObject.h"
#include "QELAnnServices.h"
#include "QELDftBRepToolBox.h"
#include "QELDocument.h"
#include "QELDrwConnectorFactory.h"
#include "QELDrwError.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELIContainer.h"
#include "QELDrwServices.h"
#include "QELIDrawItem.h"
#include "QELIDrawing.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwLeader.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownList.h"
#include "QELIView.h"
#include "QELNotification.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

// The metaclass names the platform's feature copy and paste as its base, as the
// annotation model has always declared it; the code derives from the element base.
QEL_IMPLEMENT_CLASS(QELDrwAnnotationComponentCCP, ObjectCCP_SPEC, DataExtension, "DraftingFeature",
                    "DrwAnnotationComponent")
QEL_TIE(QELIDrwElement, QELDrwAnnotationComponentCCP, 6);
QEL_TIE(QELICutAndPastable, QELDrwAnnotationComponentCCP, 6);

QELDrwAnnotationComponentCCP::QELDrwAnnotationComponentCCP() = default;
QELDrwAnnotationComponentCCP::QELDrwAnnotationComponentCCP(
    const QELDrwAnnotationComponentCCP& other)
    : QELDrwElementCCP(other) {}
QELDrwAnnotationComponentCCP& QELDrwAnnotationComponentCCP::operator=(
    const QELDrwAnnotationComponentCCP&) {
  return *this;
}
QELDrwAnnotationComponentCCP::~QELDrwAnnotationComponentCCP() = default;

namespace {

// Attribute names inside an associative position; an orientation's single reference is also
// written under the primary name.
constexpr const char* kPrimary = "PositionnalReference";
constexpr const char* kSecondary = "SecondaryReference";

// Callers place code after it as if it never returns, which the noreturn attribute and the
// fallback throw hold to.
[[noreturn]] void RaiseUnpastable() {
  (new QELDrwError("Unpastable Annotation", "QELDrwError", DRW_THROW))
      ->Throw(__FILE__, __LINE__, nullptr);
  throw std::logic_error("QELDrwError::Throw returned");  // DRW_THROW never returns
}

// Writes an entry into a reference attribute of an associative position or
// orientation: an empty entry unsets it. E_INVALIDARG for an entry that is no feature.
HRESULT WriteEntry(QELBaseUnknown* holder, const char* attribute, const QELBaseUnknown_var& entry) {
  // A holder that is no spec object yields no key, so the write is skipped with S_OK. The key is
  // adopted, so GetAttrKey's reference is released with it.
  QELSpecObject* feature = QELSpecObject::FromObject(holder);
  QELISpecAttrKey_var key(feature ? feature->GetAttrKey(attribute) : nullptr, QELAdopt);
  if (!key) return S_OK;  // the feature holds no such reference: nothing to re-point
  // Unsetting is attempted only when a value is present, so an empty entry on an empty reference
  // is a no-op.
  if (!entry) return feature->HasValue(key, 0) ? feature->UnsetValue(key, 0) : S_OK;
  QELISpecObject_var value(entry);
  if (!value) return E_INVALIDARG;
  return feature->SetSpecObject(key, value, 0);
}

// The entry at position k + 1, moving k on; false when the list is too short.
bool NextEntry(const QELListValQELBaseUnknown_var& list, int& k, QELBaseUnknown_var& entry) {
  // k counts the entries already used: with two entries and k = 1, entry 2 is returned and k
  // becomes 2, and the next call returns false.
  if (k >= list.Size()) return false;
  entry = list[++k];
  return true;
}

// 2D wire-frame geometry: the sketch's own elements answer their geometry interfaces
// (line, circle ...), other wire-frame objects the generic "QELI2DWFGeometry".
bool IsSketchGeometry(const QELISpecObject_var& target) {
  if (IsIDMxxx2DElt(QELBaseUnknown_var(target))) return true;
  void* answer = nullptr;
  // The interface is only probed; its pointer is released at once because only its presence
  // matters.
  if (FAILED(target->QueryInterface("QELI2DWFGeometry", &answer)) || !answer) return false;
  static_cast<QELBaseUnknown*>(answer)->Release();
  return true;
}

QELIView_var CurrentViewOfDocument(QELSpecObject* feature) {
  // Drawing, current sheet and current view are followed in turn; any missing link gives an empty
  // view.
  QELIDrawing_var drawing = DRW_GET_DRAWING(feature ? feature->GetDocument() : nullptr);
  QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  return sheet ? sheet->GetCurrentView() : QELIView_var();
}

// A new connector from the view to the face of the generated item that an annotation can
// sit on; raises "Unpastable Annotation" when no face or no connector is found.
QELBaseUnknown_var ConnectorToFace(const QELIDrawItem_var& item, const QELIView_var& view) {
  const QELAnnViewing viewing = QELAnnViewing0;
  const int surfaceType = 0;
  QELIUnknownList* faces = nullptr;
  // Any non-zero answer from ChooseFace raises before faces is used.
  if (QELDftBRepToolBox::ChooseFace(item, view, &viewing, &surfaceType, &faces) != 0)
    RaiseUnpastable();
  QELBaseUnknown* first = nullptr;
  // Only the first face found is kept, owned through the adopting handle; the list is released
  // right away.
  faces->Item(0, &first);
  faces->Release();
  QELCell_var face(QELBaseUnknown_var(first, QELAdopt));
  QELSpecObject* viewFeature = QELSpecObject::FromObject(view);
  QELIContainer_var container(viewFeature ? viewFeature->GetFeatContainer() : nullptr, QELAdopt);
  if (!face || !container) RaiseUnpastable();
  // The connector lives in the view feature's container and is built from the item's product, body
  // and section data.
  QELIConnector_var connector =
      CreateDrwConnector(container, QELISpecObject_var(item->GetProduct()), face, item->GetBody(),
                         item->GetSectionData(), view, 0, nullptr);
  if (!connector) RaiseUnpastable();
  return QELBaseUnknown_var(connector);
}

void UpdateLeaders(const QELIDrwEltWithLeader_var& withLeader) {
  if (!withLeader) return;
  // Leaders that cannot be read are skipped; for each other leader, its position is updated before
  // its orientation.
  for (int i = 1, n = withLeader->GetNbLeaders(); i <= n; ++i) {
    QELIDrwLeader_var leader;
    if (FAILED(withLeader->GetLeader(leader, i)) || !leader) continue;
    if (QELIDrwAssociativePosition_var position = leader->GetAssocPos()) position->UpdateProcess();
    if (QELIDrwAssociativeOrientation_var orientation = leader->GetAssocOrient())
      orientation->UpdateProcess();
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Pointed elements

HRESULT QELDrwAnnotationComponentCCP::AppendReferences(
    const QELIDrwAssociativePosition_var& position, QELListValQELBaseUnknown_var& list) {
  QELISpecObject* primary = nullptr;
  QELISpecObject* secondary = nullptr;
  HRESULT code = position->GetReferences(&primary, &secondary);
  QELISpecObject_var first(primary, QELAdopt), second(secondary, QELAdopt);
  // GetReferences answers 0 for a primary only and 1 for primary and secondary. Any other code is
  // returned as the error, after the handles above have adopted whatever references came back.
  if (code != 0 && code != 1) return code;
  // The primary is appended even when empty, so each position always occupies its slots and
  // SetPointedElements reads back in step.
  list.Append(QELBaseUnknown_var(first));
  if (code == 1) list.Append(QELBaseUnknown_var(second));
  return S_OK;
}

void QELDrwAnnotationComponentCCP::AppendOrientation(
    const QELIDrwAssociativeOrientation_var& orientation, QELListValQELBaseUnknown_var& list) {
  // One entry per orientation, empty when it follows nothing.
  list.Append(QELBaseUnknown_var(orientation->GetReferenceElement()));
}

HRESULT QELDrwAnnotationComponentCCP::GetPointedElements(QELListValQELBaseUnknown_var& first,
                                                         QELListValQELBaseUnknown_var& second) {
  // Both lists are cleared first, so a feature that is no annotation answers S_OK with both empty.
  // An annotation whose position has two references, plus an orientation, gives three entries in
  // first; one leader with a one-reference position adds one to second.
  first.RemoveAll();
  second.RemoveAll();
  QELIDrwAnnotation_var annotation(Feature());
  if (!annotation) return S_OK;
  QELIDrwAssociativePosition_var position;
  if (SUCCEEDED(annotation->GetAssociativePosition(position)) && position)
    if (HRESULT code = AppendReferences(position, first); code != S_OK) return code;
  QELIDrwAssociativeOrientation_var orientation;
  if (SUCCEEDED(annotation->GetAssociativeOrientation(orientation)) && orientation)
    AppendOrientation(orientation, first);

  QELIDrwEltWithLeader_var withLeader(annotation);
  for (int i = 1, n = withLeader ? withLeader->GetNbLeaders() : 0; i <= n; ++i) {
    QELIDrwLeader_var leader;
    if (FAILED(withLeader->GetLeader(leader, i)) || !leader) continue;
    if (QELIDrwAssociativePosition_var own = leader->GetAssocPos())
      if (HRESULT code = AppendReferences(own, second); code != S_OK) return code;
    if (QELIDrwAssociativeOrientation_var own = leader->GetAssocOrient())
      AppendOrientation(own, second);
  }
  return S_OK;
}

HRESULT QELDrwAnnotationComponentCCP::WriteReferences(
    const QELIDrwAssociativePosition_var& position, QELListValQELBaseUnknown_var& list, int& k) {
  QELISpecObject* primary = nullptr;
  QELISpecObject* secondary = nullptr;
  HRESULT code = position->GetReferences(&primary, &secondary);
  QELISpecObject_var held1(primary, QELAdopt), held2(secondary, QELAdopt);
  // The reference count is asked again so exactly the one or two entries GetPointedElements
  // produced are consumed; a list that runs short gives E_INVALIDARG.
  if (code != 0 && code != 1) return code;
  QELBaseUnknown_var entry;
  if (!NextEntry(list, k, entry)) return E_INVALIDARG;
  // A failed primary write stops before the secondary; with two references, the secondary's result
  // is returned.
  if (HRESULT rc = WriteEntry(position, kPrimary, entry); FAILED(rc)) return rc;
  if (code == 0) return S_OK;
  if (!NextEntry(list, k, entry)) return E_INVALIDARG;
  return WriteEntry(position, kSecondary, entry);
}

HRESULT QELDrwAnnotationComponentCCP::WriteOrientation(
    const QELIDrwAssociativeOrientation_var& orientation, QELListValQELBaseUnknown_var& list,
    int& k) {
  QELBaseUnknown_var entry;
  // The entry is consumed even when nothing is written, so the entries after it stay aligned with
  // GetPointedElements' order.
  if (!NextEntry(list, k, entry)) return E_INVALIDARG;
  // An orientation that follows nothing keeps its free placement.
  if (!orientation->GetReferenceElement()) return S_OK;
  return WriteEntry(orientation, kPrimary, entry);
}

HRESULT QELDrwAnnotationComponentCCP::SetPointedElements(QELListValQELBaseUnknown_var& first,
                                                         QELListValQELBaseUnknown_var& second) {
  QELIDrwAnnotation_var annotation(Feature());
  if (!annotation) return S_OK;
  // Expects lists in GetPointedElements' order, and the annotation's structure must be unchanged
  // since then. Entries beyond those consumed are ignored.
  int k = 0;
  QELIDrwAssociativePosition_var position;
  if (SUCCEEDED(annotation->GetAssociativePosition(position)) && position)
    if (HRESULT rc = WriteReferences(position, first, k); rc != S_OK) return rc;
  QELIDrwAssociativeOrientation_var orientation;
  if (SUCCEEDED(annotation->GetAssociativeOrientation(orientation)) && orientation)
    if (HRESULT rc = WriteOrientation(orientation, first, k); rc != S_OK) return rc;

  // second has its own cursor, so the leaders' entries are read from its start.
  k = 0;
  QELIDrwEltWithLeader_var withLeader(annotation);
  for (int i = 1, n = withLeader ? withLeader->GetNbLeaders() : 0; i <= n; ++i) {
    QELIDrwLeader_var leader;
    if (FAILED(withLeader->GetLeader(leader, i)) || !leader) continue;
    if (QELIDrwAssociativePosition_var own = leader->GetAssocPos())
      if (HRESULT rc = WriteReferences(own, second, k); rc != S_OK) return rc;
    if (QELIDrwAssociativeOrientation_var own = leader->GetAssocOrient())
      if (HRESULT rc = WriteOrientation(own, second, k); rc != S_OK) return rc;
  }
  return S_OK;
}

// ---------------------------------------------------------------------------------------
// Paste

QELIView_var QELDrwAnnotationComponentCCP::ReceivingView(const QELISpecObject_var& target) {
  // A view target is used directly, then the document's current view; only when neither exists is
  // the annotation re-pointed at the target, which may raise.
  if (QELIView_var view = QELIView_var(target)) return view;
  if (QELIView_var view = CurrentViewOfDocument(Feature())) return view;
  return RelinkToTarget(target);
}

void QELDrwAnnotationComponentCCP::AdjustForPaste(QELISpecObject_var& target) {
  IdAnnApiTrace().TraPrint("QELDrwAnnotationComponentCCP::AdjustForPaste");
  QELSpecObject* feature = Feature();
  if (!feature) return;
  // ReceivingView answers a non-empty view or raises, so view is used unchecked.
  QELIView_var view = ReceivingView(target);
  QELIDrwDressUp_var dressUp = view->GetDressUp();
  QELIModelEvents_var events(dressUp);
  QELISpecObject_var annotation(feature);
  // Only an annotation with no parent is added to the view's texts; one that already has a parent
  // stays where it is.
  if (!feature->Father()) view->AddText(annotation);
  annotation->Update();  // the feature's build
  UpdateLeaders(QELIDrwEltWithLeader_var(annotation));
  // Without dress-up events, the annotation is built but neither connected nor announced.
  if (!events) return;
  events->ConnectTo(feature);
  QELNotification* created = new QELCreate(feature, dressUp);
  events->Dispatch(created);
  // The creation reference is dropped once the notification has been dispatched.
  created->Release();
}

QELIView_var QELDrwAnnotationComponentCCP::RelinkToTarget(const QELISpecObject_var& target) {
  QELIDrwEltInView_var inView(target);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELListValQELBaseUnknown_var first, second;
  // Relinking needs GetPointedElements to succeed with at most one entry in first, and a target
  // that sits in a view.
  if (GetPointedElements(first, second) != S_OK || first.Size() >= 2 || !view) RaiseUnpastable();
  // Sketch geometry is pointed at directly; any other target must be a generated item, on whose
  // face a new connector is made.
  bool sketchGeometry = target && IsSketchGeometry(target);
  QELIDrawItem_var item(target);
  if (!sketchGeometry && !item) RaiseUnpastable();

  // The single old entry is kept so it can be disposed of after the rewrite.
  QELBaseUnknown_var old = first.Size() == 1 ? first[1] : QELBaseUnknown_var();
  first.RemoveAll();
  first.Append(sketchGeometry ? QELBaseUnknown_var(target) : ConnectorToFace(item, view));
  // The result is not checked; second is written back unchanged.
  SetPointedElements(first, second);
  // Only a connector belongs to the annotation; geometry it pointed at stays.
  if (QELIDrwConnector_var(old))
    if (LifeCycleObject_var life = LifeCycleObject_var(old)) life->remove(0);
  return view;
}
