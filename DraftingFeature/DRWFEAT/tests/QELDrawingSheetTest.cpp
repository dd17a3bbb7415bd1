// The drawing root and its sheets, on drawings and sheets made by the shipped drawing
// factory in a document made as the sample program makes one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestGeneratedViews.h"
#include "QELDrwTolerance.h"
#include "QELDrwViewReads.h"
#include "QELError.h"
#include "QELEventSubscriber.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELSpecObject.h"
#include "QELTrace.h"

namespace {

// Every attribute read below goes through this one call, which gives the spec-object side of any
// feature or sheet.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// Keys stay alive for the test program's life: a few per attribute name and feature.
QELISpecAttrKey* Key(QELBaseUnknown* feature, const char* name) {
  // Holds an adopted reference to every key handed out, so the raw pointer returned stays valid
  // after the call. It grows by one entry on each call that finds a key, repeated names included.
  static std::vector<QELISpecAttrKey_var> kept;
  QELISpecAttrKey* key = F(feature)->GetAttrKey(name);
  // A null key, where the feature has no attribute of that name, is returned as is and is not
  // kept.
  if (key) kept.emplace_back(key, QELAdopt);
  return key;
}
// Gives the attribute's double at index 0 when it has a value, else 0.0. Key is called twice here,
// so each read keeps two entries.
double Real(QELBaseUnknown* f, const char* name) { return F(f)->HasValue(Key(f, name), 0) ? F(f)->GetDouble(Key(f, name), 0) : 0.0; }

// Raises a platform error when the object it listens to is deleted.
class DrwShtRefuser : public QELEventSubscriber {
 public:
  // Has the callback signature that AddCallback takes. It throws QELError 1 from inside the
  // deletion it listens to, so the caller's delete fails part way;
  // FailedSheetRemovalChangesNothing relies on this.
  void Refuse(QELBaseUnknown*, QELNotification*, void*, QELCallback) {
    (new QELError(1))->Throw(__FILE__, __LINE__, nullptr);
  }
};

// The sample's drawing already holds its first sheet, current; these tests count a
// drawing's sheets from none, so they work on a new drawing of the same factory in
// the sample's document.
class DrawingSheetTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh sample. The ASSERTs end the test if the factory is missing or
  // CreateDrawing does not return S_OK. _drawing adopts the made pointer, and _root is the same
  // object seen as a spec object.
  void SetUp() override {
    _sample = std::make_unique<QELDrwSampleDrawing>();
    _container = _sample->Container();
    ASSERT_TRUE(_sample->Factory());
    void* made = nullptr;
    ASSERT_EQ(_sample->Factory()->CreateDrawing(IID_QELIDrawing, &made), S_OK);
    _drawing = QELIDrawing_var(static_cast<QELIDrawing*>(made), QELAdopt);
    _root = QELISpecObject_var(_drawing);
    ASSERT_TRUE(_root);
  }
  // Releases the drawing and root references first, then the container, and the sample that owns
  // the document last, so no reference outlives it. RemovingSheetsMovesTheCurrentSheet calls
  // TearDown and SetUp itself to get a new drawing for each case.
  void TearDown() override {
    _drawing = QELIDrawing_var();
    _root = QELISpecObject_var();
    _container = QELIContainer_var();
    _sample.reset();
  }

  // A sheet made by the drawing factory, with its main and background views, in no
  // drawing yet.
  QELISheet_var NewSheet() {
    void* made = nullptr;
    // EXPECT rather than ASSERT, because the helper returns a value; on failure the var adopts
    // whatever made holds, possibly null.
    EXPECT_EQ(_sample->Factory()->CreateSheet(IID_QELISheet, &made), S_OK);
    return QELISheet_var(static_cast<QELISheet*>(made), QELAdopt);
  }
  // A factory sheet of that name added to the drawing.
  QELISheet_var MakeSheet(const char* name) {
    QELISheet_var sheet = NewSheet();
    // The name is set before AddSheet, so the sheet enters the drawing already named.
    QELISpecObject_var(sheet)->SetName(name);
    _drawing->AddSheet(sheet);
    return sheet;
  }

