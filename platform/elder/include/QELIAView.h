// An Elder view: the entity of kind "QEL_30_1" that a paste into a drawing converts
// into a drawing view (through QELIConvertEntity).
#pragma once

#include "QELIAEntity.h"

class QELIAView : public QELIAEntity {
  QEL_DECLARE_CLASS
 public:
  explicit QELIAView(QELIAModel* model) : QELIAEntity(model) {}
  ~QELIAView() override = default;
};
