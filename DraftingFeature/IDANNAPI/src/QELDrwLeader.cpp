/*
 * Keeps a drawing leader's polyline as two parallel coordinate lists, X and Y, on the feature,
 * next to integer and real attributes and links to associative position and orientation features.
 * Stored points run from 1; point 0 is not stored but computed from the owner (the father) as its
 * anchor point, shifted by that anchor's offset turned into the owner's frame, and setting point 0
 * writes a new offset back to the owner instead. Build moves point 1 from the orientation link, or
 * else from the position link. The setters that call RecordChange register a
 * QELDrwLeaderModification on the current transaction so the father is told it changed.
 */
#include "QELDrwLeader.h"

#include <cmath>

#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwLeaderModification.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwTolerance.h"
#include "QELI2DGeoVisu.h"
#include "QELIBuild.h"
#include "QELIDftElementWithLeader.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwLeader.h"
#include "QELIDrwObjectToUpdate.h"
#include "QELIDrwText.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathConstants.h"
#include "QELMathDirection2D.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELRawColl.h"
#include "QELSpecTransaction.h"
#include "QELTie.h"
#include "TIE_QELIBuild.h"
#include "TIE_QELIDrwLeader.h"
#include "TIE_QELIDrwObjectToUpdate.h"

// Registers the class as a data extension for "DrwLeader" features and ties the leader,
// object-to-update and build interfaces to it.
QEL_IMPLEMENT_CLASS(QELDrwLeader, QELSpecObjectExt, DataExtension, "DraftingFeature", "DrwLeader")
QEL_TIE(QELIDrwLeader, QELDrwLeader, 6);
QEL_TIE(QELIDrwObjectToUpdate, QELDrwLeader, 6);
QEL_TIE(QELIBuild, QELDrwLeader, 6);

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// The line goes in as an argument, not as the format, so a '%' in it prints as it is.
void Trace(const char* line) { IdAnnApiTrace().TraPrint("%s", line); }

// The two coordinate lists of a leader's points; both keys null when the feature lacks
// either.
struct PointLists {
  QELISpecAttrAccess_var access;
  QELISpecAttrKey* xs = nullptr;
  QELISpecAttrKey* ys = nullptr;
  // If either key is missing, both are cleared, so the bool test only needs to look at xs.
  explicit PointLists(QELBaseUnknown* feature) : access(feature) {
    if (!access) return;
    xs = Keys::GetKeyDrwLeaderXList(access);
    ys = Keys::GetKeyDrwLeaderYList(access);
    if (!xs || !ys) xs = ys = nullptr;
  }
  explicit operator bool() const { return xs != nullptr; }
  // Does no bounds check: callers keep i within 1..GetNbPoint(), because the lists count from 1.
  QELMathPoint2D At(int i) const {
    return QELMathPoint2D(access->GetDouble(xs, i), access->GetDouble(ys, i));
  }
};

// The owner's anchor points, freed when the list goes.
struct AnchorPoints {
  // Owns every point the owner hands back; the destructor deletes them, and copying is deleted so
  // they are never freed twice.
  QELListPtr<QELMathPoint2D> points;
  explicit AnchorPoints(const QELIDrwEltWithLeader_var& owner) {
    // The owner also reports anchor kinds, but they are not kept.
    QELRawCollint kinds;
    if (owner) owner->GetLeaderAnchorPoints(points, kinds);
  }
  ~AnchorPoints() {
    for (int i = 1; i <= points.Size(); ++i) delete points[i];
  }
  AnchorPoints(const AnchorPoints&) = delete;
  AnchorPoints& operator=(const AnchorPoints&) = delete;
};

// How the owner's anchor k leaves it: its offset along its direction (0 and a null
// direction when the owner gives fewer than k).
struct AnchorOffset {
  double delta = 0.;
  QELMathVector2D direction;
};

// The anchor k must lie within both lists and have a non-null direction. The direction is copied
// out before the list's elements are deleted.
AnchorOffset OffsetOf(const QELIDrwEltWithLeader_var& owner, int k) {
  AnchorOffset offset;
  QELRawColldouble deltas;
  QELListPtr<QELMathVector2D> directions;
  if (owner) owner->GetAnchorLeaderDirections(deltas, directions);
  if (k >= 1 && k <= deltas.Size() && k <= directions.Size() && directions[k]) {
    offset.delta = deltas[k];
    offset.direction = *directions[k];
  }
  for (int i = 1; i <= directions.Size(); ++i) delete directions[i];
  return offset;
}

