/*
 * Defaults for axis lines, centre lines and threads, built from QELDrwDefault's static helpers
 * rather than from its flow. Storing copies the feature into the default container, strips the
 * geometry it referred to (threads keep theirs), records the context and then replaces the former
 * default. Transferring finds the default by father type or by sub-kind and copies it with its
 * lineic properties.
 */
#include "QELDrwDefaultForDressUpObjects.h"

#include "QELDrwDefault.h"
#include "QELIDrwAxisLine.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultForDressUpObjects, QELBaseUnknown, CodeExtension,
                    "DraftingFeature", "DrwAxisLine", "DrwCenterLine", "DrwThread")

QEL_TIE(QELIDrwDefault, QELDrwDefaultForDressUpObjects, 5);

namespace {

// The geometry a stored line stood on makes no sense for another line: its first
// element goes (a connector with it), and so does its overrun list.
void DropGeometry(const QELISpecObject_var& copy) {
  QELBaseUnknown* impl = copy->GetImpl();
  // Threads keep all their references and attributes.
  if (impl && impl->IsAKindOf("DrwThread")) return;
  if (QELIDrwAxisLine_var axis = copy) {
    axis->RemoveReference(QELISpecObject_var());
    QELDrwDefault::UnsetAttribute(copy, "OverRunList");
  } else if (QELIDrwCenterLine_var centre = copy) {
    centre->RemoveReference(QELISpecObject_var());
    QELDrwDefault::UnsetAttribute(copy, "OverRunList");
  }
}

}  // namespace

QELISpecObject_var QELDrwDefaultForDressUpObjects::TransfertDefaultValue(
    QELUnicodeString subKind, QELIContainer_var container) {
  QELISpecObject_var self(GetImpl());
  QELIDrwDefaultContainer_var defaults = QELDrwDefault::DefaultsFor(container);
  if (!self || !defaults) return QELISpecObject_var();
  const std::string type = self->GetType().ToUTF8();
  const QELUnicodeString fatherType = QELDrwDefault::FatherType(self);
  // Lookup uses the father's type when there is a father; otherwise it uses subKind with an empty
  // context.
  QELISpecObject_var model =
      !fatherType.IsNull() ? defaults->GetDefaultFeature(type.c_str(), fatherType.ToUTF8().c_str(),
                                                         QELUnicodeString())
                           : defaults->GetDefaultFeature(type.c_str(), "", subKind);
  if (!model) return QELISpecObject_var();
  // The copy keeps the model's name; unlike QELDrwDefault, there is no father check and no trace.
  QELISpecObject_var copy = QELDrwDefault::CopyInto(model, model->GetName(), container);
  if (copy) QELDrwDefault::CopyLineicProperties(model, copy);
  return copy;
}

void QELDrwDefaultForDressUpObjects::SetAsDefaultFeature(const char* context) {
  QELISpecObject_var feature(GetImpl());
  if (!feature) return;
  QELIContainer_var own(feature->GetFeatContainer(), QELAdopt);
  QELIDrwDefaultContainer_var defaults = QELDrwDefault::DefaultsOf(own);
  QELIContainer_var target(defaults);
  if (!target) return;
  const std::string type = feature->GetType().ToUTF8();
  QELISpecObject_var old =
      defaults->GetDefaultFeature(type.c_str(), context ? context : "", QELUnicodeString());
  QELISpecObject_var copy = QELDrwDefault::CopyInto(feature, feature->GetName(), target);
  // A failed copy returns early and leaves the former default in place.
  if (!copy) return;
  QELDrwDefault::CopyLineicProperties(feature, copy);
  DropGeometry(copy);
  QELDrwDefault::WriteContext(copy, context);
  QELDrwDefault::Replace(old, copy, 1);
}
