// The sketcher's 2D-detail factory on feature containers: the container's application
// hands over its detail start-up, the factory instantiates it in the container.
#include "LifeCycleObject.h"
#include "QELI2DDetailFactory.h"
#include "QELI2DDetailStartUp.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELI2DDetailFactory.h"

class QEL2DDetailFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT Create2DDetail(const IID& iid, void** out, int) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    QELISpecObject_var startUp = DetailStartUp();
    if (!startUp) return E_FAIL;
    QELISpecObject_var detail(startUp->Instanciate(QELUnicodeString(), GetImpl(), 0), QELAdopt);
    if (!detail) return E_FAIL;
    if (SUCCEEDED(detail->QueryInterface(iid, out)) && *out) return S_OK;
    // A detail nobody can hold is not left in the container.
    if (LifeCycleObject_var life = detail) life->remove(0);
    return E_FAIL;
  }

 private:
  // The start-up the container's application offers, or an empty handle.
  QELISpecObject_var DetailStartUp() {
    QELI2DDetailStartUp* startUps = nullptr;
    if (FAILED(GetImpl()->QueryInterface(IID_QELI2DDetailStartUp, reinterpret_cast<void**>(&startUps))) ||
        !startUps)
      return {};
    void* found = nullptr;
    HRESULT rc = startUps->GetDetailStartUp(IID_QELISpecObject, &found, nullptr);
    startUps->Release();
    if (FAILED(rc) || !found) return {};
    return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
  }
};

QEL_IMPLEMENT_CLASS(QEL2DDetailFactory, QELBaseUnknown, CodeExtension, "Sketcher", "QELFeatCont")
QEL_TIE(QELI2DDetailFactory, QEL2DDetailFactory, 5);
