/*
 * Builds the dispatch class's metaclass once, on first call, with the QELBaseUnknown metaclass as
 * its base.
 */
#include "QELBaseDispatch.h"

#include "QELMetaClass.h"

QELMetaClass* QELBaseDispatch::MetaObject() {
  static QELMetaClass* meta = QELMetaClass::CreateClass(
      "QELBaseDispatch", QELBaseUnknown::MetaObject(), QELClassKind::Implementation, "QELNull",
      "System", nullptr, IID_QELBaseDispatch);
  return meta;
}
