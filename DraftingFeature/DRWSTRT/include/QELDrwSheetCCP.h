// Copy and paste of sheets. QELDrwSheetCCP puts a sheet pasted onto a drawing into
// that drawing as its current sheet; QELDrwSheetForCCP makes a sheet's copy carry what
// the dress-up elements of its views point at, a detail sheet's removal take the
// instances of its details along, and a pasted sheet's dress-up re-point itself.
#pragma once

#include "ObjectCCP_SPEC.h"
#include "QELDrwElement.h"
#include "QELMetaClass.h"

class QELSpecObject;

// Data extension of "Sheet" answering QELIDrwElement. A sheet points at nothing.
class QELDrwSheetCCP : public QELDrwElement {
  QEL_DECLARE_CLASS
 public:
  QELDrwSheetCCP() = default;
  ~QELDrwSheetCCP() override = default;

  // Only a drawing takes a sheet: anything else leaves the sheet as it was pasted.
  void AdjustForPaste(QELISpecObject_var& target) override;

 private:
  // Connects every component below the feature to its visualisation, depth first. Only
  // what the feature owns is walked, not the features its attributes merely refer to:
  // those belong elsewhere (another view, the 3D part) and may lead back up the tree.
  static void ConnectComponents(QELSpecObject* feature);
};

// Code extension of "Sheet" answering QELICutAndPastable. Its own work happens for the
// format "QELDrwCont" only; otherwise, and for what it does not override, it is the
// default copy and paste of a feature.
class QELDrwSheetForCCP : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  QELDrwSheetForCCP() = default;
  ~QELDrwSheetForCCP() override = default;

  // A sheet copy brings the pointed elements of every dress-up element of its views,
  // whatever their own copy rules say.
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                      const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
  // Every dress-up element of the pasted sheet's views is updated in turn; the last
  // non-zero answer among them is the result.
  int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
             QELListValQELBaseUnknown_var& objects) override;
  // Removing a detail sheet removes every instance of its details too.
  int BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                     const QELListValQELBaseUnknown_var* optional,
                     const QELFormat* format) override;
};
