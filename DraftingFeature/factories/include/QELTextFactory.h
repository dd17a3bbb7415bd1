// Class-level creators of annotations and of the sub-features annotations are made of,
// directly in a given container: sub-texts, text styles, leaders, frames, balloons,
// datum features and targets, tolerance frames. They place nothing: the caller
// attaches what they make (to a sub-text list, a style, a leader list, a view) and sees
// to its display. An empty handle means the container has no start-up of the kind.
#pragma once

#include "QELIContainer.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwBalloon.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwDatumTarget.h"
#include "QELIDrwGDT.h"
#include "QELIDrwLeader.h"
#include "QELIDrwSubText.h"
#include "QELIDrwTextStyle.h"
#include "QELListPtr.h"

class QELMathPoint2D;

class QELTextFactory {
 public:
  QELTextFactory() = delete;

  static QELIDrwSubText_var CreateSubText(QELIContainer* container);
  // In the platform's default font.
  static QELIDrwTextStyle_var CreateTextStyle(QELIContainer* container);
  // A black leader without point, symbol -1, following its associative position. A
  // null container stands for the current drawing's container, for every form that
  // says so.
  static QELIDrwLeader_var CreateLeader(QELIContainer* container);
  // The same with that anchor and symbol, and the points in list order from position 0.
  static QELIDrwLeader_var CreateLeader(int anchorPoint, const QELListPtr<QELMathPoint2D>& points,
                                        int symbolType, QELIContainer* container);
  // Black; a null container stands for the current drawing's.
  static QELIDrwAnnFrame_var CreateFrame(QELIContainer* container);
  // From the drawing's default of the kind, emptied of its texts and leaders, or new
  // with a style and its own sub-texts (two for a datum target).
  static QELIDrwBalloon_var CreateBalloon(QELIContainer* container);
  static QELIDrwDatumFeature_var CreateDatumFeature(QELIContainer* container);
  static QELIDrwDatumTarget_var CreateDatumTarget(QELIContainer* container);
  // With a style, after making the drawing's standard current in the Elder annotation
  // engine; a null container stands for the current drawing's.
  static QELIDrwGDT_var CreateGDT(QELIContainer* container);
};
