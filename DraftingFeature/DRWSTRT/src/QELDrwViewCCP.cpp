/*
 * Finishes a view pasted onto a sheet. AdjustForPaste runs its steps in a fixed order. A view of
 * type 0 replaces the sheet's background, the dress-up and generated geometry are rebuilt and
 * displayed, and callouts copied with the view are dropped. The position is then shifted and
 * unlinked, the name made unique in the drawing, the make-up added to the sheet with its scale
 * kept, and the callout on the source view restored.
 */
#include "QELDrwViewCCP.h"

#include <cstdio>

#include "QELDrwPasteSupport.h"
#include "QELDrwPastedRelation.h"
#include "QELDrwViewReads.h"
#include "QELIDetail.h"
#include "QELIDrawing.h"
#include "QELIDrwCallout.h"
#include "QELIDrwDimDimensionMdl.h"
#include "QELIDrwRelation.h"
#include "QELIDrwSubscriber.h"
#include "QELIGenerSpec.h"
#include "QELIParmRestore.h"
#include "QELIProjection.h"
#include "QELISection.h"
#include "QELISheet.h"
#include "QELIWskParm.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwViewCCP, QELDrwElement, DataExtension, "DraftingFeature", "View")
QEL_TIE(QELIDrwElement, QELDrwViewCCP, 6);

using namespace qel_paste;

namespace {

// Mode of a dimension rebuilt because it was pasted.
constexpr int PastedDimensionBuild = 17;

void ConnectVisu(QELBaseUnknown* object) {
  QELBaseUnknown_var held(object);
  if (held) QELDoVisuConnections(held);
}

QELUnicodeString NameOf(const QELIView_var& view) {
  QELIWskParm_var name(view->GetNameParameter());
  return name ? name->Show() : QELUnicodeString();
}

// The first operator of the view's definition, tried in this order: detail, section,
// projection; empty when the definition has none of them.
QELISpecObject_var DefiningOperator(const QELIGenerSpec_var& definition) {
  // Each operator counts only when it answers its own interface, so a set pointer of another kind
  // is skipped.
  if (QELISpecObject_var op = definition->GetDetailOperator(); QELIDetail_var(op)) return op;
  if (QELISpecObject_var op = definition->GetSectionOperator(); QELISection_var(op)) return op;
  if (QELISpecObject_var op = definition->GetProjectionOperator(); QELIProjection_var(op))
    return op;
  return {};
}

// Asks the operator through its own interface for the view that holds its callout; an operator of
// none of the three kinds gives an empty view.
QELIView_var CalloutViewOf(const QELISpecObject_var& op) {
  if (QELIDetail_var detail = QELIDetail_var(op)) return detail->GetCalloutView();
  if (QELISection_var section = QELISection_var(op)) return section->GetCalloutView();
  if (QELIProjection_var projection = QELIProjection_var(op)) return projection->GetCalloutView();
  return {};
}

// Compares each callout's defining feature with the operator, so that a second callout is not
// added.
bool HasCalloutFor(const QELIView_var& view, const QELISpecObject_var& op) {
  for (const QELISpecObject_var& feature : view->GetCalloutList()) {
    QELIDrwCallout_var callout(feature);
    if (callout && Same(callout->GetFeatureDef(), op)) return true;
  }
  return false;
}

}  // namespace

void QELDrwViewCCP::AdjustForPaste(QELISpecObject_var& target) {
  QELISheet_var sheet(target);
  QELIView_var view(GetImpl());
  QELSpecObject* feature = FeatureOf(GetImpl());
  // Needs a sheet target and a view with its feature; anything else is left untouched.
  if (!sheet || !view || !feature) return;
  QELLightPtr<QELIDftViewMakeUp> makeUp = MakeUpOf(view);
  if (view->GetViewType() == 0) ReplaceBackground(view, sheet);
  ShowDressUp(view);
  ShowGeneratedGeometry(feature);
  DropCallouts(view);
  if (makeUp && !view->IsPureSketch()) Offset(makeUp.Get());
  if (makeUp) DropPositionLink(makeUp.Get());
  MakeNameUnique(view, sheet);
  double scale = 1.0;
  // The scale is read before the make-up joins the sheet and written back afterwards, so the
  // pasted view keeps its scale; when the read fails, nothing is written back.
  const bool scaled = makeUp && SUCCEEDED(makeUp->GetScale(scale));
  if (makeUp) sheet->AddViewMakeUp(makeUp.Get(), 1);
  RestoreSourceCallout(view);
  ConnectVisu(feature);
  if (!makeUp) return;
  if (scaled) makeUp->SetScale(scale);
  // The current view is set again to itself once the make-up is in place.
  sheet->SetCurrentView(sheet->GetCurrentView());
}

