/*
 * Keeps an annotation component's settings (orientation reference, text style, global frame,
 * leader list and leader visibility) as attributes of the underlying feature, read and written
 * through Attr with the draft catalog keys. It also reaches the Elder engine entity linked to the
 * annotation for its geometry. GetTextBox and GetLeaderAnchorPoints query that entity, laying it
 * out first for the box. BuildElderLeader pushes each stored leader to the entity with a kind
 * chosen from the datum-feature case and the leader's associativity. Leader positions are 1-based
 * throughout, and removal notifies subscribers and hands the Elder entity to the current
 * transaction before the feature itself is removed.
 */
#include "QELDrwAnnotationComponent.h"

#include "LifeCycleObject.h"
#include "QEL2DAnnotationRep.h"
#include "QELDrwElderEntityRemoval.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELIAlias.h"
#include "QELIBuild.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIElderDimension.h"
#include "QELIElderText.h"
#include "QELILineicGraphicProperties.h"
#include "QELIModelEvents.h"
#include "QELIMove2D.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELSpecTransaction.h"
#include "QELTie.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrwAnnotationComponent.h"
#include "TIE_QELIDrwEltWithLeader.h"
#include "TIE_QELIMove2D.h"

QEL_IMPLEMENT_CLASS(QELDrwAnnotationComponent, QELDrwAnnotation, DataExtension, "DraftingFeature",
                    "DrwAnnotationComponent")
QEL_TIE(QELIDrwAnnotationComponent, QELDrwAnnotationComponent, 6);
QEL_TIE(QELIDrwEltWithLeader, QELDrwAnnotationComponent, 6);
QEL_TIE(QELIAlias, QELDrwAnnotationComponent, 6);
QEL_TIE(QELIMove2D, QELDrwAnnotationComponent, 6);
// Only here: on "DrwAnnotation" it would also answer for the dimensions and the other
// annotations, whose removal is theirs; the plain annotation's is the feature modeler's.
QEL_TIE(LifeCycleObject, QELDrwAnnotationComponent, 6);

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// The Elder entity linked to the annotation, empty when there is none.
QELBaseUnknown_var ElderEntity(QELBaseUnknown* feature) {
  // Read as an external link under the Elder element key; callers cast the result to the text or
  // dimension interface, so an absent link fails both casts.
  return Attr::GetExternal(feature, Keys::GetKeyDrwAnnotationComponentJeleElderElt);
}

// Made for the annotation's object in the drafting context, without placement, and
// deleted again: the engine lays the entity out on the way.
void LayOutElderEntity(QELBaseUnknown* feature, int entity) {
  // A named local whose construction and destruction are the whole effect; entity is the Jele
  // number taken from the text or dimension interface.
  QEL2DAnnotationRep rep(QELModelIdentificator(feature), entity,
                         QEL2DAnnotationRep::DraftingVisuContext);
}

}  // namespace

int QELDrwAnnotationComponent::ReservedQuery() { return 0; }

HRESULT QELDrwAnnotationComponent::SetOrientationReference(int reference) {
  // Stored as given, with no range check; GetOrientationReference reads the same key back.
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentOrientationReference,
                          reference);
}

int QELDrwAnnotationComponent::GetOrientationReference() {
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentOrientationReference);
}

HRESULT QELDrwAnnotationComponent::SetTextStyle(QELIDrwTextStyle_var style) {
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentTextStyle, style);
}

QELIDrwTextStyle_var QELDrwAnnotationComponent::GetTextStyle() {
  return QELIDrwTextStyle_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentTextStyle));
}

HRESULT QELDrwAnnotationComponent::SetGlobalframe(QELIDrwAnnFrame_var frame) {
  // A null frame unsets the attribute instead of storing an empty link, so GetGlobalframe then
  // answers an empty handle.
  if (!frame) return Attr::Unset(GetImpl(), Keys::GetKeyDrwAnnotationComponentGlobalTextFrame);
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentGlobalTextFrame, frame);
}

QELIDrwAnnFrame_var QELDrwAnnotationComponent::GetGlobalframe() {
  return QELIDrwAnnFrame_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentGlobalTextFrame));
}

int QELDrwAnnotationComponent::Build() {
  // Only a trace is added here; the result is the base annotation build's.
  IdAnnApiTrace().TraPrint("QELDrwAnnotationComponent::Build\n");
  return QELDrwAnnotation::Build();
}

