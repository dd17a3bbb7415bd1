// Creates the balloons of a view: a text in a balloon with a leader to what it marks.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwBalloon.h"

class QELDrwBalloonFactory : public QELDrwGeneralTextFactory {
 public:
  QELDrwBalloonFactory() = default;
  explicit QELDrwBalloonFactory(const QELBaseUnknown_var& context)
      : QELDrwGeneralTextFactory(context) {}
  ~QELDrwBalloonFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // A balloon showing text at (x, y), its leader pointing at (anchorX, anchorY).
  QELIDrwBalloon_var CreateDrwBalloon(double anchorX, double anchorY, double x, double y,
                                      const QELUnicodeString& text);
};
