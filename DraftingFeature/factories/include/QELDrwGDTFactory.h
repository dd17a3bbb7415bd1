// Creates the geometric tolerance frames of a view, empty: the tolerance commands fill
// their rows.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwGDT.h"

class QELDrwGDTFactory : public QELDrwGeneralTextFactory {
 public:
  QELDrwGDTFactory() = default;
  explicit QELDrwGDTFactory(const QELBaseUnknown_var& context)
      : QELDrwGeneralTextFactory(context) {}
  ~QELDrwGDTFactory() override = default;

  QELISpecObject_var GetStartup() override;
  QELIDrwGDT_var CreateDrwGDT();
};
