// The re-attachment of a view pasted onto a sheet: it replaces the sheet's background
// view when it is one, rebuilds and shows its dress-up and generated geometry, loses
// its callouts and its alignment on another view, lands beside its source under a
// name no other view of the drawing has, and gives the view it is derived from the
// callout of its definition again.
#pragma once

#include "QELDrwElement.h"
#include "QELIView.h"
#include "QELMetaClass.h"

class QELIDftViewMakeUp;
class QELISheet_var;
class QELSpecObject;

// Data extension of "View" answering QELIDrwElement. A view points at nothing.
class QELDrwViewCCP : public QELDrwElement {
  QEL_DECLARE_CLASS
 public:
  QELDrwViewCCP() = default;
  ~QELDrwViewCCP() override = default;

  // Only a sheet takes a view: onto anything else the view stays as it was pasted.
  void AdjustForPaste(QELISpecObject_var& target) override;

  // The name suffixes tried are "[2]" to "[51]"; a view whose name is still taken
  // then keeps the last one.
  static constexpr int LastSuffix = 51;

 private:
  static void ReplaceBackground(const QELIView_var& view, const QELISheet_var& sheet);
  static void ShowDressUp(const QELIView_var& view);
  static void ShowGeneratedGeometry(QELSpecObject* view);
  static void DropCallouts(const QELIView_var& view);
  static void Offset(QELIDftViewMakeUp* makeUp);
  static void MakeNameUnique(const QELIView_var& view, const QELISheet_var& sheet);
  static void RestoreSourceCallout(const QELIView_var& view);
};
