// Creates surface roughness symbols in a view: a position, six texts, the symbol's
// type, contact area and mode, and the style height. The symbol is built before it
// joins the texts of the view's dress-up.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwRough.h"

class QELDrwRoughnessFactory : public QELDrwGeneralTextFactory {
 public:
  QELDrwRoughnessFactory() = default;
  explicit QELDrwRoughnessFactory(const QELBaseUnknown_var& context);

  // Empty when the context's document has no roughness start-up.
  QELISpecObject_var GetStartup() override;
  // The standard is made current inside CreateDrwRoughness, before the build.
  HRESULT ApplyStyle(const QELISpecObject_var& instance) override;
  // Into the texts of the context view's dress-up; success in every case.
  HRESULT Aggregate(const QELISpecObject_var& instance) override;

  // texts: the six texts of sub-texts 1 to 6. Empty only when no instance could be made.
  virtual QELIDrwRough_var CreateDrwRoughness(double x, double y, double height,
                                              const QELUnicodeString* texts, int type,
                                              int contactArea, int mode);
};