  // A factory view of that type placed on sheet at (x, y) with that scale; its name
  // has that ident when one is given.
  QELIView_var PlaceView(const QELISheet_var& sheet, int type, const char* ident = nullptr, double x = 0,
                         double y = 0, double scale = 1) {
    QELIView_var view = _sample->AddView(type, x, y, scale, sheet);
    EXPECT_TRUE(view);
    if (view && ident) {
      // The ident is the view name's "Ident" parameter. A view name without it only fails the
      // expectation and leaves the name as it was.
      QELIWskParm_var part(view->GetViewName()->GetParameter("Ident"));
      EXPECT_TRUE(part);
      if (part) part->Valuate(QELUnicodeString(ident));
    }
    return view;
  }

  // The make-up feature placing the view.
  QELISpecObject_var MakeUpFeature(const QELIView_var& view) {
    // MakeUpOf hands back a reference that the caller must release. The base interface is queried
    // first, then the make-up is released, and the queried pointer is adopted. The returned var
    // therefore owns the one reference taken here. Without a make-up the var is empty.
    QELIDftViewMakeUp* makeUp = _sample->MakeUpOf(view);
    if (!makeUp) return {};
    void* base = nullptr;
    makeUp->QueryInterface(IID_QELBaseUnknown, &base);
    makeUp->Release();
    return QELISpecObject_var(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt));
  }
  double MakeUpScale(const QELIView_var& view) {
    QELIDftViewMakeUp* makeUp = _sample->MakeUpOf(view);
    // Stays 0 when the view has no make-up, which no expected scale below equals.
    double scale = 0;
    if (makeUp) {
      makeUp->GetScale(scale);
      makeUp->Release();
    }
    return scale;
  }

  // What view generation would leave on the view, with that box.
  void Generate(const QELIView_var& view, std::vector<double> box) {
    // An ASSERT failing in this void helper returns only from the helper, and the calling test
    // goes on. The box is moved into the generator.
    ASSERT_TRUE(_generated.Generate(view, _container, std::move(box)));
  }

  // A paper format made by the drawing factory; its name sets its standard.
  QELISpecObject_var Paper(const char* name) {
    void* made = nullptr;
    // Success is checked with SUCCEEDED, so any success code passes, not only S_OK.
    EXPECT_TRUE(SUCCEEDED(_sample->Factory()->CreateFormat(IID_QELISpecObject, &made)));
    QELISpecObject_var format(static_cast<QELISpecObject*>(made), QELAdopt);
    // The name is set only when the format exposes QELIFormatable; otherwise the format keeps its
    // default name.
    if (QELIFormatable_var formatable = format) formatable->SetFormatName(name);
    return format;
  }

  static std::string Name(const QELBaseUnknown_var& object) {
    QELISpecObject_var feature(object);
    return feature ? feature->GetName().ConvertToChar() : std::string("<none>");
  }
  std::string SheetNames() {
    std::string names;
    QELListVal<QELISpecObject_var> sheets = _drawing->GetSheetList();
    // Sheet lists are 1-based. Names are joined with commas and no trailing comma, for example
    // "S1,S2,S3".
    for (int i = 1; i <= sheets.Size(); ++i) {
      if (i > 1) names += ',';
      names += Name(sheets[i]);
    }
    return names;
  }
  int CurrentSheetPosition() {
    QELISpecAttrKey* key = Key(_root, "Current_Sheet");
    // The root's Current_Sheet attribute, which the tests compare with 1-based positions in the
    // sheet list. It reads 0 when unset.
    return F(_root)->HasValue(key, 0) ? F(_root)->GetInteger(key, 0) : 0;
  }

  // Members are destroyed in reverse order, so _sample and the document it owns go last even if
  // TearDown has not run.
  std::unique_ptr<QELDrwSampleDrawing> _sample;
  QELDrwTestGeneratedViews _generated;
  QELIContainer_var _container;
  QELISpecObject_var _root;
  QELIDrawing_var _drawing;
};

