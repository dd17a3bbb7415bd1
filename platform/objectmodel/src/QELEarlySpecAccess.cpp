// QELIEarlySpec on every light-weight feature: a shared code extension bound to the
// feature it is asked through, forwarding to the feature's current block.
#include "QELEarlySpecAttr.h"
#include "QELIEarlySpec.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELIEarlySpec.h"

QEL_DEFINE_INTERFACE(QELIEarlySpec, QELBaseUnknown, nullptr, "ObjectSpecsModeler");

namespace {

// Features of the feature modeler have keyed attributes, not blocks: only the
// light-weight ones answer.
bool IsLightWeight(const QELBaseUnknown* object) {
  return QELEarlySpecAttr::FromObject(object) != nullptr;
}

}  // namespace

class QELEarlySpecAccess : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetCurrentAttribute(const QELUnicodeString& name) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->SetCurrentAttribute(name) : E_FAIL;
  }
  HRESULT GetInteger(int& value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->GetInteger(value, position) : E_FAIL;
  }
  HRESULT SetInteger(int value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->SetInteger(value, position) : E_FAIL;
  }
  HRESULT GetDouble(double& value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->GetDouble(value, position) : E_FAIL;
  }
  HRESULT SetDouble(double value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->SetDouble(value, position) : E_FAIL;
  }
  HRESULT GetSpecObject(QELISpecObject_var& value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->GetSpecObject(value, position) : E_FAIL;
  }
  HRESULT SetSpecObject(QELISpecObject* value, int position) {
    QELEarlySpecAttr* f = Feature();
    return f ? f->SetSpecObject(value, position) : E_FAIL;
  }

 private:
  QELEarlySpecAttr* Feature() const { return QELEarlySpecAttr::FromObject(GetImpl()); }
};

QEL_IMPLEMENT_CLASS(QELEarlySpecAccess, QELBaseUnknown, CodeExtension, "ObjectSpecsModeler",
                    "QELSpecObject")
QEL_TIE_WHEN(QELIEarlySpec, QELEarlySpecAccess, 5, &IsLightWeight);