// The owner's placement as the anchor offsets see it: its position, the angle its
// anchor directions turn by, and the scale of its view.
struct OwnerFrame {
  QELMathPoint2D position;
  // In radians once FrameOf has finished with it.
  double angle = 0.;
  double scale = 1.;
};

// The outputs are reset first, so every early return leaves a neutral angle of 0 and scale of 1.
void ReadViewAngleAndScale(QELBaseUnknown* owner, double& angle, double& scale) {
  angle = 0.;
  scale = 1.;
  QELIDrwEltInView_var inView(owner);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!view || FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return;
  double read = 0.;
  if (SUCCEEDED(makeUp->GetAngle(read))) angle = read;
  // A scale that cannot divide leaves the offsets at paper size.
  if (SUCCEEDED(makeUp->GetScale(read)) && read > 0.) scale = read;
  // Reached on every path where a make-up was found, including when GetAngle or GetScale fails.
  makeUp->Release();
}

// The view angle is read first and then set aside. An owner that is not an annotation keeps
// position (0,0) and angle 0 before the view angle is taken off.
OwnerFrame FrameOf(QELBaseUnknown* owner) {
  OwnerFrame frame;
  ReadViewAngleAndScale(owner, frame.angle, frame.scale);
  const double viewAngle = frame.angle;
  frame.angle = 0.;
  if (QELIDrwAnnotation_var annotation = QELIDrwAnnotation_var(owner)) {
    double x = 0., y = 0.;
    annotation->GetPosition(x, y);
    frame.position = QELMathPoint2D(x, y);
    // The orientation is in degrees; for example, 90 becomes π/2.
    frame.angle = annotation->GetOrientation() * QELDegreeToRadian;
  }
  // Orientation reference 1 keeps the angle on the sheet; the others turn with the view.
  QELIDrwAnnotationComponent_var component(owner);
  // An owner that is not an annotation component always loses the view angle.
  if (!component || component->GetOrientationReference() != 1) frame.angle -= viewAngle;
  return frame;
}

// A counterclockwise turn: (1,0) turned by π/2 gives (0,1).
QELMathVector2D Rotated(const QELMathVector2D& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return QELMathVector2D(c * v.GetX() - s * v.GetY(), s * v.GetX() + c * v.GetY());
}

// The parameter of the projection of p on the line through origin along v; 0 for a
// null v.
double ProjectionParameter(const QELMathPoint2D& p, const QELMathPoint2D& origin,
                           const QELMathVector2D& v) {
  // t = (p − origin)·v / |v|², so the projection is origin + t·v. For example, p (3,4), origin
  // (0,0) and v (2,0) give 6/4 = 1.5, which is the point (3,0).
  const double norm = v.SquareNorm();
  if (norm == 0.) return 0.;
  return ((p.GetX() - origin.GetX()) * v.GetX() + (p.GetY() - origin.GetY()) * v.GetY()) / norm;
}

}  // namespace

// The change is registered before the write, so it is recorded even if the write fails.
HRESULT QELDrwLeader::SetSymbolType(const int& symbolType) {
  Trace("QELDrwLeader::SetSymbolType\n");
  RecordChange();
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwLeaderSymbolType, symbolType);
}

int QELDrwLeader::GetSymbolType() {
  Trace("QELDrwLeader::GetSymbolType\n");
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwLeaderSymbolType);
}

// The count check applies only when the owner reports anchors; with none, any value is stored.
// Negative values pass as well: with 8 anchors, 9 fails but −9 is kept.
HRESULT QELDrwLeader::SetAnchorPoint(const int& anchor) {
  Trace("QELDrwLeader::SetAnchorPoint\n");
  AnchorPoints anchors{QELIDrwEltWithLeader_var(GetObjectToUpdate())};
  const int count = anchors.points.Size();
  if (count != 0 && count < anchor) return E_FAIL;
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwLeaderAnchorPoint, anchor);
}

// The stored value can be negative; its absolute value is checked against the anchor count. For
// example, a stored −5 with 4 anchors reads as 0.
int QELDrwLeader::GetAnchorPoint() {
  Trace("QELDrwLeader::GetAnchorPoint\n");
  const int stored = Attr::GetInteger(GetImpl(), Keys::GetKeyDrwLeaderAnchorPoint);
  int result = stored;
  QELISpecObject_var owner = GetObjectToUpdate();
  // Only a drawn owner knows its anchor points for sure.
  if (QELI2DGeoVisu_var visu = QELI2DGeoVisu_var(owner); visu && visu->GiveRep()) {
    AnchorPoints anchors{QELIDrwEltWithLeader_var(owner)};
    if (anchors.points.Size() < std::abs(stored)) result = 0;
  }
  // A text's first anchor has no meaning until the text has its anchor offsets.
  if (result == 1 && QELIDrwText_var(owner) &&
      !Attr::HasValue(owner, Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta)) {
    result = 0;
    Attr::SetInteger(GetImpl(), Keys::GetKeyDrwLeaderAnchorPoint, 0);
  }
  return result;
}

