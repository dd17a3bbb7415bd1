// The table that gives the fill pattern of a part's material in a view, and tells
// whether the material's pattern changed since the table took it.
#pragma once

#include "QELILinkableObject.h"
#include "QELISpecObject.h"
#include "QELInterface.h"

class QELIProduct_var;

QEL_DEFINE_IID(QELIPatternMappingTable, "809307D5-F45E-0000-0280-030BF0000000");

class QELIPatternMappingTable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIPatternMappingTable, QELBaseUnknown)
  virtual QELILinkableObject_var GetPart() = 0;
  virtual QELIProduct_var GetProduct() = 0;
  virtual QELISpecObject_var GetPattern() = 0;
  virtual int GetPatternNotFromMaterial() = 0;
  virtual HRESULT SetPart(const QELILinkableObject_var& part) = 0;
  virtual HRESULT SetProduct(const QELIProduct_var& product) = 0;
  // Removes the pattern it held before.
  virtual HRESULT SetPattern(const QELISpecObject_var& pattern) = 0;
  virtual HRESULT SetPatternNotFromMaterial(int notFromMaterial) = 0;
  virtual HRESULT SetMaterStamp(int stamp) = 0;
  virtual int GetMaterStamp() = 0;
  // 0: the material's pattern changed; 1: unchanged; 2: no check applies.
  virtual int CheckMaterialPattern() = 0;
};

QEL_DECLARE_HANDLE(QELIPatternMappingTable, QELBaseUnknown);
