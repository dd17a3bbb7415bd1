// Sheets and views of a drawing made as the sample program makes one: the shipped draft
// catalog, the shipped factory and the drawing services. Only the box of a generated
// view is given by the test, in place of view generation, which is not built here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestGeneratedViews.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELDrwViewReads.h"
#include "QELEventSubscriber.h"
#include "QELIDetail.h"
#include "QELIDftViewMakeUp.h"
#include "QELIFormatable.h"
#include "QELIGenerSpec.h"
#include "QELISheetFrame.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELNotification.h"
#include "QELSpecObject.h"

namespace {

// Short form for the spec object behind any interface, used for IsRemoved and attribute lookups.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// Turns the string into a std::string so EXPECT_EQ can compare it with literals and print it.
std::string Text(const QELUnicodeString& text) { return text.ConvertToChar(); }

// Collects the deletions heard on an object, by the deleted object's identity.
class DeletionListener : public QELEventSubscriber {
 public:
  // Only QELDelete notifications that carry an object are kept. Storing GetImpl lets two different
  // interface handles of one object compare equal.
  void Heard(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    auto* deletion = dynamic_cast<QELDelete*>(notification);
    if (deletion && deletion->GetObject()) deleted.push_back(deletion->GetObject()->GetImpl());
  }
  // Matches by GetImpl, so any interface of the deleted object is found.
  bool HeardOf(QELBaseUnknown* object) const {
    for (const QELBaseUnknown* one : deleted)
      if (one == object->GetImpl()) return true;
    return false;
  }
  std::vector<const QELBaseUnknown*> deleted;
};

// The converter results are sums of exact offsets, so a near-zero tolerance is enough.
constexpr double Exact = 1e-9;

void ExpectPoint(const QELMathPoint2D& got, double x, double y) {
  EXPECT_NEAR(got.GetX(), x, Exact);
  EXPECT_NEAR(got.GetY(), y, Exact);
}

class SheetViewSample : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_sample.Sheet()); }

  // What view generation would leave on the view, with that box.
  void Generate(const QELIView_var& view, std::vector<double> box) {
    // The box is xmin, ymin, xmax, ymax in view coordinates, as the frame test's numbers show.
    // ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(_generated.Generate(view, _sample.Container(), std::move(box)));
  }

  // A detail view taken from source, its detail operator made by the factory.
  QELIView_var DetailOf(const QELIView_var& source, double x, double y) {
    // The view is made with type 11, the type the centring test reads back from GetViewType.
    QELIView_var detail = _sample.AddView(11, x, y);
    QELIGenerSpec_var definition(detail);
    EXPECT_TRUE(definition);
    // A view that is not generative is returned without a detail operator; the failure is already
    // recorded.
    if (!definition) return detail;
    // The null sketch and the source make the view take its detail operator from the factory.
    EXPECT_EQ(definition->AddDetail(QELISketch_var(), source, 0), S_OK);
    return detail;
  }

  QELDrwSampleDrawing _sample;
  QELDrwTestGeneratedViews _generated;
};

// ---------------------------------------------------------------- current view

TEST_F(SheetViewSample, TheDrawingConverterFollowsTheCurrentView) {
  // The fourth argument is the view's scale. Front at (100, 50), scale 1, maps (1, 1) to (101,
  // 51); side at (300, 80), scale 2, maps it to (300 + 2, 80 + 2) = (302, 82).
  QELIView_var front = _sample.AddView(1, 100, 50);
  QELIView_var side = _sample.AddView(2, 300, 80, 2);
  const QELISheet_var& sheet = _sample.Sheet();
  const QELBaseUnknown_var anyObject(sheet);

  sheet->SetCurrentView(front);
  // The converter got through any object of the drawing follows whichever view is current. The
  // session's converter gives the same answer.
  ASSERT_NE(DRW_GET_CONVERTER(anyObject), nullptr);
  ExpectPoint(DRW_GET_CONVERTER(anyObject)->ViewToSheet(QELMathPoint2D(1, 1)), 101, 51);

  sheet->SetCurrentView(side);
  ExpectPoint(DRW_GET_CONVERTER(anyObject)->ViewToSheet(QELMathPoint2D(1, 1)), 302, 82);
  ASSERT_NE(QELDrwSession::GetSession()->GetConverter(), nullptr);
  ExpectPoint(QELDrwSession::GetSession()->GetConverter()->ViewToSheet(QELMathPoint2D(1, 1)), 302, 82);

  // Back to the first view, through its make-up.
  QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(front);
  ASSERT_NE(makeUp, nullptr);
  sheet->SetCurrentViewMakeUp(makeUp);
  makeUp->Release();
  ExpectPoint(DRW_GET_CONVERTER(anyObject)->ViewToSheet(QELMathPoint2D(1, 1)), 101, 51);
}

