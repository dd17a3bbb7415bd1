// The drawing's display as the drawing changes under it: a view or a 2D detail placed
// on a sheet already shown appears where its make-up places it, once, and goes with its
// removal; a detail is drawn as a view; sketch lines are drawn in their own colour, line
// type and thickness and follow a change of them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "QEL2DBagRep.h"
#include "QEL2DViewpoint.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwDisplayTestSupport.h"
#include "QELDrwSampleDrawing.h"
#include "QELI2DGeoVisu.h"
#include "QELIDftViewMakeUp.h"
#include "QELILineicGraphicProperties.h"
#include "QELIModelEvents.h"
#include "QELISketch.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELRecordRender.h"
#include "QELVisManager.h"

namespace {

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The SVG element drawing that segment, or empty.
std::string SvgElementOf(const std::string& svg, const std::string& segment) {
  const size_t at = svg.find(segment);
  if (at == std::string::npos) return {};
  const size_t start = svg.rfind('<', at), end = svg.find('>', at);
  return svg.substr(start, end - start + 1);
}

QELBaseUnknown_var BaseOf(QELIDftViewMakeUp* makeUp) {
  void* base = nullptr;
  if (!makeUp || FAILED(makeUp->QueryInterface(IID_QELBaseUnknown, &base)) || !base) return {};
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
}

void Send(QELBaseUnknown* through, QELNotification* notification) {
  QELIModelEvents_var(through)->Dispatch(notification);
  notification->Release();
}

// A drawing whose sheet can be shown in a viewpoint, and views or details made with
// their make-up and a line (0,0)-(10,0) in their sketch before they join the sheet.
class DrawingDisplay : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_sample.Sheet()); }
  void TearDown() override {
    if (_path && _manager->IsAttached(_path, &_viewpoint)) _manager->DetachFrom(_path, &_viewpoint);
    if (_path) _path->Release();
    if (_makeUp) _makeUp->Release();
  }

  void ShowSheet() {
    _path = new QELPathElement(_sample.Sheet());
    ASSERT_EQ(_manager->AttachTo(_path, &_viewpoint), S_OK);
  }
  std::string Shown() {
    QELRecordRender render;
    _viewpoint.Draw(render);
    return render.GetDump();
  }

  // A view (or a 2D detail) with its line, its make-up placing it at (x, y) with that
  // scale and angle; not on the sheet yet.
  void MakeWithLine(bool detail, double x, double y, double scale, double angle) {
    void** out = reinterpret_cast<void**>(&_makeUp);
    const HRESULT rc = detail ? _sample.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, out)
                              : _sample.Factory()->CreateViewWithMakeUp(IID_QELIDftViewMakeUp, out);
    ASSERT_TRUE(SUCCEEDED(rc) && _makeUp);
    QELIView* made = nullptr;
    ASSERT_EQ(_makeUp->GetView(made), S_OK);
    _view = QELIView_var(made, QELAdopt);
    int type = 1;
    _view->SetViewType(type);
    _makeUp->SetPosition(x, y);
    _makeUp->SetScale(scale);
    _makeUp->SetAngle(angle);
    ASSERT_EQ(QELISketch_var(_view)->CreateLine(0, 0, 10, 0, _line), S_OK);
  }
  void Place() { ASSERT_EQ(_sample.Sheet()->AddViewMakeUp(_makeUp, 1), S_OK); }

  QELDrwSampleDrawing _sample;
  QELVisManager* _manager = QELVisManager::GetVisManager();
  QEL2DViewpoint _viewpoint;
  QELPathElement* _path = nullptr;
  QELIDftViewMakeUp* _makeUp = nullptr;
  QELIView_var _view;
  QELISpecObject_var _line;
};

}  // namespace

// ------------------------------------------------------- placed on a shown sheet

class DrawingDisplayPlaced : public DrawingDisplay, public ::testing::WithParamInterface<bool> {};

// The line (0,0)-(10,0) of a view placed at (300,200), scale 2, a quarter turn, runs
// from (300,200) to (300,220) on the sheet.
TEST_P(DrawingDisplayPlaced, PlacedOnAShownSheetItAppearsOnceFollowsItsMakeUpAndGoesWithIt) {
  MakeWithLine(GetParam(), 300, 200, 2, M_PI / 2);
  ShowSheet();
  auto sheetBag = [this] { return dynamic_cast<QEL2DBagRep*>(DrwDisplayRepOf(_sample.Sheet())); };
  ASSERT_NE(sheetBag(), nullptr);
  const size_t before = sheetBag()->GetChildren().size();

  Place();
  EXPECT_EQ(Count(Shown(), "POLY open 2: 300 200 300 220"), 1) << Shown();
  EXPECT_EQ(DrwDisplayRepOf(_view)->GetParent(), sheetBag());
  EXPECT_EQ(DrwDisplayRepOf(_line)->GetParent(), DrwDisplayRepOf(_view));
  const std::string svg = DrwDisplayScratch(GetParam() ? "placed_detail.svg" : "placed_view.svg");
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), svg), S_OK);
  EXPECT_NE(DrwDisplayReadFile(svg).find(DrwDisplaySvgSegment(300, 200, 300, 220)), std::string::npos);

  // The move is heard both by the bag's own follower and through the make-up's display:
  // still one line, moved in place.
  QEL2DRep* viewRep = DrwDisplayRepOf(_view);
  _makeUp->SetPosition(100, 50);
  EXPECT_EQ(Count(Shown(), "POLY open"), 1) << Shown();
  EXPECT_EQ(Count(Shown(), "POLY open 2: 100 50 100 70"), 1) << Shown();
  EXPECT_EQ(DrwDisplayRepOf(_view), viewRep);

  // The sheet changes as the view leaves it: its bag may be built anew.
  ASSERT_EQ(QELISpecObject_var(_sample.Sheet())->Remove(QELISpecObject_var(_view)), S_OK);
  EXPECT_EQ(Shown().find("POLY open"), std::string::npos) << Shown();
  EXPECT_EQ(sheetBag()->GetChildren().size(), before);
}

