/*
 * Subscribes a view make-up to change events of its Scale, Angle, X and Y parameters. On any
 * change, it commits a position-matrix modification for the view the make-up shows. DoConnection
 * and RemoveConnection are paired through _connected. A repeated call returns S_OK without adding
 * or removing callbacks again.
 */
#include "QELDrwMakeUpForEvent.h"

#include "QELDftViewMakeUp.h"
#include "QELDrwModelUtilities.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwSubscriber.h"
#include "QELIView.h"
#include "QELWskParm.h"
#include "TIE_QELIDrwSubscriber.h"

QEL_IMPLEMENT_CLASS(QELDrwMakeUpForEvent, QELEventSubscriber, DataExtension, "DraftingFeature", "ViewMakeUp")
QEL_TIE(QELIDrwSubscriber, QELDrwMakeUpForEvent, 6);

namespace {
// The names index the four _callbacks slots in the same order.
const char* const Parameters[4] = {"Scale", "Angle", "X", "Y"};
}

HRESULT QELDrwMakeUpForEvent::DoConnection() {
  if (_connected) return S_OK;
  QELBaseUnknown* makeUp = GetImpl();
  for (int i = 0; i < 4; ++i) {
    QELIWskParm_var parameter = QELDftViewMakeUp::GetParameter(makeUp, Parameters[i]);
    // A missing parameter leaves 0 in its slot, which RemoveConnection skips.
    _callbacks[i] = parameter ? AddCallback(parameter, QELWskParm::ChangeEventName(),
                                            static_cast<QELCallbackMethod>(&QELDrwMakeUpForEvent::OnParameterChanged))
                              : 0;
  }
  _connected = true;
  return S_OK;
}

HRESULT QELDrwMakeUpForEvent::RemoveConnection() {
  if (!_connected) return S_OK;
  // A parameter that died meanwhile took its callback with it: nothing to remove then.
  for (QELCallback& callback : _callbacks) {
    if (callback) RemoveCallback(callback);
    callback = 0;
  }
  _connected = false;
  return S_OK;
}

// Adapts the callback signature and ignores the sender.
void QELDrwMakeUpForEvent::OnParameterChanged(QELBaseUnknown*, QELNotification* notification, void* data,
                                              QELCallback id) {
  OnEventCalled(nullptr, nullptr, notification, data, id);
}

void QELDrwMakeUpForEvent::OnEventCalled(const char*, void*, QELNotification*, void*, long) {
  void* out = nullptr;
  QELBaseUnknown* makeUp = GetImpl();
  if (!makeUp || FAILED(makeUp->QueryInterface(IID_QELIDftViewMakeUp, &out)) || !out) return;
  QELIDftViewMakeUp* light = static_cast<QELIDftViewMakeUp*>(out);
  QELIView* view = nullptr;
  // The reference returned by GetView is released right after; the commit works on placed.
  if (SUCCEEDED(light->GetView(view)) && view) {
    QELIView_var placed(view);
    view->Release();
    QELCommitMatrixModification(placed);
  }
  light->Release();
}
