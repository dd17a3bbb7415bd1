/*
 * Adjusts a pasted copy of a simple text to the place where it lands. AdjustForPaste first works
 * out the receiving view. Unless a view itself received the paste, it also works out the current
 * sheet's main view and a sheet frame. It then drops the copied Elder-element link, runs the base
 * component adjustment, and moves the text when the receiving view is that sheet view. Last, it
 * restores the formulas of the sub-texts.
 */
#include "QELDrwSimpleTextCCP.h"

#include "QELDocument.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwServices.h"
#include "QELIDrawing.h"
#include "QELIDrwSimpleText.h"
#include "QELIDrwSubText.h"
#include "QELIParmRestore.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

QEL_IMPLEMENT_CLASS(QELDrwSimpleTextCCP, QELDrwAnnotationComponentCCP, DataExtension,
                    "DraftingFeature", "DrwSimpleText")
QEL_TIE(QELIDrwElement, QELDrwSimpleTextCCP, 6);
QEL_TIE(QELICutAndPastable, QELDrwSimpleTextCCP, 6);

QELDrwSimpleTextCCP::QELDrwSimpleTextCCP() = default;
QELDrwSimpleTextCCP::QELDrwSimpleTextCCP(const QELDrwSimpleTextCCP& other)
    : QELDrwAnnotationComponentCCP(other) {}
QELDrwSimpleTextCCP& QELDrwSimpleTextCCP::operator=(const QELDrwSimpleTextCCP&) { return *this; }
QELDrwSimpleTextCCP::~QELDrwSimpleTextCCP() = default;

namespace {

// Where a pasted text goes: the view receiving it and, unless pasted into a view, the
// view of the current sheet's first make-up and the frame of the sheet concerned.
struct PasteViews {
  QELIView_var receiving;
  QELIView_var sheetView;
  // Frame corners in sheet coordinates, read from the target sheet or else from the current sheet;
  // they stay 0 when neither is found.
  double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
};

QELIDrawing_var DrawingOf(QELSpecObject* feature) {
  return DRW_GET_DRAWING(feature ? feature->GetDocument() : nullptr);
}

// The nearest father of the target that is a view; empty when none is.
QELIView_var ViewAbove(const QELISpecObject_var& target) {
  QELISpecObject_var father(target ? target->GetFather() : nullptr, QELAdopt);
  // The walk stops after 64 fathers, so it still ends on a father chain that never reaches a view
  // or the root.
  for (int guard = 0; father && guard < 64; ++guard) {
    if (QELIView_var view = QELIView_var(father)) return view;
    father = QELISpecObject_var(father->GetFather(), QELAdopt);
  }
  return {};
}

bool ResolveViews(QELSpecObject* feature, const QELISpecObject_var& target, PasteViews& views) {
  // A view target fills only receiving. sheetView stays empty, so AdjustForPaste never moves the
  // text.
  if (QELIView_var view = QELIView_var(target)) {
    views.receiving = view;
    return true;
  }
  QELIDrawing_var drawing = DrawingOf(feature);
  // This is the only false answer, and AdjustForPaste then leaves the copy untouched.
  if (!drawing) return false;
  QELISheet_var current = drawing->GetCurrentSheet();
  if (current) views.sheetView = current->GetMainView();
  if (QELISheet_var sheet = QELISheet_var(target)) {
    sheet->GetFramePoints(views.x1, views.y1, views.x2, views.y2);
    QELIView_var active = sheet->GetCurrentView();
    // When the sheet's current view is a pure sketch, it receives the text and sheetView stays the
    // current sheet's main view. Otherwise the sheet's main view receives the text and both are
    // set equal, which makes AdjustForPaste move the text.
    if (active && active->IsPureSketch()) {
      views.receiving = active;
    } else {
      views.receiving = sheet->GetMainView();
      views.sheetView = views.receiving;
    }
    return true;
  }
  if (current) current->GetFramePoints(views.x1, views.y1, views.x2, views.y2);
  views.receiving = ViewAbove(target);
  // Falls back to the current sheet's current view when no father is a view.
  if (!views.receiving && current) views.receiving = current->GetCurrentView();
  return true;
}

bool SameObject(const QELBaseUnknown_var& a, const QELBaseUnknown_var& b) {
  // Compares the objects behind the interfaces, so two different interface pointers on one object
  // match; if either is empty the answer is false.
  return a && b && a->GetImpl() == b->GetImpl();
}

}  // namespace

void QELDrwSimpleTextCCP::AdjustForPaste(QELISpecObject_var& target) {
  QELSpecObject* feature = Feature();
  PasteViews views;
  // Nothing is unset or moved when the feature is missing or no drawing is found.
  if (!feature || !ResolveViews(feature, target, views)) return;
  // The copy's entity belongs to the original; the pasted text makes its own.
  QELDrwFeatureAttr::Unset(feature,
                           QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleElderElt);
  QELDrwAnnotationComponentCCP::AdjustForPaste(target);
  if (SameObject(views.receiving, views.sheetView)) {
    // Pasted onto the sheet itself: to the middle of the sheet's frame.
    QELDrwCoordConverter converter(views.receiving);
    // Frame (0,0)-(420,297) gives the sheet point (210,148.5), which is then converted into the
    // receiving view's coordinates.
    QELMathPoint2D centre = converter.SheetToView(
        QELMathPoint2D((views.x1 + views.x2) / 2., (views.y1 + views.y2) / 2.));
    if (QELIDrwSimpleText_var text = QELIDrwSimpleText_var(feature))
      text->Move(centre.GetX(), centre.GetY());
  }
  // Runs last, after any move.
  RestoreFormulas();
}

void QELDrwSimpleTextCCP::RestoreFormulas() {
  QELIDrwSimpleText_var text(Feature());
  QELISpecAttribute_var subTexts = text ? text->GetSubTextAttribute() : QELISpecAttribute_var();
  // Sub-texts are numbered from 1. A missing one is skipped, and only formulas that answer
  // QELIParmRestore are restored.
  for (int i = 1, n = subTexts ? subTexts->GetListSize() : 0; i <= n; ++i) {
    QELIDrwSubText_var subText = text->GetSubText(i);
    if (!subText) continue;
    if (QELIParmRestore_var restore = QELIParmRestore_var(subText->GetLitteralFormula()))
      restore->Restore();
  }
}
