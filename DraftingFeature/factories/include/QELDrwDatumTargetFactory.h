// Creates the datum target symbols of a view, with a leader to the target.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwDatumTarget.h"

class QELDrwDatumTargetFactory : public QELDrwGeneralTextFactory {
 public:
  QELDrwDatumTargetFactory() = default;
  explicit QELDrwDatumTargetFactory(const QELBaseUnknown_var& context)
      : QELDrwGeneralTextFactory(context) {}
  ~QELDrwDatumTargetFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // The target's upper and lower texts at (x, y), its leader pointing at (anchorX,
  // anchorY); the diameter flag is the symbol's to read.
  QELIDrwDatumTarget_var CreateDrwDatumTarget(double anchorX, double anchorY, double x, double y,
                                              const QELUnicodeString& upperText,
                                              const QELUnicodeString& lowerText, int hasDiameter);
};