INSTANTIATE_TEST_SUITE_P(ViewsAndDetails, DrawingDisplayPlaced, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Detail" : "View"; });

// What the sheet tells of a make-up acts on its view's rep: a deletion takes the view
// out, a creation under the sheet brings it back, once.
TEST_F(DrawingDisplay, DeleteAndCreateOfAMakeUpTakeItsViewOutAndIn) {
  MakeWithLine(false, 100, 50, 1, 0);
  ShowSheet();
  Place();
  ASSERT_EQ(Count(Shown(), "POLY open 2: 100 50 110 50"), 1) << Shown();
  QELBaseUnknown* makeUp = BaseOf(_makeUp)->GetImpl();

  Send(_sample.Sheet(), new QELDelete(makeUp));
  EXPECT_EQ(Shown().find("POLY open"), std::string::npos) << Shown();
  EXPECT_EQ(QELI2DGeoVisu_var(_view)->GetRep(), nullptr);

  Send(_sample.Sheet(), new QELCreate(makeUp, _sample.Sheet()->GetImpl()));
  EXPECT_EQ(Count(Shown(), "POLY open 2: 100 50 110 50"), 1) << Shown();
  EXPECT_EQ(DrwDisplayRepOf(_view)->GetParent(), DrwDisplayRepOf(_sample.Sheet()));
  Send(_sample.Sheet(), new QELCreate(makeUp, _sample.Sheet()->GetImpl()));
  EXPECT_EQ(Count(Shown(), "POLY open"), 1) << Shown();
}

// A detail placed before the sheet is drawn is in the sheet's bag as any view; its line
// has the style a detail gives new curves (black, solid, thickness 1).
TEST_F(DrawingDisplay, ADetailIsDrawnWhereItsMakeUpPlacesIt) {
  MakeWithLine(true, 200, 100, 0.5, M_PI);
  Place();
  DrwDisplayExpectReference(DrwDisplayDump(DrwDisplayRepOf(_sample.Sheet())), "detail_placed.txt");
  const std::string svg = DrwDisplayScratch("detail.svg");
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), svg), S_OK);
  EXPECT_NE(DrwDisplayReadFile(svg).find(DrwDisplaySvgSegment(200, 100, 195, 100)), std::string::npos);
}

// ----------------------------------------------------------------- line style

// A red, dashed (line type 2), thick (thickness 4) line is drawn so: colour index 255
// with the true colour, type 2, thickness class 4; on paper a 1 mm pen with 3-1.5 dashes.
// A change of its properties told to the display restyles the same rep.
TEST_F(DrawingDisplay, ALineIsDrawnInItsOwnGraphicPropertiesAndFollowsThem) {
  MakeWithLine(false, 100, 50, 1, 0);
  Place();
  QELILineicGraphicProperties_var properties(_line);
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->SetColor(255, 0, 0), S_OK);
  ASSERT_EQ(properties->SetLineType(2), S_OK);
  ASSERT_EQ(properties->SetThickness(4), S_OK);
  DrwDisplayExpectReference(DrwDisplayDump(DrwDisplayRepOf(_sample.Sheet())), "line_red_dashed.txt");
  const std::string svg = DrwDisplayScratch("line_style.svg");
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), svg), S_OK);
  const std::string element = SvgElementOf(DrwDisplayReadFile(svg), DrwDisplaySvgSegment(100, 50, 110, 50));
  EXPECT_NE(element.find("stroke-width:1;"), std::string::npos) << element;
  EXPECT_NE(element.find("stroke-dasharray:3,1.5;"), std::string::npos) << element;
  EXPECT_NE(element.find("stroke:rgb(100%,0%,0%);"), std::string::npos) << element;

  ShowSheet();
  QEL2DRep* lineRep = DrwDisplayRepOf(_line);
  ASSERT_EQ(properties->SetColor(0, 0, 255), S_OK);
  ASSERT_EQ(properties->SetLineType(1), S_OK);
  ASSERT_EQ(properties->SetThickness(2), S_OK);
  ASSERT_EQ(properties->SetPickMode(0), S_OK);
  Send(_view, new QELModifyAttribut(_line->GetImpl(), properties, IID_QELILineicGraphicProperties, 0, nullptr));
  EXPECT_EQ(DrwDisplayRepOf(_line), lineRep);
  // Blue, solid, thickness class 2, not pickable.
  EXPECT_NE(Shown().find("POLY open 2: 100 50 110 50 | FF014201 0000FFFF"), std::string::npos) << Shown();
}
