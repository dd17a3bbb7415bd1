/*
 * Decides whether drawing views, sheets and drawings are up to date with their 3D sources, warns
 * the user before work on an out-of-date or locked view, and switches the drafting command icons
 * to match. State codes flow upward: IsViewUpToDate combines the link analysis and the pattern
 * check, and the sheet and drawing checks fold their children's codes. The icon functions then act
 * on the active sheet's code. The time stamp, shape patterns and generated-item test come from
 * sources installed by QELDrwSetViewStateSources, with the defaults here used for any empty slot.
 * Session unit, scale and file length helpers sit alongside.
 */
#include "QELDrwViewStates.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "QELApplicationFrame.h"
#include "QELCommandHeader.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwViewReads.h"
#include "QELDrwEnv.h"
#include "QELFrmEditor.h"
#include "QELIDrawing.h"
#include "QELIDrawEdge.h"
#include "QELIDrawShape.h"
#include "QELIDrwResult.h"
#include "QELIHlrView.h"
#include "QELIDrwLock.h"
#include "QELIGenerSpec.h"
#include "QELIPatternMappingTable.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELIWskMagnitude.h"
#include "QELIWskUnit.h"
#include "QELMsgCatalog.h"
#include "QELParmDictionary.h"
#include "QELPathElement.h"
#include "QELSktEditorToolbox.h"

namespace {

// An empty slot here means the matching default function below is used.
QELDrwViewStateSources& Sources() {
  static QELDrwViewStateSources sources;
  return sources;
}

// What the view checks read when no other source is installed: the link analyser's
// stamp and the generative view feature's own answers.
int AnalyserTimeStamp(QELIView* view, int& stamp) {
  QELDrw3DLinkAnalizer analyser{QELIView_var(view)};
  long read = 0;
  int status = analyser.Get3DTimeStamp(read);
  // The analyser's long stamp is narrowed to int so it can be compared with the view's document
  // stamp.
  stamp = static_cast<int>(read);
  return status;
}

void GeneratedShapePatterns(QELIView* view, QELListVal<QELBaseUnknown_var>& patterns) {
  QELIHlrView_var generated(DrwGeneratedView(view));
  if (!generated) return;
  QELListValQELBaseUnknown_var shapes = generated->GetDrawShapes();
  for (int i = 1; i <= shapes.Size(); i++) {
    QELIDrawShape_var shape(shapes[i]);
    // A shape that is not a draw shape still appends a null, keeping one entry per shape;
    // PatternsUpToDate skips nulls.
    patterns.Append(shape ? QELBaseUnknown_var(shape->GetPattern()) : QELBaseUnknown_var());
  }
}

int HasGeneratedItems(QELIView* view) {
  QELIDrwResult_var result(DrwGeneratedView(view));
  return result && result->HasGeneratedGeometry() ? 1 : 0;
}

int TimeStampOf(QELIView* view, int& stamp) {
  return (Sources().timeStamp ? Sources().timeStamp : &AnalyserTimeStamp)(view, stamp);
}

const char* const kCatalog = "QELDrwNotifyProblem";
const unsigned int kInformation = 0x8000000;
const unsigned int kWarning = 0x10000000;

const char* const kPrimaryIcons[] = {"DrwFrontView",     "DrwUnfoldedView",  "DrwIsometricView", "DrwWizard",
                                     "DrwPredef1Wizard", "DrwPredef3Wizard", "DrwPredef5Wizard"};
const char* const kSecondaryIcons[] = {
    "DrwProjView",          "DrwAuxView",          "DrwCircleDetailView",      "DrwContourDetailView",
    "DrwCircleQuickDetailView", "DrwContourQuickDetailView", "DrwCircleClippingView", "DrwContourClippingView",
    "DrwSectView",          "DrwSectCutView",      "DrwAlignedSectView",       "DrwAlignedSectCutView",
    "DrwGenDim",            "DrwGenDimParams",     "DrwGenDimStep",            "DrwBrokenView"};
const char* const kUpdateIcon = "DrwViewUpdate";

QELIDrawing_var ActiveDrawing() {
  void* found = nullptr;
  // found carries the reference from the query, and adopting it makes the handle release it once.
  if (FAILED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrawing, &found)) || !found) return {};
  return QELIDrawing_var(static_cast<QELIDrawing*>(found), QELAdopt);
}

