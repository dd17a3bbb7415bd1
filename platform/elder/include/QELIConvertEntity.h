// The conversion of an Elder entity into features of a container (a drawing's feature
// container on paste). Answered by converters registered on the Elder late types; an
// entity nobody converts answers an empty list.
#pragma once

#include "QELFormat.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIConvertEntity, "6A2C9E11-5D3B-4E7A-B1C4-2F8D0A3E5B71");

class QELIConvertEntity : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIConvertEntity, QELBaseUnknown)
  // The objects made from the entity in the container, the main one first; empty when
  // nothing was converted.
  virtual QELListValQELBaseUnknown_var ConvertEntity(QELListOfQELFormat& formats,
                                                     QELBaseUnknown* container) = 0;
};

QEL_DECLARE_HANDLE(QELIConvertEntity, QELBaseUnknown);
