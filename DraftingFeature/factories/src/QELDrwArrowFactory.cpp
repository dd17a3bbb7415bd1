/*
 * Creates arrow features for the context view. Each arrow comes from the start-up and is connected
 * to relay changes of its two associative positions. It then gets its style and has its two ends
 * placed. An end is attached to an element through an associative position made by the container's
 * associativity factory, or is written as plain coordinates. Finally it gets its fixed length and
 * line properties and is placed in context. Aggregate adds the arrow to the context view's
 * dress-up when there is one.
 */
#include "QELDrwArrowFactory.h"

#include "QELDrwFeatureTypes.h"
#include "QELIDrwAssociativityFactory.h"
#include "QELIDrwDressUp.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecEvents.h"
#include "QELIView.h"

namespace {

// Every new arrow has this symbol length and a thin, solid, black line, whatever the
// default feature says.
const double NewArrowLength = 3.0;
const int NewArrowThickness = 1;
const int NewArrowLineType = 1;
// An associative position that keeps projecting its point onto the element.
const int AttachBehavior = 1;
const int AttachProjectingMode = 0;

// Names the attributes of one end: its associative position and its two coordinates; `bottom`
// picks which setter receives the position.
struct ArrowEnd {
  const char* position;
  const char* x;
  const char* y;
  bool bottom;
};
const ArrowEnd Bottom = {"BottomAssocPos", "XBottom", "YBottom", true};
const ArrowEnd Head = {"HeadAssocPos", "XHead", "YHead", false};

QELISpecAttrKey_var KeyOf(const QELISpecAttrAccess_var& access, const char* name) {
  return access ? QELISpecAttrKey_var(access->GetAttrKey(name), QELAdopt) : QELISpecAttrKey_var();
}

// Writes nothing unless both coordinate attributes exist, so an end never gets only one of its two
// coordinates.
void WritePoint(const QELISpecObject_var& arrow, const ArrowEnd& end, double x, double y) {
  QELISpecAttrAccess_var access(arrow);
  QELISpecAttrKey_var xKey = KeyOf(access, end.x), yKey = KeyOf(access, end.y);
  if (!xKey || !yKey) return;
  access->SetDouble(xKey, x, 0);
  access->SetDouble(yKey, y, 0);
}

// The arrow relays the changes of its two associative positions.
void FollowPositions(const QELISpecObject_var& arrow) {
  QELISpecEvents_var events(arrow);
  QELISpecAttrAccess_var access(arrow);
  if (!events) return;
  // Only position attributes that exist are connected, and a feature without events connects none.
  for (const ArrowEnd* end : {&Bottom, &Head})
    if (QELISpecAttrKey_var key = KeyOf(access, end->position)) events->ConnectToAttribute(key);
}

// Attaches the end to the element when one is given and the attachment can be made; the
// end then holds the point the position computed. Otherwise it holds the given point.
void PlaceEnd(const QELISpecObject_var& arrow, const ArrowEnd& end, const double* point,
              QELBaseUnknown* element, const QELIDrwAssociativityFactory_var& associativity) {
  // A null point leaves that end as the start-up had it, even when an element is given.
  if (!point) return;
  void* made = nullptr;
  if (element && associativity &&
      SUCCEEDED(associativity->CreateDrwAssociativePosition(
          point, element, AttachBehavior, AttachProjectingMode, IID_QELIDrwAssociativePosition,
          &made)) &&
      made) {
    QELIDrwAssociativePosition_var position(static_cast<QELIDrwAssociativePosition*>(made),
                                            QELAdopt);
    QELIDrwArrow_var linked(arrow);
    if (end.bottom)
      linked->SetBottomAssocPos(position);
    else
      linked->SetHeadAssocPos(position);
    // x and y start from the given point, so any coordinate that GetPosition leaves unchanged is
    // written as given.
    double x = point[0], y = point[1];
    position->GetPosition(x, y);
    WritePoint(arrow, end, x, y);
    return;
  }
  WritePoint(arrow, end, point[0], point[1]);
}

}  // namespace

QELDrwArrowFactory::QELDrwArrowFactory(const QELBaseUnknown_var& context)
    : QELDrwGenericFactory(context) {}

QELISpecObject_var QELDrwArrowFactory::GetStartup() { return FindStartUp(DfDrwArrow); }

// Arrows take no style step; the instance keeps what came from the start-up.
HRESULT QELDrwArrowFactory::ApplyStyle(const QELISpecObject_var&) { return S_OK; }

// Unlike the area fill, a missing view or dress-up is not a failure here; the arrow is then simply
// in no dress-up.
HRESULT QELDrwArrowFactory::Aggregate(const QELISpecObject_var& instance) {
  QELIView_var view(GetContext());
  if (QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var())
    dressUp->AddDrwArrow(instance);
  return S_OK;
}

QELIDrwArrow_var QELDrwArrowFactory::CreateDrwArrow(int style, const double* bottom,
                                                    QELBaseUnknown* bottomElement,
                                                    const double* head,
                                                    QELBaseUnknown* headElement) {
  QELISpecObject_var instance;
  bool isDefault = false;
  GetInstance(instance, isDefault);
  QELIDrwArrow_var arrow(instance);
  if (!arrow) {
    Discard(instance);
    return {};
  }
  FollowPositions(instance);
  arrow->SetArrowStyle(style);
  // The associativity factory is taken from the arrow's own container, which is adopted. When that
  // container offers none, both ends fall back to plain points.
  QELIDrwAssociativityFactory_var associativity(
      QELIContainer_var(instance->GetFeatContainer(), QELAdopt));
  PlaceEnd(instance, Bottom, bottom, bottomElement, associativity);
  PlaceEnd(instance, Head, head, headElement, associativity);
  arrow->SetArrowLength(NewArrowLength);
  // Thickness, line type and the color 0,0,0 are set only when the instance has lineic graphic
  // properties; otherwise none of the three is set.
  if (QELILineicGraphicProperties_var line = QELILineicGraphicProperties_var(instance)) {
    line->SetThickness(NewArrowThickness);
    line->SetLineType(NewArrowLineType);
    line->SetColor(0, 0, 0);
  }
  SetInContext(instance);
  return arrow;
}
