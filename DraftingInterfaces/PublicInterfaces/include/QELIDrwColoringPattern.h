// A colouring pattern: one colour fills the area.
#pragma once

#include "QELIDrwPattern.h"

QEL_DEFINE_IID(QELIDrwColoringPattern, "809335A9-05D3-0000-0280-030BF0000000");

class QELIDrwColoringPattern : public QELIDrwPattern {
  QEL_DECLARE_INTERFACE(QELIDrwColoringPattern, QELIDrwPattern)
  virtual HRESULT SetColor(int color) = 0;
  virtual int GetColor() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwColoringPattern, QELIDrwPattern);
