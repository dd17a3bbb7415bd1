// The notification a generative view sends through a generated item's model events when
// the user deletes that item: a deletion like any other for those who listen to
// deletions, which the mapping table tells apart by its class to delete the item's
// successors again at the next rebuild.
#pragma once

#include "QELNotification.h"

class QELDeleteUser : public QELDelete {
  QEL_DECLARE_CLASS
 public:
  explicit QELDeleteUser(QELBaseUnknown* object) : QELDelete(object) {}
  QELNotification* Clone() const override { return new QELDeleteUser(*this); }
};
