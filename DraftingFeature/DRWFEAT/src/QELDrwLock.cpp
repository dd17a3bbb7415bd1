/*
 * Keeps a view's lock flag in a boolean "Lock" attribute, which is created on the first set.
 * Reading treats a missing, unset or non-boolean attribute as unlocked. The second extension gives
 * drawing elements the nearest view among themselves and their fathers.
 */
#include "QELDrwLock.h"

#include <set>

#include "QELIDrwEltInView.h"
#include "QELIDrwLock.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwEltInView.h"
#include "TIE_QELIDrwLock.h"

QEL_IMPLEMENT_CLASS(QELDrwLock, QELBaseUnknown, DataExtension, "DraftingFeature", "View")
QEL_TIE(QELIDrwLock, QELDrwLock, 6);

QEL_IMPLEMENT_CLASS(QELDrwEltInViewExt, QELBaseUnknown, CodeExtension, "DraftingFeature", "SketchElement",
                    "DrwArrow", "DrwAxisLine", "DrwDetail", "DrwCenterLine", "DrwAnnotation", "ConstraintDYS")
QEL_TIE(QELIDrwEltInView, QELDrwEltInViewExt, 6);

// The name argument is ignored.
HRESULT QELDrwLock::SetLock(int locked, const char*) {
  QELSpecObject* view = QELSpecObject::FromObject(GetImpl());
  if (!view) return E_FAIL;
  QELISpecAttrKey_var key(view->GetAttrKey("Lock"), QELAdopt);
  if (!key) key = QELISpecAttrKey_var(view->AddAttribute("Lock", QELAttrKind::Boolean, QELAttrKind::None), QELAdopt);
  // A "Lock" of another kind is not the lock: refuse rather than write into it.
  if (!key || key->GetKind() != QELAttrKind::Boolean) return E_FAIL;
  // Any nonzero value is stored as 1.
  return view->SetInteger(key, locked ? 1 : 0, 0);
}

HRESULT QELDrwLock::GetLock(int& locked, const char*) {
  // The output is reset first, so callers see 0 on every path. The result is S_OK even when there
  // is no view.
  locked = 0;
  QELSpecObject* view = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key(view ? view->GetAttrKey("Lock") : nullptr, QELAdopt);
  if (key && key->GetKind() == QELAttrKind::Boolean && view->HasValue(key, 0))
    locked = view->GetInteger(key, 0) ? 1 : 0;
  return S_OK;
}

QELIView_var QELDrwEltInViewExt::GetParentView() {
  QELISpecObject_var current(GetImpl());
  // Fathers never loop in a sound model; the guard keeps a broken one from hanging.
  std::set<const QELBaseUnknown*> met;
  // Starts at the element itself, so an element that is a view returns itself. The walk ends with
  // an empty handle at a null father or at an implementation already met.
  while (current && met.insert(current->GetImpl()).second) {
    QELIView_var view(current);
    if (view) return view;
    current = QELISpecObject_var(current->GetFather(), QELAdopt);
  }
  return {};
}
