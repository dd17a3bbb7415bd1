// The published leaders of an annotation: for now the leader standard and the stub
// length at each anchor point, kept in the annotation's "LeaderStd" and
// "AnchorLeaderDelta".
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Data extension of the annotations that carry leaders.
class QELEDftAnnEltWithLeader : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDftElementWithLeader
  HRESULT GetNbLeader(int& count);
  HRESULT GetLeader(int index, void** leader);
  HRESULT AddLeader(int anchorPoint, const double* xy, void** leader, int last);
  HRESULT RemoveLeader(int index);
  HRESULT GetAnchorPoints(int& count, double** xy, int** kinds, double** values);
  HRESULT GetAnchorPoint(int index, double* xy);
  HRESULT SetLeadersVisualization(int show);
  HRESULT GetLeadersVisualization(int& show);
  HRESULT SetLeaderStandard(int standard);
  HRESULT GetLeaderStandard(bool& standard);
  // Grows the stub lengths to one per anchor point (new ones 3.0) before writing.
  HRESULT SetAnchorLeaderValue(int anchorPoint, double length);
  HRESULT GetAnchorLeaderValue(int anchorPoint, double& length);
  HRESULT MoveWithLeaders(double dx, double dy);
  HRESULT SetAnchorLeaderSymbol(int symbol);
  HRESULT GetAnchorLeaderSymbol(int& symbol);
  HRESULT Slot15() { return E_NOTIMPL; }
  HRESULT Slot16() { return E_NOTIMPL; }

 private:
  // The annotation's anchor points, counted now; kept as the adapter's anchor count.
  int CountAnchorPoints();

  int _anchorCount = 0;
};
