// Makes knowledge parameters and formulas for a container or a feature, and lists
// those made for it.
#pragma once

#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIWskParmFactory, "0E4B7F27-6A3C-11D1-A26C-0000F87546FD");

class QELIWskParmFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskParmFactory, QELBaseUnknown)
  // Readies the dictionary of magnitudes and units; called once when the literal
  // catalog is loaded, harmless again.
  virtual HRESULT Init() = 0;
  virtual QELIWskParm_var CreateString(const QELUnicodeString& name, const QELUnicodeString& value) = 0;
  virtual QELIWskParm_var CreateInteger(const QELUnicodeString& name, int value) = 0;
  virtual QELIWskParm_var CreateBoolean(const QELUnicodeString& name, int value) = 0;
  // Length and angle values in storage units (millimetres, radians).
  virtual QELIWskParm_var CreateLength(const QELUnicodeString& name, double value) = 0;
  virtual QELIWskParm_var CreateAngle(const QELUnicodeString& name, double value) = 0;
  virtual QELIWskParm_var CreateReal(const QELUnicodeString& name, double value) = 0;
  // A parameter of a magnitude named by its kind ("Length", ...) valued from text.
  virtual QELIWskParm_var CreateFromText(const QELUnicodeString& kind, const QELUnicodeString& name,
                                         const QELUnicodeString& text) = 0;
  // A formula computing output from inputs (named a1, a2, ... in the body, or by
  // their names); prefix is put before the body. Activated, and evaluated once when
  // the body is valid. An empty handle without output.
  virtual QELIWskRelation_var CreateFormula(const QELUnicodeString& name, const QELUnicodeString& comment,
                                            const QELUnicodeString& prefix, const QELIWskParm_var& output,
                                            const QELListValQELBaseUnknown_var& inputs,
                                            const QELUnicodeString& body, QELBaseUnknown* publisher,
                                            int flag) = 0;
  // Appends the parameters made for this container or feature that still exist.
  virtual HRESULT ListParameters(QELListValQELBaseUnknown_var& parameters) = 0;
};

QEL_DECLARE_HANDLE(QELIWskParmFactory, QELBaseUnknown);
