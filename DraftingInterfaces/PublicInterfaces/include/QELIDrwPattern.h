// A fill pattern of the drawing (a feature of late type "Pattern"), common to the
// hatching, dotting and colouring kinds: its comment and its description value.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELPatternVisu;

QEL_DEFINE_IID(QELIDrwPattern, "8093378F-39B1-0000-0280-030BF0000000");

class QELIDrwPattern : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwPattern, QELBaseUnknown)
  virtual HRESULT SetComment(const QELUnicodeString& comment) = 0;
  // Writes the feature's attributes from a value of the feature's own kind.
  virtual HRESULT SetPatternVisu(const QELPatternVisu* visu) = 0;
  virtual QELUnicodeString GetComment() = 0;
  // A new value built from the feature; the caller deletes it.
  virtual QELPatternVisu* GetPatternVisu() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwPattern, QELBaseUnknown);
