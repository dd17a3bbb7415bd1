/*
 * Makes an empty generated shape on request. A failed allocation leaves *instance null and returns
 * E_FAIL; a null out-pointer gets E_INVALIDARG and nothing is made.
 */
#include "QELEarlyGenShapeCreate.h"

#include <new>

#include "QELEarlyGenShape.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenShapeCreate, QELBaseUnknown, CodeExtension, "DraftingGenUI",
                    "QELEarlyGenShape")
QEL_TIE(QELICreateInstance, QELEarlyGenShapeCreate, 5);

HRESULT QELEarlyGenShapeCreate::CreateInstance(void** instance) {
  if (!instance) return E_INVALIDARG;
  auto* shape = new (std::nothrow) QELEarlyGenShape();
  *instance = static_cast<QELBaseUnknown*>(shape);
  return shape ? S_OK : E_FAIL;
}