// Making a view current opens its sketch and closes the previous one. Setting the current view
// again leaves its sketch open.
TEST_F(SheetViewSample, OnlyTheCurrentViewsSketchIsOpenForEdition) {
  QELIView_var front = _sample.AddView(1, 100, 50);
  QELIView_var side = _sample.AddView(2, 300, 80);
  const QELISheet_var& sheet = _sample.Sheet();
  sheet->SetCurrentView(front);
  EXPECT_EQ(front->GetSketch()->IsOpenedForEdition(), 1);
  sheet->SetCurrentView(side);
  EXPECT_EQ(front->GetSketch()->IsOpenedForEdition(), 0);
  EXPECT_EQ(side->GetSketch()->IsOpenedForEdition(), 1);
  sheet->SetCurrentView(side);  // already current: stays open
  EXPECT_EQ(side->GetSketch()->IsOpenedForEdition(), 1);
}

// ---------------------------------------------------------------- formats

TEST(SheetViewSampleFormats, ANewSheetsFormatAndFrameHaveThePaperSize) {
  // For each standard, the sample drawing's catalog gives the paper. The first sheet and an added
  // one each get their own copy with the paper's name, standard, orientation and sizes, and a
  // shown frame of the same size.
  const struct {
    const char* standard;
    const char* paper;
  } rows[] = {{"ISO", "A3 ISO"}, {"JIS", "A3 JIS"}, {"ANSI", "B ANSI"}};
  for (const auto& row : rows) {
    QELDrwSampleDrawing sample(row.standard);
    QELIFormatable_var paper(sample.Format(row.paper));
    ASSERT_TRUE(paper) << row.paper;
    ASSERT_GT(paper->GetWidth() * paper->GetHeight(), 0) << row.paper;
    for (const QELISheet_var& sheet : {sample.Sheet(), sample.AddSheet()}) {
      QELIFormatable_var format = sheet->GetFormat();
      ASSERT_TRUE(format) << row.paper;
      EXPECT_FALSE(format->IsEqual(paper)) << row.paper;  // the sheet's own copy
      EXPECT_EQ(Text(format->GetFormatName()), row.paper);
      EXPECT_EQ(Text(format->GetStandard()), row.standard);
      EXPECT_EQ(format->GetOrientation(), paper->GetOrientation());
      EXPECT_DOUBLE_EQ(format->GetWidth(), paper->GetWidth()) << row.paper;
      EXPECT_DOUBLE_EQ(format->GetHeight(), paper->GetHeight()) << row.paper;
      QELISheetFrame_var frame = sheet->GetSheetFrame();
      ASSERT_TRUE(frame);
      EXPECT_DOUBLE_EQ(frame->GetWidth(), paper->GetWidth()) << row.paper;
      EXPECT_DOUBLE_EQ(frame->GetHeight(), paper->GetHeight()) << row.paper;
      EXPECT_EQ(frame->IsShown(), 1);
    }
  }
  // The A3 sheet of the sample program: landscape (orientation 1), 420 across.
  QELDrwSampleDrawing iso;
  QELIFormatable_var a3 = iso.Sheet()->GetFormat();
  EXPECT_EQ(std::vector<double>({a3->GetWidth(), a3->GetHeight()}), std::vector<double>({420, 297}));
  EXPECT_EQ(std::vector<double>({iso.Sheet()->GetSheetFrame()->GetWidth(), iso.Sheet()->GetSheetFrame()->GetHeight()}),
            std::vector<double>({420, 297}));
  EXPECT_EQ(a3->GetOrientation(), 1);
}

// The frame handle outlives the sample drawing. Once the drawing is gone the frame has no sheet,
// so it reads not shown and zero width.
TEST(SheetViewSampleFormats, AFrameKeptAfterItsDrawingClosedAnswersWithoutASheet) {
  QELISheetFrame_var frame;
  {
    QELDrwSampleDrawing sample;
    frame = sample.Sheet()->GetSheetFrame();
    ASSERT_DOUBLE_EQ(frame->GetWidth(), 420);
  }
  EXPECT_EQ(frame->IsShown(), 0);
  EXPECT_DOUBLE_EQ(frame->GetWidth(), 0);
}

