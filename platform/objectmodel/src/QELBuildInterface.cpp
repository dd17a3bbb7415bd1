// The build interface of features: only feature extensions with a build answer it.
#include "QELIBuild.h"

QEL_DEFINE_INTERFACE(QELIBuild, QELBaseUnknown, nullptr, "ObjectModelerBase");
