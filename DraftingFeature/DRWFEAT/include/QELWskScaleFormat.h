// Shows a scale parameter as a ratio ("  1:2"), in parentheses in a JIS drawing: the
// display format (QELIParmFormat) a view gives its scale parameter.
#pragma once

#include "QELBaseUnknown.h"
#include "QELEventSubscriber.h"
#include "QELIParmFormat.h"
#include "QELIWskParm.h"
#include "QELUnicodeString.h"

class QELWskScaleFormat : public QELEventSubscriber {
  QEL_DECLARE_CLASS
 public:
  QELWskScaleFormat();
  // drawingObject: any object of the drawing whose standard the texts follow, for
  // parameters that do not lead to their drawing themselves. It is held: never give
  // this format to a parameter that object holds, or neither would ever go.
  explicit QELWskScaleFormat(const QELBaseUnknown_var& drawingObject);
  // A copy shows as its source does; it keeps no subscription of it.
  QELWskScaleFormat(const QELWskScaleFormat& other);
  QELWskScaleFormat& operator=(const QELWskScaleFormat& other);
  ~QELWskScaleFormat() override;

  // QELIParmFormat
  QELUnicodeString Show(const QELIWskParm_var& parameter);

 private:
  QELBaseUnknown_var _drawingObject;
};

// Two blanks and numerator:denominator of the scale, that ratio in parentheses for
// the standard "JIS".
QELUnicodeString QELDrwScaleText(double scale, const QELUnicodeString& standard);
