// Creates the texts of a view's dress-up: empty, at a position, or as a copy of another
// text. A text made from the drawing's default keeps the default's style but not its
// string or leaders; every new text stands its leaders off by 3.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwText.h"
#include "QELListVal.h"

class QELDrwDressUpTextFactory : public QELDrwGenericFactory {
 public:
  QELDrwDressUpTextFactory() = default;
  explicit QELDrwDressUpTextFactory(const QELBaseUnknown_var& context)
      : QELDrwGenericFactory(context) {}
  ~QELDrwDressUpTextFactory() override = default;

  QELISpecObject_var GetStartup() override;
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  // Into the texts of the context view's dress-up.
  HRESULT Aggregate(const QELISpecObject_var& instance) override;

  // A copy of the source under its name, moved to position (two doubles) when given,
  // taking over the source's content when contexts are given (passed on to the text's
  // copy), drawn as the source. Empty when the source cannot be copied.
  QELIDrwText_var CreateDrwText(const QELISpecObject_var& source, const double* position = nullptr,
                                QELListVal<QELISpecObject_var>* contexts = nullptr);
  // A text at (x, y) holding the string (none when it is empty).
  QELIDrwText_var CreateDrwText(double x, double y, const QELUnicodeString& text);
  QELIDrwText_var CreateDrwText();

 private:
  QELISpecObject_var NewText();
};