TEST(DrwTolerance, KindsAndOthers) {
  const struct {
    int kind;
    double value;
  } rows[] = {{0, 100000}, {1, 0.001}, {2, 0.1}, {3, 1e-9}, {4, 1e-6}, {5, 0.1}, {6, 0}, {-1, 0}};
  for (const auto& row : rows)
    EXPECT_EQ(GetDrwTolerance(static_cast<DrwToleranceType>(row.kind)), row.value) << row.kind;
}

TEST_F(DrawingSheetTest, NewDrawingAndSettings) {
  // A drawing without sheets has no current sheet and offers "A" as the first ident.
  EXPECT_FALSE(_drawing->GetCurrentSheet());
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "A");
  _drawing->SetComment("pump casing");
  _drawing->SetDimUnicity(3);
  _drawing->SetDimAssociativity(1);
  EXPECT_EQ(std::string(_drawing->GetComment().ConvertToChar()), "pump casing");
  EXPECT_EQ(_drawing->GetDimUnicity(), 3);
  EXPECT_EQ(_drawing->GetDimAssociativity(), 1);
}

TEST_F(DrawingSheetTest, NextViewIdentSkipsUsedLettersOnEverySheet) {
  QELISheet_var one = MakeSheet("S1");
  QELISheet_var two = MakeSheet("S2");
  PlaceView(one, 1, "A");
  PlaceView(two, 9, "B");
  PlaceView(two, 11, "D");
  PlaceView(two, 11, "CC");  // longer identifiers block no letter
  // Single letters used on the two sheets are A, B and D, and "CC" blocks nothing, so C is the
  // first free letter.
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "C");

  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const char ident[2] = {letter, 0};
    // Fills every letter from C to Z except D, which is already used, so all of A to Z are taken.
    // The expected answer is then "Z".
    if (letter != 'D') PlaceView(one, 7, ident);
  }
  EXPECT_EQ(std::string(_drawing->GetNextViewIdent().ConvertToChar()), "Z");
}

TEST_F(DrawingSheetTest, AddSheetRefusesDuplicateAndTakesCurrentFormat) {
  QELISheet_var one = MakeSheet("S1");
  _drawing->SetCurrentSheet(one);
  one->SetFormat(Paper("A3 JIS"));
  ASSERT_TRUE(one->GetFormat());

  // Adding a sheet that the drawing already holds leaves the list unchanged.
  _drawing->AddSheet(one);
  EXPECT_EQ(SheetNames(), "S1");

  QELISheet_var two = MakeSheet("S2");
  ASSERT_TRUE(two->GetFormat());
  // S2 is added while S1, with an "A3 JIS" format, is current. S2 gets a format with the same
  // standard, JIS, as a separate object.
  EXPECT_EQ(std::string(two->GetFormat()->GetStandard().ConvertToChar()), "JIS");
  EXPECT_FALSE(two->GetFormat()->IsEqual(one->GetFormat()));  // a copy of its own
  EXPECT_EQ(CurrentSheetPosition(), 1);
}

TEST_F(DrawingSheetTest, RemovingSheetsMovesTheCurrentSheet) {
  struct Case {
    int current;
    int removed;
    const char* sheetsAfter;
    const char* currentAfter;
    int positionAfter;
  };
  // Reading the third row: S3 is current and S1 is removed, so the list is "S2,S3", S3 stays
  // current, and its stored position drops from 3 to 2.
  const Case cases[] = {
      {1, 1, "S2,S3", "S2", 1},  // the former second becomes the first and current
      {3, 3, "S1,S2", "S2", 2},
      {3, 1, "S2,S3", "S3", 2},  // before the current one
      {1, 3, "S1,S2", "S1", 1},  // after it
  };
  for (const Case& c : cases) {
    // Each case gets a new drawing, so the sheets made in the previous case do not carry over.
    TearDown();
    SetUp();
    QELISheet_var sheets[] = {MakeSheet("S1"), MakeSheet("S2"), MakeSheet("S3")};
    _drawing->SetCurrentSheet(sheets[c.current - 1]);
    _drawing->RemoveSheet(sheets[c.removed - 1]);
    EXPECT_EQ(SheetNames(), c.sheetsAfter) << c.current << "/" << c.removed;
    EXPECT_EQ(Name(_drawing->GetCurrentSheet()), c.currentAfter) << c.current << "/" << c.removed;
    EXPECT_EQ(CurrentSheetPosition(), c.positionAfter) << c.current << "/" << c.removed;
  }
}

