#include "QELGenViewDefaults.h"

#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDefaultContainer.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"

namespace {
template <class Var, class Itf>
Var DefaultContainer(const QELIDrwAccessContainer_var& access, const IID& iid) {
  void* out = nullptr;
  if (FAILED(access->GetDefaultContainer(iid, &out)) || !out) return Var();
  return Var(static_cast<Itf*>(out), QELAdopt);
}
}  // namespace

int QELGenViewDefaultViewState(QELIDrawing* drawing) {
  QELISpecObject_var feature(drawing);
  QELIContainer_var container(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwAccessContainer_var access(container);
  if (!access) return -1;
  if (auto defaults = DefaultContainer<QELIDrwDefaultContainer_var, QELIDrwDefaultContainer>(
          access, IID_QELIDrwDefaultContainer))
    return defaults->GetDefaultFeature("View", "Sheet", QELUnicodeString()) ? 1 : 0;
  // The drafting defaults keep one feature per kind in that container (what "set as
  // default" copies there): a view among its members is the default view.
  auto members = DefaultContainer<QELIContainer_var, QELIContainer>(access, IID_QELIContainer);
  if (!members || members->IsEqual(container)) return -1;
  QELListValQELBaseUnknown_var features;
  members->ListMembersHere("QELISpecObject", features);
  for (const QELBaseUnknown_var& member : features) {
    QELISpecObject_var candidate(member);
    if (candidate && candidate->GetType().Compare("View") == 2) return 1;
  }
  return 0;
}
