// A light-weight (compiled) feature seen from outside the feature modeler: select one
// of its named data blocks, then read and write that block's values by kind and
// position (positions count from 1).
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIEarlySpec, "6F1C2B3A-5D4E-4A7B-8C9D-0E1F2A3B4C5D");

class QELIEarlySpec : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIEarlySpec, QELBaseUnknown)
  // Makes the named block the current one; E_FAIL (the current block kept) for a name
  // the feature has no block of.
  virtual HRESULT SetCurrentAttribute(const QELUnicodeString& name) = 0;
  // The values of the current block. Reading outside the stored values is E_FAIL,
  // writing past the end grows the block, position 0 or less is E_INVALIDARG, and a
  // kind the block does not keep is E_NOTIMPL.
  virtual HRESULT GetInteger(int& value, int position) = 0;
  virtual HRESULT SetInteger(int value, int position) = 0;
  virtual HRESULT GetDouble(double& value, int position) = 0;
  virtual HRESULT SetDouble(double value, int position) = 0;
  // A null value sets no feature at the position.
  virtual HRESULT GetSpecObject(QELISpecObject_var& value, int position) = 0;
  virtual HRESULT SetSpecObject(QELISpecObject* value, int position) = 0;
};

QEL_DECLARE_HANDLE(QELIEarlySpec, QELBaseUnknown);
