/*
 * Returns the kind tcvakg decodes from the code, or 200 when that kind is 2, second 0, fourth 2.
 */
#include "DecodeAnndSelection.h"

#include "QELElderRoutines.h"

int DecodeAnndSelection(int code) {
  int one = 1, kind = 0, second = 0, third = 0, fourth = 0, work = 0;
  tcvakg(&one, &one, &code, &kind, &second, &third, &fourth, &work);
  if (kind == 2 && second == 0 && fourth == 1) return 2;
  if (kind == 2 && second == 0 && fourth == 2) return 200;
  return kind;
}
