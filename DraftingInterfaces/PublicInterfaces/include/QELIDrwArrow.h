// The arrow dress-up element: head and bottom points, their associative positions, its
// style and length.
#pragma once

#include "QELIDrwAssociativePosition.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwArrow, "7F883965-8C1E-0000-0280-030BF0000000");

class QELIDrwArrow : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwArrow, QELBaseUnknown)
  // Points in view coordinates ("XBottom", "YBottom", "XHead", "YHead"). Setting a point
  // re-attaches the end's associative position near it, when the end has one.
  virtual HRESULT GetBottomPoint(double& x, double& y) = 0;
  virtual void SetBottomPoint(double x, double y, QELBaseUnknown* reference) = 0;
  virtual HRESULT GetHeadPoint(double& x, double& y) = 0;
  virtual void SetHeadPoint(double x, double y, QELBaseUnknown* reference) = 0;
  // Empty when the end is free.
  virtual QELIDrwAssociativePosition_var GetBottomAssocPos() = 0;
  virtual QELIDrwAssociativePosition_var GetHeadAssocPos() = 0;
  virtual HRESULT SetBottomAssocPos(QELIDrwAssociativePosition_var position) = 0;
  virtual HRESULT SetHeadAssocPos(QELIDrwAssociativePosition_var position) = 0;
  virtual int GetArrowStyle() = 0;
  virtual HRESULT SetArrowStyle(int style) = 0;
  virtual double GetArrowLength() = 0;
  virtual HRESULT SetArrowLength(double length) = 0;
  // The feature's own build, so that the modeler and a caller run the same code.
  virtual int Build() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwArrow, QELBaseUnknown);
