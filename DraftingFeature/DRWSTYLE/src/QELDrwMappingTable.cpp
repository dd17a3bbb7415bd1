/*
 * Translates between the font names, graphism numbers and font indexes of annotation text through
 * a mapping-table feature. That feature holds five parallel list attributes with one row per font.
 * QELDrwMappingLists reads those lists through attribute access, numbering rows from 1 and using 0
 * for not found. QELDrwMappingTable locates the table on first use, first among the members of its
 * own container and otherwise in the Elder annotation container of the drawing, and caches it.
 * Each lookup finds a row by one column and reads another, while RefreshFontIndexes rewrites the
 * font-index column from the QELFont list.
 */
#include "QELDrwMappingTable.h"

#include <algorithm>

#include "QELDocument.h"
#include "QELDrwAnnotationAttributes.h"
#include "QELDrwFeatureTypes.h"
#include "QELFont.h"
#include "QELIAnnotationStandard.h"
#include "QELIContainer.h"
#include "QELIDftDocumentServices.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwMappingTable.h"
#include "QELILinkableObject.h"
#include "TIE_QELIDrwMappingTable.h"

QEL_IMPLEMENT_CLASS(QELDrwMappingTable, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "ElderAnndCont")

QEL_TIE(QELIDrwMappingTable, QELDrwMappingTable, 6);

namespace {

// Returns the first direct member whose type is DfDrwMappingTable, or null when listing fails or
// nothing matches.
QELISpecObject_var TableAmong(const QELIContainer_var& container) {
  QELListValQELBaseUnknown_var members;
  if (!container || FAILED(container->ListMembersHere("QELISpecObject", members)))
    return QELISpecObject_var();
  for (const QELBaseUnknown_var& member : members) {
    QELISpecObject_var feature(member);
    if (feature && feature->GetType() == DfDrwMappingTable) return feature;
  }
  return QELISpecObject_var();
}

// The Elder annotation container that the drawing of the container's document gives.
QELIContainer_var ElderContainerOfDrawing(QELBaseUnknown* container) {
  // Each step, from the linkable object's document through its document services and root to the
  // root's feature container, can fail and then yields a null container; the services are released
  // and the root adopted, so no reference is kept.
  QELILinkableObject_var linkable(container);
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  void* answer = nullptr;
  if (!document || FAILED(document->QueryInterface(IID_QELIDftDocumentServices, &answer)) ||
      !answer)
    return QELIContainer_var();
  auto* services = static_cast<QELIDftDocumentServices*>(answer);
  void* root = nullptr;
  if (FAILED(services->GetDocumentRoot(IID_QELISpecObject, &root))) root = nullptr;
  services->Release();
  QELISpecObject_var drawing(static_cast<QELISpecObject*>(root), QELAdopt);
  if (!drawing) return QELIContainer_var();
  QELIDrwAccessContainer_var access(QELBaseUnknown_var(drawing->GetFeatContainer(), QELAdopt));
  void* elder = nullptr;
  if (!access || FAILED(access->GetElderAnnotationContainer(IID_QELIContainer, &elder)))
    elder = nullptr;
  return QELIContainer_var(static_cast<QELIContainer*>(elder), QELAdopt);
}

}  // namespace

QELDrwMappingLists::QELDrwMappingLists(const QELISpecObject_var& feature) : _access(feature) {
  if (!_access) return;
  const QELUnicodeString* names[] = {&DrwAttrDrwNumDescrElder, &DrwAttrDrwElderFontName,
                                     &DrwAttrDrwDiscFontName, &DrwAttrDrwFontAttr,
                                     &DrwAttrDrwIndexOfFont};
  // The lists are valid only if all five keys resolve. Integer and Text check nothing and are
  // reached only for rows that Size or Find returned, which is none when the lists are invalid.
  _valid = true;
  for (int list = 0; list < 5; ++list) {
    _keys[list] = QELISpecAttrKey_var(_access->GetAttrKey(names[list]->ConvertToChar()), QELAdopt);
    _valid = _valid && _keys[list];
  }
}

// The row count is the shortest list, so a row read from every column always exists: lists of 4,
// 4, 3, 4 and 4 values give 3.
int QELDrwMappingLists::Size() const {
  if (!_valid) return 0;
  int size = _access->GetListSize(_keys[0]);
  for (const QELISpecAttrKey_var& key : _keys) size = std::min(size, _access->GetListSize(key));
  return size;
}

int QELDrwMappingLists::Integer(List list, int k) const {
  return _access->GetInteger(_keys[list], k);
}

QELUnicodeString QELDrwMappingLists::Text(List list, int k) const {
  return _access->GetString(_keys[list], k);
}

// Both Find overloads scan rows 1 to Size and return the first match, so a duplicate further down
// is never reached. In the text overload, a Compare result of 2 is what counts as a match.
int QELDrwMappingLists::Find(List list, int value) const {
  for (int k = 1, size = Size(); k <= size; ++k)
    if (Integer(list, k) == value) return k;
  return 0;
}

