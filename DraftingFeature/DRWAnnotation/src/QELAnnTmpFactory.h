// The geometry factory the annotation expert makes its temporary modeler objects in:
// the drafting session's temporary geometry root.
#pragma once

#include "QELDrwSession.h"
#include "QELGeoFactory.h"

inline QELGeoFactory* QELAnnTmpFactory() {
  QELBaseUnknown_var container =
      QELDrwSession::GetSession()->GetTmpContainer(QELBaseUnknown_var(), 0);
  return container ? dynamic_cast<QELGeoFactory*>(container->GetImpl()) : nullptr;
}

// Takes objects out of their factory, ignoring nulls.
template <class... T>
void QELAnnRemoveFrom(QELGeoFactory* factory, T*... objects) {
  (void)std::initializer_list<int>{(objects ? (factory->Remove(objects), 0) : 0)...};
}