TEST_F(SheetViewSample, ASheetTakesItsOwnFormatAgainAndReplacesTheFormer) {
  const QELISheet_var& sheet = _sample.Sheet();
  QELIFormatable_var first = sheet->GetFormat();
  // Giving a sheet its own format makes a fresh copy and removes the former one; name and height
  // stay those of A3.
  sheet->SetFormat(QELISpecObject_var(first));
  QELIFormatable_var again = sheet->GetFormat();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->IsEqual(first));
  EXPECT_TRUE(F(first)->IsRemoved());
  EXPECT_EQ(Text(again->GetFormatName()), "A3 ISO");
  EXPECT_DOUBLE_EQ(again->GetHeight(), 297);

  // With the A4 ISO paper the frame reads 297 across and 210 high.
  sheet->SetFormat(_sample.Format("A4 ISO"));
  EXPECT_EQ(Text(sheet->GetFormat()->GetFormatName()), "A4 ISO");
  EXPECT_DOUBLE_EQ(sheet->GetSheetFrame()->GetHeight(), 210);
  EXPECT_DOUBLE_EQ(sheet->GetSheetFrame()->GetWidth(), 297);
  // Something that is no format changes nothing.
  sheet->SetFormat(QELISpecObject_var(_sample.Sheet()));
  EXPECT_EQ(Text(sheet->GetFormat()->GetFormatName()), "A4 ISO");
}

// ---------------------------------------------------------------- detail centring

TEST_F(SheetViewSample, AFactoryDetailViewIsCentredUnlessClipped) {
  // The box {0, 0, 10, 20} has its centre at (5, 10), which lands on the make-up position (200,
  // 150). The converter built on the view and the drawing's converter for the current view agree.
  QELIView_var source = _sample.AddView(1, 100, 100);
  QELIView_var detail = DetailOf(source, 200, 150);
  Generate(detail, {0, 0, 10, 20});
  EXPECT_EQ(detail->GetViewType(), 11);

  ExpectPoint(QELDrwCoordConverter(detail).ViewToSheet(QELMathPoint2D(5, 10)), 200, 150);
  _sample.Sheet()->SetCurrentView(detail);
  ExpectPoint(DRW_GET_CONVERTER(QELBaseUnknown_var(detail))->ViewToSheet(QELMathPoint2D(5, 10)), 200, 150);

  QELIDetail_var op(QELIGenerSpec_var(detail)->GetDetailOperator());
  ASSERT_TRUE(op);
  // Once clipped, the detail is no longer centred: the box origin sits at the make-up position, so
  // (5, 10) maps to (205, 160).
  ASSERT_EQ(op->SetClipping(), S_OK);
  ExpectPoint(QELDrwCoordConverter(detail).ViewToSheet(QELMathPoint2D(5, 10)), 205, 160);
}

// ---------------------------------------------------------------- frame of the views

TEST_F(SheetViewSample, FrameBoxesArePlacedAsTheConverterPlacesTheirViews) {
  // The box of a view at (500, 400) spans -10..10 by -20..20, so its frame is 490..510 by
  // 380..420.
  QELIView_var view = _sample.AddView(1, 500, 400);
  Generate(view, {-10, -20, 10, 20});
  double xmin, ymin, xmax, ymax;
  ASSERT_EQ(_sample.Sheet()->GetFramePoints(xmin, ymin, xmax, ymax), 1);
  EXPECT_EQ(std::vector<double>({xmin, ymin, xmax, ymax}), std::vector<double>({490, 380, 510, 420}));

  // The 2D-to-3D vector moves the view's content on the sheet, and its frame with it.
  ASSERT_EQ(QELIGenerSpec_var(view)->Set2Dto3DVector(QELMathVector2D(30, 40)), S_OK);
  ASSERT_EQ(_sample.Sheet()->GetFramePoints(xmin, ymin, xmax, ymax), 1);
  EXPECT_EQ(std::vector<double>({xmin, ymin, xmax, ymax}), std::vector<double>({520, 420, 540, 460}));

  // A centred detail's frame sits around its make-up position; a view at scale 2
  // doubles its box.
  QELIView_var detail = DetailOf(view, 100, 100);
  Generate(detail, {0, 0, 10, 20});
  QELIView_var large = _sample.AddView(2, 0, 0, 2);
  Generate(large, {0, 0, 5, 5});
  ASSERT_EQ(_sample.Sheet()->GetFramePoints(xmin, ymin, xmax, ymax), 3);
  EXPECT_EQ(std::vector<double>({xmin, ymin, xmax, ymax}), std::vector<double>({0, 0, 540, 460}));
}