TEST_F(DrawingSheetTest, LastSheetAndForeignSheetStay) {
  QELISheet_var only = MakeSheet("S1");
  _drawing->SetCurrentSheet(only);
  // Removing the only sheet is refused, so the drawing is never left with no sheet.
  _drawing->RemoveSheet(only);
  EXPECT_EQ(SheetNames(), "S1");

  MakeSheet("S2");
  QELISheet_var stranger = NewSheet();
  // A sheet that was never added is ignored, and the current position stays 1.
  _drawing->RemoveSheet(stranger);
  EXPECT_EQ(SheetNames(), "S1,S2");
  EXPECT_EQ(CurrentSheetPosition(), 1);
}

TEST_F(DrawingSheetTest, FailedSheetRemovalChangesNothing) {
  QELISheet_var one = MakeSheet("S1");
  MakeSheet("S2");
  _drawing->SetCurrentSheet(one);
  // The var adopts the subscriber so that it is released at the end of the test. The double cast
  // gets the subscriber pointer back out of the var.
  QELBaseUnknown_var holder(new DrwShtRefuser, QELAdopt);
  auto* refuser = static_cast<DrwShtRefuser*>(static_cast<QELBaseUnknown*>(holder));
  refuser->AddCallback(one, "QELDelete", static_cast<QELCallbackMethod>(&DrwShtRefuser::Refuse));
  std::ostringstream trace;
  QELTrace::SetSink(&trace);
  // Traces for DRWFEAT at level 1 go into the local stream. The sink is unhooked before the
  // expectations run and before the stream goes out of scope.
  QELTrace::Enable("DRWFEAT", 1);

  _drawing->RemoveSheet(one);

  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(SheetNames(), "S1,S2");
  EXPECT_EQ(Name(_drawing->GetCurrentSheet()), "S1");
  EXPECT_EQ(CurrentSheetPosition(), 1);
  // The failed removal must leave the sheets, the current sheet and the position as they were, and
  // write the DRWERROR line.
  EXPECT_NE(trace.str().find("DRWERROR : QELDrawingExt::Remove"), std::string::npos);
}

TEST_F(DrawingSheetTest, SheetHoldsMainThenBackgroundView) {
  QELISheet_var sheet = MakeSheet("S1");
  EXPECT_FALSE(sheet->GetCurrentView());
  // Seeded with a non-null value so the test shows that the call writes nullptr rather than
  // leaving the output untouched.
  QELIDftViewMakeUp* none = reinterpret_cast<QELIDftViewMakeUp*>(1);
  EXPECT_EQ(sheet->GetCurrentViewMakeUp(&none), S_OK);
  EXPECT_EQ(none, nullptr);
  // A factory sheet holds exactly these two views, main then background; the view type numbers are
  // the ones the test expects.
  EXPECT_EQ(DrwViewType(sheet->GetMainView()), 13);
  EXPECT_EQ(DrwViewType(sheet->GetBackgroundView()), 0);
  QELListVal<QELISpecObject_var> views = sheet->GetViewList();
  ASSERT_EQ(views.Size(), 2);
  EXPECT_TRUE(views[1]->IsEqual(sheet->GetMainView()));
  EXPECT_TRUE(views[2]->IsEqual(sheet->GetBackgroundView()));
  double xmin, ymin, xmax, ymax;
  // With no generated view, GetFramePoints returns 0.
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 0);
  EXPECT_TRUE(sheet->GetDrawing()->IsEqual(_root));
}

