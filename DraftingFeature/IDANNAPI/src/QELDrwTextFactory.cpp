/*
 * Creates rich-text features in the dress-up of a drawing view and announces them. CreateCpxText
 * takes the view's container, and falls back to the current view of the current sheet when it is
 * given none. It instantiates a text from the container's start-up and adds it to the dress-up
 * before sending the creation event; each failure on the way returns an empty handle. The
 * positioned overload places the text afterwards.
 */
#include "QELDrwTextFactory.h"

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwServices.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwDressUp.h"
#include "QELILinkableObject.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELNotification.h"

namespace {

// The current view of the current sheet of the container's drawing; empty outside a
// drawing document.
QELIView_var CurrentView(const QELIContainer_var& container) {
  QELILinkableObject_var linkable(container);
  QELIDrawing_var drawing = DRW_GET_DRAWING(linkable ? linkable->GetDocument() : nullptr);
  QELISheet_var sheet = drawing ? drawing->GetCurrentSheet() : QELISheet_var();
  return sheet ? sheet->GetCurrentView() : QELIView_var();
}

QELISpecObject_var NewText(const QELIContainer_var& container) {
  void* found = nullptr;
  // A failed lookup and an empty result both give an empty handle.
  if (FAILED(QELFindStartUp("QELISpecObject", DfDrwText, DfDrwText, container, &found)) || !found)
    return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  return QELISpecObject_var(startUp->Instanciate(startUp->GetName(), container, 0), QELAdopt);
}

void Dispatch(QELIModelEvents* events, QELNotification* notification) {
  // The handle takes over the notification for the length of the dispatch.
  QELBaseUnknown_var held(notification, QELAdopt);
  events->Dispatch(notification);
}

}  // namespace

QELDrwTextFactory& QELDrwTextFactory::operator=(const QELDrwTextFactory& other) {
  _reserved = other._reserved;
  return *this;
}

QELIDrwText_var QELDrwTextFactory::CreateCpxText(const QELIView_var& given) {
  IdAnnApiTrace().TraPrint("QELDrwTextFactory::CreateCpxText\n");
  QELIContainer_var container = DRW_GET_CONTAINER(QELBaseUnknown_var(given));
  if (!container) return {};
  QELIView_var view = given ? given : CurrentView(container);
  // A text outside any dress-up would be lost in the container: nothing is made then.
  QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var();
  if (!dressUp) return {};
  QELISpecObject_var text = NewText(container);
  if (!text) return {};
  dressUp->AddText(text);
  SendEvent(text, 0);
  return QELIDrwText_var(text);
}

QELIDrwText_var QELDrwTextFactory::CreateCpxText(double& x, double& y, const QELIView_var& view) {
  IdAnnApiTrace().TraPrint("QELDrwTextFactory::CreateCpxText - position \n");
  QELIDrwText_var text = CreateCpxText(view);
  // The position is set only once the text is in its dress-up and announced; the coordinates are
  // ignored when no text was made.
  if (text) text->SetPosition(x, y);
  return text;
}

void QELDrwTextFactory::SendEvent(const QELISpecObject_var& feature, int kind) {
  if (!feature) return;
  // A nonzero kind dispatches a modification on the feature itself; kind 0 connects the father's
  // events to the new feature before announcing its creation to the father.
  if (kind != 0) {
    if (QELIModelEvents_var events = QELIModelEvents_var(feature))
      Dispatch(events, new QELModify(feature));
    return;
  }
  QELISpecObject_var father(feature->GetFather(), QELAdopt);
  QELIModelEvents_var events(father);
  if (!events) return;
  events->ConnectTo(feature);
  Dispatch(events, new QELCreate(feature, father));
}
