// A knowledge relation: its naming and body, its input and output parameters, its
// evaluation and update state, and its activation. Drafting relations derive from it
// and redefine only the evaluation.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

class QELIWskParm_var;

QEL_DEFINE_IID(QELIWskRelation, "0E4B7F21-6A3C-11D1-A26C-0000F87546FD");

class QELIWskRelation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIWskRelation, QELBaseUnknown)
  virtual QELUnicodeString Name() = 0;
  virtual void Rename(const QELUnicodeString& name) = 0;
  // The body text of the relation.
  virtual QELUnicodeString Show() = 0;
  virtual QELUnicodeString Type() = 0;
  virtual QELUnicodeString Comment() = 0;
  virtual void SetComment(const QELUnicodeString& comment) = 0;
  virtual int UserAccess() = 0;
  virtual void SetUserAccess(int access) = 0;
  virtual void ClearParameters() = 0;
  // role: 1 input, 2 output.
  virtual void Add(const QELIWskParm_var& parameter, int role) = 0;
  virtual void Suppress(const QELIWskParm_var& parameter) = 0;
  virtual void Replace(const QELIWskParm_var& oldParameter, const QELIWskParm_var& newParameter) = 0;
  virtual QELListValQELBaseUnknown_var Parameters() = 0;
  virtual QELListValQELBaseUnknown_var OutParameters() = 0;
  virtual QELListValQELBaseUnknown_var InParameters() = 0;
  virtual int IsSynchronous() = 0;
  virtual void SetSynchronous(int synchronous) = 0;
  virtual int CanBeEvaluated() = 0;
  // Non-zero when the outputs were computed.
  virtual int Evaluate() = 0;
  virtual int IsUpdated() = 0;
  virtual void SetNotUpdated() = 0;
  virtual QELListValQELBaseUnknown_var ModifiedParms() = 0;
  virtual void Activate() = 0;
  virtual void Desactivate() = 0;
  virtual int IsActivated() = 0;
  // The parameter that switches the relation on and off.
  virtual QELIWskParm_var ActivityFacet() = 0;
  virtual QELBaseUnknown_var Root() = 0;
  virtual int IsHidden() = 0;
  virtual void SetHidden(int hidden) = 0;
};

QEL_DECLARE_HANDLE(QELIWskRelation, QELBaseUnknown);
