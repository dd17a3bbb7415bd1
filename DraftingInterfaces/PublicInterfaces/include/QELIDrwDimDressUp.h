// The dress-up of one dimension value component (main or dual): the scoring shared by
// both components, the text angle, size, spacing, colour and font of this one, and the
// value frame.
#pragma once

#include "QELIDrwDimFrame.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDimDressUp, "7F883A05-96EA-0000-0280-030BF0000000");

class QELIDrwDimDressUp : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimDressUp, QELBaseUnknown)
  // Scoring values are stored as octets: integers keep their low byte.
  virtual int GetScoringDescription1() = 0;
  virtual int GetScoringDescription2() = 0;
  virtual int GetScoringDescription3() = 0;
  virtual double GetTextAngle() = 0;
  virtual double GetTextSize() = 0;
  virtual double GetTextSpacing() = 0;
  virtual int EmptyGetter6() = 0;
  virtual QELIDrwDimFrame_var GetFrame() = 0;
  virtual void GetTextColor(int& colour) = 0;
  virtual void EmptySetter9(int value) = 0;
  virtual QELUnicodeString GetFontName() = 0;
  virtual void SetScoringDescription1(int description) = 0;
  virtual void SetScoringDescription2(int description) = 0;
  virtual void SetScoringDescription3(int description) = 0;
  virtual void SetTextAngle(double angle) = 0;
  virtual void SetTextSize(double size) = 0;
  virtual void SetTextSpacing(double spacing) = 0;
  virtual void EmptySetter17(int value) = 0;
  virtual void SetTextColor(int colour) = 0;
  virtual void EmptySetter19(int value) = 0;
  virtual void SetFontName(QELUnicodeString fontName) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDressUp, QELBaseUnknown);
