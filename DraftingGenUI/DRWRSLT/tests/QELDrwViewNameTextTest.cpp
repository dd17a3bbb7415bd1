// The name and scale text under each generated view of the sample sheet, as the sheet
// draws it: the view's name over its scale, centred under the generated geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "QEL2DRep.h"
#include "QELDocument.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwSampleSheet.h"
#include "QELDrwViewReads.h"
#include "QELI2DGeoVisu.h"
#include "QELPartFeatureDocument.h"
#include "QELRecordRender.h"

namespace {

// A run of characters as the sheet draws it: the characters, their baseline, and the
// places of the first and last ones.
struct DrawnRun {
  std::string text;
  double baseline = 0.0, first = 0.0, last = 0.0;
};

std::vector<DrawnRun> DrawnRuns(const QELISheet_var& sheet) {
  QELI2DGeoVisu_var visu(sheet);
  QEL2DRep* root = visu ? visu->GiveRep() : nullptr;
  if (!root) return {};
  QELRecordRender render;
  render.Draw(*root);
  const std::string dump = render.GetDump();
  static const std::regex run(R"re(TEXT "([^"]*)" .* at ([-\d. ]+))re");
  std::vector<DrawnRun> runs;
  for (std::sregex_iterator it(dump.begin(), dump.end(), run), end; it != end; ++it) {
    std::istringstream places((*it)[2]);
    std::vector<double> xy;
    for (double value; places >> value;) xy.push_back(value);
    if (xy.size() >= 2) runs.push_back({(*it)[1], xy[1], xy[0], xy[xy.size() - 2]});
  }
  return runs;
}

// The lines of the runs inside the box (xmin, ymin, xmax, ymax), from the top down: the
// runs of one baseline joined in the order they are drawn.
std::vector<DrawnRun> LinesIn(const std::vector<DrawnRun>& runs, const double* box) {
  std::map<double, DrawnRun, std::greater<>> lines;
  for (const DrawnRun& run : runs) {
    if (run.baseline < box[1] || run.baseline > box[3] || run.first < box[0] || run.last > box[2])
      continue;
    auto [at, first] = lines.try_emplace(run.baseline, run);
    if (first) continue;
    at->second.text += run.text;
    at->second.first = std::min(at->second.first, run.first);
    at->second.last = std::max(at->second.last, run.last);
  }
  std::vector<DrawnRun> ordered;
  for (const auto& [baseline, line] : lines) ordered.push_back(line);
  return ordered;
}

// The generated geometry's box on the sheet: xmin, ymin, xmax, ymax.
bool SheetBox(const QELIView_var& view, double* onSheet) {
  double box[4];
  QELISpecObject_var generated = DrwGeneratedView(view);
  if (!generated || !DrwGeneratedBox(generated, box)) return false;
  const QELDrwCoordConverter converter(view);
  const QELMathPoint2D low = converter.ViewToSheet(QELMathPoint2D(box[0], box[1]));
  const QELMathPoint2D high = converter.ViewToSheet(QELMathPoint2D(box[2], box[3]));
  onSheet[0] = std::min(low.GetX(), high.GetX()), onSheet[1] = std::min(low.GetY(), high.GetY());
  onSheet[2] = std::max(low.GetX(), high.GetX()), onSheet[3] = std::max(low.GetY(), high.GetY());
  return true;
}

TEST(ViewNameText, EachGeneratedViewShowsItsNameOverItsScaleUnderItsGeometry) {
  std::string error;
  int solids = 0;
  QELDocument* part =
      QELDrwSampleReadPart(QEL_SOURCE_DIR "/resources/models/bracket.stp", error, solids);
  ASSERT_TRUE(part) << error;
  {
    QELDrwSampleSheet sheet("ISO");
    ASSERT_EQ(sheet.AddViews(QELPartFeatureDocument::GetPart(part)), S_OK) << sheet.Error();
    ASSERT_EQ(sheet.Update(false), S_OK);
    ASSERT_EQ(sheet.Scale(), 1.0);
    const std::vector<DrawnRun> runs = DrawnRuns(sheet.Sheet());
    const char* names[] = {"Front view", "Top view", "Left view", "Isometric view"};
    ASSERT_EQ(sheet.Views().size(), 4u);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(names[k]);
      double box[4];
      ASSERT_TRUE(SheetBox(sheet.Views()[k], box));
      EXPECT_TRUE(LinesIn(runs, box).empty()) << "no text over the geometry";
      // The band under the view's geometry, across its width.
      const double band[4] = {box[0] - 10, box[1] - 25, box[2] + 10, box[1]};
      const std::vector<DrawnRun> under = LinesIn(runs, band);
      ASSERT_EQ(under.size(), 2u);
      EXPECT_EQ(under[0].text, names[k]);
      EXPECT_EQ(under[1].text, "Scale:   1:1");
      // The name straddles the middle of the geometry, which is wider than it.
      const double middle = (box[0] + box[2]) / 2;
      EXPECT_TRUE(under[0].first > box[0] && under[0].first < middle && under[0].last > middle)
          << under[0].first << " " << under[0].last << " under " << box[0] << " " << box[2];
    }
  }
  part->Close();
  part->Release();
}

}  // namespace