TEST_F(DrawingSheetTest, SetScaleSkipsBackgroundAndLockedViews) {
  QELISheet_var sheet = MakeSheet("S1");
  double one = 1;
  // The sheet is set to scale 1 first, so the change to 2 below starts from a known value.
  sheet->SetScale(one);
  QELIView_var working = PlaceView(sheet, 1, nullptr, 0, 0, 0.5);
  QELIView_var locked = PlaceView(sheet, 2, nullptr, 0, 0, 0.25);
  ASSERT_EQ(QELIDrwLock_var(locked)->SetLock(1, ""), S_OK);
  // Before the change, the ScaleFactor attribute of the working view's make-up feature reads its
  // placing scale, 0.5.
  EXPECT_DOUBLE_EQ(Real(MakeUpFeature(working), "ScaleFactor"), 0.5);

  double two = 2;
  sheet->SetScale(two);
  EXPECT_DOUBLE_EQ(sheet->GetScale(), 2);
  // The working view goes from 0.5 to 1 as the sheet goes from 1 to 2. The locked view keeps 0.25
  // and the background keeps 1.
  EXPECT_DOUBLE_EQ(MakeUpScale(working), 1);
  EXPECT_DOUBLE_EQ(MakeUpScale(locked), 0.25);
  QELIDftViewMakeUp* backgroundMakeUp = nullptr;
  ASSERT_EQ(sheet->GetBackgroundViewMakeUp(&backgroundMakeUp), S_OK);
  double backgroundScale = 0;
  backgroundMakeUp->GetScale(backgroundScale);
  backgroundMakeUp->Release();
  EXPECT_DOUBLE_EQ(backgroundScale, 1);
}

TEST_F(DrawingSheetTest, ProjectionMethodFollowsTheStandard) {
  const struct {
    const char* standard;
    const char* paper;
    int answer;
    int stored;  // -1: left unset
  } rows[] = {{"ANSI", "B ANSI", 1, 1}, {"JIS", "A3 JIS", 1, 1}, {"ISO", "A3 ISO", 0, 0}, {"DIN", "DIN A3", 0, -1}};
  for (const auto& row : rows) {
    // Each row uses a new sheet named after its standard.
    QELISheet_var sheet = MakeSheet(row.standard);
    sheet->SetFormat(Paper(row.paper));
    sheet->GetFormat()->SetStandard(row.standard);  // the standard is the sheet format's own
    EXPECT_EQ(sheet->GetProjectionMethod(), row.answer) << row.standard;
    QELISpecAttrKey* key = Key(sheet, "ProjectionMethod");
    EXPECT_EQ(F(sheet)->HasValue(key, 0) ? F(sheet)->GetInteger(key, 0) : -1, row.stored) << row.standard;
  }
  QELISheet_var bare = NewSheet();  // without a format
  // A sheet without a format answers 0 until a method is set on it directly.
  EXPECT_EQ(bare->GetProjectionMethod(), 0);
  bare->SetProjectionMethod(1);
  EXPECT_EQ(bare->GetProjectionMethod(), 1);
}

TEST_F(DrawingSheetTest, RemovingTheCurrentViewPicksTheLastOtherWorkingView) {
  QELISheet_var sheet = MakeSheet("S1");
  QELIView_var third = PlaceView(sheet, 1);
  QELIView_var fourth = PlaceView(sheet, 2);
  sheet->SetCurrentView(fourth);
  ASSERT_TRUE(sheet->GetCurrentView()->IsEqual(fourth));

  // Before removal the sheet holds main, background, third and fourth. Afterwards it holds three
  // views, and third, the last working view left, becomes current.
  QELISpecObject_var(sheet)->Remove(QELISpecObject_var(fourth));
  ASSERT_EQ(sheet->GetViewList().Size(), 3);
  EXPECT_TRUE(sheet->GetCurrentView()->IsEqual(third));
  EXPECT_TRUE(QELISpecObject_var(third)->GetFather());
  // The removed view is marked removed, while the remaining view keeps its father.
  EXPECT_TRUE(F(fourth)->IsRemoved());
}

