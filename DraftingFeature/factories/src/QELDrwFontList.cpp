/*
 * Keeps one process-wide catalogue of the fonts QELFont knows, grouped into families by short
 * name. For each family, 1-based lists hold the font type and the font index of its regular, bold,
 * italic and bold italic variants, with -1 where there is none. Two more lists hold every recorded
 * font's full name and index. The constructor fills the lists, sorts the family lists by short
 * name and traces them. Lookups run from short name to a style's index, from index to full name,
 * and from full name back to style and short name; GetFontNameBI chains them to find the nearest
 * existing style.
 */
#include "QELDrwFontList.h"

#include "QELDrwFactTrace.h"
#include "QELFont.h"
#include "QELOutlineFont.h"

QEL_IMPLEMENT_CLASS(QELDrwFontList, QELBaseUnknown, Implementation, "DraftingFeature")

namespace {

// The instance handed out by sGetDrwFontList; null until first use and again after Delete.
QELDrwFontList* processList = nullptr;

// Slot order as fonts are read; Style and GetFontNameBI number styles differently: 0 regular, 1
// italic, 2 bold, 3 bold italic.
enum Slot { kRegular, kBold, kItalic, kBoldItalic };

Slot SlotOf(int bold, int italic) {
  if (bold && italic) return kBoldItalic;
  if (bold) return kBold;
  return italic ? kItalic : kRegular;
}

// Every occurrence of what is replaced.
QELUnicodeString Replaced(const QELUnicodeString& text, const QELUnicodeString& what,
                          const QELUnicodeString& by) {
  QELUnicodeString result;
  int length = what.GetLengthInChar(), start = 0;
  // Each search restarts after the last match. For "Times_Italic.font" with ".font" and "", the
  // match is at 12, result becomes "Times_Italic", and the remaining tail from 17 is appended.
  for (int found = text.SearchSubString(what); found >= 0;
       found = text.SearchSubString(what, start)) {
    result += text.ExtractSubString(start, found - start) + by;
    start = found + length;
  }
  return result + text.ExtractSubString(start, -1);
}

// Lets a null name be printed or converted as an empty string.
const char* Shown(const char* name) { return name ? name : ""; }

}  // namespace

QELDrwFontList* QELDrwFontList::sGetDrwFontList() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::sGetDrwFontList() <<");
  // Built on the first call and then kept until Delete.
  if (!processList) processList = new QELDrwFontList();
  return processList;
}

void QELDrwFontList::Delete() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Delete() <<");
  QELDrwFontList* list = processList;
  // The shared pointer is cleared before Release, so a later sGetDrwFontList builds a new list.
  processList = nullptr;
  if (list) list->Release();
}

QELDrwFontList::QELDrwFontList() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::QELDrwFontList() <<");
  // Filling must come before sorting, and the dump shows the sorted result.
  CreateDrwFontList();
  SortFonts();
  DumpLists();
}

QELDrwFontList::QELDrwFontList(const QELDrwFontList& other) = default;
QELDrwFontList& QELDrwFontList::operator=(const QELDrwFontList& other) = default;

QELDrwFontList::~QELDrwFontList() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::~QELDrwFontList() <<");
  // Only the shared instance clears the shared pointer; a copy leaves it alone.
  if (processList == this) processList = nullptr;
}

void QELDrwFontList::CreateDrwFontList() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::CreateDrwFontList() <<");
  // Every list is emptied first, so a rebuild never appends to stale entries.
  for (auto* list : {&_shortNames, &_fullNames}) list->RemoveAll();
  for (auto* list : {&_types, &_regular, &_bold, &_italic, &_boldItalic, &_indices})
    list->RemoveAll();
  const char *first = nullptr, *second = nullptr, *third = nullptr;
  QELFont::sGetDefaultFont(first, second, third);
  // Stored in reverse: _defaultFonts[0] holds the third name, which DumpLists prints under the
  // first heading and GetDrwDefaultFontName returns for kind 1.
  _defaultFonts = {third, second, first};

  for (int i = 0; i < QELFont::sGetFontCount(); ++i) {
    const char* name = nullptr;
    int type = 0;
    // A font whose general information fails is skipped entirely and takes up no index entry.
    if (FAILED(QELFont::sGetFontGeneralInformation(i, name, type))) continue;
    QELUnicodeString fullName(name), shortName;
    Slot slot = kRegular;
    // A nonzero type takes its short name from the outline family; a zero type derives it from the
    // full name.
    if (type != 0) {
      const char *outlineName = nullptr, *family = nullptr;
      int bold = 0, italic = 0, number = 0;
      float slant = 0;
      // Without its outline information a font has no short name and is not recorded.
      if (SUCCEEDED(QELOutlineFont::sGetFontOtherGeneralInformation(i, outlineName, family, bold,
                                                                    italic, number, slant))) {
        shortName = QELUnicodeString(family);
        slot = SlotOf(bold, italic);
      }
    } else {
      shortName = Replaced(fullName, ".font", "");
      int bold = 0, italic = 0;
      QELFont::sGetFontStyle(i, bold, italic);
      slot = SlotOf(bold, italic);
      // Only an italic font loses "_Italic", so "Times_Italic.font" and "Times.font" both become
      // "Times" and share one family.
      if (slot == kItalic) shortName = Replaced(shortName, "_Italic", "");
    }
    // Puts the font's index in its own slot only; a bold font at index 7 gives -1, 7, -1, -1.
    auto at = [slot, i](Slot s) { return s == slot ? i : -1; };
    SetDrwFont(fullName, i, shortName, type, at(kRegular), at(kBold), at(kItalic), at(kBoldItalic));
  }
}

