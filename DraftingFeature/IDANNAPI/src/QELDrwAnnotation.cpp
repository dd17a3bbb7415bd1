/*
 * Keeps an annotation's place and look: position, orientation, associative position and
 * orientation, alias, moves and 2D transformations. An associative position, when present, decides
 * the position, and the stored X/Y attributes are kept equal to it. Without one, the stored
 * attributes are the position. Moves go through GetPosition and SetPosition, so they take the same
 * path. For datum features, every SetPosition that has an associative position also recomputes
 * whether the first leader is shown. That choice depends on the scale of the view the user is
 * working in.
 */
#include "QELDrwAnnotation.h"

#include <cmath>

#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwTextUtilities.h"
#include "QELDrwTolerance.h"
#include "QELIAlias.h"
#include "QELIContainer.h"
#include "QELIDftProperties.h"
#include "QELIDftTextProperties.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwAssociativityFactory.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwLeader.h"
#include "QELIMove2D.h"
#include "QELISheet.h"
#include "QELIWskParm.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"
#include "QELSktEditorToolbox.h"
#include "QELTie.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIDrwAnnotation.h"
#include "TIE_QELIMove2D.h"

// Attached as a data extension to DrwAnnotation features; the ties expose it as QELIDrwAnnotation,
// QELIAlias and QELIMove2D.
QEL_IMPLEMENT_CLASS(QELDrwAnnotation, QELSpecObjectExt, DataExtension, "DraftingFeature",
                    "DrwAnnotation")
QEL_TIE(QELIDrwAnnotation, QELDrwAnnotation, 6);
QEL_TIE(QELIAlias, QELDrwAnnotation, 6);
QEL_TIE(QELIMove2D, QELDrwAnnotation, 6);

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// A datum's leader is hidden when its first point lies within this many coarse
// tolerances (at paper scale) of the datum.
constexpr double kDatumLeaderFactor = 40.0;

// The scale of the view the user works in, 0 when there is no such view.
double ActiveViewScale() {
  void* found = nullptr;
  if (FAILED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrawing, &found)) || !found) return 0.;
  // QELAdopt makes the handle take over the reference that GetUIActiveObject handed out.
  QELIDrawing_var drawing(static_cast<QELIDrawing*>(found), QELAdopt);
  QELISheet_var sheet = drawing->GetCurrentSheet();
  QELIView_var view = sheet ? sheet->GetCurrentView() : QELIView_var();
  if (!view) return 0.;
  QELIDftViewMakeUp* makeUp = nullptr;
  if (FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return 0.;
  // The scale is read into a handle before the raw make-up pointer is released by hand.
  QELIWskParm_var scale(GetScaleAsLiteral(makeUp));
  makeUp->Release();
  return scale ? scale->AsReal() : 0.;
}

}  // namespace

// Stops at the first failed write, so later attributes keep their old values.
HRESULT QELDrwAnnotation::InitPosition(double x, double y, double angle) {
  HRESULT rc = Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionX, x);
  if (SUCCEEDED(rc)) rc = Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionY, y);
  if (SUCCEEDED(rc)) rc = Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnAngle, angle);
  return rc;
}

// The associative position wins over the stored attributes whenever it exists.
HRESULT QELDrwAnnotation::GetPosition(double& x, double& y) {
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  if (position) return position->GetPosition(x, y);
  x = Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionX);
  y = Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionY);
  return S_OK;
}

HRESULT QELDrwAnnotation::SetPosition(double x, double y) {
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  if (position) {
    // The stored position is the one the associative position accepts.
    QELISpecObject_var reference = position->GetReferenceElement();
    const double point[2] = {x, y};
    position->ComputeProcess(reference, nullptr, point, 1);
    // Measured against the position just computed, before the stored attributes are written.
    UpdateDatumLeaderVisibility();
    position->GetPosition(x, y);
  }
  HRESULT rc = Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionX, x);
  if (SUCCEEDED(rc)) rc = Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionY, y);
  return rc;
}

