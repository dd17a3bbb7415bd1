// The view a generated shape lies in: the first of its fathers that is a view.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIView.h"
#include "QELMetaClass.h"

class QELEarlyGenShapeInView : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELEarlyGenShapeInView();
  ~QELEarlyGenShapeInView() override;
  QELEarlyGenShapeInView(const QELEarlyGenShapeInView&) = delete;
  QELEarlyGenShapeInView& operator=(const QELEarlyGenShapeInView&) = delete;

  // QELIDrwEltInView: empty when no father is a view.
  QELIView_var GetParentView();
};
