/*
 * Holds one process-wide look value, starting at 2, read and set through two free functions.
 */
#include "QELDraftingUI.h"

namespace {
int look = 2;
}

int GetKorviUILook() { return look; }
void SetKorviUILook(int value) { look = value; }
