// The feature container of a part document ("QELPrtCont"): it reaches the part feature.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"

class QELPrtContainerExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPrtContainerExt() = default;
  QELPrtContainerExt(const QELPrtContainerExt&) = delete;
  QELPrtContainerExt& operator=(const QELPrtContainerExt&) = delete;

  // QELIPrtContainer: the first "Part" feature of the container.
  QELISpecObject_var GetPart();
};
