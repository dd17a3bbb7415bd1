// The plain fill pattern of a drawing (feature type "Pattern"): a comment, and "no
// pattern" as its value. Hatching, dotting and colouring patterns are kinds of it.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELPatternVisu;

class QELDrwPattern : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwPattern() = default;
  QELDrwPattern(const QELDrwPattern&) = delete;
  QELDrwPattern& operator=(const QELDrwPattern&) = delete;

  // QELIDrwPattern. The comment is written only when the feature has the attribute,
  // and reads empty when it has none; the value of a plain pattern carries nothing.
  HRESULT SetComment(const QELUnicodeString& comment);
  HRESULT SetPatternVisu(const QELPatternVisu* visu);
  QELUnicodeString GetComment();
  QELPatternVisu* GetPatternVisu();
};
