// The behaviour of the sheet format feature ("DrwFormat"): its paper name, standard,
// size, orientation and display flags, read and written through the feature's
// attributes; the paper names of the standards.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIFormatable.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELIWskParm_var;

class QELExtFormatable : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELExtFormatable();
  ~QELExtFormatable() override;

  // The standard a paper name implies: "ISO", "ANSI" or "JIS"; empty for any other
  // name. Names are compared exactly.
  static QELUnicodeString StandardOfPaper(const QELUnicodeString& name);

  // QELIFormatable
  QELUnicodeString GetFormatName();
  int GetFitToViews();
  int GetSameAsPrinter();
  int GetOrientation();
  int GetRoll();
  int GetShowFormat();
  double GetHeight();
  double GetWidth();
  QELISpecObject_var GetHeightParameter();
  QELISpecObject_var GetWidthParameter();
  QELUnicodeString GetStandard();
  void SetFormatName(const QELUnicodeString& name);
  void SetFitToViews(int fit);
  void SetSameAsPrinter(int same);
  void SetOrientation(int orientation);
  void SetRoll(int roll);
  void SetShowFormat(int show);
  void SetHeight(double height);
  void SetHeight(const QELUnicodeString& text);
  void SetWidth(double width);
  void SetWidth(const QELUnicodeString& text);
  void SetStandard(const QELUnicodeString& standard);
  void UpdateStandard();
  void CopyFrom(const QELIFormatable_var& other);

 private:
  QELUnicodeString ReadString(const char* name);
  void WriteString(const char* name, const QELUnicodeString& value);
  int ReadInteger(const char* name);
  void WriteInteger(const char* name, int value);
  QELIWskParm_var Parameter(const char* name);
};