HRESULT QELDrwAnnotationComponent::GetTextBox(QELMathPoint2D& p1, QELMathPoint2D& p2,
                                              QELMathPoint2D& p3, QELMathPoint2D& p4) {
  // The corners are zeroed first, so any path without an engine answer hands back the origin four
  // times.
  for (QELMathPoint2D* p : {&p1, &p2, &p3, &p4}) p->SetCoord(0., 0.);
  QELBaseUnknown_var entity = ElderEntity(GetImpl());
  // The engine's box is that of the entity's last layout: a representation made and
  // dropped at once lays the entity out first.
  if (QELIElderText_var text(entity); text) {
    // Text is tried before dimension, so an entity answering both is boxed as text.
    LayOutElderEntity(GetImpl(), text->Get_Jele());
    return text->GetTextBox(p1, p2, p3, p4);
  }
  if (QELIElderDimension_var dimension(entity); dimension) {
    LayOutElderEntity(GetImpl(), dimension->Get_Jele());
    return dimension->GetTextBox(p1, p2, p3, p4);
  }
  // Neither interface answered: after the two trace lines, S_OK is returned with the zeroed box,
  // so the return code does not tell this case from a real box.
  IdAnnApiTrace().TraPrint(
      "QELDrwAnnotationComponent::GetTextBox ERREUR IL FAUT SURCHARGER CETTE FONCTION\n");
  IdAnnApiTrace().TraPrint("QELDrwAnnotationComponent::GetTextBox Je renvoie 000000\n");
  return S_OK;
}

HRESULT QELDrwAnnotationComponent::GetLeader(QELIDrwLeader_var& leader, int position) {
  leader = QELIDrwLeader_var();
  // The handle was cleared just above so that a failure leaves it empty; with 3 leaders, positions
  // 0 and 4 both give E_FAIL.
  if (position < 1 || position > GetNbLeaders()) return E_FAIL;
  leader = QELIDrwLeader_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList, position));
  // E_FAIL as well when the stored entry does not cast to a leader.
  return leader ? S_OK : E_FAIL;
}

int QELDrwAnnotationComponent::GetNbLeaders() {
  return Attr::ListSize(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList);
}

HRESULT QELDrwAnnotationComponent::AddLeader(QELIDrwLeader_var leader) {
  // An empty handle is refused before the leader list or its graphic properties are touched.
  if (!leader) return E_INVALIDARG;
  // A new leader is drawn like the annotation it belongs to.
  QELILineicGraphicProperties_var own(GetImpl());
  QELILineicGraphicProperties_var its(leader);
  if (own && its) its->SetValue(own);
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList, leader, 0);
}

HRESULT QELDrwAnnotationComponent::RemoveLeader(int position) {
  // An empty list, and positions outside 1 to GetNbLeaders, answer S_OK with nothing changed.
  // Position 0 clears the whole list.
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList)) return S_OK;
  if (position == 0) return Attr::Unset(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList);
  if (position < 1 || position > GetNbLeaders()) return S_OK;
  return Attr::RemoveAt(GetImpl(), Keys::GetKeyDrwAnnotationComponentLeaderList, position);
}

HRESULT QELDrwAnnotationComponent::RemoveLeader(QELIDrwLeader_var leader) {
  if (!leader) return S_OK;
  for (int i = 1, n = GetNbLeaders(); i <= n; ++i) {
    QELIDrwLeader_var held;
    GetLeader(held, i);
    // Matched by implementation, so different handles on the same leader feature match; only the
    // first match is removed. A null or unfound leader gives S_OK.
    if (held && held->GetImpl() == leader->GetImpl()) return RemoveLeader(i);
  }
  return S_OK;
}

HRESULT QELDrwAnnotationComponent::GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points,
                                                         QELRawCollint& kinds) {
  // Without an Elder text entity, both outputs stay untouched. Kinds are appended after what the
  // caller already holds, and the points the engine allocates are left for the caller to delete.
  QELIElderText_var text(ElderEntity(GetImpl()));
  if (!text) return S_OK;
  QELListVal<int> words;
  text->GetPoints(points, words);
  for (int i = 1; i <= words.Size(); ++i) kinds.Append(words[i]);
  return S_OK;
}

