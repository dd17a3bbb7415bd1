// View-state checks (up to date, locked), the refusal windows, scale conversion, the
// session's units and the availability of the drafting command icons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "QELApplication.h"
#include "QELCommandHeader.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwViewStates.h"
#include "QELFrmEditor.h"
#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwLock.h"
#include "QELILinkableObject.h"
#include "QELISheet.h"
#include "QELIView.h"
#include "QELIWskMagnitude.h"
#include "QELMsgCatalog.h"
#include "QELParmDictionary.h"
#include "QELPathElement.h"
#include "QELSktEditorToolbox.h"

namespace {

// What the 3D link analyser answers, per view; views not listed answer status 0 with
// their own stored stamp (up to date).
struct Analyser {
  // The status is first and the stamp second. calls counts every ReadStamp call, so tests can tell
  // which views were analysed.
  std::map<const QELBaseUnknown*, std::pair<int, int>> answers;  // status, stamp
  int calls = 0;
};
// ReadStamp is installed as a plain function pointer and cannot capture, so it reaches the test's
// answers through this static.
Analyser& TheAnalyser() {
  static Analyser analyser;
  return analyser;
}
// For a listed view, writes the listed stamp and returns the listed status. For any other view,
// returns status 0 with the view's own stamp, which equals the stored one and so reads as up to
// date.
int ReadStamp(QELIView* view, int& stamp) {
  TheAnalyser().calls++;
  auto found = TheAnalyser().answers.find(view->GetImpl());
  if (found == TheAnalyser().answers.end()) {
    stamp = view->GetDocStamp();
    return 0;
  }
  stamp = found->second.second;
  return found->second.first;
}

// The sample drawing, made afresh by SetUp: its sheet holds the factory's main and
// background views.
class ViewStatesTest : public ::testing::Test {
 protected:
  // Resets the analyser, installs ReadStamp as the time-stamp source, and clears the environment
  // flag, the notification journal and the command headers, so no test sees what an earlier one
  // left.
  void SetUp() override {
    TheAnalyser() = Analyser();
    QELDrwViewStateSources sources;
    sources.timeStamp = &ReadStamp;
    QELDrwSetViewStateSources(sources);
    unsetenv("ForceDrawingUpdate");
    QELDlgNotify::ClearJournal();
    QELCommandHeader::ClearList();

    // The drawing of an earlier SetUp goes first: it puts back the editor it found.
    _main = _background = QELIView_var();
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
    _container = QELIContainer_var();
    _sample.reset();
    _sample = std::make_unique<QELDrwSampleDrawing>();
    _document = _sample->Document();
    _container = _sample->Container();
    _drawing = _sample->Drawing();
    ASSERT_TRUE(_drawing);
    _sheet = _sample->Sheet();
    ASSERT_TRUE(_sheet);
    _drawing->SetCurrentSheet(_sheet);
    _main = _sheet->GetMainView();
    _background = _sheet->GetBackgroundView();
    ASSERT_TRUE(_main && _background);
    // The functions given nullptr find the current drawing through this active object; clearing it
    // makes them answer -1.
    QELSktEditorToolbox::SetUIActiveObject(_drawing);
  }
  void TearDown() override {
    QELSktEditorToolbox::SetUIActiveObject(nullptr);
    QELDrwSetViewStateSources(QELDrwViewStateSources());
    QELCommandHeader::ClearList();
    unsetenv("ForceDrawingUpdate");
    // Runs the windows' deferred ends while the drawing still exists.
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _main = _background = QELIView_var();
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
    _container = QELIContainer_var();
    _document = nullptr;
    _sample.reset();
  }

  QELISheet_var NewSheet() {
    QELISheet_var sheet = _sample->AddSheet();
    EXPECT_TRUE(sheet);
    _drawing->SetCurrentSheet(sheet);
    return sheet;
  }
  // A view of that type made by the factory and placed on the sheet; generated: linked
  // to a 3D document.
  QELIView_var AddView(const QELISheet_var& sheet, int type, bool generated = false) {
    QELIView_var view = _sample->AddView(type, 0., 0., 1., sheet);
    EXPECT_TRUE(view);
    if (generated) view->SetDoc(QELILinkableObject_var(_container));
    return view;
  }
  void Answer(const QELIView_var& view, int status, int stamp = 0) {
    TheAnalyser().answers[view->GetImpl()] = {status, stamp};
  }
  // The catalog text the notifications are expected to carry.
  static std::string Text(const char* key) { return QELMsgCatalog::BuildMessage("QELDrwNotifyProblem", key).ToUTF8(); }

