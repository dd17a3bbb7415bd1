// The drawing's table between drawing fonts and the graphism descriptions of the Elder
// standard, kept in the mapping-table feature ("DrwMappingTable") and offered as
// QELIDrwMappingTable by the Elder annotation container.
#pragma once

#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

// The five parallel lists of a mapping-table feature: entry k of each describes the
// same graphism description.
class QELDrwMappingLists {
 public:
  enum List { kNumber, kElderName, kDiscName, kAttr, kFontIndex };

  explicit QELDrwMappingLists(const QELISpecObject_var& feature);
  // False when the feature is missing or lacks one of the lists.
  bool IsValid() const { return _valid; }
  // Entries: the length of the shortest list, so that no entry is read half.
  int Size() const;
  int Integer(List list, int k) const;
  QELUnicodeString Text(List list, int k) const;
  // The first entry whose value in that list equals the one given, or 0.
  int Find(List list, int value) const;
  int Find(List list, const QELUnicodeString& value) const;
  void Append(const QELUnicodeString& discFontName, int number,
              const QELUnicodeString& elderFontName, int attributes, int fontIndex);
  void SetInteger(List list, int k, int value);

 private:
  QELISpecAttrAccess_var _access;
  QELISpecAttrKey_var _keys[5];
  bool _valid = false;
};

// Data extension of "ElderAnndCont".
class QELDrwMappingTable : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwMappingTable
  int RefreshFontIndexes();
  int GetGraphism(const QELUnicodeString& fontName);
  QELUnicodeString GetFontName(int graphism);
  QELUnicodeString GetDiscFontName(const QELUnicodeString& elderFontName);
  int GetFontIndex(int graphism);
  int GetElderFontIndex(const QELUnicodeString& elderFontName);

  // The mapping-table feature of an Elder annotation container: one of its members, or
  // else one of the Elder annotation container its document's drawing gives. Empty
  // when there is none.
  static QELISpecObject_var FindFeature(QELBaseUnknown* container);

 private:
  // The lists of the feature, found on first need.
  QELDrwMappingLists Lists();

  QELISpecObject_var _feature;
};
