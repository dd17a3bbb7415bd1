// The display of sheets and views: a sheet's bag (its paper outline and its views'
// reps), a view's bag placed by its make-up and following it, the sketch geometry drawn
// in it, the deletion of shown children told to the display, and a sheet put on paper.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DBagRep.h"
#include "QEL2DViewpoint.h"
#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELILineicGraphicProperties.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELVisManager.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwDisplayTestSupport.h"
#include "QELDrwSampleDrawing.h"
#include "QELEventSubscriber.h"
#include "QELFileReplacement.h"
#include "QELI2DGeoVisu.h"
#include "QELIDftViewMakeUp.h"
#include "QELISheetFrame.h"
#include "QELISketch.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELPickRender.h"
#include "QELRecordRender.h"

namespace {

// Collects the deletions heard on an object, by the deleted object's identity.
class DeletionListener : public QELEventSubscriber {
 public:
  explicit DeletionListener(QELBaseUnknown* publisher) {
    AddCallback(publisher, "QELDelete", static_cast<QELCallbackMethod>(&DeletionListener::Heard));
  }
  bool HeardOf(QELBaseUnknown* object) const {
    for (const QELBaseUnknown* one : _deleted)
      if (one == object->GetImpl()) return true;
    return false;
  }

 private:
  void Heard(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    auto* deletion = dynamic_cast<QELDelete*>(notification);
    if (deletion && deletion->GetObject()) _deleted.push_back(deletion->GetObject()->GetImpl());
  }
  std::vector<const QELBaseUnknown*> _deleted;
};

class SheetVisu : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(_sample.Sheet()); }

  // A view placed on the sheet, its make-up turned by the angle (radians), with the
  // line (0,0)-(10,0) drawn in its sketch.
  QELIView_var ViewWithLine(double x, double y, double scale, double angle = 0.0) {
    QELIView_var view = _sample.AddView(1, x, y, scale);
    if (!view) return view;
    if (angle != 0.0) {
      QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(view);
      makeUp->SetAngle(angle);
      makeUp->Release();
    }
    _line = QELISpecObject_var();
    view->GetSketch()->CreateLine(0, 0, 10, 0, _line);
    return view;
  }

  QEL2DRep* SheetRep() { return DrwDisplayRepOf(_sample.Sheet()); }

  QELDrwSampleDrawing _sample;
  QELISpecObject_var _line;
};

}  // namespace

// ------------------------------------------------------------- sheet and view bags

TEST_F(SheetVisu, SheetBagHoldsThePaperOutlineAndItsViews) {
  QELIView_var view = ViewWithLine(100, 50, 1);
  auto* bag = dynamic_cast<QEL2DBagRep*>(SheetRep());
  ASSERT_NE(bag, nullptr);
  ASSERT_FALSE(bag->GetChildren().empty());
  QELMathBox2D outline;
  bag->GetChildren()[0]->GetBoundingElement(outline);
  EXPECT_EQ(outline.GetLow(), QELMathPoint2D(0, 0));
  EXPECT_EQ(outline.GetHigh(), QELMathPoint2D(420, 297));

  // The views' reps follow, in list order.
  QELListVal<QELISpecObject_var> views = _sample.Sheet()->GetViewList();
  ASSERT_EQ(static_cast<int>(bag->GetChildren().size()), 1 + views.Size());
  for (int i = 1; i <= views.Size(); ++i) EXPECT_EQ(bag->GetChildren()[static_cast<size_t>(i)], DrwDisplayRepOf(views[i]));
  auto* viewBag = dynamic_cast<QEL2DBagRep*>(DrwDisplayRepOf(view));
  ASSERT_NE(viewBag, nullptr);
  // The view's geometry, then its dress-up group.
  ASSERT_EQ(viewBag->GetChildren().size(), 2u);
  EXPECT_EQ(viewBag->GetChildren()[0], DrwDisplayRepOf(_line));
  EXPECT_EQ(viewBag->GetChildren()[1], DrwDisplayRepOf(view->GetDressUp()));
}

TEST_F(SheetVisu, ASheetOnAnotherFormatHasThatPaper) {
  QELISheet_var portrait = _sample.AddSheet("A4 ISO");
  ASSERT_TRUE(portrait);
  QELISheetFrame_var frame = portrait->GetSheetFrame();
  auto* bag = dynamic_cast<QEL2DBagRep*>(DrwDisplayRepOf(portrait));
  ASSERT_NE(bag, nullptr);
  QELMathBox2D outline;
  bag->GetChildren()[0]->GetBoundingElement(outline);
  EXPECT_EQ(outline.GetHigh(), QELMathPoint2D(frame->GetWidth(), frame->GetHeight()));
  EXPECT_NE(frame->GetWidth(), 420.0);
}

