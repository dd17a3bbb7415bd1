#include "QELTextFactory.h"

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwGeneralTextFactory.h"
#include "QELDrwSession.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDefault.h"
#include "QELIDrwEltWithLeader.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecEvents.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"

namespace {

// The general text factory working in a container: its sub-feature creators are the
// ones every annotation factory uses, so that a sub-text or style made here is made the
// same way.
class ContainerTextFactory final : public QELDrwGeneralTextFactory {
 public:
  explicit ContainerTextFactory(QELIContainer* container)
      : QELDrwGeneralTextFactory(QELBaseUnknown_var(container)) {}
  QELISpecObject_var GetStartup() override { return {}; }
  using QELDrwGeneralTextFactory::FindStartUp;
  using QELDrwGeneralTextFactory::MakeStandardCurrent;
};

// The given container, or the current drawing's when none is given.
QELIContainer_var OrCurrent(QELIContainer* container) {
  if (container) return QELIContainer_var(container);
  return QELDrwSession::GetSession()->GetDrwContainer();
}

QELISpecObject_var Instanciate(const QELISpecObject_var& startUp, QELIContainer* container) {
  if (!startUp) return {};
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

void AppendSubText(const QELISpecObject_var& annotation, const QELIDrwSubText_var& subText) {
  QELISpecAttrAccess_var access(annotation);
  QELISpecAttrKey* key =
      access ? QELKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList(access) : nullptr;
  if (key && subText) access->SetSpecObject(key, QELISpecObject_var(subText), 0);
}

// Removes a feature a failed creation made: it must not stay in the drawing.
void Discard(const QELISpecObject_var& feature) {
  if (LifeCycleObject_var life = LifeCycleObject_var(feature)) life->remove(0);
}

// The feature as the interface asked; a feature that does not answer it (its kind is
// not built) is taken out of the drawing again and nothing is answered.
template <class Handle>
Handle KeptAs(const QELISpecObject_var& feature) {
  Handle asked(feature);
  if (!asked) Discard(feature);
  return asked;
}

// A symbol from the drawing's default of its kind keeps the default's style and
// sub-texts, emptied, and loses its leaders; one without default gets its own style and
// sub-texts.
template <class Handle>
Handle CreateSymbol(const QELUnicodeString& type, int subTexts, QELIContainer* container) {
  ContainerTextFactory factory(container);
  QELISpecObject_var startUp = factory.FindStartUp(type);
  if (!startUp) return {};
  if (QELIDrwDefault_var defaults = QELIDrwDefault_var(startUp))
    if (QELISpecObject_var symbol =
            defaults->TransfertDefaultValue(type, QELIContainer_var(container))) {
      Handle kept = KeptAs<Handle>(symbol);
      if (!kept) return {};
      QELDrwGeneralTextFactory::ClearSymbolTexts(symbol);
      if (QELIDrwEltWithLeader_var withLeader = QELIDrwEltWithLeader_var(symbol))
        withLeader->RemoveLeader(0);
      return kept;
    }
  QELISpecObject_var symbol = Instanciate(startUp, container);
  Handle kept = KeptAs<Handle>(symbol);
  if (!kept) return {};
  if (QELIDrwAnnotationComponent_var component = QELIDrwAnnotationComponent_var(symbol))
    component->SetTextStyle(factory.CreateTextStyle());
  for (int i = 0; i < subTexts; ++i) AppendSubText(symbol, factory.CreateSubText());
  return kept;
}

}  // namespace

QELIDrwSubText_var QELTextFactory::CreateSubText(QELIContainer* container) {
  if (!container) return {};
  return ContainerTextFactory(container).CreateSubText();
}

QELIDrwTextStyle_var QELTextFactory::CreateTextStyle(QELIContainer* container) {
  if (!container) return {};
  return ContainerTextFactory(container).CreateTextStyle();
}

QELIDrwLeader_var QELTextFactory::CreateLeader(QELIContainer* container) {
  QELIContainer_var target = OrCurrent(container);
  if (!target) return {};
  ContainerTextFactory factory(target);
  QELISpecObject_var feature = Instanciate(factory.FindStartUp(DfDrwLeader), target);
  QELIDrwLeader_var leader(feature);
  if (!leader) return {};
  // A change of the attached position must reach the leader.
  QELISpecAttrAccess_var access(feature);
  QELISpecEvents_var events(feature);
  if (QELISpecAttrKey* position =
          access ? QELKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(access) : nullptr)
    if (events) events->ConnectToAttribute(position);
  leader->SetSymbolType(-1);
  if (QELILineicGraphicProperties_var properties = QELILineicGraphicProperties_var(feature))
    properties->SetColor(0, 0, 0);
  return leader;
}

QELIDrwLeader_var QELTextFactory::CreateLeader(int anchorPoint,
                                               const QELListPtr<QELMathPoint2D>& points,
                                               int symbolType, QELIContainer* container) {
  QELIDrwLeader_var leader = CreateLeader(container);
  if (!leader) return {};
  leader->SetAnchorPoint(anchorPoint);
  leader->SetSymbolType(symbolType);
  for (int i = 1; i <= points.Size(); ++i)
    if (const QELMathPoint2D* point = points[i])
      leader->AddPoint(i - 1, point->GetX(), point->GetY());
  return leader;
}

QELIDrwAnnFrame_var QELTextFactory::CreateFrame(QELIContainer* container) {
  QELIContainer_var target = OrCurrent(container);
  if (!target) return {};
  return ContainerTextFactory(target).CreateFrame();
}

QELIDrwBalloon_var QELTextFactory::CreateBalloon(QELIContainer* container) {
  if (!container) return {};
  return CreateSymbol<QELIDrwBalloon_var>(DfDrwBalloon, 1, container);
}

QELIDrwDatumFeature_var QELTextFactory::CreateDatumFeature(QELIContainer* container) {
  if (!container) return {};
  return CreateSymbol<QELIDrwDatumFeature_var>(DfDrwDatumFeature, 1, container);
}

QELIDrwDatumTarget_var QELTextFactory::CreateDatumTarget(QELIContainer* container) {
  if (!container) return {};
  return CreateSymbol<QELIDrwDatumTarget_var>(DfDrwDatumTarget, 2, container);
}

QELIDrwGDT_var QELTextFactory::CreateGDT(QELIContainer* container) {
  QELIContainer_var target = OrCurrent(container);
  if (!target) return {};
  ContainerTextFactory factory(target);
  factory.MakeStandardCurrent();
  QELISpecObject_var frame = Instanciate(factory.FindStartUp(DfDrwGDT), target);
  QELIDrwGDT_var gdt = KeptAs<QELIDrwGDT_var>(frame);
  if (!gdt) return {};
  if (QELIDrwAnnotationComponent_var component = QELIDrwAnnotationComponent_var(frame))
    component->SetTextStyle(factory.CreateTextStyle());
  return gdt;
}
