#include "QELViewVisu.h"

#include "QEL2DBagRep.h"
#include "QEL3x3Matrix.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwViewReads.h"
#include "QELDrwVisuSupport.h"
#include "QELEventSubscriber.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawItem.h"
#include "QELIDrwDressUp.h"
#include "QELIHlrView.h"
#include "QELILineicGraphicProperties.h"
#include "QELISketch.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELNotification.h"
#include "TIE_QELI2DGeoVisu.h"

// A 2D detail answers as a view and is placed by a make-up as one: it is shown as one.
QEL_IMPLEMENT_CLASS(QELViewVisu, QELExtIVisu, DataExtension, "DraftingFeature", "View", "DrwDetail")
QEL_TIE(QELI2DGeoVisu, QELViewVisu, 6);

namespace {

// The changes that move a view or change its pickability, told for the view or its
// make-up; the rest of what they tell needs no new bag.
bool ChangesPlacement(QELNotification* notification) {
  return notification && (notification->IsAKindOf("QELModifyPositionMatrix") ||
                          notification->IsAKindOf("QELModifyAttribut"));
}

bool Names(QELNotification* notification, QELBaseUnknown* object) {
  auto* modify = dynamic_cast<QELModify*>(notification);
  return modify && object && modify->GetObject() && modify->GetObject()->IsEqual(object);
}

// The make-up placing the view, as its base object; empty when there is none.
QELBaseUnknown_var MakeUpOf(QELBaseUnknown* object) {
  QELIView_var view(object);
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!view || FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return {};
  void* base = nullptr;
  if (FAILED(makeUp->QueryInterface(IID_QELBaseUnknown, &base))) base = nullptr;
  makeUp->Release();
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
}

// The generated geometry of the view: the items of its generative view feature, each
// shown by its own visualisation (this library knows them only by their interfaces).
void AddGeneratedRepsOf(QEL2DBagRep& bag, QELBaseUnknown* view) {
  QELIHlrView_var generated(DrwGeneratedView(view));
  if (!generated) return;
  QELListValQELIDrawItem_var items = generated->GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) QELDrwVisuSupport::AddRepOf(bag, items[i]);
}

// The view's dress-up group shows the reps its components have: they are given theirs
// first, as the display builds a tree from its leaves, and each keeps its own.
void AddDressUpOf(QEL2DBagRep& bag, QELIView* view) {
  QELIDrwDressUp_var dressUp = view->GetDressUp();
  // A 2D detail is its own dress-up: it is the bag being built.
  if (!dressUp || dressUp->IsEqual(view)) return;
  QELListVal<QELISpecObject_var> shown;
  dressUp->GetComponents(IID_QELI2DGeoVisu, shown);
  for (int i = 1; i <= shown.Size(); ++i) QELI2DGeoVisu_var(shown[i])->GiveRep();
  QELDrwVisuSupport::AddRepOf(bag, dressUp);
}

// Hears the make-up's changes for the view's visualisation, which owns it.
class ViewVisuFollower : public QELEventSubscriber {
 public:
  ViewVisuFollower(QELViewVisu& visu, QELBaseUnknown* makeUp) : _visu(visu) {
    AddCallback(makeUp, "QELModify", static_cast<QELCallbackMethod>(&ViewVisuFollower::OnModify));
    _makeUp = makeUp;
  }

 private:
  void OnModify(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    // The view's own notifications pass through its make-up too.
    if (ChangesPlacement(notification) &&
        (Names(notification, _makeUp) || Names(notification, _visu.GetImpl())))
      _visu.PlaceAgain();
  }

  QELViewVisu& _visu;
  QELBaseUnknown* _makeUp = nullptr;  // identity only: the callback goes with the make-up
};

}  // namespace

QELViewVisu::QELViewVisu() = default;

QELViewVisu::~QELViewVisu() { UnreferenceRep(); }

QEL2DRep* QELViewVisu::BuildRep() {
  QELIView_var view(GetImpl());
  if (!view) return nullptr;
  auto* bag = new QEL2DBagRep;
  QELISketch_var sketch = view->GetSketch();
  QELListValQELBaseUnknown_var elements;
  if (sketch) sketch->GetGeometry(elements);
  for (int i = 1; i <= elements.Size(); ++i) QELDrwVisuSupport::AddRepOf(*bag, elements[i]);
  AddGeneratedRepsOf(*bag, GetImpl());
  AddDressUpOf(*bag, view);
  Place(*bag);
  Follow();
  return bag;
}

int QELViewVisu::ModifyRep(QELNotification* notification) {
  if (GetRep() && ChangesPlacement(notification)) {
    PlaceAgain();
    return 1;
  }
  return QELExtIVisu::ModifyRep(notification);
}

void QELViewVisu::UnreferenceRep() {
  StopFollowing();
  QELExtIVisu::UnreferenceRep();
}

void QELViewVisu::PlaceAgain() {
  if (auto* bag = dynamic_cast<QEL2DBagRep*>(GetRep())) Place(*bag);
}

// The converter places the view as every drawing service does; the make-up's graphic
// properties (the view's without one) say whether the view takes picks.
void QELViewVisu::Place(QEL2DBagRep& bag) {
  QELIView_var view(GetImpl());
  QELDrwCoordConverter converter(view);
  QEL3x3Matrix* matrix = converter.GetViewToSheetMatrix();
  bag.SetMatrix(matrix);
  if (matrix) matrix->Release();

  QELBaseUnknown_var makeUp = MakeUpOf(GetImpl());
  QELILineicGraphicProperties_var properties(makeUp ? static_cast<QELBaseUnknown*>(makeUp)
                                                    : GetImpl());
  int pickable = 1;
  if (properties) properties->GetPickMode(pickable);
  bag.SetPickMode(pickable);
}

void QELViewVisu::Follow() {
  StopFollowing();
  QELBaseUnknown_var makeUp = MakeUpOf(GetImpl());
  if (makeUp) _follower = new ViewVisuFollower(*this, makeUp);
}

void QELViewVisu::StopFollowing() {
  if (_follower) _follower->Release();  // its callback goes with it
  _follower = nullptr;
}
