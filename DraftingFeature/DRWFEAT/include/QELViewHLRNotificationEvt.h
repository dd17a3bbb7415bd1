// The notification a view sends when its hidden-line result changed, for those who
// draw or read that result. Made by the code that changes it, never by the dictionary.
#pragma once

#include "QELNotification.h"

class QELViewHLRNotificationEvt : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  explicit QELViewHLRNotificationEvt(QELBaseUnknown* view = nullptr) : _view(view) {}
  // The view whose hidden-line result changed (no reference added).
  QELBaseUnknown* GetView() const { return _view; }
  QELNotification* Clone() const override { return new QELViewHLRNotificationEvt(*this); }

 private:
  QELBaseUnknown_var _view;
};
