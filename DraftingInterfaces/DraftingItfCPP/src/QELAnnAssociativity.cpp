// The record is inline; this unit gives its virtual table a home in the library.
#include "QELAnnAssociativity.h"
