/*
 * Creates area-fill features in the context view. An instance is taken from the container's
 * start-up and given its contours, then its pattern and comment, and is then placed in context.
 * Aggregate adds a fill to the dress-up of the context view.
 */
#include "QELDrwAreaFillFactory.h"

#include "QELCatalog.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwServices.h"
#include "QELIDrwDressUp.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"

// Looks up the start-up in the container of the context. No container, a failed search or nothing
// found each give an empty handle. A found start-up is adopted rather than given an extra
// reference.
QELISpecObject_var QELDrwAreaFillFactory::GetStartup() {
  QELIContainer_var container = DRW_GET_CONTAINER(GetContext());
  void* found = nullptr;
  if (!container ||
      FAILED(QELFindStartUp("QELISpecObject", DfDrwAreaFill, DfDrwAreaFill, container, &found)) ||
      !found)
    return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

// A context that is not a view, or a view without a dress-up, makes this fail with E_FAIL.
HRESULT QELDrwAreaFillFactory::Aggregate(const QELISpecObject_var& instance) {
  QELIView_var view(GetContext());
  QELIDrwDressUp_var dressUp = view ? view->GetDressUp() : QELIDrwDressUp_var();
  return dressUp ? dressUp->AddAreaFill(instance) : E_FAIL;
}

namespace {

void SetAttributes(const QELISpecObject_var& fill, const QELISpecObject_var& pattern,
                   const QELUnicodeString& comment) {
  QELISpecAttrAccess_var access(fill);
  if (!access) return;
  // A null pattern clears the attribute instead of keeping an inherited value. An attribute the
  // feature lacks is skipped.
  if (QELISpecAttrKey_var key =
          QELISpecAttrKey_var(access->GetAttrKey("AreaFillPattern"), QELAdopt))
    pattern ? access->SetSpecObject(key, pattern, 0) : access->UnsetValue(key, 0);
  if (QELISpecAttrKey_var key = QELISpecAttrKey_var(access->GetAttrKey("Comment"), QELAdopt))
    access->SetString(key, comment, 0);
}

}  // namespace

QELIDrwAreaFill_var QELDrwAreaFillFactory::CreateDrwAreaFill(
    const QELListVal<QELISpecObject_var>& contour, const QELISpecObject_var& pattern,
    const QELUnicodeString& comment) {
  QELISpecObject_var instance;
  bool isDefault = false;
  if (FAILED(GetInstance(instance, isDefault))) return {};
  QELIDrwAreaFill_var fill(instance);
  if (!fill) {
    // A feature that cannot take contours is no area fill: it is not left in the drawing.
    Discard(instance);
    return {};
  }
  // The contours and attributes are set before the feature is placed in context, so it is complete
  // when placed.
  fill->AddContour(contour);
  SetAttributes(instance, pattern, comment);
  SetInContext(instance);
  return fill;
}