  std::unique_ptr<QELDrwSampleDrawing> _sample;
  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
  QELIView_var _main, _background;
};

// Status 0 is up to date (1) only when the stamp matches the stored one; a stamp 7 off gives 0.
// Statuses 1, 2 and 3 give 0, 5 and 3, status -1 gives -1, and an unlisted status such as 42 gives
// 1.
TEST_F(ViewStatesTest, AnalyserStatusesGiveTheStates) {
  QELIView_var view = AddView(_sheet, 1, true);
  ASSERT_EQ(view->IsPureSketch(), 0);
  int stored = view->GetDocStamp();
  struct Row {
    int status, stamp, state;
  } rows[] = {{0, stored, 1}, {0, stored + 7, 0}, {1, stored, 0}, {2, 0, 5}, {3, 0, 3}, {-1, 0, -1}, {42, 0, 1}};
  for (const Row& row : rows) {
    Answer(view, row.status, row.stamp);
    EXPECT_EQ(IsViewUpToDate(view), row.state) << "status " << row.status << " stamp " << row.stamp;
  }
}

// Given nullptr, a current view of type 0, 12, 13 or 14 is not tested and reads 4. A current type
// 1 view is tested and reads 0.
TEST_F(ViewStatesTest, PureSketchAndUntestedCurrentViews) {
  QELIView_var sketch = AddView(_sheet, 1);  // no 3D document: a pure sketch
  Answer(sketch, 1);
  TheAnalyser().calls = 0;
  EXPECT_EQ(IsViewUpToDate(sketch), 1);
  EXPECT_EQ(TheAnalyser().calls, 0) << "a pure sketch is not analysed";

  for (int type : {0, 12, 13, 14}) {
    QELIView_var view = AddView(_sheet, type, true);
    Answer(view, 1);
    _sheet->SetCurrentView(view);
    EXPECT_EQ(IsViewUpToDate(nullptr), 4) << "type " << type;
    // Asked directly, the view is tested (type 14 is a pure sketch).
    EXPECT_EQ(IsViewUpToDate(view), type == 14 ? 1 : 0) << "type " << type;
  }
  QELIView_var front = AddView(_sheet, 1, true);
  Answer(front, 1);
  _sheet->SetCurrentView(front);
  EXPECT_EQ(IsViewUpToDate(nullptr), 0);

  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  EXPECT_EQ(IsViewUpToDate(nullptr), -1);
  EXPECT_EQ(IsSheetUpToDate(nullptr), -1);
  EXPECT_EQ(IsDrawingUpToDate(nullptr), -1);
}

// Each pass calls SetUp and TearDown by hand to get a fresh drawing. The final SetUp leaves a
// fixture for the framework's own TearDown. The factory's main and background views are pure
// sketches and are not analysed, so two calls means the walk stopped at the second added view.
TEST_F(ViewStatesTest, SheetStopsAtTheFirstOutOfDateView) {
  for (int outOfDate : {1, 3}) {  // analyser status 1 gives state 0, status 3 state 3
    SetUp();
    QELIView_var first = AddView(_sheet, 1, true);
    QELIView_var second = AddView(_sheet, 2, true);
    QELIView_var third = AddView(_sheet, 3, true);
    Answer(second, outOfDate);
    TheAnalyser().calls = 0;
    EXPECT_EQ(IsSheetUpToDate(_sheet), outOfDate == 1 ? 0 : 3);
    EXPECT_EQ(TheAnalyser().calls, 2) << "the third view is not tested";
    EXPECT_EQ(IsDrawingUpToDate(_drawing), outOfDate == 1 ? 0 : 3);
    TearDown();
  }
  SetUp();
}

// An earlier view that could not be analysed is not hidden by an up-to-date view after it.
TEST_F(ViewStatesTest, SheetKeepsAFailureOfAnEarlierView) {
  QELIView_var first = AddView(_sheet, 1, true);
  QELIView_var second = AddView(_sheet, 2, true);
  EXPECT_EQ(IsSheetUpToDate(_sheet), 1);
  for (int status : {2, -1}) {
    Answer(first, status);
    EXPECT_EQ(IsSheetUpToDate(_sheet), status == 2 ? 5 : -1) << "status " << status;
    EXPECT_EQ(IsDrawingUpToDate(_drawing), status == 2 ? 5 : -1);
  }
  Answer(second, 1);
  EXPECT_EQ(IsSheetUpToDate(_sheet), 0) << "an out-of-date view still wins";

  // A failing sheet is not hidden by a later up-to-date sheet either (the factory's
  // sheet comes with its main and background views).
  QELISheet_var other = NewSheet();
  // The second view is made up to date again with its own stamp, so only the first view's failure
  // remains, and it decides the drawing's state.
  Answer(second, 0, QELIView_var(second)->GetDocStamp());
  EXPECT_EQ(IsDrawingUpToDate(_drawing), -1);
}

// With the flag set, views read 0 without the analyser being asked. Kind 5 shows the creation text
// under the dimension title. The update icon cannot be disabled while the flag is set: DisableIcon
// answers -1 and the header stays available until the flag is removed.
TEST_F(ViewStatesTest, ForcedUpdateMakesEveryViewOutOfDateAndKeepsTheUpdateIcon) {
  QELIView_var view = AddView(_sheet, 1, true);
  setenv("ForceDrawingUpdate", "1", 1);
  TheAnalyser().calls = 0;
  EXPECT_EQ(IsViewUpToDate(view), 0);
  EXPECT_EQ(TheAnalyser().calls, 0);
  EXPECT_EQ(IsSheetUpToDate(_sheet), 0);

  _sheet->SetCurrentView(view);
  EXPECT_EQ(NotifyIfViewIsNotUpToDate(nullptr, 5, nullptr), 1);
  ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
  const QELDlgNotify::Record& record = QELDlgNotify::GetJournal()[0];
  EXPECT_EQ(record.text.ToUTF8(), Text("IntCreationText"));
  EXPECT_EQ(record.title.ToUTF8(), Text("DimensionCreationTitle"));
  EXPECT_EQ(record.identifier, Text("DimensionCreationTitle"));
  EXPECT_EQ(record.style, 0x10000000u | 0x100000u);
  EXPECT_EQ(QELApplication::MainApplication()->FlushDelayedDestructions(), 1) << "the window ends itself";

  QELCommandHeader* update = QELCommandHeader::Declare("DrwViewUpdate");
  EXPECT_EQ(DisableIcon("DrwViewUpdate"), -1);
  EXPECT_EQ(update->IsAvailable(), 1);
  unsetenv("ForceDrawingUpdate");
  EXPECT_EQ(DisableIcon("DrwViewUpdate"), 0);
  EXPECT_EQ(update->IsAvailable(), 0);
}

// Only out-of-date states are told: up to date (1) and failed analysis (5) return 0 and show
// nothing. Kind 99 gets the state-3 text, no title and a different style.
TEST_F(ViewStatesTest, NotifyTellsOutOfDateViewsOnly) {
  QELIView_var view = AddView(_sheet, 1, true);
  _sheet->SetCurrentView(view);
  EXPECT_EQ(NotifyIfViewIsNotUpToDate(nullptr, 1, nullptr), 0) << "up to date";
  Answer(view, 2);
  EXPECT_EQ(NotifyIfViewIsNotUpToDate(nullptr, 1, nullptr), 0) << "a failed analysis is not told";
  Answer(view, 3);
  EXPECT_EQ(NotifyIfViewIsNotUpToDate(nullptr, 99, nullptr), 1);
  ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
  EXPECT_EQ(QELDlgNotify::GetJournal()[0].text.ToUTF8(), Text("IntCreationText3"));
  EXPECT_TRUE(QELDlgNotify::GetJournal()[0].title.ToUTF8().empty()) << "other kinds: no title";
  EXPECT_EQ(QELDlgNotify::GetJournal()[0].style, 0x8000000u | 0x100000u);

  // A pick path that holds no generated edge: nothing to tell, even out of date.
  Answer(view, 1);
  // The path is made with new and ended with Release, not delete.
  QELPathElement* path = new QELPathElement(view);
  path->AddFatherElement(_sheet);
  EXPECT_EQ(NotifyIfViewIsNotUpToDate(nullptr, 1, path), 0);
  path->Release();
  EXPECT_EQ(QELDlgNotify::GetJournal().size(), 1u);
}

// A locked view of type 0 or 13 reads 0, and one of type 12 or 14 reads -1; none of these shows a
// window. For a locked projection view, kind 0 answers 1 silently, and kinds 1 to 3 each show
// their own text and style under one title.
TEST_F(ViewStatesTest, LockOfTheCurrentOrAGivenView) {
  struct Row {
    int type, locked;
  } rows[] = {{0, 0}, {13, 0}, {12, -1}, {14, -1}};
  for (const Row& row : rows) {
    QELIView_var view = AddView(_sheet, row.type, true);
    QELIDrwLock_var(view)->SetLock(1, "");
    _sheet->SetCurrentView(view);
    EXPECT_EQ(ViewIsLocked(nullptr, 1), row.locked) << "type " << row.type;
  }
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty());

