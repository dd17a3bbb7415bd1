// The services of one drawing: on its drawing root (QELDrawingServices) and, for the
// standard only, on its drawing container (QELDrawingServicesForCont).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDrwCoordConverter;
class QELDrwPrintParameters;
class QELHLRComputer;

// Data extension of the drawing root ("DrwDrawing"). It keeps the print parameters
// (made from the current sheet's format on first demand, replaced by a copy of those
// given), the hidden-line computer (made on first demand; one given is shared: the
// services take their own reference and release the one they had) and the coordinate
// converter (made for the current view on first demand, replaced by a copy).
class QELDrawingServices : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrawingServices() = default;
  ~QELDrawingServices() override;

  // QELIDrawingServices
  QELDrwPrintParameters* GetPrintParameters();
  QELHLRComputer* GetHLRComputer();
  QELDrwCoordConverter* GetCoordConverter();
  QELUnicodeString GetStandard();
  void SetHLRComputer(QELHLRComputer* computer);
  void SetCoordConverter(QELDrwCoordConverter* converter);
  void SetPrintParameters(QELDrwPrintParameters* parameters);
  void SetStandard(QELUnicodeString standard);
  HRESULT GetIntegerValue(QELUnicodeString name, int& value);
  HRESULT SetIntegerValue(QELUnicodeString name, int& value);

 private:
  QELHLRComputer* _hlr = nullptr;  // one reference
  std::unique_ptr<QELDrwPrintParameters> _print;
  QELDrwCoordConverter* _converter = nullptr;
  QELUnicodeString _standard{"INIT"};
  std::unique_ptr<std::unordered_map<std::string, int>> _integers;
};

// Data extension of the drawing container ("QELDrwCont"): the standard, kept in the
// drawing's "DrwStandard" feature. The other services answer nothing.
class QELDrawingServicesForCont : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrawingServices
  QELDrwPrintParameters* GetPrintParameters() { return nullptr; }
  QELHLRComputer* GetHLRComputer() { return nullptr; }
  QELDrwCoordConverter* GetCoordConverter() { return nullptr; }
  QELUnicodeString GetStandard();
  void SetHLRComputer(QELHLRComputer*) {}
  void SetCoordConverter(QELDrwCoordConverter*) {}
  void SetPrintParameters(QELDrwPrintParameters*) {}
  void SetStandard(QELUnicodeString standard);
  HRESULT GetIntegerValue(QELUnicodeString, int&) { return E_FAIL; }
  HRESULT SetIntegerValue(QELUnicodeString, int&) { return E_FAIL; }

 private:
  // The drawing's "DrwStandard" feature; made from its start-up when create is set.
  void FindStandardFeature(bool create);

  QELISpecObject_var _standardFeature;
  QELUnicodeString _standard{"INIT"};
};
