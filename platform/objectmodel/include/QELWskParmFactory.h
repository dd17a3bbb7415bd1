// The knowledge parameter factory of containers and features: a shared code
// extension, bound to the container or feature it is asked from, which becomes the
// owner of what it makes (its parameters are listed by owner).
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELFormula.h"
#include "QELIWskParm.h"
#include "QELIWskRelation.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELWskParm.h"

class QELWskParmFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // A new parameter for owner (may be null), with one reference for the caller.
  static QELWskParm* MakeParameter(QELBaseUnknown* owner, QELWskMagnitude* magnitude, const QELUnicodeString& name);
  // A new activated formula, evaluated once, with one reference for the caller;
  // null when the output is missing, an input is not a parameter or the body is
  // malformed (error then says why).
  static QELFormula* MakeFormula(const QELUnicodeString& name, const QELUnicodeString& comment, QELWskParm* output,
                                 const std::vector<QELWskParm*>& inputs, const QELUnicodeString& body,
                                 QELUnicodeString* error = nullptr);

  // QELIWskParmFactory
  HRESULT Init();
  QELIWskParm_var CreateString(const QELUnicodeString& name, const QELUnicodeString& value);
  QELIWskParm_var CreateInteger(const QELUnicodeString& name, int value);
  QELIWskParm_var CreateBoolean(const QELUnicodeString& name, int value);
  QELIWskParm_var CreateLength(const QELUnicodeString& name, double value);
  QELIWskParm_var CreateAngle(const QELUnicodeString& name, double value);
  QELIWskParm_var CreateReal(const QELUnicodeString& name, double value);
  QELIWskParm_var CreateFromText(const QELUnicodeString& kind, const QELUnicodeString& name,
                                 const QELUnicodeString& text);
  // The publisher and the flag do not change what is made here.
  QELIWskRelation_var CreateFormula(const QELUnicodeString& name, const QELUnicodeString& comment,
                                    const QELUnicodeString& prefix, const QELIWskParm_var& output,
                                    const QELListValQELBaseUnknown_var& inputs, const QELUnicodeString& body,
                                    QELBaseUnknown* publisher, int flag);
  HRESULT ListParameters(QELListValQELBaseUnknown_var& parameters);

 private:
  QELIWskParm_var Handed(QELWskParm* parameter);
};
