// The sample program as built, run the way a user runs it: refused input, and the
// sheet it draws of a shared STEP part.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QELBenchPlate.h"
#include "QELCell.h"
#include "QELCurve.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELStepFile.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  quoted += text;
  quoted += "'";
  return quoted;
}

class SampleProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = fs::temp_directory_path() / ("qel_sample_" + std::to_string(::getpid()));
    fs::create_directories(_folder);
  }
  void TearDown() override { fs::remove_all(_folder); }

  // environment: shell words put before the program ("NAME=value ", "exec prlimit ... ").
  ProgramRun Start(const std::string& arguments, const std::string& environment = "") {
    const fs::path out = _folder / "stdout.txt", err = _folder / "stderr.txt";
    const std::string command = environment + QEL_SAMPLE_PROGRAM + " " + arguments + " --output " +
                                Quoted((_folder / "out").string()) + " >" + Quoted(out) + " 2>" +
                                Quoted(err);
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }

  fs::path _folder;
};

// Writes the bodies to a STEP file with the platform's writer.
void WriteStep(const std::vector<QELBody*>& bodies, const fs::path& path) {
  std::string error;
  ASSERT_EQ(QELWriteSTEP(bodies, path.c_str(), error), S_OK) << error;
}

void WriteCurveOnly(const fs::path& path) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELWireOperator wire(factory, factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(50, 0, 0)),
                       nullptr);
  ASSERT_EQ(wire.Run(), S_OK);
  WriteStep({wire.GetWire()}, path);
  factory->Release();
}

// A box whose top face is left out: five faces that close no volume.
void WriteBrokenSolid(const fs::path& path) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::vector<QELCell*> cells;
  factory->CreateBox(QELMathPoint(0, 0, 0), 30, 20, 10)->GetAllCells(cells, 2);
  std::vector<QELFace*> faces;
  for (std::size_t i = 0; i + 1 < cells.size(); ++i)
    faces.push_back(static_cast<QELFace*>(cells[i]));
  QELDynCreateShellBody shell(factory, faces, nullptr);
  ASSERT_EQ(shell.Run(), S_OK);
  WriteStep({shell.GetResult()}, path);
  factory->Release();
}

