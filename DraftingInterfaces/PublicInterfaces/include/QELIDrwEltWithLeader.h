// An annotation that carries leaders: its leaders, their anchor points on the
// annotation and whether they are shown.
#pragma once

#include "QELInterface.h"
#include "QELIDrwLeader.h"
#include "QELListPtr.h"
#include "QELRawColl.h"

class QELMathPoint2D;

QEL_DEFINE_IID(QELIDrwEltWithLeader, "7F883BD4-BBE6-0000-0280-030BF0000000");

class QELIDrwEltWithLeader : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwEltWithLeader, QELBaseUnknown)
  // Operations named by the annotation's implementation; until then they keep their slots.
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
  virtual QELMathPoint2D GetLeaderAnchorPoint(int index) = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT SetLeadersVisualization(int show) = 0;
  virtual HRESULT Slot10() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwEltWithLeader, QELBaseUnknown);