  QELIView_var projection = AddView(_sheet, 1, true);
  _sheet->SetCurrentView(projection);
  EXPECT_EQ(ViewIsLocked(nullptr, 1), 0) << "not locked";
  QELIDrwLock_var lock(projection);
  ASSERT_TRUE(lock);
  lock->SetLock(1, "");
  EXPECT_EQ(ViewIsLocked(nullptr, 0), 1);
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty()) << "kind 0 shows nothing";
  struct Kind {
    int kind;
    const char* text;
    unsigned int style;
  } kinds[] = {{1, "ViewIsLockedText", 0x10000000u}, {2, "ViewIsLockedText2", 0x8000000u}, {3, "ViewIsLockedText3", 0x10000000u}};
  for (const Kind& kind : kinds) {
    QELDlgNotify::ClearJournal();
    EXPECT_EQ(ViewIsLocked(projection, kind.kind), 1);
    ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
    EXPECT_EQ(QELDlgNotify::GetJournal()[0].text.ToUTF8(), Text(kind.text));
    EXPECT_EQ(QELDlgNotify::GetJournal()[0].title.ToUTF8(), Text("ViewIsLockedTitle"));
    EXPECT_EQ(QELDlgNotify::GetJournal()[0].style, kind.style | 0x100000u);
  }
  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  EXPECT_EQ(ViewIsLocked(nullptr, 1), -1) << "no active drawing";
}