TEST_F(SampleProgram, RefusesBadPartsWithMessageNamingTheFile) {
  const fs::path textFile = _folder / "notes.stp", empty = _folder / "empty.stp";
  const fs::path curve = _folder / "curve.stp", broken = _folder / "broken.stp";
  std::ofstream(textFile) << "these are notes, not a model\n";
  std::ofstream(empty).close();
  WriteCurveOnly(curve);
  WriteBrokenSolid(broken);
  const struct {
    fs::path file;
    const char* problem;
  } cases[] = {{_folder / "missing.stp", "does not exist"},
               {textFile, ""},
               {empty, "is empty"},
               {curve, "no solid"},
               {broken, "close no solid"}};
  for (const auto& c : cases) {
    ProgramRun run = Start(Quoted(c.file));
    EXPECT_TRUE(run.exitCode > 0 && run.exitCode < 128) << c.file << " exit " << run.exitCode;
    EXPECT_NE(run.err.find(c.file.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
  }
}

// A box of the platform's writer whose first point has its first coordinate replaced.
void WriteBoxWithCoordinate(const fs::path& path, const std::string& coordinate) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  WriteStep({factory->CreateBox(QELMathPoint(0, 0, 0), 30, 20, 10)}, path);
  factory->Release();
  std::string text = ReadFile(path);
  const std::size_t point = text.find("CARTESIAN_POINT('");
  const std::size_t first = text.find("',(", point) + 3;
  ASSERT_NE(point, std::string::npos);
  text.replace(first, text.find(',', first) - first, coordinate);
  std::ofstream(path, std::ios::trunc) << text;
}

// Coordinates that are no number, infinite or far beyond any model are refused before
// anything is drawn: the message names the file and the problem, and the files of an
// earlier run of the same part are left as they were.
TEST_F(SampleProgram, RefusesNonFiniteOrOutOfRangeCoordinates) {
  const struct {
    const char* name;
    const char* coordinate;
    const char* problem;
  } cases[] = {{"nan", "NaN", "not a finite number"},
               {"infinite", "1.E400", "not a finite number"},
               {"far", "1.E300", "out of range"}};
  for (const auto& c : cases) {
    const fs::path part = _folder / (std::string(c.name) + ".stp");
    WriteBoxWithCoordinate(part, c.coordinate);
    fs::create_directories(_folder / "out");
    for (const char* extension : {".QELPart", ".qeldrw", ".png", ".pdf", ".svg"})
      std::ofstream(_folder / "out" / (c.name + std::string(extension))) << "earlier " << extension;
    ProgramRun run = Start(Quoted(part));
    EXPECT_TRUE(run.exitCode > 0 && run.exitCode < 128) << c.name << " exit " << run.exitCode;
    EXPECT_NE(run.err.find(part.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    for (const char* extension : {".QELPart", ".qeldrw", ".png", ".pdf", ".svg"})
      EXPECT_TRUE(ReadFile(_folder / "out" / (c.name + std::string(extension))) ==
                  std::string("earlier ") + extension)
          << c.name << extension;
  }
}

// A disk that fills up while the sheet is written: each file may hold no more than the
// drawing's file (the limit stops a write as a full disk does), so that the documents are
// saved and the sheet outputs larger than them are not. Each such failure names its file,
// the earlier file stays as it was with no temporary file beside it, the program exits 1.
TEST_F(SampleProgram, SheetOutputsThatCannotBeWrittenKeepTheEarlierFiles) {
  const fs::path part = _folder / "box.stp", out = _folder / "out";
  QELGeoFactory* factory = VexoCreateRootContainer();
  WriteStep({factory->CreateBox(QELMathPoint(0, 0, 0), 30, 20, 10)}, part);
  factory->Release();
  ASSERT_EQ(Start(Quoted(part)).exitCode, 0);
  // Room for the documents as saved again, give or take a few bytes.
  const std::uintmax_t limit =
      std::max(fs::file_size(out / "box.QELPart"), fs::file_size(out / "box.qeldrw")) + 1024;
  std::map<std::string, std::string> earlier;
  for (const char* extension : {".png", ".pdf", ".svg"})
    earlier[extension] = ReadFile(out / (std::string("box") + extension));
  ASSERT_GT(earlier[".png"].size(), limit) << "the test needs a sheet output above the limit";

  ProgramRun run =
      Start(Quoted(part), "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(limit) + " ");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  for (const auto& [extension, bytes] : earlier) {
    const fs::path file = out / ("box" + extension);
    const bool tooLarge = bytes.size() > limit;
    EXPECT_EQ(run.err.find("could not be written: " + file.string()) != std::string::npos, tooLarge)
        << run.err;
    if (tooLarge) {
      EXPECT_TRUE(ReadFile(file) == bytes) << file;
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(out))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// A view of the printed tree: its name, item counts by letter and drawn box.
struct PrintedView {
  std::map<char, int> letters;
  int items = 0;
  double box[4] = {0, 0, 0, 0};
  bool hasBox = false;
};

// The views of the first sheet of the first tree printed.
std::map<std::string, PrintedView> FirstSheetViews(const std::string& out) {
  std::map<std::string, PrintedView> views;
  std::istringstream lines(out.substr(0, out.find("`-- Sheet.2")));
  const std::regex name(R"(^  [|`]-- (\w+) view$)"), items(R"(, (\d+) items: (.*)$)");
  const std::regex letter(R"((\w) (\d+))"),
      box(R"(drawn box \(([-\d.]+), ([-\d.]+)\) - \(([-\d.]+), ([-\d.]+)\))");
  std::string line, current;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, name)) current = m[1];
    if (current.empty()) continue;
    PrintedView& view = views[current];
    if (std::regex_search(line, m, items)) {
      view.items = std::stoi(m[1]);
      const std::string counts = m[2];
      for (std::sregex_iterator i(counts.begin(), counts.end(), letter), end; i != end; ++i)
        view.letters[(*i)[1].str()[0]] = std::stoi((*i)[2]);
    }
    if (std::regex_search(line, m, box)) {
      for (int k = 0; k < 4; ++k) view.box[k] = std::stod(m[k + 1]);
      view.hasBox = true;
    }
  }
  return views;
}

bool Overlap(const double* a, const double* b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// The paper's size, from the first sheet's line of the printed tree.
bool PaperSize(const std::string& out, double& width, double& height) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(R"(\(([\d.]+) x ([\d.]+) mm\))"))) return false;
  width = std::stod(m[1]);
  height = std::stod(m[2]);
  return true;
}