int QELDrwMappingLists::Find(List list, const QELUnicodeString& value) const {
  for (int k = 1, size = Size(); k <= size; ++k)
    if (Text(list, k).Compare(value) == 2) return k;
  return 0;
}

void QELDrwMappingLists::Append(const QELUnicodeString& discFontName, int number,
                                const QELUnicodeString& elderFontName, int attributes,
                                int fontIndex) {
  // Does nothing on invalid lists; otherwise writes each field through its list's key at position
  // 0.
  if (!_valid) return;
  _access->SetString(_keys[kDiscName], discFontName, 0);
  _access->SetInteger(_keys[kNumber], number, 0);
  _access->SetString(_keys[kElderName], elderFontName, 0);
  _access->SetInteger(_keys[kAttr], attributes, 0);
  _access->SetInteger(_keys[kFontIndex], fontIndex, 0);
}

void QELDrwMappingLists::SetInteger(List list, int k, int value) {
  if (_valid) _access->SetInteger(_keys[list], value, k);
}

QELISpecObject_var QELDrwMappingTable::FindFeature(QELBaseUnknown* container) {
  // The container's own members win over the drawing-level table.
  QELISpecObject_var feature = TableAmong(QELIContainer_var(container));
  return feature ? feature : TableAmong(ElderContainerOfDrawing(container));
}

QELDrwMappingLists QELDrwMappingTable::Lists() {
  // Only a found table is cached, so while none is found every call searches again.
  if (!_feature) _feature = FindFeature(GetImpl());
  return QELDrwMappingLists(_feature);
}

// Each row's disc font name is matched against fonts 0 to sGetFontCount()-1, stopping at the first
// match. A row with no match gets index -1 and counts as missing: three rows with one unknown font
// return 1.
int QELDrwMappingTable::RefreshFontIndexes() {
  QELDrwMappingLists lists = Lists();
  const char* name = nullptr;
  int type = 0, missing = 0;
  for (int k = 1, size = lists.Size(); k <= size; ++k) {
    QELUnicodeString font = lists.Text(QELDrwMappingLists::kDiscName, k);
    int index = -1;
    // Fonts whose information cannot be read are passed over.
    for (int i = 0; i < QELFont::sGetFontCount() && index < 0; ++i)
      if (SUCCEEDED(QELFont::sGetFontGeneralInformation(i, name, type)) && font.Compare(name) == 2)
        index = i;
    if (index < 0) ++missing;
    lists.SetInteger(QELDrwMappingLists::kFontIndex, k, index);
  }
  return missing;
}

int QELDrwMappingTable::GetGraphism(const QELUnicodeString& fontName) {
  QELDrwMappingLists lists = Lists();
  if (int k = lists.Find(QELDrwMappingLists::kDiscName, fontName))
    return lists.Integer(QELDrwMappingLists::kNumber, k);
  // A font met for the first time gets its own description, which the standard enters here.
  QELIAnnotationStandard_var standard(GetImpl());
  // Without a standard, an unknown font gets 0.
  return standard ? standard->CreateNewGraphismDescription(fontName) : 0;
}

// Goes from graphism number to disc font name; an unknown number yields an empty string.
QELUnicodeString QELDrwMappingTable::GetFontName(int graphism) {
  QELDrwMappingLists lists = Lists();
  int k = lists.Find(QELDrwMappingLists::kNumber, graphism);
  return k ? lists.Text(QELDrwMappingLists::kDiscName, k) : QELUnicodeString();
}

// Goes from Elder font name to disc font name, empty when the name is absent.
QELUnicodeString QELDrwMappingTable::GetDiscFontName(const QELUnicodeString& elderFontName) {
  QELDrwMappingLists lists = Lists();
  int k = lists.Find(QELDrwMappingLists::kElderName, elderFontName);
  return k ? lists.Text(QELDrwMappingLists::kDiscName, k) : QELUnicodeString();
}

// An unknown number falls back to the number itself: with no row for 7, the result is 7.
int QELDrwMappingTable::GetFontIndex(int graphism) {
  QELDrwMappingLists lists = Lists();
  int k = lists.Find(QELDrwMappingLists::kNumber, graphism);
  return k ? lists.Integer(QELDrwMappingLists::kFontIndex, k) : graphism;
}

int QELDrwMappingTable::GetElderFontIndex(const QELUnicodeString& elderFontName) {
  QELDrwMappingLists lists = Lists();
  int k = lists.Find(QELDrwMappingLists::kElderName, elderFontName);
  // Unlike GetFontIndex, an absent Elder name yields -1, the same value RefreshFontIndexes stores
  // for a font it could not find.
  return k ? lists.Integer(QELDrwMappingLists::kFontIndex, k) : -1;
}