QELISheet_var ActiveSheet() {
  QELIDrawing_var drawing = ActiveDrawing();
  return drawing ? drawing->GetCurrentSheet() : QELISheet_var();
}

QELIView_var CurrentView() {
  QELISheet_var sheet = ActiveSheet();
  return sheet ? sheet->GetCurrentView() : QELIView_var();
}

// The window both kinds of refusal are told in. Headless, showing it returns at once
// with the user's OK, which ends the window as its OK notification does.
void Notify(const QELUnicodeString& title, const QELUnicodeString& text, unsigned int style) {
  std::string identifier = title.ToUTF8();
  // The title also serves as the window's identifier. The window is not deleted here; it goes
  // through RequestDelayedDestruction.
  auto* window = new QELDlgNotify(QELApplicationFrame::GetFrame()->GetMainWindow(), identifier.c_str(),
                                  style | 0x100000);
  window->DisplayBlocked(text, title);
  window->RequestDelayedDestruction();
}

int AnalyseLink(QELIView* view) {
  int stamp = 0;
  int status = TimeStampOf(view, stamp);
  switch (status) {
    // Status 0 means a stamp was read: it gives 1 when the stamp equals the view's document stamp
    // and 0 otherwise. Status 1 gives 0, 2 gives 5, 3 gives 3 and -1 stays -1. Any other status
    // counts as up to date.
    case 0: return stamp == view->GetDocStamp() ? 1 : 0;
    case 1: return 0;
    case 2: return 5;
    case 3: return 3;
    case -1: return -1;
    default: return 1;
  }
}

// A pattern whose mapping table says the material's pattern changed makes the view
// out of date.
int PatternsUpToDate(QELIView* view) {
  QELListVal<QELBaseUnknown_var> patterns;
  (Sources().shapePatterns ? Sources().shapePatterns : &GeneratedShapePatterns)(view, patterns);
  for (int i = 1; i <= patterns.Size(); i++) {
    QELISpecObject_var pattern(patterns[i]);
    if (!pattern) continue;
    QELISpecObject_var father(pattern->GetFather(), QELAdopt);
    QELIPatternMappingTable_var table(father);
    // The first pattern whose father table reports 0 ends the walk. Patterns with no mapping-table
    // father are ignored.
    if (table && table->CheckMaterialPattern() == 0) return 0;
  }
  return 1;
}

int SwitchHeader(const char* name, bool available) {
  QELCommandHeader* header = QELCommandHeader::GetHeaderFromList(name);
  // -1 when no command header of that name is registered, which makes SwitchAll stop.
  if (!header) return -1;
  if (available) header->BecomeAvailable();
  else header->BecomeUnavailable();
  return 0;
}

template <size_t N>
int SwitchAll(const char* const (&names)[N], int (*one)(const char*)) {
  for (const char* name : names)
    if (one(name) != 0) return -1;
  // Stops at the first failing header and returns -1, leaving the earlier ones switched. Otherwise
  // it returns the count of names, for example 7 for the primary icons.
  return static_cast<int>(N);
}

// The update command is offered exactly when the sheet holds an out-of-date view.
void SetUpdateIcon(QELISheet* sheet) {
  int state = IsSheetUpToDate(sheet);
  // Sheet states -1 and 5 leave the update icon as it was.
  if (state == 0) EnableIcon(kUpdateIcon);
  else if (state == 1 || state == 3) DisableIcon(kUpdateIcon);
}

int SwitchSecondary(int (*one)(const char*)) {
  QELISheet_var sheet = ActiveSheet();
  // Fails without an active drawing. A drawing with no current sheet still switches the icons but
  // skips the update icon.
  if (!ActiveDrawing()) return -1;
  if (sheet) SetUpdateIcon(sheet);
  return SwitchAll(kSecondaryIcons, one);
}

struct Unit {
  const char* name;
  int code;
  double millimetres;
  const char* shortName;
};
// Codes 1 to 9 follow table order, which GetLengthUnitStr relies on when it indexes by code-1. The
// three foot-and-inch entries all use the 304.8 mm of one foot.
const Unit kLengthUnits[] = {{"MM", 1, 1.0, "mm"},           {"METER", 2, 1000.0, "m"},
                             {"CM", 3, 10.0, "cm"},          {"KM", 4, 1000000.0, "km"},
                             {"INCH", 5, 25.4, "in"},        {"FOOT", 6, 304.8, "ft"},
                             {"F_I_F64", 7, 304.8, "f_i_f64"}, {"F_I_F16", 8, 304.8, "f_i_f16"},
                             {"F_I_DEC", 9, 304.8, "f_i_dec"}};

