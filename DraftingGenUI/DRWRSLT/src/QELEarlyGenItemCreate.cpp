/*
 * Makes a new, empty generated item when the platform asks for one through the creation interface.
 */
#include "QELEarlyGenItemCreate.h"

#include <new>

#include "QELEarlyGenItem.h"
#include "QELICreateInstance.h"
#include "TIE_QELICreateInstance.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenItemCreate, QELBaseUnknown, CodeExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELICreateInstance, QELEarlyGenItemCreate, 5);

HRESULT QELEarlyGenItemCreate::CreateInstance(void** instance) {
  if (!instance) return E_FAIL;
  // With nothrow, a failed allocation leaves item null, so *instance becomes null and E_FAIL is
  // returned.
  auto* item = new (std::nothrow) QELEarlyGenItem;
  *instance = static_cast<QELBaseUnknown*>(item);
  return item ? S_OK : E_FAIL;
}