// ---------------------------------------------------------------- detail sheet

TEST_F(SheetViewSample, ADetailSheetReplacesItsViewsByCopiesKeepingWhatTheyHold) {
  // Before conversion the view holds a name, one line and one text, so the copy can be checked for
  // each.
  QELISheet_var sheet = _sample.AddSheet();
  QELIView_var view = _sample.AddView(1, 50, 60, 1, sheet);
  QELISpecObject_var(view)->SetName("Hub");
  QELISketch_var sketch(view);
  ASSERT_TRUE(sketch);
  QELISpecObject_var line;
  ASSERT_EQ(sketch->CreateLine(0, 0, 10, 0, line), S_OK);
  void* found = nullptr;
  // The text is instantiated from the DrwText start-up found in the drawing's container; both
  // references are adopted.
  ASSERT_EQ(QELFindStartUp("QELISpecObject", "DrwText", "", _sample.Container(), &found), S_OK);
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var text(startUp->Instanciate(QELUnicodeString(), _sample.Container(), 0), QELAdopt);
  ASSERT_EQ(view->AddText(text), S_OK);
  const std::string shownName = Text(DrwViewNameText(view));
  // A knowledge parameter a feature holds, or the feature one holds.
  auto parameter = [](QELBaseUnknown* feature, const char* name) {
    QELISpecAttrKey_var key(F(feature)->GetAttrKey(name), QELAdopt);
    return key ? QELBaseUnknown_var(F(feature)->GetExternalObject(key, 0), QELAdopt) : QELBaseUnknown_var();
  };
  auto feature = [](QELBaseUnknown* owner, const char* name) {
    QELISpecAttrKey_var key(F(owner)->GetAttrKey(name), QELAdopt);
    return key ? QELISpecObject_var(F(owner)->GetSpecObject(key, 0), QELAdopt) : QELISpecObject_var();
  };
  QELBaseUnknown_var sourceName = parameter(view, "Name");
  ASSERT_TRUE(sourceName);

  ASSERT_EQ(sheet->ConvertToDetailSheet(), S_OK);
  int detail = 0;
  // IsDetail writes its answer into detail, starting here from 0.
  sheet->IsDetail(detail);
  EXPECT_EQ(detail, 1);

  QELIDftViewMakeUp* makeUp = nullptr;
  // QELListVal counts from 1, as texts[1] below shows; the copy is the third entry.
  QELListVal<QELISpecObject_var> views = sheet->GetViewList();
  ASSERT_EQ(views.Size(), 3);
  QELIView_var copy(views[3]);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsEqual(view));
  EXPECT_TRUE(F(view)->IsRemoved());
  EXPECT_EQ(Text(QELISpecObject_var(copy)->GetName()), "Hub");
  EXPECT_EQ(Text(DrwViewNameText(copy)), shownName);
  // The copy's name is a parameter of its own, driven by the copy of its name feature.
  QELBaseUnknown_var copiedName = parameter(copy, "Name");
  ASSERT_TRUE(copiedName);
  EXPECT_FALSE(copiedName->IsEqual(sourceName));
  QELIWskParm_var ident(parameter(feature(copy, "ViewName"), "Ident"));
  ASSERT_TRUE(ident);
  ASSERT_EQ(ident->Valuate(QELUnicodeString("B")), S_OK);
  EXPECT_NE(Text(DrwViewNameText(copy)), shownName);
  EXPECT_EQ(Text(QELIWskParm_var(sourceName)->Show()), shownName);
  ASSERT_TRUE(copy->GetDressUp());
  QELListVal<QELISpecObject_var> texts = copy->GetTextList();
  ASSERT_EQ(texts.Size(), 1);
  EXPECT_FALSE(texts[1]->IsEqual(text));
  QELListValQELBaseUnknown_var geometry;
  QELISketch_var(copy)->GetGeometry(geometry);
  EXPECT_EQ(geometry.Size(), 1);
  // The make-up that placed the source now places the copy, at the same (50, 60).
  makeUp = _sample.MakeUpOf(copy);
  ASSERT_NE(makeUp, nullptr);  // the make-up now places the copy, where it was
  double x = 0, y = 0;
  makeUp->GetPosition(x, y);
  makeUp->Release();
  EXPECT_EQ(std::vector<double>({x, y}), std::vector<double>({50, 60}));

  // Converting a sheet that is already a detail sheet succeeds again.
  EXPECT_EQ(sheet->ConvertToDetailSheet(), S_OK);  // already one
}