// Both directions are computed from the inputs. The new scale is numerator over denominator, for
// example 3/2 = 1.5. The new ratio is 1 : 1/scale when that inverse is a whole number (0.25 gives
// 1 : 4), and scale : 1 otherwise (0.3 gives 0.3 : 1).
TEST(ViewScaleConvertorTest, BothDirectionsAtOnce) {
  struct Row {
    double scale, numerator, denominator;
    double newScale, newNumerator, newDenominator;
  } rows[] = {{0.25, 2, 1, 2, 1, 4}, {0.3, 1, 1, 1, 0.3, 1}, {3, 3, 2, 1.5, 3, 1}, {1, 1, 8, 0.125, 1, 1}};
  for (const Row& row : rows) {
    double scale = row.scale, numerator = row.numerator, denominator = row.denominator;
    EXPECT_EQ(ViewScaleConvertor(&scale, &numerator, &denominator), 0);
    EXPECT_DOUBLE_EQ(scale, row.newScale) << row.scale;
    EXPECT_DOUBLE_EQ(numerator, row.newNumerator) << row.scale;
    EXPECT_DOUBLE_EQ(denominator, row.newDenominator) << row.scale;
  }
}

// A zero denominator or a zero scale used to give infinite values (one cast to an
// integer); the call is refused and the values kept.
TEST(ViewScaleConvertorTest, RefusesWhatHasNoRatio) {
  struct Row {
    double scale, numerator, denominator;
  } rows[] = {{0.5, 1, 0}, {0, 1, 2}, {-0.5, 1, 2}, {1e-300, 1, 2}, {0.5, 1e308, 1e-308}};
  for (const Row& row : rows) {
    double scale = row.scale, numerator = row.numerator, denominator = row.denominator;
    // 1e-300 is accepted, giving 1e-300 : 1 because its inverse is not a usable integer. A zero
    // denominator, a zero or negative scale, a ratio that overflows (1e308 / 1e-308) and a null
    // pointer are refused, and nothing is written.
    EXPECT_EQ(ViewScaleConvertor(&scale, &numerator, &denominator), row.scale == 1e-300 ? 0 : E_INVALIDARG)
        << row.scale << " " << row.denominator;
    if (row.scale == 1e-300) {
      EXPECT_DOUBLE_EQ(numerator, 1e-300) << "an inverse past the integers stays scale : 1";
      continue;
    }
    EXPECT_EQ(scale, row.scale);
    EXPECT_EQ(numerator, row.numerator);
    EXPECT_EQ(denominator, row.denominator);
  }
  double value = 1;
  EXPECT_EQ(ViewScaleConvertor(nullptr, &value, &value), E_INVALIDARG);
}

