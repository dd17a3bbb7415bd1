/*
 * Registers QELDeleteUser as an implementation class derived from QELDelete.
 */
#include "QELDeleteUser.h"

QEL_IMPLEMENT_CLASS(QELDeleteUser, QELDelete, Implementation, "DraftingGenUI", "QELNull")
