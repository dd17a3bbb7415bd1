// The mapping between the graphism descriptions of the Elder annotation engine and
// the drawing's fonts, offered by the Elder annotation container.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwMappingTable, "8260C33D-C2D4-0000-0280-030BF0000000");

class QELIDrwMappingTable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwMappingTable, QELBaseUnknown)
  // The number of entries whose drawing font is not installed.
  virtual int RefreshFontIndexes() = 0;
  // A font not yet mapped gets a new graphism description.
  virtual int GetGraphism(const QELUnicodeString& fontName) = 0;
  virtual QELUnicodeString GetFontName(int graphism) = 0;
  virtual QELUnicodeString GetDiscFontName(const QELUnicodeString& elderFontName) = 0;
  // The number itself when no entry has it.
  virtual int GetFontIndex(int graphism) = 0;
  // -1 when none.
  virtual int GetElderFontIndex(const QELUnicodeString& elderFontName) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwMappingTable, QELBaseUnknown);
