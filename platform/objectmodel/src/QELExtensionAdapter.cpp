/*
 * Registers the extension adapter class with the object model.
 */
#include "QELExtensionAdapter.h"

QEL_IMPLEMENT_CLASS(QELExtensionAdapter, QELBaseUnknown, Implementation, "ObjectModelerBase", "QELNull")
