// The printers of the session, headless. No printer is attached here: the default
// printer is a description that the sample program or a test sets, with one default
// form (paper), "A4 ISO" portrait until something else is set.
#pragma once

#include <vector>

#include "QELTypes.h"
#include "QELUnicodeString.h"

// A paper form: its name and size in millimetres; a roll has no fixed length.
class QELPrintForm {
 public:
  QELPrintForm() = default;
  QELPrintForm(const QELUnicodeString& name, double width, double height, int roll = 0)
      : _name(name), _width(width), _height(height), _roll(roll ? 1 : 0) {}

  const QELUnicodeString& GetName() const { return _name; }
  double GetWidth() const { return _width; }
  double GetHeight() const { return _height; }
  int IsRoll() const { return _roll; }

 private:
  QELUnicodeString _name;
  double _width = 0.;
  double _height = 0.;
  int _roll = 0;
};

class QELPrinterManager {
 public:
  // S_OK and the default printer's default form; E_FAIL, form untouched, when the
  // session has no default printer.
  static HRESULT GetDefaultForm(QELPrintForm& form);
  // Makes a default printer with that default form.
  static void SetDefaultForm(const QELPrintForm& form);
  // The session has no default printer any more.
  static void RemoveDefaultPrinter();

  // The standard paper forms the platform knows, rolls included, in a fixed order;
  // each with its long side as width, as a drawing lays its paper out.
  static int GetStandardFormCount();
  // S_OK and the form at index (from 0); E_FAIL, form untouched, outside the list.
  static HRESULT GetStandardForm(int index, QELPrintForm& form);
  // Replaces the standard forms (tests); a null list restores the platform's own.
  static void SetStandardForms(const std::vector<QELPrintForm>* forms);
};
