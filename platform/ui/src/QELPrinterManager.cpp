#include "QELPrinterManager.h"

#include <optional>

namespace {

std::optional<QELPrintForm>& DefaultForm() {
  static std::optional<QELPrintForm> form(QELPrintForm(QELUnicodeString("A4 ISO"), 210., 297.));
  return form;
}

}  // namespace

HRESULT QELPrinterManager::GetDefaultForm(QELPrintForm& form) {
  if (!DefaultForm()) return E_FAIL;
  form = *DefaultForm();
  return S_OK;
}

void QELPrinterManager::SetDefaultForm(const QELPrintForm& form) { DefaultForm() = form; }

void QELPrinterManager::RemoveDefaultPrinter() { DefaultForm().reset(); }
