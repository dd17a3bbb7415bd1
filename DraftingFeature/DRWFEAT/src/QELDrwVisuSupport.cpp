#include "QELDrwVisuSupport.h"

#include "QEL2DBagRep.h"
#include "QELI2DGeoVisu.h"
#include "QELIModelEvents.h"
#include "QELNotification.h"

namespace QELDrwVisuSupport {

void AddRepOf(QEL2DBagRep& bag, QELBaseUnknown* object) {
  QELI2DGeoVisu_var visu(object);
  QEL2DRep* rep = visu ? visu->GiveRep() : nullptr;
  if (rep && !rep->GetParent()) bag.AddChild(rep);
}

HRESULT DispatchDeleteIfShown(QELBaseUnknown* object, QELBaseUnknown* through) {
  // Only a rep already built can be shown: building one here would draw an object that
  // is going (a view already removed, reached again through its make-up).
  QELI2DGeoVisu_var visu(object);
  if (!visu || !visu->GetRep()) return S_FALSE;
  QELIModelEvents_var events(through);
  if (!events) return E_FAIL;
  auto* notification = new QELDelete(object->GetImpl());
  const HRESULT rc = events->Dispatch(notification);
  notification->Release();
  return rc;
}

}  // namespace QELDrwVisuSupport