std::string CurrentUnitName(QELWskMagnitude* type) {
  QELIWskMagnitude_var magnitude(type);
  if (!magnitude) return {};
  QELIWskUnit_var unit = magnitude->CurrentUnit();
  // Empty when there is no magnitude or no current unit, which then matches no table name.
  return unit ? unit->Name().ToUTF8() : std::string();
}

}  // namespace

void QELDrwSetViewStateSources(const QELDrwViewStateSources& sources) { Sources() = sources; }

int IsViewUpToDate(QELIView* view) {
  QELIView_var current;
  // A null view means the current view of the active sheet. Its types 0, 12, 13 and 14 answer 4
  // without any analysis.
  if (!view) {
    current = CurrentView();
    if (!current) return -1;
    int type = current->GetViewType();
    if (type == 0 || type == 12 || type == 13 || type == 14) return 4;
    view = current;
  }
  // A pure sketch view is reported up to date without any analysis.
  if (view->IsPureSketch()) return 1;
  // With ForceDrawingUpdate set, every view that is not a pure sketch reads as out of date (0).
  int state = IsEnvSet("ForceDrawingUpdate") ? 0 : AnalyseLink(view);
  // The pattern check runs only on a link that reads as up to date, so it can only turn 1 into 0.
  if (state == 1) state = PatternsUpToDate(view);
  return state;
}

// A view that could not be analysed (-1, 5) is not hidden by an up-to-date view after
// it: the walk still stops at the first out-of-date view (0, 3), and otherwise the
// first failure is the answer.
int IsSheetUpToDate(QELISheet* sheet) {
  QELISheet_var active;
  if (!sheet) {
    active = ActiveSheet();
    if (!active) return -1;
    sheet = active;
  }
  // For example, views answering 1, -1, 5 give -1, and views answering 1, 5, 0 give 0.
  int failure = 1;
  QELListVal<QELISpecObject_var> views = sheet->GetViewList();
  for (int i = 1; i <= views.Size(); i++) {
    QELIView_var view(views[i]);
    // An entry that is not a view ends the walk with -1, while the drawing walk below skips
    // entries that are not sheets.
    if (!view) return -1;
    int state = IsViewUpToDate(view);
    if (state == 0 || state == 3) return state;
    if (state != 1 && failure == 1) failure = state;
  }
  return failure;
}

// As for the views of a sheet: a sheet that could not be analysed is not hidden by a
// later one.
int IsDrawingUpToDate(QELIDrawing* drawing) {
  QELIDrawing_var active;
  if (!drawing) {
    active = ActiveDrawing();
    if (!active) return -1;
    drawing = active;
  }
  int failure = 1;
  QELListVal<QELISpecObject_var> sheets = drawing->GetSheetList();
  for (int i = 1; i <= sheets.Size(); i++) {
    QELISheet_var sheet(sheets[i]);
    if (!sheet) continue;
    int state = IsSheetUpToDate(sheet);
    if (state == 0 || state == 3) return state;
    if (state != 1 && failure == 1) failure = state;
  }
  return failure;
}