// The sheet's background view and its make-up leave the sheet; the pasted view's
// make-up takes the background's place, second in the sheet's make-ups, so that the
// sheet answers the pasted view as its background view.
void QELDrwViewCCP::ReplaceBackground(const QELIView_var& view, const QELISheet_var& sheet) {
  // The old background is removed only when it is not the pasted view, and the pasted make-up is
  // inserted only when it has no father yet.
  QELSpecObject* sheetFeature = FeatureOf(sheet);
  QELISpecAttrKey_var makeUps = KeyOf(sheetFeature, "ViewMU");
  QELIView_var old = sheet->GetBackgroundView();
  QELIDftViewMakeUp* oldMakeUp = nullptr;
  sheet->GetBackgroundViewMakeUp(&oldMakeUp);
  QELLightPtr<QELIDftViewMakeUp> oldHolder(oldMakeUp);
  // The platform's removal: the sheet's own removal keeps its background view.
  if (old && !Same(old, view)) sheetFeature->Remove(QELISpecObject_var(old));
  if (oldHolder) sheetFeature->Remove(MakeUpFeature(oldHolder.Get()));
  QELLightPtr<QELIDftViewMakeUp> makeUp = MakeUpOf(view);
  QELISpecObject_var makeUpFeature = MakeUpFeature(makeUp.Get());
  if (makeUps && makeUpFeature && !QELISpecObject_var(makeUpFeature->GetFather(), QELAdopt))
    sheetFeature->InsertSpecObject(makeUps, makeUpFeature, 2);
}

void QELDrwViewCCP::ShowDressUp(const QELIView_var& view) {
  ConnectVisu(view->GetDressUp());
  for (const QELISpecObject_var& component : DressUpComponents(view, IID_QELISpecObject)) {
    QELIDrwDimDimensionMdl_var dimension(component);
    // Dimensions are rebuilt in the paste mode; every other component runs its own update before
    // its display is connected.
    if (dimension)
      dimension->Build(PastedDimensionBuild);
    else
      component->Update();  // the feature's build
    ConnectVisu(component);
  }
}

void QELDrwViewCCP::ShowGeneratedGeometry(QELSpecObject* view) {
  QELISpecObject_var generated = DrwGeneratedView(view);
  // A view without a generated view has nothing to show.
  if (!generated) return;
  ConnectVisu(generated);
  for (const QELBaseUnknown_var& item : ListAt(FeatureOf(generated), "GeneratedGeometry"))
    if (item) ConnectVisu(item);
  QELIDrwSubscriber_var table(FeatureAt(FeatureOf(generated), "GMETable"));
  if (table) table->DoConnection();
}

void QELDrwViewCCP::DropCallouts(const QELIView_var& view) {
  QELISpecObject_var self(view);
  // The callouts the view carries were copied from the source; RestoreSourceCallout later puts
  // back the one the source operator needs.
  for (const QELISpecObject_var& feature : view->GetCalloutList())
    if (QELIDrwCallout_var(feature)) self->Remove(feature);
}

void QELDrwViewCCP::Offset(QELIDftViewMakeUp* makeUp) {
  double x = 0.0, y = 0.0;
  // Shifts the copy so it does not cover its source: a view at (10, 20) moves to (13, 17); when
  // the position cannot be read, the view stays where it is.
  if (SUCCEEDED(makeUp->GetPosition(x, y))) makeUp->SetPosition(x + 3.0, y - 3.0);
}

void QELDrwViewCCP::MakeNameUnique(const QELIView_var& view, const QELISheet_var& sheet) {
  QELIViewName_var viewName = view->GetViewName();
  if (!viewName) return;
  // The name formula is restored first, so the name read afterwards is the one the formula gives.
  if (QELIParmRestore_var formula = QELIParmRestore_var(viewName->GetParameter("Formula")))
    formula->Restore();
  QELIWskParm_var suffix(viewName->GetParameter("Suffix"));
  QELISpecObject_var sheetFeature(sheet);
  QELIDrawing_var drawing(
      QELISpecObject_var(sheetFeature ? sheetFeature->GetFather() : nullptr, QELAdopt));
  if (!drawing || !suffix) return;
  QELUnicodeString name = NameOf(view);
  // The first suffix tried is [2], then [3] and so on, and the name is read again after each. The
  // loop stops at the first unused name, or when the counter reaches LastSuffix even if that name
  // is still taken.
  for (int j = 1; drawing->IsViewNameUsed(view, name) && j < LastSuffix; name = NameOf(view)) {
    ++j;
    char text[16];
    std::snprintf(text, sizeof text, "[%d]", j);
    suffix->Valuate(QELUnicodeString(text));
  }
}

void QELDrwViewCCP::RestoreSourceCallout(const QELIView_var& view) {
  QELIGenerSpec_var definition(view);
  QELISpecObject_var op = definition ? DefiningOperator(definition) : QELISpecObject_var();
  QELIView_var calloutView = op ? CalloutViewOf(op) : QELIView_var();
  // A callout is added on the view that shows the operator only when no callout there refers to it
  // yet.
  if (calloutView && !HasCalloutFor(calloutView, op)) calloutView->AddCallout(op, 1);
}
