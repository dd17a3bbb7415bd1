// The leader feature: the polyline from an annotation to what it points at, its end
// symbol, its anchor on the annotation and the associativity of its free end.
#pragma once

#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELListPtr.h"

class QELMathPoint2D;

QEL_DEFINE_IID(QELIDrwLeader, "7F883BDE-E598-0000-0280-030BF0000000");

class QELIDrwLeader : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwLeader, QELBaseUnknown)
  virtual HRESULT SetSymbolType(const int& symbolType) = 0;
  virtual int GetSymbolType() = 0;
  virtual HRESULT SetAnchorPoint(const int& anchor) = 0;
  // The anchor actually used; flag 0 when it was derived rather than stored.
  virtual HRESULT GetAnchorPoint(int& index, int& flag) = 0;
  virtual int GetAnchorPoint() = 0;
  // Inserts (x, y) as point position + 1, for a position from 0 to GetNbPoint.
  virtual HRESULT AddPoint(const int& position, const double& x, const double& y) = 0;
  virtual int GetNbPoint() = 0;
  // All the points, new and the caller's.
  virtual QELListPtr<QELMathPoint2D> GetPoints() = 0;
  // Point index, counted from 1; index 0 is the point where the leader meets its
  // annotation's anchor, a negative index (0, 0).
  virtual QELMathPoint2D GetPoint(int index) = 0;
  // Writes point index (1..GetNbPoint); index 0 moves the annotation's anchor offset so
  // that the anchor point comes as near (x, y) as the anchor's line allows.
  virtual HRESULT SetPoint(int index, double x, double y) = 0;
  // A negative index removes every point.
  virtual HRESULT RemovePoint(int index) = 0;
  virtual HRESULT SetAssocPos(QELIDrwAssociativePosition_var position) = 0;
  virtual QELIDrwAssociativePosition_var GetAssocPos() = 0;
  virtual HRESULT SetAssocOrient(QELIDrwAssociativeOrientation_var orientation) = 0;
  virtual QELIDrwAssociativeOrientation_var GetAssocOrient() = 0;
  virtual HRESULT SetOrientType(int type) = 0;
  virtual int GetOrientType() = 0;
  virtual HRESULT SetOrientAngle(double angle) = 0;
  virtual double GetOrientAngle() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwLeader, QELBaseUnknown);