// For example, at (10, 5) a move by (2, -1) calls SetPosition(12, 4); with an associative position
// the result may still differ.
HRESULT QELDrwAnnotation::Move(double dx, double dy) {
  double x = 0., y = 0.;
  GetPosition(x, y);
  return SetPosition(x + dx, y + dy);
}

// Leaders with their own associative position are skipped; the others have every point, counted
// from 1, shifted by the same delta.
HRESULT QELDrwAnnotation::MoveLeaderPoints(double dx, double dy) {
  QELIDrwEltWithLeader_var withLeaders(GetImpl());
  if (!withLeaders) return S_OK;
  for (int i = 1, n = withLeaders->GetNbLeaders(); i <= n; ++i) {
    QELIDrwLeader_var leader;
    withLeaders->GetLeader(leader, i);
    if (!leader || leader->GetAssocPos()) continue;
    for (int j = 1, points = leader->GetNbPoint(); j <= points; ++j) {
      QELMathPoint2D point = leader->GetPoint(j);
      leader->SetPoint(j, point.GetX() + dx, point.GetY() + dy);
    }
  }
  return S_OK;
}

double QELDrwAnnotation::GetOrientation() {
  return Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnAngle);
}

HRESULT QELDrwAnnotation::SetOrientation(double angle) {
  return Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnAngle, angle);
}

// Adds the delta in degrees to the stored angle.
HRESULT QELDrwAnnotation::Rotate(double delta) { return SetOrientation(GetOrientation() + delta); }

HRESULT QELDrwAnnotation::GetAssociativePosition(QELIDrwAssociativePosition_var& position) {
  position = QELIDrwAssociativePosition_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationAssocPos));
  return S_OK;
}

// Returns 1 when the link would close a loop and E_FAIL when the container offers no associativity
// factory. Otherwise it returns the factory's or the setter's result. The current position is the
// starting point handed to the factory.
int QELDrwAnnotation::SetAssociativePosition(QELBaseUnknown_var element, double shift, int compute,
                                             int behavior, int projectingMode) {
  IdAnnApiTrace().TraPrint("QELDrwAnnotation::SetAssociativePosition\n");
  // Placing this annotation on one already placed on it would close a loop.
  QELIDrwAnnotation_var other(element);
  if (other && IsLinkedWithAssocElt(QELIDrwAnnotation_var(GetImpl()), other, 3) != 0) return 1;
  QELISpecObject_var feature(GetImpl());
  QELIContainer_var container(feature ? QELIContainer_var(feature->GetFeatContainer(), QELAdopt)
                                      : QELIContainer_var());
  QELIDrwAssociativityFactory_var factory(container);
  if (!factory) return E_FAIL;
  double point[2] = {0., 0.};
  GetPosition(point[0], point[1]);
  void* made = nullptr;
  HRESULT rc = factory->CreateDrwAssociativePosition(
      point, element, shift, static_cast<unsigned char>(compute), behavior, projectingMode,
      IID_QELIDrwAssociativePosition, &made);
  // A success that produced no object is turned into E_FAIL.
  if (FAILED(rc) || !made) return FAILED(rc) ? rc : E_FAIL;
  QELIDrwAssociativePosition_var position(static_cast<QELIDrwAssociativePosition*>(made), QELAdopt);
  return SetAssociativePosition(position);
}

HRESULT QELDrwAnnotation::SetAssociativePosition(QELIDrwAssociativePosition_var position) {
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwAnnotationAssocPos, position);
}

HRESULT QELDrwAnnotation::GetAssociativeOrientation(
    QELIDrwAssociativeOrientation_var& orientation) {
  orientation = QELIDrwAssociativeOrientation_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationAssocOri));
  return S_OK;
}

HRESULT QELDrwAnnotation::SetAssociativeOrientation(QELIDrwAssociativeOrientation_var orientation) {
  return Attr::SetFeature(GetImpl(), Keys::GetKeyDrwAnnotationAssocOri, orientation);
}

