// The view feature ("View"): its name parts and type, its links to the 3D part and
// document, its dress-up, callouts, dimensions and texts, and its update, which drives
// the generation of a generative view unless the view is locked.
#pragma once

#include "QELDrwFeatureExt.h"
#include "QELIDrwDressUp.h"
#include "QELILinkableObject.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELListVal.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELIGenerSpec_var;
class QELISketch_var;
class QELSpecObject;

class QELView : public QELDrwFeatureExt {
  QEL_DECLARE_CLASS
 public:
  QELView() = default;
  ~QELView() override = default;

  // QELISpecObject: the view's own removal of a child, update and build; the rest is
  // the feature modeler's.
  HRESULT Remove(QELISpecObject* child) override;
  void Update() override;
  int Build();

  // QELIAlias
  HRESULT SetAlias(const QELUnicodeString& alias);
  QELUnicodeString GetAlias();

  // QELIView
  QELUnicodeString GetComment();
  QELISheet_var GetSheet();
  QELIGenerSpec_var GetGenerSpec();
  QELIDrwDressUp_var GetDressUp();
  QELILinkableObject_var GetPart();
  QELILinkableObject_var GetDoc();
  HRESULT SetComment(const QELUnicodeString& comment);
  HRESULT SetSpecObject(QELIDrwDressUp_var dressUp);
  HRESULT SetPart(QELILinkableObject_var part);
  HRESULT SetDoc(QELILinkableObject_var document);
  HRESULT SetViewType(int& type);
  int GetViewType();
  QELIViewName_var GetViewName();
  HRESULT InitViewName(int mode);
  QELBaseUnknown_var GetNameParameter();
  QELListVal<QELISpecObject_var> GetCalloutList();
  HRESULT AddCallout(QELISpecObject_var viewOperator, int mode);
  HRESULT RemoveCallout(QELIView_var view);
  int Update(QELBaseUnknown_var domain);
  HRESULT AddDimension(QELISpecObject_var dimension);
  HRESULT RemoveDimension(QELISpecObject_var dimension);
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>& dimensions);
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                         QELListVal<QELISpecObject_var>& kind1,
                         QELListVal<QELISpecObject_var>& kind2,
                         QELListVal<QELISpecObject_var>& kind3);
  HRESULT AddText(QELISpecObject_var text);
  HRESULT RemoveText(QELISpecObject_var text);
  QELListVal<QELISpecObject_var> GetTextList();
  int IsCurrent();
  int IsPureSketch();
  QELISketch_var GetSketch();
  int GetDocStamp();
  HRESULT SetDocStamp(int stamp);

  // QELIIsolate
  HRESULT Isolate();

 private:
  // The view's model events tell of a child made in it, and pass its events on.
  void Connect(QELBaseUnknown* child);
  void RefreshDocStamp();
  QELILinkableObject_var Linked(const char* attribute);

  int _docStamp = 0;
};