// Points along every solid or dashed line the sheet's SVG draws (segment ends and
// points along its curves), in sheet coordinates (y up); the paper's outline left out.
std::vector<std::pair<double, double>> DrawnPoints(const std::string& svg, double height) {
  std::vector<std::pair<double, double>> points;
  const std::regex path(R"re(<path style="[^"]*stroke-width:([\d.]+)[^"]*" d="([^"]*)")re");
  const std::regex command(R"re(([MLC])((?:\s*-?[\d.]+)+))re");
  for (std::sregex_iterator p(svg.begin(), svg.end(), path), end; p != end; ++p) {
    if ((*p)[1] == "0.18") continue;  // the paper's outline
    const std::string d = (*p)[2];
    double x = 0, y = 0;
    for (std::sregex_iterator c(d.begin(), d.end(), command); c != end; ++c) {
      std::istringstream numbers((*c)[2]);
      std::vector<double> v;
      for (double value; numbers >> value;) v.push_back(value);
      if ((*c)[1] == "C" && v.size() == 6) {
        for (int k = 1; k < 10; ++k) {  // along the Bezier curve
          const double t = k / 10.0, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, e = 3 * u * t * t, f = t * t * t;
          points.push_back({a * x + b * v[0] + e * v[2] + f * v[4],
                            height - (a * y + b * v[1] + e * v[3] + f * v[5])});
        }
      }
      if (v.size() < 2) continue;
      x = v[v.size() - 2], y = v.back();
      points.push_back({x, height - y});
    }
  }
  return points;
}

// The box of the drawn points inside box (with a margin): where the sheet draws the view.
bool DrawnBoxIn(const std::vector<std::pair<double, double>>& points, const double* box,
                double* drawn) {
  drawn[0] = drawn[1] = 1e300, drawn[2] = drawn[3] = -1e300;
  for (auto [x, y] : points) {
    if (x < box[0] - 1 || x > box[2] + 1 || y < box[1] - 1 || y > box[3] + 1) continue;
    drawn[0] = std::min(drawn[0], x), drawn[1] = std::min(drawn[1], y);
    drawn[2] = std::max(drawn[2], x), drawn[3] = std::max(drawn[3], y);
  }
  return drawn[0] <= drawn[2];
}

// The four views of a part, on each standard's paper: the printed box of each view is
// where the SVG draws its lines, and the boxes lie apart, inside the paper, placed as
// the standard's projection method places them.
TEST_F(SampleProgram, DrawsFourGeneratedViewsApartOnThePaperOfEachStandard) {
  const std::string parts[] = {QEL_SOURCE_DIR "/resources/models/bracket.stp",
                               QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp"};
  for (const std::string& part : parts)
    for (const char* standard : {"ISO", "ANSI", "JIS"}) {
      SCOPED_TRACE(part + " " + standard);
      ProgramRun run = Start(Quoted(part) + " " + standard);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      std::map<std::string, PrintedView> views = FirstSheetViews(run.out);
      double width = 0, height = 0;
      ASSERT_TRUE(PaperSize(run.out, width, height));
      const fs::path svg = _folder / "out" / (fs::path(part).stem().string() + ".svg");
      const auto points = DrawnPoints(ReadFile(svg), height);
      const char* names[] = {"Front", "Top", "Left", "Isometric"};
      for (const char* name : names) {
        EXPECT_GT(views[name].items, 0) << name;
        ASSERT_TRUE(views[name].hasBox) << name;
        const double* b = views[name].box;
        EXPECT_TRUE(b[0] >= 0 && b[1] >= 0 && b[2] <= width && b[3] <= height) << name;
        double drawn[4];
        ASSERT_TRUE(DrawnBoxIn(points, b, drawn)) << name << ": nothing drawn in its box";
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(drawn[k], b[k], 0.1) << name << " " << k;
      }
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
          EXPECT_FALSE(Overlap(views[names[i]].box, views[names[j]].box)) << names[i] << names[j];
      if (std::string(standard) == "ISO") {
        // First angle: the top view below the front view, the left view on its right.
        EXPECT_LE(views["Top"].box[3], views["Front"].box[1]);
        EXPECT_GE(views["Left"].box[0], views["Front"].box[2]);
      } else {
        // Third angle: the top view above the front view, the left view on its left.
        EXPECT_GE(views["Top"].box[1], views["Front"].box[3]);
        EXPECT_LE(views["Left"].box[2], views["Front"].box[0]);
      }
    }
}

// Where the SVG draws characters: cairo writes each glyph once as a symbol and places it
// with a use; the places of those uses, in sheet coordinates (y up).
std::vector<std::pair<double, double>> GlyphPlaces(const std::string& svg, double height) {
  std::vector<std::pair<double, double>> places;
  const std::regex use(R"re(<use xlink:href="#glyph[^"]*" x="([-\d.]+)" y="([-\d.]+)")re");
  for (std::sregex_iterator u(svg.begin(), svg.end(), use), end; u != end; ++u)
    places.push_back({std::stod((*u)[1]), height - std::stod((*u)[2])});
  return places;
}

// Under each view of the bracket its name and scale text: characters on two lines in the
// band below the view's lines, over the view's width, and none inside the view.
TEST_F(SampleProgram, WritesEachViewsNameAndScaleUnderIt) {
  ProgramRun run = Start(Quoted(QEL_SOURCE_DIR "/resources/models/bracket.stp") + " ISO");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, PrintedView> views = FirstSheetViews(run.out);
  double width = 0, height = 0;
  ASSERT_TRUE(PaperSize(run.out, width, height));
  const auto glyphs = GlyphPlaces(ReadFile(_folder / "out" / "bracket.svg"), height);
  for (const char* name : {"Front", "Top", "Left", "Isometric"}) {
    ASSERT_TRUE(views[name].hasBox) << name;
    const double* b = views[name].box;
    std::set<double> baselines;
    int under = 0, inside = 0;
    for (auto [x, y] : glyphs) {
      if (x < b[0] - 20 || x > b[2]) continue;
      if (y > b[1] - 25 && y < b[1]) ++under, baselines.insert(std::round(y * 10) / 10);
      if (y > b[1] + 1 && y < b[3] - 1) ++inside;
    }
    // "Front view" and "Scale: 1:1" have 9 characters besides spaces.
    EXPECT_GE(under, 18) << name;
    EXPECT_EQ(baselines.size(), 2u) << name;
    EXPECT_EQ(inside, 0) << name;
  }
}

TEST_F(SampleProgram, DrawsHiddenItemsDashedAndReadsTheSameTreeBack) {
  ProgramRun run =
      Start(Quoted(QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp") + " ISO");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, PrintedView> views = FirstSheetViews(run.out);
  const char* names[] = {"Front", "Top", "Left", "Isometric"};
  EXPECT_GT(views["Top"].letters['c'], 0);
  // The drawing read back prints the same tree: views, placements, items by letter.
  const std::size_t readBack = run.out.find("Read back from ");
  ASSERT_NE(readBack, std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.find('\n', readBack) + 1), run.out.substr(0, readBack));
  for (const char* extension : {".qeldrw", ".png", ".pdf", ".svg"})
    EXPECT_TRUE(
        fs::exists(_folder / "out" / (std::string("face_recognition_sample_part") + extension)))
        << extension;
  // On paper exactly the hidden items are dashed: one dashed path each.
  const std::string text = ReadFile(_folder / "out" / "face_recognition_sample_part.svg");
  int dashed = 0;
  for (std::size_t at = text.find("stroke-dasharray"); at != std::string::npos;
       at = text.find("stroke-dasharray", at + 1))
    ++dashed;
  int hidden = 0;
  for (const char* name : names) hidden += views[name].letters['c'];
  EXPECT_EQ(dashed, hidden);
}

// A part of B-spline faces only (a 2 x 2 holed plate through the engine's NURBS
// conversion): its views hold B-spline pieces, the fillets' outlines among them, and
// the drawing still reads back whole.
TEST_F(SampleProgram, DrawingOfBSplinePartReadsBackWithEveryView) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELBody* part = QELBenchBSplineBody(factory, QELBenchPlate(factory, 2));
  ASSERT_NE(part, nullptr);
  WriteStep({part}, _folder / "bspline_plate.stp");
  factory->Release();
  ProgramRun run = Start(Quoted((_folder / "bspline_plate.stp").string()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, PrintedView> views = FirstSheetViews(run.out);
  for (const char* name : {"Front", "Top", "Left", "Isometric"})
    EXPECT_GT(views[name].items, 0) << name;
  const std::size_t readBack = run.out.find("Read back from ");
  ASSERT_NE(readBack, std::string::npos) << run.err;
  EXPECT_EQ(run.out.substr(run.out.find('\n', readBack) + 1), run.out.substr(0, readBack));
}

// An assembly's solids all reach the views: every view of the first sheet draws items
// of several of them.
TEST_F(SampleProgram, DrawsItemsOfSeveralSolidsOfAnAssemblyInEveryView) {
  ProgramRun run = Start(Quoted(QEL_TEST_DATA_DIR "/models/as1-oc-214.stp"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string first = run.out.substr(0, run.out.find("`-- Sheet.2"));
  const std::regex generated(
      R"(type \d+ \((front|top|left|isometric)\), \d+ items.*\(from (\d+) solids\))");
  int views = 0;
  for (std::sregex_iterator it(first.begin(), first.end(), generated), end; it != end; ++it) {
    ++views;
    EXPECT_GT(std::stoi((*it)[2]), 1) << (*it)[0];
  }
  EXPECT_EQ(views, 4);
}

// The user's settings put a limit of a microsecond on each view's hidden-line work: no
// view can finish in time. Each is reported failed with its reason, and the drawing,
// its save, its read-back and its sheet are made all the same; the program exits 1.
TEST_F(SampleProgram, ViewsPastTheirTimeLimitFailWithTheirReasonAndTheDrawingIsWritten) {
  const fs::path settings = _folder / "resources" / "settings";
  fs::create_directories(settings);
  std::ofstream(settings / "DraftingOptions.txt") << "HiddenLineTimeLimit = 0.000001\n";
  ProgramRun run = Start(Quoted(QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp"),
                         "QEL_RESOURCE_PATH=" + Quoted((_folder / "resources").string()) + " ");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("hidden-line time limit per view"), std::string::npos) << run.err;
  for (const char* view : {"front", "top", "left", "isometric"}) {
    EXPECT_NE(run.err.find(std::string("view ") + view + " FAILED"), std::string::npos) << run.err;
    EXPECT_NE(
        run.err.find(std::string("view ") + view +
                     ": The hidden-line computation failed: it ran past its limit of 1e-06 s"),
        std::string::npos)
        << run.err;
  }
  EXPECT_EQ(run.err.find(" generated "), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("Read back from "), std::string::npos) << run.err;
  for (const char* extension : {".qeldrw", ".png", ".pdf", ".svg"})
    EXPECT_TRUE(
        fs::exists(_folder / "out" / (std::string("face_recognition_sample_part") + extension)))
        << extension;
}

}  // namespace
