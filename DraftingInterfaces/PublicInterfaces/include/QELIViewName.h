// The view-name feature of a view.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIViewName, "7F883D67-6322-0000-0280-030BF0000000");

class QELIViewName : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIViewName, QELBaseUnknown)
  // The object held by the attribute of that name ("Prefix", "Ident", "Suffix": string
  // parameters; "Formula": the name's formula relation), with a reference for the
  // handle; empty when the attribute is missing or holds nothing. Parameters and
  // relations are not features, so the handle is not a feature's.
  virtual QELBaseUnknown_var GetParameter(const char* name) = 0;
};

QEL_DECLARE_HANDLE(QELIViewName, QELBaseUnknown);
