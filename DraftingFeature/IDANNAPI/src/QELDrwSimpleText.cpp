/*
 * Implements the simple-text annotation feature on top of the annotation component. It keeps
 * justification, anchor indices, line spacing, scoring and an ordered list of sub-texts as catalog
 * attributes of the feature. Build turns these into an Elder drawing entity: it reaches the Elder
 * annotation container through the feature's container, writes the text settings into that
 * container's standard, creates a complex Elder text from position, orientation and sub-texts, and
 * links it through the Elder-element attribute. Rotate always rebuilds. Move repositions the
 * linked entity, then rebuilds only when MoveNeedsBuild finds a layout that depends on the new
 * place, and otherwise just sends a modification event.
 */
#include "QELDrwSimpleText.h"

#include <algorithm>
#include <cstring>

#include "LifeCycleObject.h"
#include "QELDrwElderEntityRemoval.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwSTDParameter.h"
#include "QELIAlias.h"
#include "QELIAnnotationFactory.h"
#include "QELIAnnotationStandard.h"
#include "QELIContainer.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwGDT.h"
#include "QELIDrwSimpleText.h"
#include "QELIElderText.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELSpecTransaction.h"
#include "QELTie.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrwAnnotation.h"
#include "TIE_QELIDrwAnnotationComponent.h"
#include "TIE_QELIDrwEltWithLeader.h"
#include "TIE_QELIDrwSimpleText.h"
#include "TIE_QELIMove2D.h"

QEL_IMPLEMENT_CLASS(QELDrwSimpleText, QELDrwAnnotationComponent, DataExtension, "DraftingFeature",
                    "DrwSimpleText")
QEL_TIE(QELIDrwSimpleText, QELDrwSimpleText, 6);
// The catalog's "DrwSimpleText" is a "DrwAnnotation": what the component answers on
// "DrwAnnotationComponent" is answered here.
QEL_TIE(QELIDrwAnnotationComponent, QELDrwSimpleText, 6);
QEL_TIE(QELIDrwEltWithLeader, QELDrwSimpleText, 6);
QEL_TIE(QELIDrwAnnotation, QELDrwSimpleText, 6);
QEL_TIE(QELIAlias, QELDrwSimpleText, 6);
QEL_TIE(LifeCycleObject, QELDrwSimpleText, 6);
// A plane transformation moves the text with its Elder entity.
QEL_TIE(QELIMove2D, QELDrwSimpleText, 6);

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// Kinds handed to CreateComplexElderText: Build picks the one with leaders whenever GetNbLeaders
// is above zero.
constexpr int kPlainText = 9;
constexpr int kTextWithLeaders = 15;
// GetLineSpacing answers this when the line-spacing attribute holds no value, and also passes it
// as the default when the attribute does hold one.
constexpr double kNoLineSpacing = 0.001;

// What a build needs of the drawing's Elder annotation container.
struct ElderAccess {
  QELIAnnotationFactory_var factory;
  QELIAnnotationStandard_var standard;
  // True only when the annotation container answered both interfaces; Build stops with 1
  // otherwise.
  explicit operator bool() const { return factory && standard; }
};

// Goes from the feature to its spec container, then to that container's drawing access, then to
// the Elder annotation container. Any empty link or failed call gives an empty ElderAccess.
ElderAccess ReachElder(QELBaseUnknown* feature) {
  ElderAccess elder;
  QELISpecObject_var spec(feature);
  QELIContainer_var container(spec ? spec->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwAccessContainer_var access(container);
  void* found = nullptr;
  if (!access || FAILED(access->GetElderAnnotationContainer(IID_QELIContainer, &found)) || !found)
    return elder;
  // QELAdopt takes over the reference returned through found, so it is released with the smart
  // pointer.
  QELIContainer_var annotations(static_cast<QELIContainer*>(found), QELAdopt);
  elder.factory = QELIAnnotationFactory_var(annotations);
  elder.standard = QELIAnnotationStandard_var(annotations);
  return elder;
}


void WriteInteger(const QELIAnnotationStandard_var& standard, const char* code, int value) {
  standard->SetParameter(QELDrwSTDIntegers(code, 1), &value, 0);
}

// The frame of the text: one frame, its code first among the frame codes.
void WriteFrame(const QELIAnnotationStandard_var& standard, const QELIDrwAnnFrame_var& frame) {
  // No frame and a frame whose descriptor is 0 are written alike.
  const int code = frame ? frame->GetDescriptNo() : 0;
  if (code == 0) {
    WriteInteger(standard, "UNBWHO", 1);
    return;
  }
  WriteInteger(standard, "UNBWHO", 2);
  const QELDrwSTDParameter codes = QELDrwSTDIntegers("UNMENC2", 3);
  int values[3] = {};
  int status = 0;
  // The three codes are read first so that the second and third keep the values the standard
  // holds; only the first is replaced.
  standard->GetParameter(codes, values, status, 0);
  values[0] = code;
  standard->SetParameter(codes, values, 0);
}

// Empty for a null feature, so callers test one smart pointer instead of two.
QELISpecAttrAccess_var Access(QELBaseUnknown* feature) {
  return feature ? QELISpecAttrAccess_var(feature) : QELISpecAttrAccess_var();
}

// The attribute object of the attribute a key getter names; empty without the key.
QELISpecAttribute_var AttributeOf(QELBaseUnknown* feature, Attr::KeyGetter getter) {
  QELISpecAttrAccess_var access = Access(feature);
  // getter is a catalog key getter such as Keys::GetKeyDrwSimpleTextSubtextList, called with the
  // feature's access.
  QELISpecAttrKey* key = access ? getter(access) : nullptr;
  if (!key) return {};
  // The attribute is looked up by the key's name, and QELAdopt keeps the returned reference.
  return QELISpecAttribute_var(access->GetAttribute(key->GetName().ConvertToChar()), QELAdopt);
}

// Stores the created Elder text in the Elder-element attribute. An empty text unsets the attribute
// instead, and a feature without the key answers E_FAIL.
HRESULT LinkElderEntity(QELBaseUnknown* feature, const QELIElderText_var& text) {
  QELISpecAttrAccess_var access = Access(feature);
  QELISpecAttrKey* key = access ? Keys::GetKeyDrwAnnotationComponentJeleElderElt(access) : nullptr;
  if (!key) return E_FAIL;
  if (!text) return access->UnsetValue(key, 0);
  return access->SetExternalObject(key, text, 0);
}

}  // namespace

