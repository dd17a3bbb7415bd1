// The drawing root of a drawing document: its sheets in order, adding and removing
// a sheet, the current sheet, its formats and technological features, and the
// drawing-wide settings.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELISheet_var;
class QELIView_var;

QEL_DEFINE_IID(QELIDrawing, "7F883919-C69F-0000-0280-030BF0000000");

class QELIDrawing : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawing, QELBaseUnknown)
  virtual QELUnicodeString GetComment() = 0;
  virtual QELUnicodeString GetResponsible() = 0;
  virtual int GetDimAssociativity() = 0;
  virtual int GetDimUnicity() = 0;
  virtual void SetComment(const QELUnicodeString& comment) = 0;
  virtual void SetResponsible(const QELUnicodeString& responsible) = 0;
  virtual void SetDimAssociativity(int associativity) = 0;
  virtual void SetDimUnicity(int unicity) = 0;
  // A sheet already in the drawing is not added twice.
  virtual void AddSheet(QELISheet_var sheet) = 0;
  // The last sheet of a drawing is never removed.
  virtual void RemoveSheet(QELISheet_var sheet) = 0;
  virtual QELListVal<QELISpecObject_var> GetFormatList() = 0;
  virtual void AddFormats(const QELListVal<QELISpecObject_var>& formats) = 0;
  // An empty handle while the drawing has no current sheet.
  virtual QELISheet_var GetCurrentSheet() = 0;
  virtual void SetCurrentSheet(QELISheet_var sheet) = 0;
  virtual QELListVal<QELISpecObject_var> GetSheetList() = 0;
  virtual void AddTechnoFeature(QELISpecObject_var feature) = 0;
  virtual void RemoveTechnoFeature(QELISpecObject_var feature) = 0;
  // Appends to list, which is not emptied first.
  virtual void ListTechnoFeatures(const char* interfaceName, QELListVal<QELISpecObject_var>& list) = 0;
  // The first letter "A" to "Z" no view of the drawing is identified by; "Z" when all are.
  virtual QELUnicodeString GetNextViewIdent() = 0;
  // True when a view other than view has that name.
  virtual int IsViewNameUsed(QELIView_var view, const QELUnicodeString& name) = 0;
};

QEL_DECLARE_HANDLE(QELIDrawing, QELBaseUnknown);
