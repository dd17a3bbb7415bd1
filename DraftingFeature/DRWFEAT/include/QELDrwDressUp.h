// The dress-up container of a view (late type "DrwDressUp"): the view's arrows,
// dimensions, texts, centre and axis lines and area fills, each kind in a list of
// components of the feature.
#pragma once

#include "QELISpecObject.h"
#include "QELListVal.h"
#include "QELMetaClass.h"

class QELIContainer;
class QELISpecAttrKey;

// Data extension of "DrwDressUp". It has no state of its own: everything lives in the
// feature's attributes.
class QELDrwDressUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwDressUp() = default;
  ~QELDrwDressUp() override = default;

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

  // QELISpecObject: the feature's own behaviour, except the removal of a child.
  QELUnicodeString GetType();
  QELUnicodeString GetName();
  void SetName(const QELUnicodeString& name);
  QELISpecObject* GetFather();
  QELIContainer* GetFeatContainer();
  QELISpecObject* Instanciate(const QELUnicodeString& name, QELBaseUnknown* container, int flag);
  QELISpecObject* GetStartUp();
  int IsStartUp();
  HRESULT Remove(QELISpecObject* component);
  int IsUpToDate();
  void SetUpToDate(int upToDate);
  void Update();
  int GetStamp();

 private:
  HRESULT Append(const char* attribute, const QELISpecObject_var& element);
  HRESULT Take(const char* attribute, const QELISpecObject_var& element);
  QELListVal<QELISpecObject_var> Read(const char* attribute);
};

// Sorts dimensions into the lists of their creation kinds 0 to 3 (others go nowhere).
// Lists 0, 2 and 3 are emptied first; list 1 is appended to, so that callers gathering
// kind 1 over several views keep what they have. Shared by the view's and the detail's
// dress-up.
void QELDrwSortDimensionsByKind(const QELListVal<QELISpecObject_var>& dimensions,
                                QELListVal<QELISpecObject_var>& kind0,
                                QELListVal<QELISpecObject_var>& kind1,
                                QELListVal<QELISpecObject_var>& kind2,
                                QELListVal<QELISpecObject_var>& kind3);