int QELDrwSimpleText::Build() {
  QELBaseUnknown* feature = GetImpl();
  // update is true when an Elder entity was already linked before this build. Only then, and only
  // for a feature with a father, does Build send a modification event at its end.
  const bool update = static_cast<bool>(QELIElderText_var(
      Attr::GetExternal(feature, Keys::GetKeyDrwAnnotationComponentJeleElderElt)));
  const int kind = GetNbLeaders() > 0 ? kTextWithLeaders : kPlainText;
  ElderAccess elder = ReachElder(feature);
  // Without an Elder container nothing is written or linked and Build answers 1; every other path
  // answers 0.
  if (!elder) return 1;

  // The settings go into the shared standard before CreateComplexElderText is called.
  WriteSettings(elder.standard);

  double x = 0., y = 0.;
  GetPosition(x, y);
  // Orientation is held in degrees: 90 gives about 1.5708 radians.
  const double angle = GetOrientation() * QELDegreeToRadian;
  QELISpecAttribute_var subTexts = GetSubTextAttribute();
  // A sub-text attribute that cannot be reached gives a count of 0.
  const int count = subTexts ? subTexts->GetListSize() : 0;
  // The linking result is not checked. A null creation unsets the previous link.
  LinkElderEntity(feature,
                  elder.factory->CreateComplexElderText(x, y, angle, count, subTexts, kind));
  // Runs only after the new entity has been linked to the feature.
  BuildElderLeader();

  QELISpecObject_var spec(feature);
  QELISpecObject_var father(spec ? spec->GetFather() : nullptr, QELAdopt);
  if (update && father) NotifyModified();
  return 0;
}

void QELDrwSimpleText::WriteSettings(const QELIAnnotationStandard_var& standard) {
  // The stored scoring is shifted by one: no scoring (0) is written as 1, and overline (3) is
  // written as 4.
  WriteInteger(standard, "USCWHO", GetGlobalScoring() + 1);
  WriteFrame(standard, GetGlobalframe());
  WriteInteger(standard, "SJUSTE", GetJustification());
  int h = 0, v = 0;
  GetHVPosition(h, v);
  // AnchorNumber combines the two anchor indices stored by SetHVPosition into one value.
  WriteInteger(standard, "SPTACT", AnchorNumber(h, v));
}

HRESULT QELDrwSimpleText::Move(double dx, double dy) {
  // The base move runs first, so GetPosition below reads the moved place. Its result is what Move
  // answers, whatever follows.
  HRESULT moved = QELDrwAnnotation::Move(dx, dy);
  double x = 0., y = 0.;
  GetPosition(x, y);
  QELBaseUnknown* feature = GetImpl();
  // The record keeps the link's attribute, which answers no removal: the entity and its
  // link outlive the move whatever becomes of the transaction.
  QELISpecAttribute_var link = AttributeOf(feature, Keys::GetKeyDrwAnnotationComponentJeleElderElt);
  if (QELSpecTransaction* transaction = QELSpecTransaction::GetCurrent(); transaction && link)
    transaction->Register(new QELDrwElderEntityRemoval(link));
  QELIElderText_var text(
      Attr::GetExternal(feature, Keys::GetKeyDrwAnnotationComponentJeleElderElt));
  // The linked entity is moved in place instead of being recreated; when no entity is linked, only
  // the feature moved.
  if (text) text->SetPosition(x, y);
  // Either path refreshes: a rebuild sends its own event when an entity was already linked, and
  // the other path sends a modification event alone.
  if (MoveNeedsBuild())
    Build();
  else
    NotifyModified();
  return moved;
}