// The line (0,0)-(10,0) of a view, drawn where the view's make-up places it.
struct PlacedLineCase {
  const char* name;
  double x, y, scale, angle;
  double x1, y1, x2, y2;  // the segment on the sheet
};
void PrintTo(const PlacedLineCase& c, std::ostream* out) { *out << c.name; }

class SheetVisuPlacedLine : public SheetVisu, public ::testing::WithParamInterface<PlacedLineCase> {};

TEST_P(SheetVisuPlacedLine, LineIsDrawnWhereTheViewIsPlaced) {
  const PlacedLineCase& c = GetParam();
  QELIView_var view = ViewWithLine(c.x, c.y, c.scale, c.angle);
  ASSERT_TRUE(view && _line);
  DrwDisplayExpectReference(DrwDisplayDump(SheetRep()), std::string("sheet_") + c.name + ".txt");

  const std::string file = DrwDisplayScratch(std::string(c.name) + ".svg");
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), file), S_OK);
  const std::string svg = DrwDisplayReadFile(file);
  EXPECT_NE(svg.find(DrwDisplaySvgSegment(c.x1, c.y1, c.x2, c.y2)), std::string::npos) << svg;
}

INSTANTIATE_TEST_SUITE_P(Views, SheetVisuPlacedLine,
                         ::testing::Values(PlacedLineCase{"scaled", 100, 50, 2, 0, 100, 50, 120, 50},
                                           PlacedLineCase{"turned", 300, 200, 1, M_PI / 2, 300, 200, 300, 210}),
                         [](const ::testing::TestParamInfo<PlacedLineCase>& info) { return info.param.name; });

