// The services of one drawing: its drafting standard, cached print parameters, a
// hidden-line computer, a coordinate converter and a small dictionary of named
// integers. Answered by the drawing root, and for the standard by the drawing
// container.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELDrwCoordConverter;
class QELDrwPrintParameters;
class QELHLRComputer;

QEL_DEFINE_IID(QELIDrawingServices, "76435820-2A33-11D3-89C5-006094B99CA3");

class QELIDrawingServices : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawingServices, QELBaseUnknown)
  // The three getters hand out objects the services keep.
  virtual QELDrwPrintParameters* GetPrintParameters() = 0;
  virtual QELHLRComputer* GetHLRComputer() = 0;
  virtual QELDrwCoordConverter* GetCoordConverter() = 0;
  virtual QELUnicodeString GetStandard() = 0;
  virtual void SetHLRComputer(QELHLRComputer* computer) = 0;
  virtual void SetCoordConverter(QELDrwCoordConverter* converter) = 0;
  virtual void SetPrintParameters(QELDrwPrintParameters* parameters) = 0;
  virtual void SetStandard(QELUnicodeString standard) = 0;
  // E_FAIL without a dictionary; the false code 1 when the name is not stored.
  virtual HRESULT GetIntegerValue(QELUnicodeString name, int& value) = 0;
  // 1 when an entry was replaced (or removed by a value of 0), 0 when new.
  virtual HRESULT SetIntegerValue(QELUnicodeString name, int& value) = 0;
};

QEL_DECLARE_HANDLE(QELIDrawingServices, QELBaseUnknown);
