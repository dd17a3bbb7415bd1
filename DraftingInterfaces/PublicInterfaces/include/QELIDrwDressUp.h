// The dress-up container of a view, or a detail acting as one: its components and its
// lists of dimensions, texts, arrows, centre lines and area fills.
#pragma once

#include "QELInterface.h"
#include "QELListVal.h"

class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrwDressUp, "7F883BC5-C508-0000-0280-030BF0000000");

class QELIDrwDressUp : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDressUp, QELBaseUnknown)
  // Appends the components that answer the interface.
  virtual HRESULT GetComponents(const IID& iid, QELListVal<QELISpecObject_var>& components) = 0;
  virtual HRESULT AddDimension(QELISpecObject_var dimension) = 0;
  virtual HRESULT RemoveDimension(QELISpecObject_var dimension) = 0;
  virtual HRESULT GetDimensionList(QELListVal<QELISpecObject_var>& dimensions) = 0;
  // Sorts the dimensions by kind 0 to 3; the second list is appended to, not emptied.
  virtual HRESULT ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                                 QELListVal<QELISpecObject_var>& kind1,
                                 QELListVal<QELISpecObject_var>& kind2,
                                 QELListVal<QELISpecObject_var>& kind3) = 0;
  virtual HRESULT AddText(QELISpecObject_var text) = 0;
  virtual HRESULT RemoveText(QELISpecObject_var text) = 0;
  virtual QELListVal<QELISpecObject_var> GetTextList() = 0;
  virtual QELListVal<QELISpecObject_var> GetDrwArrowList() = 0;
  virtual HRESULT AddDrwArrow(QELISpecObject_var arrow) = 0;
  virtual HRESULT RemoveDrwArrow(QELISpecObject_var arrow) = 0;
  virtual HRESULT AddCenterLine(QELISpecObject_var centerLine) = 0;
  virtual HRESULT RemoveCenterLine(QELISpecObject_var centerLine) = 0;
  virtual QELListVal<QELISpecObject_var> GetCenterLineList() = 0;
  virtual HRESULT AddAreaFill(QELISpecObject_var areaFill) = 0;
  virtual HRESULT RemoveAreaFill(QELISpecObject_var areaFill) = 0;
  virtual QELListVal<QELISpecObject_var> GetAreaFillList() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDressUp, QELBaseUnknown);
