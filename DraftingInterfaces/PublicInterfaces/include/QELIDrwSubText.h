// A sub-text of a text: its string, held as a literal parameter or computed by a
// formula, its style, frame and scoring.
#pragma once

#include "QELIDrwAnnFrame.h"
#include "QELIDrwTextStyle.h"
#include "QELIWskRelation.h"
#include "QELUnicodeString.h"

class QELIWskParm_var;

QEL_DEFINE_IID(QELIDrwSubText, "7F883C3C-8FC2-0000-0280-030BF0000000");

class QELIDrwSubText : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwSubText, QELBaseUnknown)
  // Mode 0 the resulting text, 1 the text with <name> references, 2 the formula text.
  virtual QELUnicodeString GetText(int mode) = 0;
  virtual HRESULT SetText(const QELUnicodeString& text) = 0;
  virtual QELIWskParm_var GetLitteralText() = 0;
  virtual HRESULT SetLitteralText(QELIWskParm_var parameter) = 0;
  virtual QELIWskRelation_var GetLitteralFormula() = 0;
  virtual HRESULT SetLitteralFormula(QELIWskRelation_var formula) = 0;
  virtual QELIDrwTextStyle_var GetTextStyle() = 0;
  virtual HRESULT SetTextStyle(QELIDrwTextStyle_var style) = 0;
  virtual QELIDrwAnnFrame_var GetFrame() = 0;
  virtual HRESULT SetFrame(QELIDrwAnnFrame_var frame) = 0;
  virtual int GetScoring() = 0;
  virtual HRESULT SetScoring(int scoring) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwSubText, QELBaseUnknown);