// Moving, scaling or turning the make-up moves the drawn line: the view's bag follows
// the make-up's commit in place.
TEST_F(SheetVisu, ViewBagFollowsItsMakeUp) {
  QELIView_var view = ViewWithLine(100, 50, 2);
  QEL2DRep* sheetRep = SheetRep();
  QEL2DRep* viewRep = DrwDisplayRepOf(view);
  QELIDftViewMakeUp* makeUp = _sample.MakeUpOf(view);
  ASSERT_NE(makeUp, nullptr);

  struct Step {
    std::function<void()> change;
    const char* line;
  } steps[] = {
      {[&] { makeUp->SetPosition(200, 100); }, "POLY open 2: 200 100 220 100"},
      {[&] { makeUp->SetScale(0.5); }, "POLY open 2: 200 100 205 100"},
      {[&] { makeUp->SetAngle(M_PI); }, "POLY open 2: 200 100 195 100"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_NE(DrwDisplayDump(sheetRep).find(step.line), std::string::npos) << step.line << "\n" << DrwDisplayDump(sheetRep);
  }
  EXPECT_EQ(DrwDisplayRepOf(view), viewRep);  // moved, not built again
  makeUp->Release();
}

// ------------------------------------------------------------------ paper output

TEST_F(SheetVisu, RenderWritesTheFormatOfTheExtensionOnTheSheetsPaper) {
  ViewWithLine(100, 50, 2);
  const std::string png = DrwDisplayScratch("sheet.png"), svg = DrwDisplayScratch("sheet.svg"), pdf = DrwDisplayScratch("sheet.PDF");
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), png), S_OK);
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), svg), S_OK);
  ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), pdf), S_OK);

  const std::string pngData = DrwDisplayReadFile(png);
  ASSERT_GT(pngData.size(), 24u);
  EXPECT_EQ(pngData.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto word = [&](size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(pngData.data() + at);
    return (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
  };
  EXPECT_EQ(word(16), static_cast<int>(std::lround(420 * QELDrwRenderPixelsPerMillimetre)));
  EXPECT_EQ(word(20), static_cast<int>(std::lround(297 * QELDrwRenderPixelsPerMillimetre)));

  const std::string svgText = DrwDisplayReadFile(svg);
  EXPECT_NE(svgText.find("width=\"420mm\" height=\"297mm\""), std::string::npos) << svgText.substr(0, 300);
  EXPECT_NE(svgText.find(DrwDisplaySvgSegment(100, 50, 120, 50)), std::string::npos);

  const std::string pdfData = DrwDisplayReadFile(pdf);
  EXPECT_EQ(pdfData.substr(0, 4), "%PDF");
  // 420 x 297 mm in points.
  EXPECT_TRUE(std::regex_search(pdfData, std::regex(R"(/MediaBox \[ ?0 0 1190\.55\d* 841\.88\d* ?\])")))
      << "no A3 landscape page";
}

TEST_F(SheetVisu, RenderRefusesWhatItCannotWrite) {
  struct {
    const char* file;
    bool withSheet;
  } refused[] = {  // names no other test writes: tests run side by side share the scratch folder
      {"refused.bmp", true}, {"refused", true}, {"refused.png.txt", true}, {"refused.png", false}};
  for (const auto& c : refused) {
    const std::string file = DrwDisplayScratch(c.file);
    EXPECT_EQ(QELDrwRenderSheet(c.withSheet ? _sample.Sheet() : QELISheet_var(), file), E_INVALIDARG) << c.file;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.file;
  }
  const std::string unwritable = DrwDisplayScratch("no_such_folder") + "/refused.svg";
  std::string failure;
  EXPECT_EQ(QELDrwRenderSheet(_sample.Sheet(), unwritable, &failure), E_FAIL);
  EXPECT_NE(failure.find(unwritable), std::string::npos) << failure;
}

// Each file is replaced whole: a disk that fills up while it is written leaves the
// earlier file as it was and no temporary file beside it, and the failure names the file.
TEST_F(SheetVisu, RenderThatCannotWriteLeavesTheEarlierFile) {
  ViewWithLine(100, 50, 2);
  for (const char* name : {"kept.png", "kept.svg", "kept.pdf"}) {
    const std::string file = DrwDisplayScratch(name);
    ASSERT_EQ(QELDrwRenderSheet(_sample.Sheet(), file), S_OK);
    const std::string earlier = DrwDisplayReadFile(file);
    QELFileReplacement::SetFailureAfter(100);
    std::string failure;
    EXPECT_EQ(QELDrwRenderSheet(_sample.Sheet(), file, &failure), E_FAIL) << name;
    QELFileReplacement::SetFailureAfter(-1);
    EXPECT_NE(failure.find(file), std::string::npos) << failure;
    EXPECT_NE(failure.find("no space left"), std::string::npos) << failure;
    EXPECT_EQ(DrwDisplayReadFile(file), earlier) << name;
    const std::string temporary = std::string(".") + name + ".tmp";
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
      EXPECT_NE(entry.path().filename().string().rfind(temporary, 0), 0u) << entry.path();
  }
}

// -------------------------------------------------------- removal of shown children

namespace {

// A 2D line made loose in the container (no sketch holds it), from (0,0) to (10,0).
QELISpecObject_var LooseLine(const QELIContainer_var& container) {
  QELICatalogManager_var manager(container);
  void* loaded = nullptr;
  if (!manager || FAILED(manager->LoadCatalog("Sketcher.feat", "QELIContainer", &loaded)) || !loaded) return {};
  static_cast<QELBaseUnknown*>(loaded)->Release();
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", "2DLine", "", container, &found)) || !found) return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var line(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
  QELSpecObject* feature = QELSpecObject::FromObject(line);
  QELISpecAttrKey* coordinates = feature->GetAttrKey("Coordinates");
  if (!coordinates) coordinates = feature->AddAttribute("Coordinates", QELAttrKind::List, QELAttrKind::Real);
  QELISpecAttrKey_var key(coordinates, QELAdopt);
  for (double value : {0.0, 0.0, 10.0, 0.0}) feature->SetDouble(key, value, 0);
  return line;
}

}  // namespace

// A child of a view, a detail or a dress-up, and the parent that removes it. A shown
// child is announced deleted through the parent's model events before it goes; a child
// with no rep (a sketch point) is not.
struct ShownChildCase {
  const char* name;
  bool shown;
};
void PrintTo(const ShownChildCase& c, std::ostream* out) { *out << c.name; }

class SheetVisuRemovedChild : public SheetVisu, public ::testing::WithParamInterface<ShownChildCase> {
 protected:
  // Makes the child in its parent; false when the drawing could not give them.
  bool MakeChild(const std::string& name) {
    QELIView_var view = _sample.AddView(1, 100, 50);
    if (!view) return false;
    if (name == "detail") {
      QELIDftViewMakeUp* makeUp = nullptr;
      if (FAILED(_sample.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp))))
        return false;
      QELIView* detail = nullptr;
      makeUp->GetView(detail);
      makeUp->Release();
      view = QELIView_var(detail, QELAdopt);
    }
    _parent = QELISpecObject_var(view);
    if (name == "dress-up") {
      _parent = QELISpecObject_var(view->GetDressUp());
      _child = LooseLine(_sample.Container());
      return _child && SUCCEEDED(view->GetDressUp()->AddCenterLine(_child));
    }
    QELISketch_var sketch(view);
    return sketch && SUCCEEDED(name == "point" ? sketch->CreatePoint(1, 1, _child) : sketch->CreateLine(0, 0, 10, 0, _child));
  }
  QELISpecObject_var _parent, _child;
};

