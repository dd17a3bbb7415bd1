// Creates simple texts in a view: one sub-text per line, a style height, a
// justification and a position; a sample text is built at once, and a view text binds
// its lines' variables to given features. The view passed in is not consulted: the
// text goes to the factory's context.
#pragma once

#include "QELDrwGeneralTextFactory.h"
#include "QELIDrwSimpleText.h"
#include "QELIView.h"
#include "QELListVal.h"

class QELDrwSimpleTextFactory : public QELDrwGeneralTextFactory {
 public:
  // Sets a sub-text from a formula whose variables are taken from the features (the
  // sub-text's own set-text-with-variables operation, which its implementation hands in).
  using FormulaSetter = HRESULT (*)(const QELIDrwSubText_var& subText,
                                    const QELUnicodeString& formula,
                                    QELListVal<QELISpecObject_var>& features);
  // Without a setter, the formula goes through the sub-text's SetText, which resolves its
  // variables among the container's parameters.
  static void SetFormulaSetter(FormulaSetter setter);
  // Replaces the character height, the first of the annotation's five style values; the
  // other four stay as the style holds them.
  static void SetCharacterHeight(const QELISpecObject_var& annotation, double height);

  QELDrwSimpleTextFactory() = default;
  explicit QELDrwSimpleTextFactory(const QELBaseUnknown_var& context);
  QELDrwSimpleTextFactory(const QELDrwSimpleTextFactory& other) = default;
  QELDrwSimpleTextFactory& operator=(const QELDrwSimpleTextFactory& other) = default;

  // Empty when the context's document has no simple-text start-up.
  QELISpecObject_var GetStartup() override;

  // Placed without being built.
  virtual QELIDrwSimpleText_var CreateFeatText(double x, double y, int justification,
                                               double height, int count,
                                               const QELUnicodeString* lines,
                                               const QELIView_var& view);
  // Built before it is placed.
  virtual QELIDrwSimpleText_var CreateSampleText(double x, double y, int justification,
                                                 double height, int count,
                                                 const QELUnicodeString* lines,
                                                 const QELIView_var& view, int unused,
                                                 const QELIView_var& otherView);
  // Lines are formulas whose variables the features supply; built before it is placed.
  virtual QELIDrwSimpleText_var CreateViewText(double x, double y, int justification,
                                               int horizontalAnchor, int verticalAnchor,
                                               double height, int count,
                                               const QELUnicodeString* formulas,
                                               const QELIView_var& view,
                                               QELListVal<QELISpecObject_var>& features);

 private:
  int InitializeParameters(const QELISpecObject_var& text, double x, double y, int justification,
                           double height, int count, const QELUnicodeString* lines);
  QELISpecObject_var NewPreparedText();
};