// The current units are saved first and restored at the end. The factor is in millimetres per
// unit, and SessionLengthConv divides by it: 50.8 / 25.4 = 2 inches. Codes outside 1 to 8, such as
// 9, 0 and -3, fall back to "f_i_dec" with the foot factor.
TEST(SessionUnitsTest, LengthAndAngleUnits) {
  QELWskMagnitude* length = QELParmDictionary::LengthType();
  QELWskMagnitude* angle = QELParmDictionary::AngleType();
  QELIWskUnit_var keptLength = QELIWskMagnitude_var(length)->CurrentUnit();
  QELIWskUnit_var keptAngle = QELIWskMagnitude_var(angle)->CurrentUnit();

  ASSERT_EQ(length->SetCurrentUnit(QELUnicodeString("INCH")), S_OK);
  // Starts at -5 so the test shows that the call overwrites the code.
  int code = -5;
  double factor = 0;
  EXPECT_EQ(GetSessionLengthUnit(code, factor), 0);
  EXPECT_EQ(code, 5);
  EXPECT_DOUBLE_EQ(factor, 25.4);
  double converted = 0;
  EXPECT_EQ(SessionLengthConv(50.8, converted), 0);
  EXPECT_DOUBLE_EQ(converted, 2.0);
  EXPECT_STREQ(GetLengthUnitStr(code, factor), "in");

  ASSERT_EQ(length->SetCurrentUnit(QELUnicodeString("F_I_F16")), S_OK);
  EXPECT_EQ(GetSessionLengthUnit(code, factor), 0);
  EXPECT_EQ(code, 8);
  EXPECT_DOUBLE_EQ(factor, 304.8);

  struct Row {
    int code;
    const char* name;
    double factor;
  } rows[] = {{1, "mm", 1}, {2, "m", 1000}, {3, "cm", 10}, {4, "km", 1e6}, {5, "in", 25.4},
              {6, "ft", 304.8}, {7, "f_i_f64", 304.8}, {8, "f_i_f16", 304.8}, {9, "f_i_dec", 304.8},
              {0, "f_i_dec", 304.8}, {-3, "f_i_dec", 304.8}};
  for (const Row& row : rows) {
    EXPECT_STREQ(GetLengthUnitStr(row.code, factor), row.name) << row.code;
    EXPECT_DOUBLE_EQ(factor, row.factor) << row.code;
  }

  for (auto [name, expected] : {std::pair{"DEGREE", 1}, {"RADIAN", 2}, {"GRADE", 3}}) {
    ASSERT_EQ(angle->SetCurrentUnit(QELUnicodeString(name)), S_OK);
    EXPECT_EQ(GetSessionAngleUnit(), expected) << name;
  }
  QELIWskMagnitude_var(length)->SetCurrentUnit(keptLength);
  QELIWskMagnitude_var(angle)->SetCurrentUnit(keptAngle);
}

// Projection method 0 gives 1, method 1 gives 3, and no active drawing gives 0.
TEST_F(ViewStatesTest, NormalizationFollowsTheProjectionMethod) {
  _sheet->SetProjectionMethod(0);
  EXPECT_EQ(GetSettingsNormalization(), 1);
  _sheet->SetProjectionMethod(1);
  EXPECT_EQ(GetSettingsNormalization(), 3);
  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  EXPECT_EQ(GetSettingsNormalization(), 0);
}

// A null document, a document never stored, and a stored path whose file is gone each give -1.
// "twelve bytes" is written without a terminator, so the size is 12.
TEST_F(ViewStatesTest, DocumentLengthIsTheFileSize) {
  EXPECT_EQ(GetDocumentLength(nullptr), -1);
  EXPECT_EQ(GetDocumentLength(_document), -1) << "never stored";
  std::string path = ::testing::TempDir() + "qel_view_states_doc.bin";
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file);
  std::fputs("twelve bytes", file);
  std::fclose(file);
  _document->SetStoragePath(QELUnicodeString(path.c_str()));
  EXPECT_EQ(GetDocumentLength(_document), 12);
  std::remove(path.c_str());
  EXPECT_EQ(GetDocumentLength(_document), -1) << "the file is gone";
}

