// The broken-view operator: the direction of the break, the sketch that supports it,
// and its broken lines, handed out in order along the break direction.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIDrwBrokenLines.h"
#include "QELISketch.h"
#include "QELMathVector2D.h"
#include "QELMetaClass.h"

class QELIUnknownList;

class QELBrokenImpl : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELBrokenImpl() = default;
  ~QELBrokenImpl() override = default;

  // QELIDrwBreakView
  HRESULT SetDirection(const QELMathVector2D& direction);
  QELMathVector2D GetDirection();
  QELISketch_var GetSketchSupport();
  // A new list, possibly empty, in break order; E_FAIL (brokenLines null) when the
  // reference point of one of the broken lines cannot be read.
  HRESULT GetBrokenLines(int unused, QELIUnknownList*& brokenLines);
  HRESULT AddBrokenLines(const QELIDrwBrokenLines_var& brokenLines);
};
