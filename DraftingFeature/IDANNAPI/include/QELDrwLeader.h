// A leader ("DrwLeader"): the polyline from an annotation to what it points at, its end
// symbol, the anchor point of the annotation it leaves from and the associative position
// or orientation its free end follows. Its owner is the annotation that is its father.
#pragma once

#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELListPtr.h"
#include "QELSpecObjectExt.h"

class QELMathPoint2D;

// Data extension of "DrwLeader"; keeps nothing of its own: the points live in "XList" and
// "YList", numbered from 1.
class QELDrwLeader : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  QELDrwLeader() = default;
  ~QELDrwLeader() override = default;
  QELDrwLeader(const QELDrwLeader&) = delete;
  QELDrwLeader& operator=(const QELDrwLeader&) = delete;

  // QELIDrwLeader
  HRESULT SetSymbolType(const int& symbolType);
  int GetSymbolType();
  // Refused (E_FAIL) beyond the owner's anchor points, when it has any.
  HRESULT SetAnchorPoint(const int& anchor);
  // The anchor used: the stored one (flag 1), or, flag 0, the one nearest the last point
  // for a stored 0 and k for a stored -k.
  HRESULT GetAnchorPoint(int& index, int& flag);
  // The stored anchor, 0 when the owner's drawn anchors do not reach it.
  int GetAnchorPoint();
  // E_FAIL, changing nothing, for a position outside 0..GetNbPoint.
  HRESULT AddPoint(const int& position, const double& x, const double& y);
  int GetNbPoint();
  QELListPtr<QELMathPoint2D> GetPoints();
  QELMathPoint2D GetPoint(int index);
  HRESULT SetPoint(int index, double x, double y);
  HRESULT RemovePoint(int index);
  HRESULT SetAssocPos(QELIDrwAssociativePosition_var position);
  // Drops a position that became wobbly and answers none.
  QELIDrwAssociativePosition_var GetAssocPos();
  HRESULT SetAssocOrient(QELIDrwAssociativeOrientation_var orientation);
  // Drops an orientation that became wobbly and answers none.
  QELIDrwAssociativeOrientation_var GetAssocOrient();
  HRESULT SetOrientType(int type);
  int GetOrientType();
  HRESULT SetOrientAngle(double angle);
  double GetOrientAngle();

  // QELIDrwObjectToUpdate: the owning annotation.
  QELISpecObject_var GetObjectToUpdate();

  // QELIBuild and the feature's build: the first point follows the associative
  // orientation, or else the associative position. Always 0.
  int Build();
  int BuildFeature() override;

 private:
  // Registers the change in the current transaction, so that taking it back or making
  // it again redraws the owner.
  void RecordChange();
  HRESULT WritePoint(int index, double x, double y);
  void AppendPoint(double x, double y);
  int NearestAnchor();
  QELMathPoint2D ComputedAnchorPoint();
  HRESULT MoveAnchorPoint(double x, double y);
  void FollowOrientation(const QELIDrwAssociativeOrientation_var& orientation);
};