TEST_F(DrawingSheetTest, MainAndBackgroundViewsAreNeverRemoved) {
  QELISheet_var sheet = MakeSheet("S1");
  QELIView_var working = PlaceView(sheet, 1);
  QELISpecObject_var asFeature(sheet);
  // Without a current view first, then with the working view current.
  for (int round = 0; round < 2; ++round) {
    asFeature->Remove(QELISpecObject_var(sheet->GetMainView()));
    asFeature->Remove(QELISpecObject_var(sheet->GetBackgroundView()));
    // Three views stay in both rounds: the main and background removals are ignored whether or not
    // a working view is current.
    ASSERT_EQ(sheet->GetViewList().Size(), 3) << round;
    EXPECT_EQ(DrwViewType(sheet->GetMainView()), 13);
    EXPECT_EQ(DrwViewType(sheet->GetBackgroundView()), 0);
    if (round == 0) {
      EXPECT_FALSE(sheet->GetCurrentView());
      sheet->SetCurrentView(working);
    } else {
      EXPECT_TRUE(sheet->GetCurrentView()->IsEqual(working));
    }
  }
}

TEST_F(DrawingSheetTest, FramePointsCoverGeneratedViewsOnly) {
  QELISheet_var sheet = MakeSheet("S1");
  PlaceView(sheet, 1);  // never generated, at position 3
  // Each call places a view and records a generated box for it.
  auto generated = [&](double x, double y, double scale, std::vector<double> box) {
    Generate(PlaceView(sheet, 1, nullptr, x, y, scale), std::move(box));
  };
  generated(500, 400, 1, {-10, -20, 10, 20});
  generated(600, 300, 2, {0, 0, 5, 5});

  double xmin, ymin, xmax, ymax;
  // Worked numbers: view (500,400) at scale 1 with box -10..10 by -20..20 covers x 490..510 and y
  // 380..420. View (600,300) at scale 2 with box 0..5 covers x 600..610 and y 300..310. Together
  // they give 490, 300, 610, 420. The ungenerated view adds nothing.
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 3);
  EXPECT_DOUBLE_EQ(xmin, 490);
  EXPECT_DOUBLE_EQ(ymin, 300);
  EXPECT_DOUBLE_EQ(xmax, 610);
  EXPECT_DOUBLE_EQ(ymax, 420);

  generated(0, 0, 1, {0, 0, 2000000, 1});
  // A generated box 2000000 wide makes the call return 0, with the four bounds giving the expected
  // sum of 0.
  EXPECT_EQ(sheet->GetFramePoints(xmin, ymin, xmax, ymax), 0);
  EXPECT_EQ(xmin + ymin + xmax + ymax, 0);
}

TEST_F(DrawingSheetTest, DuplicatePropertiesCopiesFormatNameCommentAndScale) {
  QELISheet_var from = MakeSheet("Source");
  from->SetFormat(Paper("A3 ISO"));
  from->SetComment("main layout");
  double scale = 0.5;
  from->SetScale(scale);
  QELISheet_var to = MakeSheet("Target");
  QELIView_var view = PlaceView(to, 1);

  // The view already on the target was placed at scale 1 and is expected to read 0.5 once the
  // properties are copied.
  to->DuplicatePropertiesFrom(from);
  EXPECT_EQ(Name(to), "Source");
  EXPECT_EQ(std::string(to->GetComment().ConvertToChar()), "main layout");
  EXPECT_EQ(std::string(to->GetFormat()->GetStandard().ConvertToChar()), "ISO");
  EXPECT_DOUBLE_EQ(to->GetScale(), 0.5);
  EXPECT_DOUBLE_EQ(MakeUpScale(view), 0.5);
}

}  // namespace
