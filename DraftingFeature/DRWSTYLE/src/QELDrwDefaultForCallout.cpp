#include "QELDrwDefaultForCallout.h"

#include "QELIDrwCallout.h"
#include "QELIDrwDefault.h"
#include "QELIDrwSimpleText.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultForCallout, QELDrwDefault, DataExtension, "DraftingFeature",
                    "DrwSectionCallout", "DrwProjectionCallout", "DrwDetailCallout")

QEL_TIE(QELIDrwDefault, QELDrwDefaultForCallout, 6);

namespace {

// The copy refers to the default's text (references out of a copied tree stay on
// the originals); a text that is no component of the copy is only forgotten by it.
void DropText(const QELISpecObject_var& copy, const QELIDrwSimpleText_var& text,
              const char* attribute) {
  if (!text) return;
  if (FAILED(copy->Remove(QELISpecObject_var(text))))
    QELDrwDefault::UnsetAttribute(copy, attribute);
}

}  // namespace

QELISpecObject_var QELDrwDefaultForCallout::TransfertDefaultValue(QELUnicodeString subKind,
                                                                  QELIContainer_var container) {
  QELISpecObject_var copy = QELDrwDefault::TransfertDefaultValue(subKind, container);
  QELIDrwCallout_var callout(copy);
  if (!callout) return copy;
  DropText(copy, callout->GetText1(), "Text1");
  DropText(copy, callout->GetText2(), "Text2");
  return copy;
}

void QELDrwDefaultForCallout::SetAsDefaultFeature(const char* context) {
  QELDrwDefault::SetAsDefaultFeature(context);
}
