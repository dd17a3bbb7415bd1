/*
 * Fills _kind, _second, _third and _fourth from _code through one call of the engine routine
 * tcvakg, made at construction.
 */
#include "QELDrwAnndDecodeLeaf.h"

#include "QELElderRoutines.h"

QEL_IMPLEMENT_CLASS(QELDrwAnndDecodeLeaf, QELBaseUnknown, Implementation, "DraftingFeature",
                    "QELNull")

QELDrwAnndDecodeLeaf::QELDrwAnndDecodeLeaf(int code) : _code(code) {
  int one = 1, first = 1, error = 0;
  tcvakg(&one, &first, &_code, &_kind, &_second, &_third, &_fourth, &error);
}