int NotifyIfViewIsNotUpToDate(QELCommand* /*command*/, int kind, QELPathElement* path) {
  int state = -1;
  // With a path, only picks that include generated geometry (a draw edge) are checked, against the
  // first view on the path; other picks return 0 at once.
  if (path) {
    bool onGeneratedGeometry = false;
    for (int i = 0; i < path->GetSize() && !onGeneratedGeometry; i++)
      onGeneratedGeometry = static_cast<bool>(QELIDrawEdge_var((*path)[i]));
    if (!onGeneratedGeometry) return 0;
    for (int i = 0; i < path->GetSize(); i++) {
      QELIView_var view((*path)[i]);
      if (view) {
        state = IsViewUpToDate(view);
        break;
      }
    }
  } else {
    // Without a path, the current view of the active sheet is checked.
    state = IsViewUpToDate(nullptr);
  }
  // Only the out-of-date states 0 and 3 warn. Up to date, 4 and failures all return 0 silently.
  if (state != 0 && state != 3) return 0;

  static const char* const kTitles[] = {"ProjectionCreationTitle", "AuxiliaryCreationTitle", "SectionCreationTitle",
                                        "DetailCreationTitle",     "DimensionCreationTitle", "TextCreationTitle",
                                        "ArrowCreationTitle",      "ToleranceCreationTitle", "DatumFCreationTitle",
                                        "DatumTCreationTitle",     "BalloonCreationTitle",   "RoughnessCreationTitle"};
  // Kinds that create annotations get the warning window, view creations the information one.
  static const unsigned int kStyles[] = {kInformation, kInformation, kInformation, kInformation,
                                         kWarning,     kInformation, kWarning,     kWarning,
                                         kWarning,     kWarning,     kWarning,     kWarning};
  // Kinds 1 to 12 index the title and style tables. Any other kind gets an empty title and the
  // information style.
  bool known = kind >= 1 && kind <= 12;
  QELUnicodeString title = known ? QELMsgCatalog::BuildMessage(kCatalog, kTitles[kind - 1]) : QELUnicodeString();
  // States 0 and 3 each get their own text.
  QELUnicodeString text = QELMsgCatalog::BuildMessage(kCatalog, state == 0 ? "IntCreationText" : "IntCreationText3");
  Notify(title, text, known ? kStyles[kind - 1] : kInformation);
  // 1 tells the caller that a window was shown.
  return 1;
}

int ViewIsLocked(QELIView* view, int kind) {
  QELIView_var current;
  // For a null view, current view types 0 and 13 count as unlocked, and types 12 and 14 give -1.
  if (!view) {
    current = CurrentView();
    if (!current) return -1;
    int type = current->GetViewType();
    if (type == 0 || type == 13) return 0;
    if (type == 12 || type == 14) return -1;
    view = current;
  }
  QELIDrwLock_var lock(view);
  int locked = 0;
  // A view without the lock interface, or whose lock cannot be read, counts as unlocked.
  if (!lock || FAILED(lock->GetLock(locked, "")) || !locked) return 0;
  static const char* const kTexts[] = {"ViewIsLockedText", "ViewIsLockedText2", "ViewIsLockedText3"};
  static const unsigned int kStyles[] = {kWarning, kInformation, kWarning};
  // Only kinds 1 to 3 show a window; any other kind still returns 1 for a locked view.
  if (kind >= 1 && kind <= 3)
    Notify(QELMsgCatalog::BuildMessage(kCatalog, "ViewIsLockedTitle"),
           QELMsgCatalog::BuildMessage(kCatalog, kTexts[kind - 1]), kStyles[kind - 1]);
  return 1;
}

// A zero denominator or a zero scale has no ratio: the call is refused and all three
// values are kept, where dividing through would give an infinite scale and an
// infinite inverse cast to an integer.
int ViewScaleConvertor(double* scale, double* numerator, double* denominator) {
  if (!scale || !numerator || !denominator) return E_INVALIDARG;
  double in = *scale;
  if (!std::isfinite(in) || !std::isfinite(*numerator) || !std::isfinite(*denominator) || in <= 0.0 ||
      *denominator == 0.0)
    return E_INVALIDARG;
  // The new scale comes from the fraction, and the fraction that comes out describes the old
  // scale. Scale 0.5 with 1/4 gives scale 0.25 and fraction 1/2, while scale 0.3 gives fraction
  // 0.3/1 because 1/0.3 is not whole.
  double newScale = *numerator / *denominator;
  if (!std::isfinite(newScale)) return E_INVALIDARG;
  double newNumerator = in;
  double newDenominator = 1.0;
  if (in < 1.0) {
    double inverse = 1.0 / in;
    // Past the integers the inverse is no whole ratio this code could write.
    if (inverse <= static_cast<double>(INT_MAX) && static_cast<double>(static_cast<int>(inverse)) == inverse) {
      newNumerator = 1.0;
      newDenominator = inverse;
    }
  }
  *scale = newScale;
  *numerator = newNumerator;
  *denominator = newDenominator;
  return 0;
}

