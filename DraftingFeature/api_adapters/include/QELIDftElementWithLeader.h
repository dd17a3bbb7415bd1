// The leaders of an annotation, for programs outside: its leaders, their anchor points
// on the annotation and the stub length at each anchor. A light interface, held through
// its handle. Operations keep their places: those not offered yet answer E_NOTIMPL.
#pragma once

#include "QELInterface.h"
#include "QELLightPtr.h"

// The interface has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIDftElementWithLeader, "6A2F9D34-1B7E-4C58-93A0-E5D4C17B28F6");

class QELIDftElementWithLeader {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftElementWithLeader)
  virtual HRESULT GetNbLeader(int& count) = 0;
  virtual HRESULT GetLeader(int index, void** leader) = 0;
  virtual HRESULT AddLeader(int anchorPoint, const double* xy, void** leader, int last) = 0;
  virtual HRESULT RemoveLeader(int index) = 0;
  virtual HRESULT GetAnchorPoints(int& count, double** xy, int** kinds, double** values) = 0;
  virtual HRESULT GetAnchorPoint(int index, double* xy) = 0;
  virtual HRESULT SetLeadersVisualization(int show) = 0;
  virtual HRESULT GetLeadersVisualization(int& show) = 0;
  virtual HRESULT SetLeaderStandard(int standard) = 0;
  // Leaders drawn by the standard's rules: true unless the annotation says otherwise.
  virtual HRESULT GetLeaderStandard(bool& standard) = 0;
  // The stub length of the leaders at anchor point anchorPoint (from 1), 0 for every
  // anchor point; E_FAIL for an anchor point the annotation does not have.
  virtual HRESULT SetAnchorLeaderValue(int anchorPoint, double length) = 0;
  virtual HRESULT GetAnchorLeaderValue(int anchorPoint, double& length) = 0;
  virtual HRESULT MoveWithLeaders(double dx, double dy) = 0;
  virtual HRESULT SetAnchorLeaderSymbol(int symbol) = 0;
  virtual HRESULT GetAnchorLeaderSymbol(int& symbol) = 0;
  virtual HRESULT Slot15() = 0;
  virtual HRESULT Slot16() = 0;
};

class QELIDftElementWithLeader_var : public QELLightPtr<QELIDftElementWithLeader> {
 public:
  QELIDftElementWithLeader_var() = default;
  QELIDftElementWithLeader_var(QELBaseUnknown* object)
      : QELLightPtr<QELIDftElementWithLeader>(object, IID_QELIDftElementWithLeader) {}
};
