// Creates the associative positions and orientations of a drawing, asked of its
// feature container. Each creation hands the new feature back as the asked interface.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDrwAssociativityFactory, "8BC3B5A6-8D97-0000-0280-030BF0000000");

// point is the address of two reals (x, y) in view coordinates; behavior and mode are
// those of the associative position.
class QELIDrwAssociativityFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwAssociativityFactory, QELBaseUnknown)
  virtual HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference,
                                               QELBaseUnknown* secondaryReference,
                                               const IID& iid, void** out) = 0;
  // shift is not used.
  virtual HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference,
                                               double shift, unsigned char updateShift,
                                               int behavior, int mode, const IID& iid,
                                               void** out) = 0;
  virtual HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference,
                                               int behavior, int mode, const IID& iid,
                                               void** out) = 0;
  virtual HRESULT CreateDrwAssociativeOrientation(const double* point,
                                                  QELBaseUnknown* reference, const IID& iid,
                                                  void** out) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAssociativityFactory, QELBaseUnknown);
