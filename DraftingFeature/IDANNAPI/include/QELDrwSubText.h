// The sub-text of a simple text ("DrwSubText"): its characters are the value of a
// knowledge string parameter, either a literal or computed by a formula over other
// parameters. A user types names between "<" and ">" to refer to parameters; the
// sub-text turns them into the formula's inputs, and the formula back into that
// notation for editing.
#pragma once

#include "QELIDrwAnnFrame.h"
#include "QELIDrwTextStyle.h"
#include "QELISpecObject.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELListVal.h"
#include "QELMetaClass.h"
#include "QELSpecObjectExt.h"
#include "QELUnicodeString.h"

// Data extension of "DrwSubText"; keeps nothing of its own.
class QELDrwSubText : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  using Candidates = QELListVal<QELISpecObject_var>;

  QELDrwSubText() = default;
  ~QELDrwSubText() override = default;
  QELDrwSubText(const QELDrwSubText&) = delete;
  QELDrwSubText& operator=(const QELDrwSubText&) = delete;

  // The sub-text of a feature, when its late type has one; null otherwise (no reference).
  static QELDrwSubText* Of(const QELBaseUnknown_var& feature);

  // QELIDrwSubText
  // Mode 0 the characters shown, drafting symbol tags expanded; 1 the text with its
  // references written "<name>"; 2 the formula's body, or the literal quoted.
  QELUnicodeString GetText(int mode);
  HRESULT SetText(const QELUnicodeString& text);
  QELIWskParm_var GetLitteralText();
  HRESULT SetLitteralText(QELIWskParm_var parameter);
  QELIWskRelation_var GetLitteralFormula();
  HRESULT SetLitteralFormula(QELIWskRelation_var formula);
  // Its own style, else its father's; null when it has neither.
  QELIDrwTextStyle_var GetTextStyle();
  HRESULT SetTextStyle(QELIDrwTextStyle_var style);
  QELIDrwAnnFrame_var GetFrame();
  HRESULT SetFrame(QELIDrwAnnFrame_var frame);
  int GetScoring();
  HRESULT SetScoring(int scoring);

  // Sets the sub-text from a text in which "<name>" refers to the parameter of that
  // name, looked up among the candidates (FindVariable). A sub-text with a formula keeps
  // it; one without gets one only when a reference was found; otherwise the text is the
  // literal value. E_FAIL when the sub-text has no text parameter or its formula refuses
  // the new body (the sub-text is then unchanged).
  HRESULT SetTextWithVar(const QELUnicodeString& text, Candidates& candidates);
  // The parameter named so among the formula's inputs, then among the candidates; the
  // candidates, when empty, are first filled with the parameters of the sub-text's
  // container. Null when none carries that name.
  virtual QELIWskParm_var FindVariable(const QELUnicodeString& name, Candidates& candidates);
  // A formula body ("\"Length \"+L+\" mm\"") written back in reference notation
  // ("Length <L> mm").
  static QELUnicodeString UnParse(const QELUnicodeString& body);

 private:
  QELIWskParm_var FindAmongInputs(const QELUnicodeString& name);
  void FillWithContainerParameters(Candidates& candidates);
  HRESULT ChangeFormula(const QELIWskRelation_var& formula, const QELUnicodeString& body,
                        const Candidates& inputs);
  HRESULT CreateFormula(const QELUnicodeString& body, const Candidates& inputs);
};
