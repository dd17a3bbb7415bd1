// What a material is applied to (the part feature): its positioned material.
#pragma once

#include "QELISpecObject.h"
#include "QELInterface.h"

QEL_DEFINE_IID(QELIMaterialSupport, "7ACF5B3C-47CA-4D29-85D1-188A24348F32");

class QELIMaterialSupport : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMaterialSupport, QELBaseUnknown)
  // The positioned material applied; E_FAIL (positioned emptied) when none is.
  virtual HRESULT GetAppliedMaterial(QELBaseUnknown_var& positioned) = 0;
  // Makes a positioned material in the support's document that refers to material
  // (a "Material" feature) and applies it, replacing what was applied; E_INVALIDARG
  // for an empty handle or a feature that is no material.
  virtual HRESULT ApplyMaterial(const QELISpecObject_var& material) = 0;
};

QEL_DECLARE_HANDLE(QELIMaterialSupport, QELBaseUnknown);