void QELDrwFontList::SetDrwFont(const QELUnicodeString& fullName, int index,
                                const QELUnicodeString& shortName, int type, int regular, int bold,
                                int italic, int boldItalic) {
  // Position gives 0 for a short name not yet recorded, which starts a new family.
  if (int pos = Position(shortName)) {
    // A later font of one short name and style takes the style over; the type stays
    // the first font's.
    if (regular != -1) _regular[pos] = regular;
    if (bold != -1) _bold[pos] = bold;
    if (italic != -1) _italic[pos] = italic;
    if (boldItalic != -1) _boldItalic[pos] = boldItalic;
  } else {
    // A null short name leaves both the family lists and the full-name lists untouched.
    if (shortName.IsNull()) return;
    _shortNames.Append(shortName);
    _types.Append(type);
    _regular.Append(regular);
    _bold.Append(bold);
    _italic.Append(italic);
    _boldItalic.Append(boldItalic);
  }
  // Every recorded font is appended here, so these two lists have one entry per font, while the
  // others have one per family.
  _fullNames.Append(fullName);
  _indices.Append(index);
}

void QELDrwFontList::SortFonts() {
  DrwFactTrace().TraPrint(">> SortFonts() <<");
  // Bubble sort by short name, repeated until a pass makes no swap.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int pos = 1; pos < _shortNames.Size(); ++pos) {
      if (!(_shortNames[pos + 1] < _shortNames[pos])) continue;
      _shortNames.Swap(pos, pos + 1);
      // The family lists move together so their positions stay aligned; _fullNames and _indices
      // are looked up by their own positions and are not reordered.
      for (auto* list : {&_types, &_regular, &_bold, &_italic, &_boldItalic})
        list->Swap(pos, pos + 1);
      swapped = true;
    }
  }
}

void QELDrwFontList::DumpLists() {
  QELTrace& trace = DrwFactTrace();
  const char* headings[] = {"DrwFontPitchFixed", "DrwFontPitchVariable", "DrwFontPitchUnspec"};
  for (int kind = 0; kind < 3; ++kind) {
    trace.TraPrint("    ______________________________ %s :\n", headings[kind]);
    trace.TraPrint("%s\n", Shown(_defaultFonts[static_cast<std::size_t>(kind)]));
  }
  trace.TraPrint(">> QELDrwFontList::DumpLists() <<");
  // The family table, then the per-font table, both from position 1.
  for (int pos = 1; pos <= _shortNames.Size(); ++pos)
    trace.TraPrint("%d\t\tShort=%s\t\tType=%d\tReg=%d\tBold=%d\tItal=%d\tB/I=%d\n", pos,
                   _shortNames[pos].ConvertToChar(), _types[pos], _regular[pos], _bold[pos],
                   _italic[pos], _boldItalic[pos]);
  for (int pos = 1; pos <= _fullNames.Size(); ++pos)
    trace.TraPrint("Font=\t%s\t\tIndex=%d\n", _fullNames[pos].ConvertToChar(), _indices[pos]);
  trace.TraPrint(">> QELDrwFontList::DumpLists() <<");
}

int QELDrwFontList::Position(const QELUnicodeString& shortName) const {
  // 0 when the short name is not recorded.
  return _shortNames.Locate(shortName);
}

int QELDrwFontList::StyleOf(const QELListVal<int>& styles,
                            const QELUnicodeString& shortName) const {
  int pos = Position(shortName);
  // -1 for an unknown family, like a missing style.
  return pos ? styles[pos] : -1;
}

int QELDrwFontList::HoldingPosition(const QELListVal<int>& styles, int index) const {
  // A negative index, as Index gives for an unknown name, is never searched and counts as not
  // held.
  return index < 0 ? 0 : styles.Locate(index);
}

int QELDrwFontList::Size() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Size() <<");
  return _shortNames.Size();
}

QELListValQELUnicodeString QELDrwFontList::ShortNameList() {
  DrwFactTrace().TraPrint(">> QELDrwFontList::ShortNameList() <<");
  return _shortNames;
}

