// The drawing root ("DrwDrawing"): the sheets in their order, the current sheet as a
// position in "Current_Sheet", the formats, the technological features and the
// drawing-wide settings, all kept in the feature's attributes.
#pragma once

#include "QELDrwFeatureExt.h"
#include "QELIDrawing.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELListVal.h"

class QELDrawingExt : public QELDrwFeatureExt {
  QEL_DECLARE_CLASS
 public:
  // QELIDrawing
  QELUnicodeString GetComment();
  QELUnicodeString GetResponsible();
  int GetDimAssociativity();
  int GetDimUnicity();
  void SetComment(const QELUnicodeString& comment);
  void SetResponsible(const QELUnicodeString& responsible);
  void SetDimAssociativity(int associativity);
  void SetDimUnicity(int unicity);
  void AddSheet(QELISheet_var sheet);
  void RemoveSheet(QELISheet_var sheet);
  QELListVal<QELISpecObject_var> GetFormatList();
  void AddFormats(const QELListVal<QELISpecObject_var>& formats);
  QELISheet_var GetCurrentSheet();
  void SetCurrentSheet(QELISheet_var sheet);
  QELListVal<QELISpecObject_var> GetSheetList();
  void AddTechnoFeature(QELISpecObject_var feature);
  void RemoveTechnoFeature(QELISpecObject_var feature);
  void ListTechnoFeatures(const char* interfaceName, QELListVal<QELISpecObject_var>& list);
  QELUnicodeString GetNextViewIdent();
  int IsViewNameUsed(QELIView_var view, const QELUnicodeString& name);

  // QELISpecObject: the removal of a child.
  HRESULT Remove(QELISpecObject* child) override;

 private:
  QELListVal<QELISpecObject_var> AllViews();
  HRESULT RemoveSheetChild(QELISpecObject* child);
  QELListVal<QELISpecObject_var> ListOf(const char* attribute);
};