TEST_P(SheetVisuRemovedChild, ParentTellsTheDisplayOfAShownChildsDeletion) {
  const ShownChildCase& c = GetParam();
  ASSERT_TRUE(MakeChild(c.name));
  QEL2DRep* rep = DrwDisplayRepOf(_child);
  EXPECT_EQ(rep != nullptr, c.shown);
  QEL2DBagRep holder;
  if (rep) holder.AddChild(rep);
  DeletionListener listener(_parent);
  _parent->Remove(_child);
  EXPECT_EQ(listener.HeardOf(_child), c.shown);
  EXPECT_TRUE(holder.GetChildren().empty());  // the rep went with its object
  if (!holder.GetChildren().empty()) holder.RemoveChild(rep, 0);
}

INSTANTIATE_TEST_SUITE_P(Parents, SheetVisuRemovedChild,
                         ::testing::Values(ShownChildCase{"view", true}, ShownChildCase{"detail", true},
                                           ShownChildCase{"dress-up", true}, ShownChildCase{"point", false}),
                         [](const ::testing::TestParamInfo<ShownChildCase>& info) {
                           return std::regex_replace(info.param.name, std::regex("-"), "");
                         });

TEST_F(SheetVisu, RemovingAShownViewTellsTheDisplay) {
  QELIView_var view = ViewWithLine(100, 50, 1);
  auto* sheetBag = dynamic_cast<QEL2DBagRep*>(SheetRep());
  ASSERT_NE(sheetBag, nullptr);
  const size_t before = sheetBag->GetChildren().size();
  DeletionListener listener(_sample.Sheet());
  ASSERT_EQ(QELISpecObject_var(_sample.Sheet())->Remove(QELISpecObject_var(view)), S_OK);
  EXPECT_TRUE(listener.HeardOf(view));
  EXPECT_EQ(sheetBag->GetChildren().size(), before - 1);
  EXPECT_EQ(DrwDisplayDump(sheetBag).find("POLY open"), std::string::npos) << DrwDisplayDump(sheetBag);
}

TEST_F(SheetVisu, RemovingAShownSheetTellsTheDisplay) {
  QELISheet_var second = _sample.AddSheet();
  ASSERT_TRUE(second && DrwDisplayRepOf(second));
  DeletionListener listener(_sample.Drawing());
  _sample.Drawing()->RemoveSheet(second);
  EXPECT_TRUE(listener.HeardOf(second));
}

// ------------------------------------------------------------------------ pick mode

namespace {

int PickModeOf(QELIDftViewMakeUp* makeUp) {
  void* base = nullptr;
  if (!makeUp || FAILED(makeUp->QueryInterface(IID_QELBaseUnknown, &base)) || !base) return -1;
  QELBaseUnknown_var object(static_cast<QELBaseUnknown*>(base), QELAdopt);
  QELILineicGraphicProperties_var properties(object);
  int pickable = -1;
  if (properties) properties->GetPickMode(pickable);
  return pickable;
}

bool Picks(QEL2DRep* root, double x, double y) {
  QELPickRender pick(QELMathPoint2D(x, y), 0.5);
  pick.Draw(*root);
  return pick.IsFound() != 0;
}

}  // namespace

// Either the working views take the picks or the background view does; the flag is
// kept by the make-ups' graphic properties and the views' bags follow it.
TEST_F(SheetVisu, PickModeChoosesWorkingViewsOrTheBackground) {
  QELIView_var view = ViewWithLine(100, 50, 1);
  QEL2DRep* sheetRep = SheetRep();
  QELIView_var background = _sample.Sheet()->GetBackgroundView();
  ASSERT_TRUE(background);
  QELIDftViewMakeUp* working = _sample.MakeUpOf(view);
  QELIDftViewMakeUp* behind = _sample.MakeUpOf(background);
  ASSERT_TRUE(working && behind);

  struct {
    int mode, working, background;
  } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 1, 0}};
  for (const auto& c : cases) {
    int mode = c.mode;
    _sample.Sheet()->SetPickMode(mode);
    EXPECT_EQ(PickModeOf(working), c.working) << "mode " << c.mode;
    EXPECT_EQ(PickModeOf(behind), c.background) << "mode " << c.mode;
    EXPECT_EQ(DrwDisplayRepOf(view)->IsPickable(), c.working) << "mode " << c.mode;
    EXPECT_EQ(DrwDisplayRepOf(background)->IsPickable(), c.background) << "mode " << c.mode;
    EXPECT_EQ(Picks(sheetRep, 105, 50.2), c.working == 1) << "mode " << c.mode;
  }
  working->Release();
  behind->Release();
}

