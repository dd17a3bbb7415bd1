// The definition line of a drafting interface: its metaclass belongs to the
// framework "DraftingInterfaces".
#pragma once

#include "QELInterface.h"

#define QEL_DRAFTING_INTERFACE(Itf, Base, Alias) \
  QEL_DEFINE_INTERFACE(Itf, Base, Alias, "DraftingInterfaces")
#define QEL_DRAFTING_LIGHT_INTERFACE(Itf) QEL_DEFINE_LIGHT_INTERFACE(Itf, "DraftingInterfaces")
