// The copy and paste of simple texts: a pasted text lets go of its copy's Elder entity
// (its next build makes its own), is adjusted as every annotation is, lands in the
// middle of the sheet when pasted onto the sheet itself, and gets its formulas back.
#pragma once

#include "QELDrwAnnotationComponentCCP.h"

// Data extension of "DrwSimpleText".
class QELDrwSimpleTextCCP : public QELDrwAnnotationComponentCCP {
  QEL_DECLARE_CLASS
 public:
  QELDrwSimpleTextCCP();
  QELDrwSimpleTextCCP(const QELDrwSimpleTextCCP& other);
  QELDrwSimpleTextCCP& operator=(const QELDrwSimpleTextCCP& other);
  ~QELDrwSimpleTextCCP() override;

  // Does nothing at all when the target is not a view and the text's document gives no
  // drawing.
  void AdjustForPaste(QELISpecObject_var& target) override;

 private:
  void RestoreFormulas();
};
