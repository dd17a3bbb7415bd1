/*
 * Creates simple texts. Each creator takes a prepared instance from NewPreparedText, sets
 * character height, adds one new sub-text per line, sets justification and position, and sets it
 * in context; CreateSampleText and CreateViewText also build it first with the standard made
 * current. CreateViewText fills its sub-texts through a formula setter registered with
 * SetFormulaSetter, or as plain text when none is set. SetCharacterHeight is also used by the
 * roughness factory.
 */
#include "QELDrwSimpleTextFactory.h"

#include "QELDrwFactTrace.h"
#include "QELDrwFeatureTypes.h"
#include "QELIDrwAnnotationComponent.h"

namespace {

// Shared by every simple-text factory; null until SetFormulaSetter is called, and replaced by each
// later call.
QELDrwSimpleTextFactory::FormulaSetter formulaSetter = nullptr;

void SetFormula(const QELIDrwSubText_var& subText, const QELUnicodeString& formula,
                QELListVal<QELISpecObject_var>& features) {
  if (formulaSetter)
    formulaSetter(subText, formula, features);
  else
    subText->SetText(formula);
}

}  // namespace

void QELDrwSimpleTextFactory::SetFormulaSetter(FormulaSetter setter) { formulaSetter = setter; }

// Reads the style's character parameters and writes them back with only the height changed;
// annotations without a component or style are left as they are.
void QELDrwSimpleTextFactory::SetCharacterHeight(const QELISpecObject_var& annotation,
                                                 double height) {
  QELIDrwAnnotationComponent_var component(annotation);
  QELIDrwTextStyle_var style = component ? component->GetTextStyle() : QELIDrwTextStyle_var();
  if (!style) return;
  double oldHeight = 0., width = 0., slant = 0., spacing = 0.;
  int fixedRatio = 0;
  style->GetCharacterParameters(oldHeight, width, fixedRatio, slant, spacing);
  style->SetCharacterParameters(height, width, fixedRatio, slant, spacing);
}

QELDrwSimpleTextFactory::QELDrwSimpleTextFactory(const QELBaseUnknown_var& context)
    : QELDrwGeneralTextFactory(context) {}

QELISpecObject_var QELDrwSimpleTextFactory::GetStartup() { return FindStartUp(DfDrwSimpleText); }

// The instance is prepared whether it came from defaults or was instantiated; null when
// GetInstance gives nothing.
QELISpecObject_var QELDrwSimpleTextFactory::NewPreparedText() {
  QELISpecObject_var text;
  bool isDefault = false;
  GetInstance(text, isDefault);
  if (text) PrepareInstance(text);
  return text;
}

// The lines become sub-texts 1 to count, in order: the prepared text has none left.
int QELDrwSimpleTextFactory::InitializeParameters(const QELISpecObject_var& text, double x,
                                                  double y, int justification, double height,
                                                  int count, const QELUnicodeString* lines) {
  QELIDrwSimpleText_var simpleText(text);
  if (!simpleText) return 0;
  SetCharacterHeight(text, height);
  // A sub-text that cannot be created is skipped, so the text may end with fewer lines than count;
  // a count of zero or less, or null lines, adds none.
  for (int i = 0; lines && i < count; ++i) {
    QELIDrwSubText_var subText = CreateSubText();
    if (!subText) continue;
    simpleText->AddSubText(subText);
    subText->SetText(lines[i]);
  }
  simpleText->SetJustification(justification);
  simpleText->SetPosition(x, y);
  // 0 only for a feature that is not a simple text; 1 otherwise, even when lines were skipped.
  return 1;
}

QELIDrwSimpleText_var QELDrwSimpleTextFactory::CreateFeatText(double x, double y,
                                                              int justification, double height,
                                                              int count,
                                                              const QELUnicodeString* lines,
                                                              const QELIView_var&) {
  DrwFactTrace().TraPrint(">>> QELDrwSimpleTextFactory::CreateFeatText.");
  QELISpecObject_var text = NewPreparedText();
  if (!text) return {};
  InitializeParameters(text, x, y, justification, height, count, lines);
  SetInContext(text);
  return QELIDrwSimpleText_var(text);
}

QELIDrwSimpleText_var QELDrwSimpleTextFactory::CreateSampleText(
    double x, double y, int justification, double height, int count,
    const QELUnicodeString* lines, const QELIView_var&, int, const QELIView_var&) {
  DrwFactTrace().TraPrint(">>> QELDrwSimpleTextFactory::CreateSampleText.");
  QELISpecObject_var text = NewPreparedText();
  if (!text) return {};
  InitializeParameters(text, x, y, justification, height, count, lines);
  MakeStandardCurrent();
  QELIDrwSimpleText_var simpleText(text);
  if (simpleText) simpleText->Build();
  SetInContext(text);
  return simpleText;
}

QELIDrwSimpleText_var QELDrwSimpleTextFactory::CreateViewText(
    double x, double y, int justification, int horizontalAnchor, int verticalAnchor,
    double height, int count, const QELUnicodeString* formulas, const QELIView_var&,
    QELListVal<QELISpecObject_var>& features) {
  QELISpecObject_var text = NewPreparedText();
  QELIDrwSimpleText_var simpleText(text);
  if (!simpleText) return {};
  SetCharacterHeight(text, height);
  // Each formula goes through SetFormula, which passes features on to the registered setter.
  for (int i = 0; formulas && i < count; ++i) {
    QELIDrwSubText_var subText = CreateSubText();
    if (!subText) continue;
    simpleText->AddSubText(subText);
    SetFormula(subText, formulas[i], features);
  }
  simpleText->SetJustification(justification);
  simpleText->SetPosition(x, y);
  simpleText->SetHVPosition(horizontalAnchor, verticalAnchor);
  MakeStandardCurrent();
  simpleText->Build();
  SetInContext(text);
  return simpleText;
}