long GetDocumentLength(QELDocument* document) {
  if (!document) return -1;
  std::string path = document->GetStoragePath().ToUTF8();
  if (path.empty()) return -1;
  // Finds the stored file's length in bytes by seeking to its end. It returns -1 for an unsaved
  // document, a file that cannot be opened, a failed tell or a failed close.
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (std::fclose(file) != 0) return -1;
  return length;
}

int GetSessionLengthUnit(int& code, double& millimetresPerUnit) {
  // When the session's unit name is not in the table, code stays 0, millimetresPerUnit is left
  // untouched and 1 is returned.
  code = 0;
  std::string name = CurrentUnitName(QELParmDictionary::LengthType());
  for (const Unit& unit : kLengthUnits) {
    if (name == unit.name) {
      code = unit.code;
      millimetresPerUnit = unit.millimetres;
      return 0;
    }
  }
  return 1;
}

int SessionLengthConv(double millimetres, double& converted) {
  int code = 0;
  double factor = 1.0;
  int rc = GetSessionLengthUnit(code, factor);
  // 25.4 mm in an INCH session gives 1.0. With an unknown unit the value passes through unchanged
  // and rc is 1.
  converted = rc == 0 ? millimetres / factor : millimetres;
  return rc;
}

int GetSessionAngleUnit() {
  std::string name = CurrentUnitName(QELParmDictionary::AngleType());
  // Returns 1 for degrees, 2 for radians, 3 for grades, and 0 for any other unit or none.
  if (name == "DEGREE") return 1;
  if (name == "RADIAN") return 2;
  if (name == "GRADE") return 3;
  return 0;
}

const char* GetLengthUnitStr(int code, double& millimetresPerUnit) {
  // Codes 1 to 8 by the table; any other code, 9 included, reads as decimal feet and inches.
  const Unit& unit = code >= 1 && code <= 8 ? kLengthUnits[code - 1] : kLengthUnits[8];
  millimetresPerUnit = unit.millimetres;
  return unit.shortName;
}

int GetSettingsNormalization() {
  QELISheet_var sheet = ActiveSheet();
  if (!sheet) return 0;
  // Projection method 1 gives 3 and method 0 gives 1; any other method, or no active sheet, gives
  // 0.
  switch (sheet->GetProjectionMethod()) {
    case 1: return 3;
    case 0: return 1;
    default: return 0;
  }
}

int EnableIcon(const char* header) { return SwitchHeader(header, true); }

int DisableIcon(const char* header) {
  // A forced update keeps its command on offer.
  if (header && std::strcmp(header, kUpdateIcon) == 0 && IsEnvSet("ForceDrawingUpdate")) return -1;
  return SwitchHeader(header, false);
}

// These return the count of names switched, or -1, as SwitchAll does.
int EnableViewPrimaryIcons() { return SwitchAll(kPrimaryIcons, &EnableIcon); }
int DisableViewPrimaryIcons() { return SwitchAll(kPrimaryIcons, &DisableIcon); }
int EnableDraftingSecondaryIcons() { return SwitchSecondary(&EnableIcon); }
int DisableDraftingSecondaryIcons() { return SwitchSecondary(&DisableIcon); }

int CheckAndSetDraftingSecondaryIcons() {
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  QELDocument* document = editor ? editor->GetDocument() : nullptr;
  // Acts only on a document of type "QELDrawing" in the current editor.
  if (!document || document->GetType().ToUTF8() != "QELDrawing") return -1;
  QELISheet_var sheet = ActiveSheet();
  if (!sheet) return -1;
  SetUpdateIcon(sheet);
  bool on = false;
  QELIView_var view = sheet->GetCurrentView();
  // The secondary icons are on only for a current view that is not a pure sketch, has a document
  // and has generated items, and is not a broken view.
  if (view && !view->IsPureSketch() && view->GetDoc()) {
    if ((Sources().hasGeneratedItems ? Sources().hasGeneratedItems : &HasGeneratedItems)(view)) on = true;
    // A broken view cannot take more generated content.
    QELIGenerSpec_var spec = view->GetGenerSpec();
    if (spec && spec->GetBreakViewOperator()) on = false;
  }
  if (on) EnableDraftingSecondaryIcons();
  else DisableDraftingSecondaryIcons();
  return 0;
}

// Always returns -1 and switches nothing.
int SetUnsetDrwDressupIcons() { return -1; }
