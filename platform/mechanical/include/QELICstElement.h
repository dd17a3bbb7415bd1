// An element that constraints and dimensions may take: what it lends itself to.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELICstElement, "69994523-AAC7-4D30-866D-4D1F22895B54");

class QELICstElement : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICstElement, QELBaseUnknown)
  // 1 when a constraint of type may take the element in mode, else 0.
  virtual int IsConstrainable(int type, int mode) = 0;
  // 1 when a dimension of type may take the element, else 0.
  virtual int IsDimensionable(int type) = 0;
  // 1 when the element is a reference (fixed) element, else 0.
  virtual int IsReference() = 0;
};

QEL_DECLARE_HANDLE(QELICstElement, QELBaseUnknown);
