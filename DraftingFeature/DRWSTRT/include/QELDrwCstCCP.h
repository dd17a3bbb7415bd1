// Copy and paste of a drawing constraint: the platform's constraint copy, except that
// a constraint copied inside drawings does not drag its constrained elements along.
#pragma once

#include "QELMfCstCCP.h"

class QELDrwCstCCP : public QELMfCstCCP {
  QEL_DECLARE_CLASS
 public:
  QELDrwCstCCP() = default;
  ~QELDrwCstCCP() override = default;

  // 1 and nothing added for the format registered under "QELDrwCont" (that very
  // format object); the platform's constraint boundary for any other.
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                      const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
};