// One generated view makes the conversion fail. IsDetail overwrites the preset 1 with 0, and the
// drawn view stays in the list, not removed.
TEST_F(SheetViewSample, AGeneratedViewKeepsTheSheetAsItIs) {
  QELISheet_var sheet = _sample.AddSheet();
  QELIView_var drawn = _sample.AddView(1, 50, 60, 1, sheet);
  QELIView_var generated = _sample.AddView(2, 150, 60, 1, sheet);
  Generate(generated, {0, 0, 1, 1});
  EXPECT_EQ(sheet->ConvertToDetailSheet(), E_FAIL);
  int detail = 1;
  sheet->IsDetail(detail);
  EXPECT_EQ(detail, 0);
  EXPECT_FALSE(F(drawn)->IsRemoved());
  EXPECT_TRUE(sheet->GetViewList()[3]->IsEqual(drawn));
}

// ---------------------------------------------------------------- removal

TEST_F(SheetViewSample, RemovingADerivedViewTakesItsCalloutFromItsSource) {
  const QELISheet_var& sheet = _sample.Sheet();
  QELIView_var source = _sample.AddView(1, 100, 100);
  QELIView_var other = _sample.AddView(2, 300, 100);
  QELIView_var derived = DetailOf(source, 200, 200);
  QELISpecObject_var op = QELIGenerSpec_var(derived)->GetDetailOperator();
  // The callout is made from the derived view's detail operator, so removing the derived view is
  // expected to take the callout off the source.
  ASSERT_EQ(source->AddCallout(op, 0), S_OK);
  ASSERT_EQ(source->GetCalloutList().Size(), 1);
  QELISpecObject_var callout = source->GetCalloutList()[1];
  QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(derived);
  ASSERT_NE(makeUp, nullptr);
  void* base = nullptr;
  // The make-up is queried for its base interface so that its feature can be watched for removal
  // and deletion. That reference is adopted.
  ASSERT_EQ(makeUp->QueryInterface(IID_QELBaseUnknown, &base), S_OK);
  makeUp->Release();
  QELISpecObject_var makeUpFeature(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt));
  ASSERT_TRUE(makeUpFeature);
  // Making the derived view current forces the sheet to choose another current view when it is
  // removed.
  sheet->SetCurrentView(derived);

  // The holder owns the listener's only reference. The listener listens on the sheet for
  // QELDelete, and both the view and its make-up are expected to be heard.
  QELBaseUnknown_var holder(new DeletionListener, QELAdopt);
  auto* listener = static_cast<DeletionListener*>(static_cast<QELBaseUnknown*>(holder));
  listener->AddCallback(sheet, "QELDelete", static_cast<QELCallbackMethod>(&DeletionListener::Heard));
  ASSERT_EQ(QELISpecObject_var(sheet)->Remove(QELISpecObject_var(derived)), S_OK);

  EXPECT_EQ(source->GetCalloutList().Size(), 0);
  EXPECT_TRUE(F(callout)->IsRemoved());
  EXPECT_TRUE(F(derived)->IsRemoved());
  EXPECT_TRUE(F(makeUpFeature)->IsRemoved());
  EXPECT_TRUE(listener->HeardOf(derived));
  EXPECT_TRUE(listener->HeardOf(makeUpFeature));
  EXPECT_EQ(sheet->GetViewList().Size(), 4);
  // The last other working view became current, and the drawing converts for it.
  EXPECT_TRUE(sheet->GetCurrentView()->IsEqual(other));
  ExpectPoint(DRW_GET_CONVERTER(QELBaseUnknown_var(sheet))->ViewToSheet(QELMathPoint2D(0, 0)), 300, 100);
}

}  // namespace
