// A view, or a detail behaving as a view: its sheet, name, type, comment, the part
// and document it shows, its dress-up, its dimensions and texts, and its update.
#pragma once

#include "QELIDrwDressUp.h"
#include "QELILinkableObject.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIViewName.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELIGenerSpec_var;
class QELISketch_var;
class QELIView_var;

QEL_DEFINE_IID(QELIView, "7F883D4D-A6E6-0000-0280-030BF0000000");

class QELIView : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIView, QELBaseUnknown)
  virtual QELUnicodeString GetComment() = 0;
  // Empty when the view is on no sheet.
  virtual QELISheet_var GetSheet() = 0;
  virtual QELIGenerSpec_var GetGenerSpec() = 0;
  virtual QELIDrwDressUp_var GetDressUp() = 0;
  // Empty when the view shows no part or its link cannot be resolved.
  virtual QELILinkableObject_var GetPart() = 0;
  virtual QELILinkableObject_var GetDoc() = 0;
  virtual HRESULT SetComment(const QELUnicodeString& comment) = 0;
  // Sets the view's dress-up.
  virtual HRESULT SetSpecObject(QELIDrwDressUp_var dressUp) = 0;
  virtual HRESULT SetPart(QELILinkableObject_var part) = 0;
  virtual HRESULT SetDoc(QELILinkableObject_var document) = 0;
  // 0 background, 1 front ... 11 detail, 12 no type, 13 main view, 14 pure sketch.
  virtual int GetViewType() = 0;
  virtual HRESULT SetViewType(int& type) = 0;
  virtual QELIViewName_var GetViewName() = 0;
  // mode 0: name parameters only; 1: also the name and scale text as the settings
  // say; 2: also the text with both name and scale.
  virtual HRESULT InitViewName(int mode) = 0;
  // The "Name" parameter (it answers QELIWskParm); empty when the view has none.
  virtual QELBaseUnknown_var GetNameParameter() = 0;
  virtual QELListVal<QELISpecObject_var> GetCalloutList() = 0;
  virtual HRESULT AddCallout(QELISpecObject_var viewOperator, int mode) = 0;
  // Removes the first callout drawn for a view-definition operator of that view.
  virtual HRESULT RemoveCallout(QELIView_var view) = 0;
  // The feature's update over an update domain (empty: the whole view); 0 on success.
  virtual int Update(QELBaseUnknown_var domain) = 0;
  virtual HRESULT AddDimension(QELISpecObject_var dimension) = 0;
  virtual HRESULT RemoveDimension(QELISpecObject_var dimension) = 0;
  virtual HRESULT ListDimensions(QELListVal<QELISpecObject_var>& dimensions) = 0;
  // By dimension kind 0 to 3, as the dress-up sorts them.
  virtual HRESULT ListDimensions(QELListVal<QELISpecObject_var>& kind0, QELListVal<QELISpecObject_var>& kind1,
                                 QELListVal<QELISpecObject_var>& kind2, QELListVal<QELISpecObject_var>& kind3) = 0;
  virtual HRESULT AddText(QELISpecObject_var text) = 0;
  virtual HRESULT RemoveText(QELISpecObject_var text) = 0;
  virtual QELListVal<QELISpecObject_var> GetTextList() = 0;
  virtual int IsCurrent() = 0;
  virtual int IsPureSketch() = 0;
  virtual QELISketch_var GetSketch() = 0;
  virtual int GetDocStamp() = 0;
  virtual HRESULT SetDocStamp(int stamp) = 0;
};

QEL_DECLARE_HANDLE(QELIView, QELBaseUnknown);
