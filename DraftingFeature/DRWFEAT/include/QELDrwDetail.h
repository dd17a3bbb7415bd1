// A 2D detail ("DrwDetail") used wherever a view is expected: it answers as a plain
// drawn view (no 3D link, no name feature, no callouts), keeps its dress-up elements in
// its own feature list "_FtrList", names its instances after itself and keeps each
// instance listening to the detail it places.
#pragma once

#include "QELEventSubscriber.h"
#include "QELIDrwDressUp.h"
#include "QELILinkableObject.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELListVal.h"
#include "QELMetaClass.h"
#include "QELSketchExtISpecObject.h"
#include "QELUnicodeString.h"

class QELIGenerSpec_var;
class QELIModelEvents;
class QELISketch_var;
class QELNotification;
class QELSpecObject;

// Data extension of "DrwDetail": the detail as a view, its feature operations that
// create an instance and remove a child, and its alias. The sketch behaviour is the
// sketcher's, inherited.
class QELDrwDetailForView : public QELSketchExtISpecObject {
  QEL_DECLARE_CLASS
 public:
  QELDrwDetailForView() = default;
  ~QELDrwDetailForView() override = default;

  // QELISpecObject: Instanciate and Remove are the detail's, the rest the feature's.
  QELUnicodeString GetType();
  QELUnicodeString GetName();
  void SetName(const QELUnicodeString& name);
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int flag);
  QELISpecObject* GetStartUp();
  int IsStartUp();
  HRESULT Remove(QELISpecObject* child);
  int IsUpToDate();
  void SetUpToDate(int upToDate);
  void Update();
  int GetStamp();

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
  int GetViewType();
  HRESULT SetViewType(int& type);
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
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>& kind0, QELListVal<QELISpecObject_var>& kind1,
                         QELListVal<QELISpecObject_var>& kind2, QELListVal<QELISpecObject_var>& kind3);
  HRESULT AddText(QELISpecObject_var text);
  HRESULT RemoveText(QELISpecObject_var text);
  QELListVal<QELISpecObject_var> GetTextList();
  int IsCurrent();
  int IsPureSketch();
  QELISketch_var GetSketch();
  int GetDocStamp();
  HRESULT SetDocStamp(int stamp);

 private:
  QELSpecObject* Feature() const;
};

// Code extension of "DrwDetail": the detail's own dress-up, kept in "_FtrList" among
// its other features.
class QELDrwDetailForDressUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwDetailForDressUp() = default;
  ~QELDrwDetailForDressUp() override = default;

  // QELIDrwDressUp
  HRESULT GetComponents(const IID& iid, QELListVal<QELISpecObject_var>& components);
  HRESULT AddDimension(QELISpecObject_var dimension);
  HRESULT RemoveDimension(QELISpecObject_var dimension);
  HRESULT GetDimensionList(QELListVal<QELISpecObject_var>& dimensions);
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>& kind0, QELListVal<QELISpecObject_var>& kind1,
                         QELListVal<QELISpecObject_var>& kind2, QELListVal<QELISpecObject_var>& kind3);
  HRESULT AddText(QELISpecObject_var text);
  HRESULT RemoveText(QELISpecObject_var text);
  QELListVal<QELISpecObject_var> GetTextList();
  QELListVal<QELISpecObject_var> GetDrwArrowList();
  HRESULT AddDrwArrow(QELISpecObject_var arrow);
  HRESULT RemoveDrwArrow(QELISpecObject_var arrow);
  HRESULT AddCenterLine(QELISpecObject_var centerLine);
  HRESULT RemoveCenterLine(QELISpecObject_var centerLine);
  QELListVal<QELISpecObject_var> GetCenterLineList();
  HRESULT AddAreaFill(QELISpecObject_var areaFill);
  HRESULT RemoveAreaFill(QELISpecObject_var areaFill);
  QELListVal<QELISpecObject_var> GetAreaFillList();

 private:
  HRESULT Append(const QELISpecObject_var& element);
  HRESULT RemoveChild(const QELISpecObject_var& child);
  QELListVal<QELISpecObject_var> Members(const IID& iid);
};

// Data extension of "DrwDetail": an instance of a detail hears of every creation in
// the detail it places and tells its own listeners it changed.
class QELDrwDetailSubscription : public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  QELDrwDetailSubscription() = default;
  ~QELDrwDetailSubscription() override = default;

  // QELIDrwSubscriber
  HRESULT DoConnection();
  HRESULT RemoveConnection();
  int IsConnected();
  void OnEventCalled(const char* event, void* clientData, QELNotification* notification, void* data,
                     long callbackId);

 private:
  // The model events of the detail this instance places, with a reference; null when
  // the object is no instance or its detail has none.
  QELIModelEvents* PlacedDetailEvents();
  void OnCallback(QELBaseUnknown* publisher, QELNotification* notification, void* data, QELCallback id);

  bool _connected = false;
  QELCallback _callback = 0;
};