bool QELDrwSimpleText::MoveNeedsBuild() {
  // A datum feature on a tolerance frame is laid out against the frame.
  if (QELIDrwDatumFeature_var(GetImpl())) {
    QELIDrwAssociativePosition_var position;
    GetAssociativePosition(position);
    if (position && QELIDrwGDT_var(position->GetReferenceElement())) return true;
  }
  // A leader that follows an orientation, or picks the anchor nearest to its end, ends
  // where the moved text decides.
  for (int i = 1, n = GetNbLeaders(); i <= n; ++i) {
    QELIDrwLeader_var leader;
    GetLeader(leader, i);
    if (leader && (leader->GetAssocOrient() || leader->GetAnchorPoint() == 0)) return true;
  }
  return false;
}

// A feature without model events sends nothing.
void QELDrwSimpleText::NotifyModified() {
  QELBaseUnknown* feature = GetImpl();
  QELIModelEvents_var events(feature);
  if (!events) return;
  // held takes the creation reference through QELAdopt, so the event is released when held goes
  // out of scope after Dispatch.
  auto* modified = new QELModify(feature);
  QELBaseUnknown_var held(modified, QELAdopt);
  events->Dispatch(modified);
}

HRESULT QELDrwSimpleText::Rotate(double delta) {
  // Orientation is an input of CreateComplexElderText, so every rotation rebuilds; the base result
  // is what Rotate answers.
  HRESULT rotated = QELDrwAnnotation::Rotate(delta);
  Build();
  return rotated;
}

HRESULT QELDrwSimpleText::GetHVPosition(int& h, int& v) {
  h = Attr::GetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentHorzAnchor);
  v = Attr::GetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentVertAnchor);
  return S_OK;
}

HRESULT QELDrwSimpleText::SetHVPosition(int h, int v) {
  HRESULT result = S_OK;
  // Each index is written only when it lies within 0..2, and a value outside is skipped while the
  // call still answers S_OK. The vertical index is written only if the horizontal write did not
  // fail: SetHVPosition(1, 5) writes 1 and leaves the vertical index as it was.
  if (h >= 0 && h <= 2)
    result = Attr::SetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentHorzAnchor, h);
  if (v >= 0 && v <= 2 && SUCCEEDED(result))
    result = Attr::SetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentVertAnchor, v);
  return result;
}

int QELDrwSimpleText::ReservedGetA() { return 0; }
HRESULT QELDrwSimpleText::ReservedSetA(int) { return S_OK; }
int QELDrwSimpleText::ReservedGetB() { return 0; }
HRESULT QELDrwSimpleText::ReservedSetB(int) { return S_OK; }

int QELDrwSimpleText::GetJustification() {
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwSimpleTextJustification);
}

HRESULT QELDrwSimpleText::SetJustification(int justification) {
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwSimpleTextJustification, justification);
}

double QELDrwSimpleText::GetLineSpacing() {
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwAnnotationComponentLineSpacing))
    return kNoLineSpacing;
  return Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationComponentLineSpacing, kNoLineSpacing);
}

HRESULT QELDrwSimpleText::SetLineSpacing(double spacing) {
  return Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationComponentLineSpacing, spacing);
}

QELISpecAttribute_var QELDrwSimpleText::GetSubTextAttribute() {
  return AttributeOf(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList);
}

QELIDrwSubText_var QELDrwSimpleText::GetSubText(int index) {
  // Sub-texts are numbered from 1. An index of 0, or one past the list size, gives an empty
  // sub-text.
  if (index < 1 || index > Attr::ListSize(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList))
    return {};
  return QELIDrwSubText_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList, index));
}

HRESULT QELDrwSimpleText::AddSubText(QELIDrwSubText_var subText) {
  // A null sub-text is refused with E_INVALIDARG before the list is touched.
  if (!subText) return E_INVALIDARG;
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList, subText, 0);
}

HRESULT QELDrwSimpleText::ModifySubText(int index, QELIDrwSubText_var subText) {
  if (!subText) return E_INVALIDARG;
  // An index outside 1..size leaves the list unchanged and answers S_OK, as RemoveSubText does.
  if (index < 1 || index > Attr::ListSize(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList))
    return S_OK;
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList, subText, index);
}

HRESULT QELDrwSimpleText::RemoveSubText(int index) {
  if (index < 1 || index > Attr::ListSize(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList))
    return S_OK;
  return Attr::RemoveAt(GetImpl(), Keys::GetKeyDrwSimpleTextSubtextList, index);
}

int QELDrwSimpleText::GetGlobalScoring() {
  // 0 means no scoring; QELDrwSimpleTextProperties uses 1, 2 and 3 for underline, strike-thru and
  // overline.
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwSimpleTextGlobalTextScoring);
}

HRESULT QELDrwSimpleText::SetGlobalScoring(int scoring) {
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwSimpleTextGlobalTextScoring, scoring);
}
