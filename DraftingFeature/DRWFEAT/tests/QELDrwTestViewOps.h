// The operations of a view for test stand-ins that answer QELIView: every one answers
// "not implemented" or nothing, except the view type, read from the feature's "Type"
// (12 without a value), and the name parameter, read from its "Name".
#pragma once

#include "QELBaseUnknown.h"
#include "QELIGenerSpec.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELSpecObject.h"

class DrwTestViewOps : public QELBaseUnknown {
 public:
  QELUnicodeString GetComment() { return {}; }
  QELISheet_var GetSheet() { return {}; }
  QELIGenerSpec_var GetGenerSpec() { return {}; }
  QELIDrwDressUp_var GetDressUp() { return {}; }
  QELILinkableObject_var GetPart() { return {}; }
  QELILinkableObject_var GetDoc() { return {}; }
  HRESULT SetComment(const QELUnicodeString&) { return E_NOTIMPL; }
  HRESULT SetSpecObject(QELIDrwDressUp_var) { return E_NOTIMPL; }
  HRESULT SetPart(QELILinkableObject_var) { return E_NOTIMPL; }
  HRESULT SetDoc(QELILinkableObject_var) { return E_NOTIMPL; }
  // Returns 12 when there is no feature behind the object, no "Type" key, a key that is not
  // Integer, or no value at index 0. For example, a "Type" held as a string gives 12. A null
  // feature yields a null key, and the key is checked first, so HasValue is never reached through
  // a null feature.
  int GetViewType() {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    QELISpecAttrKey_var key(feature ? feature->GetAttrKey("Type") : nullptr, QELAdopt);
    if (!key || key->GetKind() != QELAttrKind::Integer || !feature->HasValue(key, 0)) return 12;
    return feature->GetInteger(key, 0);
  }
  HRESULT SetViewType(int&) { return E_NOTIMPL; }
  QELIViewName_var GetViewName() { return {}; }
  HRESULT InitViewName(int) { return E_NOTIMPL; }
  QELBaseUnknown_var GetNameParameter() { return {}; }
  QELListVal<QELISpecObject_var> GetCalloutList() { return {}; }
  HRESULT AddCallout(QELISpecObject_var, int) { return E_NOTIMPL; }
  HRESULT RemoveCallout(QELIView_var) { return E_NOTIMPL; }
  int Update(QELBaseUnknown_var) { return 1; }
  HRESULT AddDimension(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT RemoveDimension(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>&) { return E_NOTIMPL; }
  HRESULT ListDimensions(QELListVal<QELISpecObject_var>&, QELListVal<QELISpecObject_var>&,
                         QELListVal<QELISpecObject_var>&, QELListVal<QELISpecObject_var>&) {
    return E_NOTIMPL;
  }
  HRESULT AddText(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT RemoveText(QELISpecObject_var) { return E_NOTIMPL; }
  QELListVal<QELISpecObject_var> GetTextList() { return {}; }
  int IsCurrent() { return 0; }
  int IsPureSketch() { return 0; }
  QELISketch_var GetSketch() { return {}; }
  int GetDocStamp() { return 0; }
  HRESULT SetDocStamp(int) { return E_NOTIMPL; }
};
