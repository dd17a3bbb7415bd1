// Creates the area fills of a view for the view's annotation factory: a fill bounded by
// its contour elements, drawn with a pattern, in the area fills of the view's dress-up.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwAreaFill.h"
#include "QELListVal.h"

class QELDrwAreaFillFactory : public QELDrwGenericFactory {
 public:
  QELDrwAreaFillFactory() = default;
  explicit QELDrwAreaFillFactory(const QELBaseUnknown_var& context)
      : QELDrwGenericFactory(context) {}
  ~QELDrwAreaFillFactory() override = default;

  // Looked up in the drawing container of the context.
  QELISpecObject_var GetStartup() override;
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  // Into the area fills of the context view's dress-up; E_FAIL when the context has
  // no dress-up.
  HRESULT Aggregate(const QELISpecObject_var& instance) override;

  // Empty, leaving nothing behind, when no area fill can be made.
  QELIDrwAreaFill_var CreateDrwAreaFill(const QELListVal<QELISpecObject_var>& contour,
                                        const QELISpecObject_var& pattern,
                                        const QELUnicodeString& comment);
};