// Stored k > 0 gives index k with flag 1. A stored 0 gives the nearest anchor with flag 0. A
// stored −k gives index k with flag 0. Always returns S_OK.
HRESULT QELDrwLeader::GetAnchorPoint(int& index, int& flag) {
  const int anchor = GetAnchorPoint();
  flag = 1;
  index = anchor;
  if (anchor == 0) {
    flag = 0;
    index = NearestAnchor();
  } else if (anchor < 0) {
    flag = 0;
    index = -anchor;
  }
  return S_OK;
}

// Compares the last stored point with each of the owner's anchors by squared distance. Because the
// test is '<=', the later of two equally near anchors wins. Returns 0 when the owner gives no
// anchors.
int QELDrwLeader::NearestAnchor() {
  const int n = GetNbPoint();
  // Without a point there is nothing to be near to (and point 0 is the anchor itself).
  if (n < 1) return 0;
  const QELMathPoint2D last = GetPoint(n);
  AnchorPoints anchors{QELIDrwEltWithLeader_var(GetObjectToUpdate())};
  int nearest = 0;
  double best = 0.;
  for (int i = 1; i <= anchors.points.Size(); ++i) {
    if (!anchors.points[i]) continue;
    const double dx = anchors.points[i]->GetX() - last.GetX();
    const double dy = anchors.points[i]->GetY() - last.GetY();
    const double distance = dx * dx + dy * dy;
    if (nearest == 0 || distance <= best) nearest = i, best = distance;
  }
  return nearest;
}

// The new point lands after stored point 'position' and becomes point position+1. The
// list-presence check comes before RecordChange, so a feature without both lists fails without
// recording anything.
HRESULT QELDrwLeader::AddPoint(const int& position, const double& x, const double& y) {
  Trace("QELDrwLeader::AddPoint\n");
  const int n = GetNbPoint();
  if (position < 0 || position > n || !PointLists(GetImpl())) return E_FAIL;
  RecordChange();
  // Makes both lists one longer. The slot is then filled, either by the direct write or by the
  // shift.
  AppendPoint(0., 0.);
  if (position == n) return WritePoint(n + 1, x, y);
  // Shifts from the end so no point is overwritten before it has moved. For example, with n 3 and
  // position 1: point 3 goes to 4, point 2 goes to 3, and the new point is written at 2.
  for (int i = n; i > position; --i) {
    const QELMathPoint2D moved = GetPoint(i);
    WritePoint(i + 1, moved.GetX(), moved.GetY());
  }
  return WritePoint(position + 1, x, y);
}

int QELDrwLeader::GetNbPoint() {
  Trace("QELDrwLeader::GetNbPoint\n");
  // Counted from the X list alone.
  return Attr::ListSize(GetImpl(), Keys::GetKeyDrwLeaderXList);
}

// The caller owns the returned points. The list is empty when either coordinate list is missing.
QELListPtr<QELMathPoint2D> QELDrwLeader::GetPoints() {
  Trace("QELDrwLeader::GetPoints\n");
  QELListPtr<QELMathPoint2D> points;
  PointLists lists(GetImpl());
  if (!lists) return points;
  for (int i = 1, n = GetNbPoint(); i <= n; ++i) points.Append(new QELMathPoint2D(lists.At(i)));
  return points;
}

QELMathPoint2D QELDrwLeader::GetPoint(int index) {
  Trace("QELDrwLeader::GetPoints\n");
  // Point 0 is computed from the owner and never read from the lists.
  if (index == 0) return ComputedAnchorPoint();
  PointLists lists(GetImpl());
  // A bad index or a missing list yields (0,0), not a failure.
  if (index < 0 || !lists || index > GetNbPoint()) return QELMathPoint2D(0., 0.);
  return lists.At(index);
}

HRESULT QELDrwLeader::SetPoint(int index, double x, double y) {
  Trace("QELDrwLeader::GetPoints\n");
  // Moving point 0 changes the owner's anchor offset, not this feature.
  if (index == 0) return MoveAnchorPoint(x, y);
  if (index < 1 || index > GetNbPoint()) return E_FAIL;
  RecordChange();
  return WritePoint(index, x, y);
}

