/*
 * Implements the dress-up line steps: resolving picked elements to references, joining the view's
 * dress-up, building, drawing properties and discarding. CreateCentredLine chains them in a fixed
 * order. It gets an instance, adds it to the dress-up, sets the references, runs the optional
 * parameters, and builds. It discards the line if the build fails, and only a surviving line gets
 * properties and is put in context.
 */
#include "QELDrwDressUpLines.h"

#include "LifeCycleObject.h"
#include "QELIBuild.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwDressUp.h"
#include "QELILineicGraphicProperties.h"

namespace qel_drw_dressup_lines {

QELISpecObject_var Resolve(QELDrwAxisLineType type, const QELBaseUnknown_var& element,
                           const QELIContainer_var& container, const QELIView_var& view) {
  QELISpecObject_var reference;
  QELAnnViewing viewing = QELAnnViewing0;
  // The viewing that GetRealReference gives is not used, and an empty element skips the call,
  // giving an empty reference.
  if (element) GetRealReference(type, element, container, view, reference, viewing, 0);
  return reference;
}

void AddToDressUp(const QELIView_var& view, const QELISpecObject_var& line) {
  // No view, or a view without a dress-up, adds the line nowhere.
  if (QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var())
    dressUp->AddCenterLine(line);
}

void Build(const QELISpecObject_var& line) {
  if (QELIBuild_var build = QELIBuild_var(line)) build->Build();
}

void SetLineProperties(const QELISpecObject_var& line) {
  QELILineicGraphicProperties_var properties(line);
  if (!properties) return;
  properties->SetThickness(1);
  properties->SetLineType(4);
  properties->SetColor(0, 0, 0);
}

// Out of the dress-up that holds it (its father), or out of its container when it is
// in none.
void Discard(const QELISpecObject_var& line) {
  if (!line) return;
  // The father is adopted, so the smart pointer releases it.
  QELISpecObject_var father(line->GetFather(), QELAdopt);
  if (father && SUCCEEDED(father->Remove(line))) return;
  // Reached when there is no father or its Remove fails.
  if (LifeCycleObject_var life = LifeCycleObject_var(line)) life->remove(0);
}

QELISpecObject_var CreateCentredLine(
    QELDrwGenericFactory& factory, QELDrwAxisLineType type, const QELIView_var& view,
    const QELBaseUnknown_var& element, const QELBaseUnknown_var& direction,
    const std::function<void(const QELISpecObject_var&)>& parameters, bool alwaysDrawn) {
  QELIContainer_var container = factory.GetContextContainer();
  QELISpecObject_var reference = Resolve(type, element, container, view);
  // The element is resolved before the view is checked, but either failing gives empty before any
  // instance is made.
  if (!reference || !view) return {};
  QELISpecObject_var instance;
  bool isDefault = false;
  if (FAILED(factory.GetInstance(instance, isDefault))) return {};
  QELIDrwCenterLine_var line(instance);
  if (!line) {
    Discard(instance);
    return {};
  }
  AddToDressUp(view, instance);
  line->AddReference(reference);
  if (direction) {
    QELISpecObject_var resolved = Resolve(type, direction, container, view);
    // A direction that does not resolve is still used, as the raw object itself.
    line->SetDirectionReference(resolved ? resolved : QELISpecObject_var(direction));
  }
  if (parameters) parameters(instance);
  Build(instance);
  // A line whose geometry cannot be computed shows nothing: it does not stay.
  if (FAILED(line->GetBuildStatus())) {
    Discard(instance);
    return {};
  }
  // For a default copy with alwaysDrawn false, the line properties are left alone; a non-default
  // instance always gets thickness 1, line type 4 and black.
  if (alwaysDrawn || !isDefault) SetLineProperties(instance);
  // Only a line whose build succeeded reaches the context.
  factory.SetInContext(instance);
  return instance;
}

}  // namespace qel_drw_dressup_lines