QELMathPoint2D QELDrwAnnotationComponent::GetLeaderAnchorPoint(int index) {
  QELListPtr<QELMathPoint2D> points;
  QELRawCollint kinds;
  GetLeaderAnchorPoints(points, kinds);
  // An index outside the anchor points answers the origin instead of reading past them.
  QELMathPoint2D found(0., 0.);
  if (index >= 1 && index <= points.Size() && points[index]) found = *points[index];
  // Every engine-allocated point is deleted once the wanted one has been copied into found.
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
  return found;
}

HRESULT QELDrwAnnotationComponent::GetAnchorLeaderDelta(QELRawColldouble& deltas) {
  // E_FAIL only when the attribute was never set; otherwise the stored values are appended after
  // whatever deltas already holds.
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta))
    return E_FAIL;
  for (double delta :
       Attr::GetReals(GetImpl(), Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta))
    deltas.Append(delta);
  return S_OK;
}

HRESULT QELDrwAnnotationComponent::GetAnchorLeaderDirections(QELRawColldouble&,
                                                             QELListPtr<QELMathVector2D>&) {
  return E_NOTIMPL;
}

HRESULT QELDrwAnnotationComponent::SetLeadersVisualization(int show) {
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentShowLeaders, show);
}

int QELDrwAnnotationComponent::GetLeadersVisualization() {
  // An unset attribute reads as 1, so leaders are shown by default; 1 is also the fallback given
  // to GetInteger.
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwAnnotationComponentShowLeaders)) return 1;
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwAnnotationComponentShowLeaders, 1);
}

int QELDrwAnnotationComponent::BuildElderLeader() {
  // Nothing is sent unless visualization is exactly 1 and an Elder text entity exists; the return
  // is 0 in every case.
  if (GetLeadersVisualization() != 1) return 0;
  QELIElderText_var text(ElderEntity(GetImpl()));
  if (!text) return 0;
  // A datum feature's leaders are of their own kind in the Elder engine.
  const int base = QELIDrwDatumFeature_var(GetImpl()) ? 3 : 1;
  for (int i = 1, n = GetNbLeaders(); i <= n; ++i) {
    QELIDrwLeader_var leader;
    GetLeader(leader, i);
    if (!leader) continue;
    QELIDrwAssociativePosition_var position = leader->GetAssocPos();
    QELIDrwAssociativeOrientation_var orientation = leader->GetAssocOrient();
    // The leader's end follows its orientation only once the leader is rebuilt.
    if (orientation) {
      if (QELIBuild_var build(leader); build) build->Build();
    }
    // A free leader gets base and an associative one base + 1. For example, a datum feature's
    // leader with an associative position gets 4, and a plain annotation's free leader gets 1.
    int kind = (position || orientation) ? base + 1 : base;
    // The engine gets each leader at its own 1-based index; empty slots were skipped, so their
    // index is never sent.
    text->SetLeader(leader, i, kind);
  }
  return 0;
}

HRESULT QELDrwAnnotationComponent::SetAlias(const QELUnicodeString& alias) {
  // The alias is the feature's name; E_FAIL only when the implementation is no spec object, and
  // GetAlias then gives an empty string.
  QELISpecObject_var feature(GetImpl());
  if (!feature) return E_FAIL;
  feature->SetName(alias);
  return S_OK;
}

QELUnicodeString QELDrwAnnotationComponent::GetAlias() {
  QELISpecObject_var feature(GetImpl());
  return feature ? feature->GetName() : QELUnicodeString();
}

void QELDrwAnnotationComponent::remove(int mode) {
  QELBaseUnknown* feature = GetImpl();
  // Mode 1 skips both the notification and the entity registration; every mode ends in
  // RemoveToldFeature(0).
  if (feature && mode != 1) {
    // Read before the notification goes out, so the registration uses the link as it stood when
    // removal began.
    QELBaseUnknown_var entity = ElderEntity(feature);
    if (QELIModelEvents_var events = QELIModelEvents_var(feature)) {
      auto* deleted = new QELDelete(feature);
      // held takes the creation reference, so the notification is released when the block ends,
      // also when a subscriber raises.
      QELBaseUnknown_var held(deleted, QELAdopt);
      events->Dispatch(deleted);
    }
    // Registered once the subscribers have let the removal go on: a subscriber that
    // raises leaves the annotation in place, and its entity with it.
    if (QELSpecTransaction* transaction = QELSpecTransaction::GetCurrent(); entity && transaction)
      transaction->Register(new QELDrwElderEntityRemoval(entity));
  }
  RemoveToldFeature(0);
}
