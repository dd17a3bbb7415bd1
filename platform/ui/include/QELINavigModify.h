// The look of a tree node, answered on the node's late type; the node's reference is
// the object it shows.
#pragma once

#include "QELInterface.h"

class QELGraphNode;

QEL_DEFINE_IID(QELINavigModify, "6A0F3B22-5C44-4E8B-9D17-2B8C4E1A7F01");

class QELINavigModify : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELINavigModify, QELBaseUnknown)
  virtual HRESULT UpdateElem(QELGraphNode* node) = 0;
  virtual HRESULT Select(int selected) = 0;
  virtual int IsSelected() = 0;
};

QEL_DECLARE_HANDLE(QELINavigModify, QELBaseUnknown);
