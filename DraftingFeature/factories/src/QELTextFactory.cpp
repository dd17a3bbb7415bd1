#include "QELTextFactory.h"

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

// A symbol from the drawing's default of its kind keeps the default's style and
// sub-texts, emptied, and loses its leaders; one without default gets its own style and
// sub-texts.
QELISpecObject_var CreateSymbol(const QELUnicodeString& type, int subTexts,
                                QELIContainer* container) {
  ContainerTextFactory factory(container);
  QELISpecObject_var startUp = factory.FindStartUp(type);
  if (!startUp) return {};
  QELISpecObject_var symbol;
  if (QELIDrwDefault_var defaults = QELIDrwDefault_var(startUp))
    symbol = defaults->TransfertDefaultValue(type, QELIContainer_var(container));
  if (symbol) {
    QELDrwGeneralTextFactory::ClearSymbolTexts(symbol);
    if (QELIDrwEltWithLeader_var withLeader = QELIDrwEltWithLeader_var(symbol))
      withLeader->RemoveLeader(0);
    return symbol;
  }
  symbol = Instanciate(startUp, container);
  if (!symbol) return {};
  if (QELIDrwAnnotationComponent_var component = QELIDrwAnnotationComponent_var(symbol))
    component->SetTextStyle(factory.CreateTextStyle());
  for (int i = 0; i < subTexts; ++i) AppendSubText(symbol, factory.CreateSubText());
  return symbol;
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
  return QELIDrwBalloon_var(CreateSymbol(DfDrwBalloon, 1, container));
}

QELIDrwDatumFeature_var QELTextFactory::CreateDatumFeature(QELIContainer* container) {
  if (!container) return {};
  return QELIDrwDatumFeature_var(CreateSymbol(DfDrwDatumFeature, 1, container));
}

QELIDrwDatumTarget_var QELTextFactory::CreateDatumTarget(QELIContainer* container) {
  if (!container) return {};
  return QELIDrwDatumTarget_var(CreateSymbol(DfDrwDatumTarget, 2, container));
}

QELIDrwGDT_var QELTextFactory::CreateGDT(QELIContainer* container) {
  QELIContainer_var target = OrCurrent(container);
  if (!target) return {};
  ContainerTextFactory factory(target);
  factory.MakeStandardCurrent();
  QELISpecObject_var frame = Instanciate(factory.FindStartUp(DfDrwGDT), target);
  if (!frame) return {};
  if (QELIDrwAnnotationComponent_var component = QELIDrwAnnotationComponent_var(frame))
    component->SetTextStyle(factory.CreateTextStyle());
  return QELIDrwGDT_var(frame);
}
