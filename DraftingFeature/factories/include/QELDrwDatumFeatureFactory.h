// Creates the datum feature symbols of a view, with a leader to the datum.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwDatumFeature.h"

class QELDrwDatumFeatureFactory : public QELDrwGeneralTextFactory {
 public:
  QELDrwDatumFeatureFactory() = default;
  explicit QELDrwDatumFeatureFactory(const QELBaseUnknown_var& context)
      : QELDrwGeneralTextFactory(context) {}
  ~QELDrwDatumFeatureFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // The datum labelled text at (x, y), its leader pointing at (anchorX, anchorY).
  QELIDrwDatumFeature_var CreateDrwDatumFeature(double anchorX, double anchorY, double x, double y,
                                                const QELUnicodeString& text);
};
