// A pick used for chamfer dimensions: a selection that also keeps the generated item
// that was picked.
#pragma once

#include "QELAnnSelection.h"
#include "QELIDrawItem.h"

class QELAnnSelectionChmf : public QELAnnSelection {
  QEL_DECLARE_CLASS
 public:
  QELAnnSelectionChmf();
  QELAnnSelectionChmf(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                      const QELIDrawItem_var& drawItem, const QELMathPoint2D* pick,
                      QELAnnInfo info);
  QELAnnSelectionChmf(const QELAnnSelectionChmf& other) = default;
  QELAnnSelectionChmf& operator=(const QELAnnSelectionChmf& other) = default;
  ~QELAnnSelectionChmf() override;

  QELIDrawItem_var GetDrawItem() const { return _drawItem; }
  void SetDrawItem(const QELIDrawItem_var& drawItem) { _drawItem = drawItem; }

 private:
  QELIDrawItem_var _drawItem;
};
