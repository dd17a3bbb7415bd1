/*
 * Gives back the entry's reference on its request when the entry is destroyed.
 */
#include "QELDftGenInstanceEntry.h"

#include "QELIDftGenRequest.h"

QELDftGenInstanceEntry::~QELDftGenInstanceEntry() {
  if (request) request->Release();
}