// A negative index clears all stored points. Index 0 is rejected because point 0 is not stored.
HRESULT QELDrwLeader::RemovePoint(int index) {
  Trace("QELDrwLeader::RemovePoint\n");
  const int n = GetNbPoint();
  if (index == 0 || index > n) return E_FAIL;
  RecordChange();
  if (index < 0) {
    HRESULT rc = Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderXList);
    // Y is touched only when X succeeded.
    return SUCCEEDED(rc) ? Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderYList) : rc;
  }
  HRESULT rc = Attr::RemoveAt(GetImpl(), Keys::GetKeyDrwLeaderXList, index);
  return SUCCEEDED(rc) ? Attr::RemoveAt(GetImpl(), Keys::GetKeyDrwLeaderYList, index) : rc;
}

HRESULT QELDrwLeader::SetAssocPos(QELIDrwAssociativePosition_var position) {
  Trace("QELDrwLeader::SetAssocPos\n");
  // A null link removes the stored one.
  if (!position) return Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderPointAssoc);
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwLeaderPointAssoc, position);
}

QELIDrwAssociativePosition_var QELDrwLeader::GetAssocPos() {
  Trace("QELDrwLeader::GetAssocPos\n");
  QELIDrwAssociativePosition_var position(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwLeaderPointAssoc));
  // A wobbly link is dropped from the feature and null is returned, so Build then ignores it.
  if (!position || !position->IsWobbly()) return position;
  Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderPointAssoc);
  return {};
}

HRESULT QELDrwLeader::SetAssocOrient(QELIDrwAssociativeOrientation_var orientation) {
  Trace("QELDrwLeader::SetAssocOrient\n");
  if (!orientation) return Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderOrientAssoc);
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwLeaderOrientAssoc, orientation);
}

QELIDrwAssociativeOrientation_var QELDrwLeader::GetAssocOrient() {
  Trace("QELDrwLeader::GetAssocOrient\n");
  QELIDrwAssociativeOrientation_var orientation(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwLeaderOrientAssoc));
  // Same dropping rule as GetAssocPos.
  if (!orientation || !orientation->IsWobbly()) return orientation;
  Attr::Unset(GetImpl(), Keys::GetKeyDrwLeaderOrientAssoc);
  return {};
}

HRESULT QELDrwLeader::SetOrientType(int type) {
  Trace("QELDrwLeader::SetOrientType\n");
  // Unlike SetSymbolType, this setter and SetOrientAngle register no change.
  return Attr::SetInteger(GetImpl(), Keys::GetKeyDrwLeaderLeadAngleType, type);
}

int QELDrwLeader::GetOrientType() {
  Trace("QELDrwLeader::GetOrientType\n");
  return Attr::GetInteger(GetImpl(), Keys::GetKeyDrwLeaderLeadAngleType);
}

HRESULT QELDrwLeader::SetOrientAngle(double angle) {
  Trace("QELDrwLeader::SetOrientAngle\n");
  return Attr::SetReal(GetImpl(), Keys::GetKeyDrwLeaderLeadAngle, angle);
}

double QELDrwLeader::GetOrientAngle() {
  Trace("QELDrwLeader::GetOrientAngle\n");
  return Attr::GetReal(GetImpl(), Keys::GetKeyDrwLeaderLeadAngle);
}

QELISpecObject_var QELDrwLeader::GetObjectToUpdate() {
  // QELAdopt lets the handle take over the reference GetFather returns.
  return QELISpecObject_var(GetFather(), QELAdopt);
}

int QELDrwLeader::Build() {
  IdAnnApiTrace().TraPrint(">>> QELDrwLeader::Build [ %p ].\n", static_cast<void*>(GetImpl()));
  // Both links are read before the point count is checked, so wobbly links are cleared even on a
  // leader with no points.
  QELIDrwAssociativeOrientation_var orientation = GetAssocOrient();
  QELIDrwAssociativePosition_var position = GetAssocPos();
  if (GetNbPoint() < 1) return 0;
  // The orientation link wins over the position link. Only point 1 moves.
  if (orientation) {
    FollowOrientation(orientation);
  } else if (position) {
    double x = 0., y = 0.;
    position->GetPosition(x, y);
    WritePoint(1, x, y);
  }
  return 0;
}

int QELDrwLeader::BuildFeature() { return Build(); }