int QELDrwFontList::Type(const QELUnicodeString& shortName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Type(...) <<");
  // The type of the first font recorded for the family.
  return StyleOf(_types, shortName);
}

int QELDrwFontList::Regular(const QELUnicodeString& shortName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Regular(...) <<");
  return StyleOf(_regular, shortName);
}

int QELDrwFontList::Bold(const QELUnicodeString& shortName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Bold(...) <<");
  return StyleOf(_bold, shortName);
}

int QELDrwFontList::Italic(const QELUnicodeString& shortName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Italic(...) <<");
  return StyleOf(_italic, shortName);
}

int QELDrwFontList::BoldItalic(const QELUnicodeString& shortName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::BoldItalic(...) <<");
  return StyleOf(_boldItalic, shortName);
}

QELUnicodeString QELDrwFontList::FontName(int index) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::FontName(...) <<");
  // A missing style's -1 gives an empty name.
  int pos = index < 0 ? 0 : _indices.Locate(index);
  return pos ? _fullNames[pos] : QELUnicodeString();
}

int QELDrwFontList::Index(const QELUnicodeString& fullName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Index(...) <<");
  int pos = _fullNames.Locate(fullName);
  return pos ? _indices[pos] : -1;
}

int QELDrwFontList::Style(const QELUnicodeString& fullName) {
  DrwFactTrace().TraPrint(">> QELDrwFontList::Style(...) <<");
  int index = Index(fullName);
  // Checked in style-code order, so the result is 0 regular, 1 italic, 2 bold or 3 bold italic; an
  // unknown name gives -1.
  const QELListVal<int>* inOrder[] = {&_regular, &_italic, &_bold, &_boldItalic};
  for (int style = 0; style < 4; ++style)
    if (HoldingPosition(*inOrder[style], index)) return style;
  return -1;
}

QELUnicodeString QELDrwFontList::ShortName(const QELUnicodeString& fullName) {
  DrwFactTrace().TraPrint(">> ShortName(...) <<");
  int index = Index(fullName);
  // A style list's position is the family's position, because the family lists stay aligned.
  for (const QELListVal<int>* styles : {&_regular, &_bold, &_italic, &_boldItalic})
    if (int pos = HoldingPosition(*styles, index)) return _shortNames[pos];
  return QELUnicodeString();
}

void QELDrwFontList::GetFontNameBI(const QELUnicodeString& iShortName, int iDesiredStyle,
                                   QELUnicodeString& oFontName, int& oRealStyle) {
  QELTrace& trace = DrwFactTrace();
  trace.TraPrint(">> QELDrwFontList::GetFontNameBI(...) <<");
  trace.TraPrint("   %%%%%% iShortName is : %s", iShortName.ConvertToChar());
  trace.TraPrint("   %%%%%% iDesiredStyle is : %d", iDesiredStyle);
  oFontName = QELUnicodeString();
  oRealStyle = iDesiredStyle;
  using Getter = int (QELDrwFontList::*)(const QELUnicodeString&);
  // By style code: regular, italic, bold, bold italic.
  const Getter byCode[] = {&QELDrwFontList::Regular, &QELDrwFontList::Italic, &QELDrwFontList::Bold,
                           &QELDrwFontList::BoldItalic};
  // An out-of-range code skips this and goes straight to the fallback order.
  if (iDesiredStyle >= 0 && iDesiredStyle <= 3)
    oFontName = FontName((this->*byCode[iDesiredStyle])(iShortName));
  // The closest variant: a bold italic wanted is nearer to italic or bold than to regular.
  const int fromBoldItalic[] = {1, 2, 0, 3}, fromOther[] = {0, 1, 2, 3};
  // Bold italic wanted tries italic, bold, regular, then bold italic. Bold wanted for a family
  // without bold tries regular first; if found, oRealStyle becomes 0.
  const int* order = iDesiredStyle == 3 ? fromBoldItalic : fromOther;
  for (int k = 0; k < 4 && oFontName.IsNull(); ++k)
    oFontName = FontName((this->*byCode[order[k]])(iShortName));
  // oRealStyle always reflects the font found, not the style asked for.
  oRealStyle = Style(oFontName);
  trace.TraPrint("   %%%%%% oFontName is : %s", oFontName.ConvertToChar());
  trace.TraPrint("   %%%%%% oRealStyle is : %d", oRealStyle);
}

QELUnicodeString QELDrwFontList::GetDrwDefaultFontName(int kind) {
  DrwFactTrace().TraPrint(">> GetDrwDefaultFontName(...) <<");
  // kind 1 to 3 match the three headings DumpLists prints, in order; a null default gives an empty
  // string.
  if (kind < 1 || kind > 3) return QELUnicodeString();
  return QELUnicodeString(Shown(_defaultFonts[static_cast<std::size_t>(kind - 1)]));
}
