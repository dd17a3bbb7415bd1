// The format of a sheet: its name, paper size and orientation, and the standard
// paper formats.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

// A pure abstract interface in which each getter pairs with a setter: the name, the four int
// settings (fit to views, same as printer, roll, show format), the orientation, the height, the
// width and the standard. Height and width can also be read as specification objects and set from
// text. CopyFrom takes another format through its handle, and UpdateStandard takes no argument.
class QELIFormatable_var;
class QELISpecObject_var;

QEL_DEFINE_IID(QELIFormatable, "7F883C63-19C6-0000-0280-030BF0000000");

class QELIFormatable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIFormatable, QELBaseUnknown)
  virtual QELUnicodeString GetFormatName() = 0;
  virtual int GetFitToViews() = 0;
  virtual int GetSameAsPrinter() = 0;
  virtual int GetOrientation() = 0;
  virtual int GetRoll() = 0;
  virtual int GetShowFormat() = 0;
  virtual double GetHeight() = 0;
  virtual double GetWidth() = 0;
  // This hands out a spec object handle, beside the plain double that GetHeight answers.
  virtual QELISpecObject_var GetHeightParameter() = 0;
  virtual QELISpecObject_var GetWidthParameter() = 0;
  virtual QELUnicodeString GetStandard() = 0;
  // Every setter answers void, so the call itself tells a caller nothing about a failure.
  virtual void SetFormatName(const QELUnicodeString& name) = 0;
  virtual void SetFitToViews(int fit) = 0;
  virtual void SetSameAsPrinter(int same) = 0;
  virtual void SetOrientation(int orientation) = 0;
  virtual void SetRoll(int roll) = 0;
  virtual void SetShowFormat(int show) = 0;
  virtual void SetHeight(double height) = 0;
  // text: a value with its unit, as the knowledge engine reads it.
  virtual void SetHeight(const QELUnicodeString& text) = 0;
  virtual void SetWidth(double width) = 0;
  virtual void SetWidth(const QELUnicodeString& text) = 0;
  virtual void SetStandard(const QELUnicodeString& standard) = 0;
  virtual void UpdateStandard() = 0;
  virtual void CopyFrom(const QELIFormatable_var& other) = 0;
};

QEL_DECLARE_HANDLE(QELIFormatable, QELBaseUnknown);
