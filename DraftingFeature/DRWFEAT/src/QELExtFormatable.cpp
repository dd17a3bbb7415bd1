/*
 * Gives a drawing format feature its format interface by reading and writing the feature's named
 * attributes. Strings and integers are read and written directly; height and width go through the
 * parameter objects the feature holds. Every access builds an Attribute for one name, so a missing
 * attribute reads as empty or zero and a write to it is dropped. Setting the format name looks the
 * paper up in a fixed table and sets the standard from it, and setting the JIS standard renames an
 * ISO paper to its JIS twin. Following the printer copies the default printer form's name and,
 * unless the form is a roll, its sizes.
 */
#include "QELExtFormatable.h"

#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELPrinterManager.h"
#include "TIE_QELIFormatable.h"

QEL_IMPLEMENT_CLASS(QELExtFormatable, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwFormat")

QEL_TIE(QELIFormatable, QELExtFormatable, 6);

namespace {

// One known paper: its name and the standard it belongs to. Only ISO entries have a JIS twin; ANSI
// and JIS entries leave it null.
struct Paper {
  const char* name;
  const char* standard;
  const char* jisTwin;  // the JIS name of an ISO paper
};

// Searched in order by FindPaper, so a name listed twice would resolve to its first entry.
const Paper Papers[] = {
    {"A0 ISO", "ISO", "A0 JIS"},  {"A1 ISO", "ISO", "A1 JIS"},  {"A2 ISO", "ISO", "A2 JIS"},
    {"A3 ISO", "ISO", "A3 JIS"},  {"A4 ISO", "ISO", "A4 JIS"},  {"B4", "ISO", "B4 JIS"},
    {"B5", "ISO", "B5 JIS"},      {"C5", "ISO", "C5 JIS"},      {"A ANSI", "ANSI", nullptr},
    {"B ANSI", "ANSI", nullptr},  {"C ANSI", "ANSI", nullptr},  {"D ANSI", "ANSI", nullptr},
    {"E ANSI", "ANSI", nullptr},  {"F ANSI", "ANSI", nullptr},  {"Letter", "ANSI", nullptr},
    {"Legal", "ANSI", nullptr},   {"A0 JIS", "JIS", nullptr},   {"A1 JIS", "JIS", nullptr},
    {"A2 JIS", "JIS", nullptr},   {"A3 JIS", "JIS", nullptr},   {"A4 JIS", "JIS", nullptr},
    {"B4 JIS", "JIS", nullptr},   {"B5 JIS", "JIS", nullptr},   {"C5 JIS", "JIS", nullptr},
};

// Treats a Compare result of 2 as a match; every paper lookup and the JIS check in SetStandard go
// through it.
bool Is(const QELUnicodeString& text, const char* value) {
  return text.Compare(QELUnicodeString(value)) == 2;
}

// Linear search of Papers. Null for a name not in the table, which callers take as an unknown
// paper and leave the standard alone.
const Paper* FindPaper(const QELUnicodeString& name) {
  for (const Paper& paper : Papers)
    if (Is(name, paper.name)) return &paper;
  return nullptr;
}

// The feature's attribute access and the key of one attribute; both empty when the
// feature has no such attribute, so that every reader and writer can skip it.
struct Attribute {
  QELISpecAttrAccess_var access;
  QELISpecAttrKey* key = nullptr;
  // The key is asked for only when the feature answers the attribute access interface; otherwise
  // both stay empty.
  Attribute(QELBaseUnknown* feature, const char* name) : access(feature) {
    if (access) key = access->GetAttrKey(name);
  }
  // The key is released here, so each Attribute gives up the one reference it took; copying is
  // deleted so that reference is not released twice.
  ~Attribute() {
    if (key) key->Release();
  }
  Attribute(const Attribute&) = delete;
  Attribute& operator=(const Attribute&) = delete;
  // Tests the key only, since a feature lacking the access interface also leaves key null.
  explicit operator bool() const { return key != nullptr; }
};

}  // namespace

QELExtFormatable::QELExtFormatable() = default;

QELExtFormatable::~QELExtFormatable() = default;

// Returns the standard of a listed paper, e.g. "B4" gives "ISO", or an empty string for an unknown
// name.
QELUnicodeString QELExtFormatable::StandardOfPaper(const QELUnicodeString& name) {
  const Paper* paper = FindPaper(name);
  return paper ? QELUnicodeString(paper->standard) : QELUnicodeString();
}

// ---------------------------------------------------------------- attributes

QELUnicodeString QELExtFormatable::ReadString(const char* name) {
  Attribute attribute(GetImpl(), name);
  // An attribute that exists but has no value at index 0 reads as an empty string, the same as a
  // missing one.
  if (!attribute || !attribute.access->HasValue(attribute.key, 0)) return QELUnicodeString();
  return attribute.access->GetString(attribute.key, 0);
}

void QELExtFormatable::WriteString(const char* name, const QELUnicodeString& value) {
  Attribute attribute(GetImpl(), name);
  if (attribute) attribute.access->SetString(attribute.key, value, 0);
}

// A missing attribute and a missing value both read as 0, so callers can't tell them from a stored
// 0.
int QELExtFormatable::ReadInteger(const char* name) {
  Attribute attribute(GetImpl(), name);
  if (!attribute || !attribute.access->HasValue(attribute.key, 0)) return 0;
  return attribute.access->GetInteger(attribute.key, 0);
}

void QELExtFormatable::WriteInteger(const char* name, int value) {
  Attribute attribute(GetImpl(), name);
  if (attribute) attribute.access->SetInteger(attribute.key, value, 0);
}

// Empty handle when the attribute is missing or holds no object; the reference GetExternalObject
// hands back is released once the handle has been made from it.
QELIWskParm_var QELExtFormatable::Parameter(const char* name) {
  Attribute attribute(GetImpl(), name);
  if (!attribute) return QELIWskParm_var();
  QELBaseUnknown* held = attribute.access->GetExternalObject(attribute.key, 0);
  if (!held) return QELIWskParm_var();
  QELIWskParm_var parameter(held);
  held->Release();
  return parameter;
}

// ---------------------------------------------------------------- QELIFormatable

QELUnicodeString QELExtFormatable::GetFormatName() { return ReadString("FormatName"); }
int QELExtFormatable::GetFitToViews() { return ReadInteger("FitToViews"); }
int QELExtFormatable::GetSameAsPrinter() { return ReadInteger("SameAsPrinter"); }
int QELExtFormatable::GetOrientation() { return ReadInteger("Orientation"); }
int QELExtFormatable::GetRoll() { return ReadInteger("Roll"); }
int QELExtFormatable::GetShowFormat() { return ReadInteger("ShowFormat"); }

// 0 when the feature has no FormatHeight parameter.
double QELExtFormatable::GetHeight() {
  QELIWskParm_var parameter = Parameter("FormatHeight");
  return parameter ? parameter->AsReal() : 0.;
}

double QELExtFormatable::GetWidth() {
  QELIWskParm_var parameter = Parameter("FormatWidth");
  return parameter ? parameter->AsReal() : 0.;
}

// The size parameters are literal features: handed out as such, empty when missing.
QELISpecObject_var QELExtFormatable::GetHeightParameter() { return QELISpecObject_var(Parameter("FormatHeight")); }

QELISpecObject_var QELExtFormatable::GetWidthParameter() { return QELISpecObject_var(Parameter("FormatWidth")); }

QELUnicodeString QELExtFormatable::GetStandard() { return ReadString("Standard"); }

// The standard follows the name: e.g. "Letter" makes it ANSI, while a name not in the table leaves
// the standard as it was.
void QELExtFormatable::SetFormatName(const QELUnicodeString& name) {
  WriteString("FormatName", name);
  UpdateStandard();
}

void QELExtFormatable::SetFitToViews(int fit) { WriteInteger("FitToViews", fit); }

// 0 only stores the flag; any other value also copies the default printer's form.
void QELExtFormatable::SetSameAsPrinter(int same) {
  WriteInteger("SameAsPrinter", same);
  if (!same) return;
  // Without a default printer the flag alone is kept: there is no paper to copy.
  QELPrintForm form;
  if (FAILED(QELPrinterManager::GetDefaultForm(form))) return;
  SetFormatName(form.GetName());
  // A roll form gives only its name; the stored width and height are kept.
  if (!form.IsRoll()) {
    SetWidth(form.GetWidth());
    SetHeight(form.GetHeight());
  }
}

void QELExtFormatable::SetOrientation(int orientation) { WriteInteger("Orientation", orientation); }
void QELExtFormatable::SetRoll(int roll) { WriteInteger("Roll", roll); }
void QELExtFormatable::SetShowFormat(int show) { WriteInteger("ShowFormat", show); }

// Does nothing when the feature has no FormatHeight parameter; the text overload below hands the
// text to the parameter to valuate instead of a number.
void QELExtFormatable::SetHeight(double height) {
  if (QELIWskParm_var parameter = Parameter("FormatHeight")) parameter->Valuate(height);
}

void QELExtFormatable::SetHeight(const QELUnicodeString& text) {
  if (QELIWskParm_var parameter = Parameter("FormatHeight")) parameter->Valuate(text);
}

void QELExtFormatable::SetWidth(double width) {
  if (QELIWskParm_var parameter = Parameter("FormatWidth")) parameter->Valuate(width);
}

void QELExtFormatable::SetWidth(const QELUnicodeString& text) {
  if (QELIWskParm_var parameter = Parameter("FormatWidth")) parameter->Valuate(text);
}

// Example: with format name "A4 ISO", SetStandard("JIS") stores JIS and renames the format "A4
// JIS". ANSI and JIS papers keep their names.
void QELExtFormatable::SetStandard(const QELUnicodeString& standard) {
  WriteString("Standard", standard);
  if (!Is(standard, "JIS")) return;
  // Written directly: going through SetFormatName would set the standard again.
  const Paper* paper = FindPaper(GetFormatName());
  if (paper && paper->jisTwin) WriteString("FormatName", QELUnicodeString(paper->jisTwin));
}

// For "A4 JIS" this calls SetStandard("JIS"), which finds no twin for that paper, so the name is
// not rewritten and the calls end there.
void QELExtFormatable::UpdateStandard() {
  const Paper* paper = FindPaper(GetFormatName());
  if (paper) SetStandard(QELUnicodeString(paper->standard));
}

void QELExtFormatable::CopyFrom(const QELIFormatable_var& other) {
  if (!other) return;
  // In this order: the printer's paper, when the other follows it, is read before its
  // sizes are copied over it.
  SetFitToViews(other->GetFitToViews());
  SetFormatName(other->GetFormatName());
  SetSameAsPrinter(other->GetSameAsPrinter());
  SetOrientation(other->GetOrientation());
  SetRoll(other->GetRoll());
  // These take the other's sizes, replacing any sizes the printer call above just copied; a format
  // name the printer gave stays.
  SetHeight(other->GetHeight());
  SetWidth(other->GetWidth());
  SetShowFormat(other->GetShowFormat());
}
