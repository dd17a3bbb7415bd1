// The compiled dimension, its removal with its constraint, and its creation by type name.
#include "QELDrwDimensionEarly.h"

#include "LifeCycleObject.h"
#include "QELContainer.h"
#include "QELDrwDimEarlyBlocks.h"
#include "QELICreateInstance.h"
#include "QELIContainer.h"
#include "QELIDimCst.h"
#include "QELIDrwSubscriber.h"
#include "QELISketchElement.h"
#include "QELISpecObject.h"
#include "QELTie.h"
#include "StyleParameterSet.h"
#include "TIE_QELICreateInstance.h"

QEL_IMPLEMENT_CLASS(QELDrwDimensionEarly, QELEarlySpecAttr, Implementation, "DraftingFeature",
                    "QELNull")
QEL_IMPLEMENT_CLASS(QELDrwDimensionEarlyCreate, QELBaseUnknown, CodeExtension, "DraftingFeature",
                    "QELDrwDimensionEarly")
QEL_TIE(QELICreateInstance, QELDrwDimensionEarlyCreate, 5);

namespace {

// "DimInst" is filled by the factory and the build; only the style has defaults.
const std::vector<QELDrwDimEarlyBlock>& Blocks() {
  const DimensionStyleParameters& s = TheDimensionStyleParameters;
  static const std::vector<QELDrwDimEarlyBlock> blocks = {
      {"DimInst", 1, {}},
      {"DimStyle",
       1,
       {{&s.Version, 0, 1},
        {&s.RepMode, 0, 0},
        {&s.ChamferRepType, 0, 2, "DRW4_CHAM"},
        {&s.ChamferValFormat, 0, 2, "DRW4_CHAM"},
        {&s.ViewMode, 0, 0},
        {&s.SymmetryMode, 0, 0}}},
  };
  return blocks;
}

// The constraint's three parents in container, in its order: an element elsewhere (a
// part's geometry) is no parent there, so it is never the dimension's to remove.
std::vector<QELBaseUnknown_var> ParentsIn(QELISpecObject* constraint, QELContainer* container) {
  std::vector<QELBaseUnknown_var> parents(3);
  QELIDimCst_var cst(constraint);
  QELIContainer_var within(static_cast<QELBaseUnknown*>(container));
  if (!cst || FAILED(cst->GetParents(within, parents[0], parents[1], parents[2]))) return {};
  return parents;
}

}  // namespace

QELDrwDimensionEarly::QELDrwDimensionEarly(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELDrwDimensionEarly", container) {}

QELIEarlySpec_var QELDrwDimensionEarly::GetInstance(QELBaseUnknown* container) {
  return QELDrwDimEarlyMake<QELDrwDimensionEarly>(container, Blocks());
}

QELEarlySpecAttr* QELDrwDimensionEarly::Copy(int copyMode) {
  return new (std::nothrow) QELDrwDimensionEarly(*this, copyMode);
}

QELEarlySpecDescription* QELDrwDimensionEarly::GetDescription() {
  static auto* description = new QELEarlySpecDescription;
  return description;
}

HRESULT QELDrwDimensionEarly::AddAttribute(QELEarlyData* block, const QELUnicodeString& name,
                                           int size, int, int) {
  return QELDrwDimEarlyAddAttribute(*this, block, name, size);
}

HRESULT QELDrwDimensionEarlyCreate::CreateInstance(void** instance) {
  if (!instance) return E_FAIL;
  auto* made = new (std::nothrow) QELDrwDimensionEarly;
  *instance = static_cast<QELBaseUnknown*>(made);
  return made ? S_OK : E_FAIL;
}

// The mode is not passed on: the constraint and the compiled dimension always go by a
// plain removal, whoever asks it.
void QELDrwDimensionEarly::remove(int) {
  if (IsRemoved() || Father()) return;
  QELBaseUnknown_var keepAlive(static_cast<QELBaseUnknown*>(this));
  RemoveConstraint();
  QELEarlySpecAttr::remove(0, 1);
}

void QELDrwDimensionEarly::RemoveConstraint() {
  QELISpecObject_var constraint;
  if (FAILED(SetCurrentAttribute("DimInst")) ||
      FAILED(GetSpecObject(constraint, TheDimensionInstanceParameters.Constraint.index)) ||
      !constraint)
    return;
  QELSpecObject* feature = QELSpecObject::FromObject(constraint);
  if (!feature || feature->Container() != Container()) {
    Disconnect();
    return;
  }
  std::vector<QELBaseUnknown_var> elements = ParentsIn(constraint, Container());
  for (const QELBaseUnknown_var& element : elements) {
    // Sketch geometry is the user's; anything else was made for the constraint alone.
    if (!element || QELISketchElement_var(element)) continue;
    if (LifeCycleObject_var life(element); life) life->remove(0);
  }
  if (!elements.empty() && elements[0] && QELISketchElement_var(elements[0])) Disconnect();
  QELISpecObject_var father(constraint->GetFather(), QELAdopt);
  if (father) {
    father->Remove(constraint);
  } else if (LifeCycleObject_var life(constraint); life) {
    life->remove(0);
  }
}

// The subscription that keeps the dimension following its constraint stops here.
void QELDrwDimensionEarly::Disconnect() {
  QELIDrwSubscriber_var subscriber(static_cast<QELBaseUnknown*>(this));
  if (subscriber) subscriber->RemoveConnection();
}
