/*
 * Creates an axis line in the view the factory works in, from one or two picked elements. The
 * first element must resolve to a reference, or nothing is made. A second element that resolves
 * becomes a further reference, and one that does not is ignored. Unlike CreateCentredLine, this
 * path never checks the build status, and it gives every line the standard line properties,
 * default copies included.
 */
#include "QELDrwAxisLineFactory.h"

#include "QELDrwDressUpLines.h"
#include "QELDrwFeatureTypes.h"

namespace lines = qel_drw_dressup_lines;

QELISpecObject_var QELDrwAxisLineFactory::GetStartup() { return FindStartUp(DfDrwAxisLine); }

QELIDrwAxisLine_var QELDrwAxisLineFactory::CreateDrwAxisLine(const QELBaseUnknown_var& first,
                                                             const QELBaseUnknown_var& second) {
  QELIContainer_var container = GetContextContainer();
  QELIView_var view(GetContext());
  QELISpecObject_var reference =
      lines::Resolve(QELDrwAxisLineType_AxisLine, first, container, view);
  if (!reference) return {};
  QELISpecObject_var instance;
  bool isDefault = false;
  if (FAILED(GetInstance(instance, isDefault))) return {};
  QELIDrwAxisLine_var line(instance);
  // An instance of another type is taken out of the model again, so nothing stray is left behind.
  if (!line) {
    lines::Discard(instance);
    return {};
  }
  // A default copy comes with the default's reference, which is not this line's.
  if (isDefault) line->RemoveReference(QELISpecObject_var());
  lines::AddToDressUp(view, instance);
  line->AddReference(reference);
  if (second)
    if (QELISpecObject_var other =
            lines::Resolve(QELDrwAxisLineType_AxisLine, second, container, view))
      line->AddReference(other);
  // Build runs only after all references are in place, and SetInContext runs last.
  lines::Build(instance);
  lines::SetLineProperties(instance);
  SetInContext(instance);
  return line;
}
