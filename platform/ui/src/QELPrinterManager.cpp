/*
 * Holds process-wide print form settings. The default form starts as portrait A4 ISO, 210 by 297,
 * and can be replaced or removed. The standard form list is a built-in landscape table unless
 * SetStandardForms replaces it with a copy. Index access checks bounds and fails with E_FAIL.
 */
#include "QELPrinterManager.h"

#include <optional>

namespace {

std::optional<QELPrintForm>& DefaultForm() {
  // Portrait, whereas the A4 entry of the standard list has the sides swapped.
  static std::optional<QELPrintForm> form(QELPrintForm(QELUnicodeString("A4 ISO"), 210., 297.));
  return form;
}

const std::vector<QELPrintForm>& PlatformForms() {
  // Listed as a drawing lays its paper out, the long side across (landscape); only
  // the roll has no fixed length.
  static const std::vector<QELPrintForm> forms = {
      {QELUnicodeString("A0 ISO"), 1189., 841.}, {QELUnicodeString("A1 ISO"), 841., 594.},
      {QELUnicodeString("A2 ISO"), 594., 420.},  {QELUnicodeString("A3 ISO"), 420., 297.},
      {QELUnicodeString("A4 ISO"), 297., 210.},  {QELUnicodeString("B4"), 353., 250.},
      {QELUnicodeString("B5"), 250., 176.},      {QELUnicodeString("C5"), 229., 162.},
      {QELUnicodeString("A ANSI"), 279.4, 215.9}, {QELUnicodeString("B ANSI"), 431.8, 279.4},
      {QELUnicodeString("C ANSI"), 558.8, 431.8}, {QELUnicodeString("D ANSI"), 863.6, 558.8},
      {QELUnicodeString("E ANSI"), 1117.6, 863.6}, {QELUnicodeString("Letter"), 279.4, 215.9},
      {QELUnicodeString("Legal"), 355.6, 215.9},  {QELUnicodeString("Roll 914"), 914., 0., 1},
  };
  return forms;
}

std::optional<std::vector<QELPrintForm>>& ReplacedForms() {
  static std::optional<std::vector<QELPrintForm>> forms;
  return forms;
}

// A replacement wins whenever one is set, so an empty replacement gives a count of 0.
const std::vector<QELPrintForm>& StandardForms() { return ReplacedForms() ? *ReplacedForms() : PlatformForms(); }

}  // namespace

HRESULT QELPrinterManager::GetDefaultForm(QELPrintForm& form) {
  // After RemoveDefaultPrinter this fails until SetDefaultForm stores a form again.
  if (!DefaultForm()) return E_FAIL;
  form = *DefaultForm();
  return S_OK;
}

// Stores a copy, which also ends a removal.
void QELPrinterManager::SetDefaultForm(const QELPrintForm& form) { DefaultForm() = form; }

void QELPrinterManager::RemoveDefaultPrinter() { DefaultForm().reset(); }

int QELPrinterManager::GetStandardFormCount() { return static_cast<int>(StandardForms().size()); }

HRESULT QELPrinterManager::GetStandardForm(int index, QELPrintForm& form) {
  // With the 16 built-in entries, valid indices run from 0 to 15.
  if (index < 0 || index >= GetStandardFormCount()) return E_FAIL;
  form = StandardForms()[static_cast<size_t>(index)];
  return S_OK;
}

void QELPrinterManager::SetStandardForms(const std::vector<QELPrintForm>* forms) {
  // The list is copied, so the caller's vector need not outlive the call. Null goes back to the
  // built-in table.
  if (forms) ReplacedForms() = *forms;
  else ReplacedForms().reset();
}
