// The drawing fonts by short name and style: texts name a font by family and style,
// the font manager knows only numbered full names. One table per process, built from
// the font manager on first use and kept until Delete (it does not follow later
// changes of the font manager).
#pragma once

#include <array>

#include "QELBaseUnknown.h"
#include "QELListVal.h"
#include "QELListValQELUnicodeString.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDrwFontList : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The process-wide list, built on the first call; no reference is added.
  static QELDrwFontList* sGetDrwFontList();
  // Destroys the process-wide list; the next sGetDrwFontList builds a new one.
  static void Delete();

  QELDrwFontList();
  QELDrwFontList(const QELDrwFontList& other);
  QELDrwFontList& operator=(const QELDrwFontList& other);
  ~QELDrwFontList() override;

  // Number of short names, not of fonts.
  int Size();
  QELListValQELUnicodeString ShortNameList();
  // The font manager's type of the font that made the entry, -1 for an unlisted name.
  int Type(const QELUnicodeString& shortName);
  // Font manager index of the font realising that style, or -1.
  int Regular(const QELUnicodeString& shortName);
  int Bold(const QELUnicodeString& shortName);
  int Italic(const QELUnicodeString& shortName);
  int BoldItalic(const QELUnicodeString& shortName);
  // The first full name listed with that index, or empty.
  QELUnicodeString FontName(int index);
  // -1 for a name not listed.
  int Index(const QELUnicodeString& fullName);
  // 0 regular, 1 italic, 2 bold, 3 bold italic; -1 when the font realises no style of
  // any short name (unlisted, or displaced by a later font of the same style).
  int Style(const QELUnicodeString& fullName);
  // The short name the font realises a style of, or empty.
  QELUnicodeString ShortName(const QELUnicodeString& fullName);
  // The font realising the style asked for, else the closest one the short name has;
  // oRealStyle is the style of the font found, -1 with an empty name when none is.
  void GetFontNameBI(const QELUnicodeString& iShortName, int iDesiredStyle,
                     QELUnicodeString& oFontName, int& oRealStyle);
  // The font manager's default font: 1 fixed, 2 variable, 3 unspecified pitch; empty for
  // any other kind.
  QELUnicodeString GetDrwDefaultFontName(int kind);

 private:
  void CreateDrwFontList();
  void SortFonts();
  void DumpLists();
  void SetDrwFont(const QELUnicodeString& fullName, int index, const QELUnicodeString& shortName,
                  int type, int regular, int bold, int italic, int boldItalic);
  // Position of the short name, 0 when it is not listed.
  int Position(const QELUnicodeString& shortName) const;
  // The style entry of the short name in that list, -1 when the name is not listed.
  int StyleOf(const QELListVal<int>& styles, const QELUnicodeString& shortName) const;
  // The short names' position whose entry in that style list holds the index, or 0.
  int HoldingPosition(const QELListVal<int>& styles, int index) const;

  QELListValQELUnicodeString _shortNames;
  QELListVal<int> _types, _regular, _bold, _italic, _boldItalic;
  QELListValQELUnicodeString _fullNames;
  QELListVal<int> _indices;
  // The font manager's names, which live for the process: 1 fixed, 2 variable,
  // 3 unspecified pitch.
  std::array<const char*, 3> _defaultFonts{};
};
