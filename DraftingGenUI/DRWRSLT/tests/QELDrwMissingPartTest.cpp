// A drawing read while the part file its views link is missing or moved: the drawing
// lists and draws its views with their last generated lines, an update keeps those
// lines and tells each generated view that its part is missing, naming the file, and
// once the file is back the update generates the views again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QELDocument.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwSampleSheet.h"
#include "QELDrwSession.h"
#include "QELDrwUpdateViews.h"
#include "QELDrwViewReads.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"
#include "QELIHlrView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELPartFeatureDocument.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The outlines a sheet's SVG draws, by their path data.
std::multiset<std::string> SvgPaths(const std::string& svg) {
  static const std::regex path("<path[^>]*\\sd=\"([^\"]*)\"");
  std::multiset<std::string> paths;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it)
    paths.insert((*it)[1].str());
  return paths;
}

std::multiset<std::string> RenderedPaths(const QELISheet_var& sheet, const fs::path& file) {
  EXPECT_EQ(QELDrwRenderSheet(sheet, file.string()), S_OK);
  return SvgPaths(ReadFile(file));
}

int ItemCount(const QELIView_var& view) {
  QELIHlrView_var generated(DrwGeneratedView(view));
  return generated ? generated->GetDrawItems().Size() : -1;
}

// The drawing and part of the sample program, saved in a folder of their own: the
// bracket's front, top, left and isometric views, generated.
class MissingPart : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("qel_missing_part_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    int solids = 0;
    QELDocument* part =
        QELDrwSampleReadPart(QEL_SOURCE_DIR "/resources/models/bracket.stp", error, solids);
    ASSERT_TRUE(part) << error;
    {
      QELDrwSampleSheet sheet("ISO");
      ASSERT_EQ(sheet.AddViews(QELPartFeatureDocument::GetPart(part)), S_OK) << sheet.Error();
      ASSERT_EQ(sheet.Update(false), S_OK);
      for (const QELIView_var& view : sheet.Views()) generatedCounts.push_back(ItemCount(view));
      generatedPaths = RenderedPaths(sheet.Sheet(), folder / "generated.svg");
      part->Save(QELUnicodeString(PartFile().c_str()));
      sheet.Document()->Save(QELUnicodeString(DrawingFile().c_str()));
    }
    // Closed, so that reading the drawing finds the part through its file only.
    part->Close();
    part->Release();
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string PartFile() const { return (folder / "bracket.QELPart").string(); }
  std::string DrawingFile() const { return (folder / "bracket.qeldrw").string(); }

  fs::path folder;
  std::vector<int> generatedCounts;
  std::multiset<std::string> generatedPaths;
};

// The drawing document read from its file, with its editor current while it lives.
class ReadDrawing {
 public:
  explicit ReadDrawing(const std::string& file)
      : _document(QELDocument::Read(QELUnicodeString(file.c_str()))) {
    _editor = std::make_unique<QELFrmEditor>(_document);
    QELFrmEditor::SetCurrentEditor(_editor.get());
    QELICompoundContainer_var compound(
        static_cast<QELBaseUnknown*>(_document->GetCompoundContainer()));
    QELIContainer_var container(
        QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
    QELListValQELBaseUnknown_var drawings;
    if (container) container->ListMembersHere("QELIDrawing", drawings);
    QELIDrawing_var drawing = drawings.Size() ? QELIDrawing_var(drawings[1]) : QELIDrawing_var();
    QELListVal<QELISpecObject_var> sheets =
        drawing ? drawing->GetSheetList() : QELListVal<QELISpecObject_var>();
    if (sheets.Size()) _sheet = QELISheet_var(sheets[1]);
  }
  ~ReadDrawing() {
    _sheet = QELISheet_var();
    QELDrwSession::GetSession()->DeleteSession(nullptr);
    QELFrmEditor::SetCurrentEditor(nullptr);
    _editor.reset();
    _document->Close();
    _document->Release();
  }
  ReadDrawing(const ReadDrawing&) = delete;
  ReadDrawing& operator=(const ReadDrawing&) = delete;

  const QELISheet_var& Sheet() const { return _sheet; }
  // The views with a generated view, in sheet order; every view's type is asked.
  std::vector<QELIView_var> GeneratedViews(std::vector<int>& types) const {
    std::vector<QELIView_var> views;
    for (const QELISpecObject_var& feature : _sheet->GetViewList()) {
      QELIView_var view(feature);
      types.push_back(view->GetViewType());
      if (DrwGeneratedView(view)) views.push_back(view);
    }
    return views;
  }

 private:
  QELDocument* _document = nullptr;
  std::unique_ptr<QELFrmEditor> _editor;
  QELISheet_var _sheet;
};

TEST_F(MissingPart, DrawingKeepsItsLastLinesUntilThePartFileIsBack) {
  const std::string moved = PartFile() + ".moved";
  fs::rename(PartFile(), moved);
  ReadDrawing read(DrawingFile());
  ASSERT_TRUE(read.Sheet());

  std::vector<int> types;
  std::vector<QELIView_var> views;
  ASSERT_NO_THROW(views = read.GeneratedViews(types));
  EXPECT_EQ(types, (std::vector<int>{13, 0, 1, 4, 2, 8}))
      << "main, background, then the four views";
  ASSERT_EQ(views.size(), generatedCounts.size());
  EXPECT_EQ(RenderedPaths(read.Sheet(), folder / "missing.svg"), generatedPaths);

  const std::string missing =
      "The part " + PartFile() +
      " of this view is missing or was moved: the view keeps its last generated "
      "geometry and is generated again once the file is back.";
  for (const QELIView_var& view : views)
    EXPECT_EQ(QELDrwViewFailure(view), missing) << "before any update";
  std::vector<int> results;
  auto told = [&results](int, const QELIView_var&, int result, double) {
    results.push_back(result);
  };
  EXPECT_EQ(QELDrwUpdateViews(views, false, told), E_FAIL);
  EXPECT_EQ(results, std::vector<int>(views.size(), 1));
  for (std::size_t k = 0; k < views.size(); ++k) {
    EXPECT_EQ(QELDrwViewFailure(views[k]), missing) << k;
    EXPECT_EQ(ItemCount(views[k]), generatedCounts[k]) << k;
  }
  EXPECT_EQ(RenderedPaths(read.Sheet(), folder / "updated.svg"), generatedPaths);

  fs::rename(moved, PartFile());
  results.clear();
  EXPECT_EQ(QELDrwUpdateViews(views, false, told), S_OK);
  EXPECT_EQ(results, std::vector<int>(views.size(), 0));
  for (std::size_t k = 0; k < views.size(); ++k) {
    EXPECT_EQ(QELDrwViewFailure(views[k]), "") << k;
    EXPECT_EQ(QELIHlrView_var(DrwGeneratedView(views[k]))->GetUpdateStatus(), 0) << k;
    EXPECT_EQ(ItemCount(views[k]), generatedCounts[k]) << k;
  }
}

}  // namespace