int QELDrwAnnotation::Build() {
  // From now on the stored position holds: the reference can no longer be trusted.
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  // Once unset, GetPosition falls back to the stored X/Y, which SetPosition kept equal to the
  // associative result.
  if (position && position->IsWobbly()) Attr::Unset(GetImpl(), Keys::GetKeyDrwAnnotationAssocPos);
  return 0;
}

int QELDrwAnnotation::BuildFeature() { return Build(); }

// Computes the shift from where the position lands. For example, a translation by (5, 0) of an
// annotation at (1, 1) lands at (6, 1), so dx is 5. Without QELIDftProperties nothing is moved,
// rotated or scaled.
HRESULT QELDrwAnnotation::ApplyTransformation(const QELMathTransformation2D& transformation) {
  double x0 = 0., y0 = 0.;
  GetPosition(x0, y0);
  const QELMathPoint2D moved = transformation * QELMathPoint2D(x0, y0);
  QELIDftProperties_var properties(GetImpl());
  if (!properties) return S_OK;
  const double dx = moved.GetX() - x0, dy = moved.GetY() - y0;
  // An associative position keeps the annotation where its reference puts it.
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  if (!position) Move(dx, dy);
  // Leader points move even when the annotation itself stays with its associative position.
  MoveLeaderPoints(dx, dy);
  double angle = 0.;
  QELMathPoint2D centre;
  // Annotation angles are kept in degrees.
  if (transformation.IsRotation(angle, centre)) Rotate(angle * QELRadianToDegree);
  double ratio = 1.;
  // The font size scales with the ratio; for example, 3.5 with a ratio of 2 becomes 7.
  if (transformation.IsScaling(centre, ratio)) {
    if (QELIDftTextProperties_var text(GetImpl()); text) {
      double size = 0.;
      if (SUCCEEDED(text->GetFontSize(size))) text->SetFontSize(size * ratio);
    }
  }
  // Redisplays once, after every change above.
  properties->Refresh(0);
  return S_OK;
}

// No element is reported as dependent.
QELListValQELBaseUnknown_var QELDrwAnnotation::ListDependentElements() { return {}; }

HRESULT QELDrwAnnotation::SetAlias(const QELUnicodeString& alias) {
  return Attr::SetString(GetImpl(), Keys::GetKeyDrwAnnotationDrwAliasName, alias);
}

QELUnicodeString QELDrwAnnotation::GetAlias() {
  if (Attr::HasValue(GetImpl(), Keys::GetKeyDrwAnnotationDrwAliasName))
    return Attr::GetString(GetImpl(), Keys::GetKeyDrwAnnotationDrwAliasName);
  QELISpecObject_var feature(GetImpl());
  return feature ? feature->GetName() : QELUnicodeString();
}

// Acts only on datum features, and only on the first point of their first leader.
void QELDrwAnnotation::UpdateDatumLeaderVisibility() {
  if (!QELIDrwDatumFeature_var(GetImpl())) return;
  QELIDrwEltWithLeader_var withLeaders(GetImpl());
  QELIDrwLeader_var leader;
  if (withLeaders) withLeaders->GetLeader(leader, 1);
  if (!leader || leader->GetNbPoint() < 1) return;
  // Without a view to measure in, or with a scale that cannot divide, the leader keeps
  // the visibility it has.
  double scale = ActiveViewScale();
  if (!(scale > 0.)) return;
  QELMathPoint2D start = leader->GetPoint(1);
  double x = 0., y = 0.;
  GetPosition(x, y);
  double distance = std::hypot(start.GetX() - x, start.GetY() - y);
  // The threshold is 40 coarse tolerances divided by the view scale. For example, with a tolerance
  // of 0.1 and a scale of 2 it is 2, so a first point 1.5 away passes 0 and hides the leaders.
  bool close = GetDrwTolerance(DRW_TOL_COARSE) * kDatumLeaderFactor / scale >= distance;
  withLeaders->SetLeadersVisualization(close ? 0 : 1);
}
