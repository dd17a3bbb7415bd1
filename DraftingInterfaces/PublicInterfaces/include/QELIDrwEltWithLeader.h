// An annotation that carries leaders: its leaders, their anchor points on the
// annotation and whether they are shown.
#pragma once

#include "QELInterface.h"
#include "QELIDrwLeader.h"
#include "QELListPtr.h"
#include "QELRawColl.h"

class QELMathPoint2D;
class QELMathVector2D;

QEL_DEFINE_IID(QELIDrwEltWithLeader, "7F883BD4-BBE6-0000-0280-030BF0000000");

class QELIDrwEltWithLeader : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwEltWithLeader, QELBaseUnknown)
  // The leader at a position counted from 1; an empty handle outside 1..GetNbLeaders().
  virtual HRESULT GetLeader(QELIDrwLeader_var& leader, int position) = 0;
  virtual int GetNbLeaders() = 0;
  virtual HRESULT AddLeader(QELIDrwLeader_var leader) = 0;
  // Position 0 removes every leader.
  virtual HRESULT RemoveLeader(int position) = 0;
  virtual HRESULT RemoveLeader(QELIDrwLeader_var leader) = 0;
  // The points are new and belong to the caller, one kind per point.
  virtual HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>& points,
                                        QELRawCollint& kinds) = 0;
  // The anchor point at a position counted from 1; (0, 0) outside them.
  virtual QELMathPoint2D GetLeaderAnchorPoint(int index) = 0;
  // Appends the anchor offsets; E_FAIL when the annotation has none.
  virtual HRESULT GetAnchorLeaderDelta(QELRawColldouble& deltas) = 0;
  // E_NOTIMPL unless the annotation lays its anchors out itself.
  virtual HRESULT GetAnchorLeaderDirections(QELRawColldouble& deltas,
                                            QELListPtr<QELMathVector2D>& directions) = 0;
  virtual HRESULT SetLeadersVisualization(int show) = 0;
  // 1 (shown) until set otherwise.
  virtual int GetLeadersVisualization() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwEltWithLeader, QELBaseUnknown);