// ------------------------------------------------------------------ attached sheet

namespace {

void Send(QELBaseUnknown* through, QELNotification* notification) {
  QELIModelEvents_var(through)->Dispatch(notification);
  notification->Release();
}

}  // namespace

// A sheet shown through the visualisation manager: what its views tell of their
// elements reaches the shown tree, and a pick on a drawn line finds the line under its
// view and sheet.
class AttachedSheetVisu : public SheetVisu {
 protected:
  void SetUp() override {
    SheetVisu::SetUp();
    _view = ViewWithLine(100, 50, 2);
    ASSERT_TRUE(_view && _line);
    _path = new QELPathElement(_sample.Sheet());
    ASSERT_EQ(_manager->AttachTo(_path, &_viewpoint), S_OK);
  }
  void TearDown() override {
    if (_manager->IsAttached(_path, &_viewpoint)) _manager->DetachFrom(_path, &_viewpoint);
    _path->Release();
  }
  std::string Shown() {
    QELRecordRender render;
    _viewpoint.Draw(render);
    return render.GetDump();
  }

  QELVisManager* _manager = QELVisManager::GetVisManager();
  QEL2DViewpoint _viewpoint;
  QELPathElement* _path = nullptr;
  QELIView_var _view;
};

TEST_F(AttachedSheetVisu, ModifyOfALineDrawsItsNewGeometry) {
  QELSpecObject* line = QELSpecObject::FromObject(_line);
  QELISpecAttrKey_var coordinates(line->GetAttrKey("Coordinates"), QELAdopt);
  line->SetDouble(coordinates, 20.0, 3);  // the end moves to (20, 0)
  Send(_view, new QELModify(_line->GetImpl()));
  EXPECT_EQ(DrwDisplayRepOf(_line)->GetParent(), DrwDisplayRepOf(_view));
  EXPECT_NE(Shown().find("POLY open 2: 100 50 140 50"), std::string::npos) << Shown();
}

TEST_F(AttachedSheetVisu, DeleteAndCreateTakeLinesOutAndIn) {
  Send(_view, new QELDelete(_line->GetImpl()));
  EXPECT_EQ(Shown().find("POLY open"), std::string::npos) << Shown();

  QELISpecObject_var added;
  ASSERT_EQ(_view->GetSketch()->CreateLine(0, 5, 10, 5, added), S_OK);
  Send(_view, new QELCreate(added->GetImpl(), _view->GetImpl()));
  EXPECT_EQ(DrwDisplayRepOf(added)->GetParent(), DrwDisplayRepOf(_view));
  EXPECT_NE(Shown().find("POLY open 2: 100 60 120 60"), std::string::npos) << Shown();
}

TEST_F(AttachedSheetVisu, APickOnALineGivesTheLineUnderItsViewAndSheet) {
  auto* picked = new QELPathElement;
  ASSERT_EQ(_manager->Pick(&_viewpoint, QELMathPoint2D(110, 50.2), 0.5, picked), S_OK);
  ASSERT_EQ(picked->GetSize(), 3);
  EXPECT_TRUE((*picked)[0]->IsEqual(_sample.Sheet()));
  EXPECT_TRUE((*picked)[1]->IsEqual(_view));
  EXPECT_TRUE(picked->GetLeaf()->IsEqual(_line));
  picked->Release();

  // The line's primitive is the whole line: its reference code is 0.
  QELPickRender pick(QELMathPoint2D(110, 50.2), 0.5);
  pick.Draw(*SheetRep());
  ASSERT_TRUE(pick.IsFound());
  EXPECT_EQ(pick.GetPickedRep(), DrwDisplayRepOf(_line));
  EXPECT_EQ(pick.GetReferenceCode(), 0);

  // With the background taking the picks, the line is passed over.
  int background = 0;
  _sample.Sheet()->SetPickMode(background);
  auto* missed = new QELPathElement;
  EXPECT_EQ(_manager->Pick(&_viewpoint, QELMathPoint2D(110, 50.2), 0.5, missed), E_FAIL);
  missed->Release();
}
