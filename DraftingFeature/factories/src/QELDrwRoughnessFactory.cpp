/*
 * Creates roughness symbols on a view's dress-up. CreateDrwRoughness gets an instance, prepares
 * it, sets position, type, contact area, mode, texts and character height, then builds it and sets
 * it in context. ApplyStyle does nothing here, and Aggregate adds the symbol to the view's
 * dress-up instead of the view.
 */
#include "QELDrwRoughnessFactory.h"

#include "QELDrwFeatureTypes.h"
#include "QELDrwSimpleTextFactory.h"
#include "QELIDrwDressUp.h"
#include "QELIView.h"

namespace {

const int RoughnessTexts = 6;

}  // namespace

QELDrwRoughnessFactory::QELDrwRoughnessFactory(const QELBaseUnknown_var& context)
    : QELDrwGeneralTextFactory(context) {}

QELISpecObject_var QELDrwRoughnessFactory::GetStartup() { return FindStartUp(DfDrwRough); }

HRESULT QELDrwRoughnessFactory::ApplyStyle(const QELISpecObject_var&) { return S_OK; }

HRESULT QELDrwRoughnessFactory::Aggregate(const QELISpecObject_var& instance) {
  QELIView_var view(GetContext());
  if (QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var())
    dressUp->AddText(instance);
  return S_OK;
}

QELIDrwRough_var QELDrwRoughnessFactory::CreateDrwRoughness(double x, double y, double height,
                                                            const QELUnicodeString* texts, int type,
                                                            int contactArea, int mode) {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwRough_var rough(instance);
  if (!rough) {
    Discard(instance);
    return {};
  }
  // Preparing gives the symbol six new sub-texts; a default copy's own come first.
  PrepareInstance(instance);
  rough->SetPosition(x, y);
  rough->SetRoughType(type);
  rough->SetRoughContactArea(contactArea);
  rough->SetRoughMode(mode);
  // texts, when given, must hold six strings; text i goes to sub-text i, so a default copy's own
  // sub-texts receive them and not the new ones.
  for (int i = 1; texts && i <= RoughnessTexts; ++i)
    if (QELIDrwSubText_var subText = rough->GetSubText(i)) subText->SetText(texts[i - 1]);
  QELDrwSimpleTextFactory::SetCharacterHeight(instance, height);
  // Built before it is placed, with the drawing's standard current in the Elder engine.
  MakeStandardCurrent();
  rough->Build();
  SetInContext(instance);
  return rough;
}
