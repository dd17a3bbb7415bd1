// A relation whose body is an expression over its inputs (a formula): its body and
// inputs change together.
#pragma once

#include "QELIParmPublisher.h"
#include "QELIWskRelation.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

// The knowledge engine's booleans, as its operations take them.
struct QELWsk {
  enum Boolean { False = 0, True = 1 };
};

QEL_DEFINE_IID(QELIWskRelationExp, "E48F12A0-E64D-4D02-9BD3-CCA30E7DE703");

class QELIWskRelationExp : public QELIWskRelation {
  QEL_DECLARE_INTERFACE(QELIWskRelationExp, QELIWskRelation)
  // The body over the inputs (parameters, named in the body by their names or a1,
  // a2...), the output kept. The publisher would name inputs relative to a feature;
  // inputs are passed here, so it may be empty. With evaluate QELWsk::True the outputs
  // are computed at once; with QELWsk::False the caller evaluates. E_INVALIDARG for an
  // input that is no parameter, E_FAIL for a body that is not well formed over the
  // inputs (the relation unchanged either way).
  virtual HRESULT Modify(const QELUnicodeString& body, const QELListValQELBaseUnknown_var& inputs,
                         const QELIParmPublisher_var& publisher, int evaluate) = 0;
  // The body as a reader sees it: each input written a1, a2... shown by its name as
  // seen from the publisher (an empty publisher: the name alone). String literals and
  // inputs already written by name stay as they are; Show gives the body as written.
  virtual QELUnicodeString Body(const QELIParmPublisher_var& publisher) = 0;
};

QEL_DECLARE_HANDLE(QELIWskRelationExp, QELIWskRelation);
