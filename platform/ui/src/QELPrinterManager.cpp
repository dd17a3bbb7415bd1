#include "QELPrinterManager.h"

#include <optional>

namespace {

std::optional<QELPrintForm>& DefaultForm() {
  static std::optional<QELPrintForm> form(QELPrintForm(QELUnicodeString("A4 ISO"), 210., 297.));
  return form;
}

const std::vector<QELPrintForm>& PlatformForms() {
  static const std::vector<QELPrintForm> forms = {
      {QELUnicodeString("A0 ISO"), 841., 1189.}, {QELUnicodeString("A1 ISO"), 594., 841.},
      {QELUnicodeString("A2 ISO"), 420., 594.},  {QELUnicodeString("A3 ISO"), 297., 420.},
      {QELUnicodeString("A4 ISO"), 210., 297.},  {QELUnicodeString("B4"), 250., 353.},
      {QELUnicodeString("B5"), 176., 250.},      {QELUnicodeString("C5"), 162., 229.},
      {QELUnicodeString("A ANSI"), 215.9, 279.4}, {QELUnicodeString("B ANSI"), 279.4, 431.8},
      {QELUnicodeString("C ANSI"), 431.8, 558.8}, {QELUnicodeString("D ANSI"), 558.8, 863.6},
      {QELUnicodeString("E ANSI"), 863.6, 1117.6}, {QELUnicodeString("Letter"), 215.9, 279.4},
      {QELUnicodeString("Legal"), 215.9, 355.6},  {QELUnicodeString("Roll 914"), 914., 0., 1},
  };
  return forms;
}

std::optional<std::vector<QELPrintForm>>& ReplacedForms() {
  static std::optional<std::vector<QELPrintForm>> forms;
  return forms;
}

const std::vector<QELPrintForm>& StandardForms() { return ReplacedForms() ? *ReplacedForms() : PlatformForms(); }

}  // namespace

HRESULT QELPrinterManager::GetDefaultForm(QELPrintForm& form) {
  if (!DefaultForm()) return E_FAIL;
  form = *DefaultForm();
  return S_OK;
}

void QELPrinterManager::SetDefaultForm(const QELPrintForm& form) { DefaultForm() = form; }

void QELPrinterManager::RemoveDefaultPrinter() { DefaultForm().reset(); }

int QELPrinterManager::GetStandardFormCount() { return static_cast<int>(StandardForms().size()); }

HRESULT QELPrinterManager::GetStandardForm(int index, QELPrintForm& form) {
  if (index < 0 || index >= GetStandardFormCount()) return E_FAIL;
  form = StandardForms()[static_cast<size_t>(index)];
  return S_OK;
}

void QELPrinterManager::SetStandardForms(const std::vector<QELPrintForm>* forms) {
  if (forms) ReplacedForms() = *forms;
  else ReplacedForms().reset();
}