// The primary walk goes in array order. With all seven headers it switches each and returns the
// count. In the second part DrwUnfoldedView is missing, so DrwFrontView is switched, the walk
// stops there with -1, and DrwIsometricView is left as it was.
TEST_F(ViewStatesTest, IconWalksStopAtAMissingHeader) {
  const char* primary[] = {"DrwFrontView",     "DrwUnfoldedView",  "DrwIsometricView", "DrwWizard",
                           "DrwPredef1Wizard", "DrwPredef3Wizard", "DrwPredef5Wizard"};
  for (const char* name : primary) QELCommandHeader::Declare(name);
  EXPECT_EQ(DisableViewPrimaryIcons(), 7);
  for (const char* name : primary) EXPECT_EQ(QELCommandHeader::GetHeaderFromList(name)->IsAvailable(), 0) << name;
  EXPECT_EQ(EnableViewPrimaryIcons(), 7);
  EXPECT_EQ(EnableIcon("NoSuchHeader"), -1);
  EXPECT_EQ(DisableIcon(nullptr), -1);

  QELCommandHeader::ClearList();
  QELCommandHeader::Declare("DrwFrontView")->BecomeAvailable();
  QELCommandHeader::Declare("DrwIsometricView");
  EXPECT_EQ(DisableViewPrimaryIcons(), -1);
  EXPECT_EQ(QELCommandHeader::GetHeaderFromList("DrwFrontView")->IsAvailable(), 0) << "switched before the gap";
  EXPECT_EQ(QELCommandHeader::GetHeaderFromList("DrwIsometricView")->IsAvailable(), 1) << "not reached";
  EXPECT_EQ(SetUnsetDrwDressupIcons(), -1);
}

// Without a current editor the call answers -1. An out-of-date current view with generated items
// makes the update icon and all 16 secondary icons available; an up-to-date view without generated
// items makes them all unavailable.
TEST_F(ViewStatesTest, SecondaryIconsFollowTheCurrentView) {
  const char* secondary[] = {"DrwProjView",          "DrwAuxView",          "DrwCircleDetailView",      "DrwContourDetailView",
                             "DrwCircleQuickDetailView", "DrwContourQuickDetailView", "DrwCircleClippingView", "DrwContourClippingView",
                             "DrwSectView",          "DrwSectCutView",      "DrwAlignedSectView",       "DrwAlignedSectCutView",
                             "DrwGenDim",            "DrwGenDimParams",     "DrwGenDimStep",            "DrwBrokenView"};
  for (const char* name : secondary) QELCommandHeader::Declare(name);
  QELCommandHeader* update = QELCommandHeader::Declare("DrwViewUpdate");

  // The sample drawing's editor is current; without one there is nothing to set.
  QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  QELFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(CheckAndSetDraftingSecondaryIcons(), -1) << "no drawing editor";
  QELFrmEditor::SetCurrentEditor(editor);

  QELIView_var view = AddView(_sheet, 1, true);
  _sheet->SetCurrentView(view);
  Answer(view, 1);
  QELDrwViewStateSources sources;
  sources.timeStamp = &ReadStamp;
  // The sources are set again as a whole, so timeStamp has to be filled as well or it would be
  // lost.
  sources.hasGeneratedItems = [](QELIView*) { return 1; };
  QELDrwSetViewStateSources(sources);
  EXPECT_EQ(CheckAndSetDraftingSecondaryIcons(), 0);
  EXPECT_EQ(update->IsAvailable(), 1) << "an out-of-date view offers the update";
  for (const char* name : secondary) EXPECT_EQ(QELCommandHeader::GetHeaderFromList(name)->IsAvailable(), 1) << name;

  Answer(view, 0, view->GetDocStamp());
  sources.hasGeneratedItems = [](QELIView*) { return 0; };
  QELDrwSetViewStateSources(sources);
  EXPECT_EQ(CheckAndSetDraftingSecondaryIcons(), 0);
  EXPECT_EQ(update->IsAvailable(), 0);
  for (const char* name : secondary) EXPECT_EQ(QELCommandHeader::GetHeaderFromList(name)->IsAvailable(), 0) << name;

  QELSktEditorToolbox::SetUIActiveObject(nullptr);
  EXPECT_EQ(CheckAndSetDraftingSecondaryIcons(), -1);
  EXPECT_EQ(EnableDraftingSecondaryIcons(), -1) << "no active drawing";
}

}  // namespace