// The reference is normally point 2. A single-point leader uses the owner's anchor, chosen as
// GetAnchorPoint resolves it, so the (0,0) that GetPoint(2) gives there is replaced.
void QELDrwLeader::FollowOrientation(const QELIDrwAssociativeOrientation_var& orientation) {
  const int n = GetNbPoint();
  QELMathPoint2D reference = GetPoint(2);
  if (n == 1) {
    int index = 0, flag = 0;
    GetAnchorPoint(index, flag);
    QELIDrwEltWithLeader_var owner(GetObjectToUpdate());
    reference = owner ? owner->GetLeaderAnchorPoint(index) : QELMathPoint2D(0., 0.);
  }
  orientation->SetPointElemCriteria(reference, 90.0);
  orientation->UpdateProcess();
  QELListPtr<QELMathPoint2D> points;
  QELListPtr<QELMathDirection2D> directions;
  // Without a computed point the leader's end stays where its last point is.
  if (orientation->GetResult(points, directions) != 0)
    points.Append(new QELMathPoint2D(GetPoint(n)));
  // For a one-point leader the fallback is point 1 itself, so a failed orientation leaves it
  // unmoved.
  if (points.Size() >= 1 && points[1]) WritePoint(1, points[1]->GetX(), points[1]->GetY());
  // Both result lists own their elements.
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
  for (int i = 1; i <= directions.Size(); ++i) delete directions[i];
}

// anchor + R(angle)·direction·(delta/scale). For example, anchor (10,5), direction (1,0), delta 4,
// angle π/2 and scale 2 give a shift of (0,2), so the point is (10,7).
QELMathPoint2D QELDrwLeader::ComputedAnchorPoint() {
  int k = 0, flag = 0;
  GetAnchorPoint(k, flag);
  QELISpecObject_var owner = GetObjectToUpdate();
  QELIDrwEltWithLeader_var withLeaders(owner);
  const QELMathPoint2D anchor =
      withLeaders ? withLeaders->GetLeaderAnchorPoint(k) : QELMathPoint2D(0., 0.);
  const AnchorOffset offset = OffsetOf(withLeaders, k);
  const OwnerFrame frame = FrameOf(owner);
  const QELMathVector2D shift =
      Rotated(offset.direction, frame.angle) * (offset.delta / frame.scale);
  return QELMathPoint2D(anchor.GetX() + shift.GetX(), anchor.GetY() + shift.GetY());
}

// Inverts ComputedAnchorPoint. The wanted point and the current point 0 are projected on the line
// through the owner's position along the turned, reversed direction. The offset then changes by
// the difference of their distances, scaled back up.
HRESULT QELDrwLeader::MoveAnchorPoint(double x, double y) {
  QELISpecObject_var owner = GetObjectToUpdate();
  const OwnerFrame frame = FrameOf(owner);
  int k = 0, flag = 0;
  GetAnchorPoint(k, flag);
  // Without an anchor there is no offset to set (anchor 0 would set every one).
  if (k < 1) return E_FAIL;
  const AnchorOffset offset = OffsetOf(QELIDrwEltWithLeader_var(owner), k);
  const QELMathVector2D along = Rotated(-offset.direction, frame.angle);
  const double t1 = ProjectionParameter(QELMathPoint2D(x, y), frame.position, along);
  const double t0 = ProjectionParameter(ComputedAnchorPoint(), frame.position, along);
  // A point across the owner's line from the current anchor point takes the offset away.
  double delta = 0.;
  // For example, t0 2, t1 3, scale 2 and an old delta 4 give (3−2)·2+4 = 6. Opposite signs, or a
  // t0 under the length tolerance, give 0.
  if (t0 * t1 > 0. && std::fabs(t0) >= GetDrwTolerance(DRW_TOL_LENGTH))
    delta = (std::fabs(t1) - std::fabs(t0)) * frame.scale + offset.delta;
  if (delta < 0.) delta = 0.;
  QELIDftElementWithLeader_var published(owner);
  if (!published) return E_FAIL;
  // The new offset is stored on the owner, never on the leader.
  return published->SetAnchorLeaderValue(k, delta);
}

// Does nothing outside a transaction. Otherwise each call hands the transaction a new modification
// that holds the father's events.
void QELDrwLeader::RecordChange() {
  QELSpecTransaction* transaction = QELSpecTransaction::GetCurrent();
  if (!transaction) return;
  QELISpecObject_var father = GetObjectToUpdate();
  transaction->Register(new QELDrwLeaderModification(QELIModelEvents_var(father)));
}

HRESULT QELDrwLeader::WritePoint(int index, double x, double y) {
  PointLists lists(GetImpl());
  if (!lists) return E_FAIL;
  // Index 0 makes SetDouble append, and AppendPoint relies on it. Y is written only when X
  // succeeded.
  HRESULT rc = lists.access->SetDouble(lists.xs, x, index);
  return SUCCEEDED(rc) ? lists.access->SetDouble(lists.ys, y, index) : rc;
}

// AddPoint uses this to make both lists one longer before it fills the slot.
void QELDrwLeader::AppendPoint(double x, double y) { WritePoint(0, x, y); }
