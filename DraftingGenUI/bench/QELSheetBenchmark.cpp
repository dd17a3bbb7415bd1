// Sheet benchmark: a whole sheet of a STEP model (the drawing, its four generated views
// and its display, the sheet rendered once to PNG) against the platform's bare
// hidden-line computer doing the same four views' directions one after another with
// hidden lines on, each result walked. The sheet is made twice, its views generated
// one after another and side by side; the two must give the same items (edge letter
// and curve ends within 0.001), or the benchmark says which differ and fails. Models,
// one after the other: the shared assembly, the 400-hole and 1600-hole plates and a
// 36-hole plate whose faces are all B-splines (each written to a temporary STEP file
// first). Prints the times, the side-by-side sheet's ratio to the bare computer, the
// slowest single view (the floor for views computed side by side), the time the
// drawing takes to close, both ways' items and the peak memory so far of the process and of its
// largest child (a view's hidden-line work runs in a process of its own). Not a test:
// run it by hand.
//
//   QELSheetBenchmark [model.stp ...]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QELBenchHiddenLines.h"
#include "QELBenchPlate.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwSampleSheet.h"
#include "QELDrwViewReads.h"
#include "QELGeoFactory.h"
#include "QELIDrawItem.h"
#include "QELIHlrView.h"
#include "QELIPrtPart.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathPoint2D.h"
#include "QELPCurve.h"
#include "QELPartFeatureDocument.h"
#include "QELStepFile.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The peak memory of the process, or of its largest child (a view's hidden-line work).
long PeakMb(int who = RUSAGE_SELF) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_maxrss / 1024;
}

// The sheet's four directions: the sight and the up vector of the front, top, left and
// isometric views.
struct Direction {
  QELMathDirection sight, up;
};
const Direction Directions[4] = {{QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1)},
                                 {QELMathDirection(0, 0, -1), QELMathDirection(0, 1, 0)},
                                 {QELMathDirection(1, 0, 0), QELMathDirection(0, 0, 1)},
                                 {QELMathDirection(-1, 1, -1), QELMathDirection(0, 0, 1)}};

std::vector<QELBody*> BodiesOf(QELDocument* part) {
  QELListValQELBaseUnknown_var held;
  QELIPrtPart_var(QELPartFeatureDocument::GetPart(part))->GetBodies(held);
  std::vector<QELBody*> bodies;
  for (int i = 1; i <= held.Size(); ++i)
    bodies.push_back(dynamic_cast<QELBody*>(held[i]->GetImpl()));
  return bodies;
}

// One generated item as the sheet shows it: its edge letter and its curve's ends.
struct Item {
  char letter = 0;
  double ends[4] = {0, 0, 0, 0};
};
using ViewItems = std::vector<Item>;

ViewItems ItemsOf(const QELIView_var& view) {
  ViewItems summary;
  QELIHlrView_var generated(DrwGeneratedView(view));
  if (!generated) return summary;
  const QELListValQELIDrawItem_var items = generated->GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    Item item{items[i]->GetEdgeType()};
    if (QELPCurve* curve = items[i]->GetGeom()) {
      double first = 0, last = 0;
      curve->GetLimits(first, last);
      const QELMathPoint2D a = curve->EvalUV(first), b = curve->EvalUV(last);
      item = {item.letter, {a.GetX(), a.GetY(), b.GetX(), b.GetY()}};
    }
    summary.push_back(item);
  }
  return summary;
}

// The first difference between two runs' views, or "".
std::string Difference(const std::vector<ViewItems>& a, const std::vector<ViewItems>& b) {
  if (a.size() != b.size()) return "not the same number of views";
  for (size_t v = 0; v < a.size(); ++v) {
    if (a[v].size() != b[v].size())
      return "view " + std::to_string(v + 1) + ": " + std::to_string(a[v].size()) + " and " +
             std::to_string(b[v].size()) + " items";
    for (size_t i = 0; i < a[v].size(); ++i) {
      bool same = a[v][i].letter == b[v][i].letter;
      for (int k = 0; k < 4; ++k)
        same = same && std::fabs(a[v][i].ends[k] - b[v][i].ends[k]) < 0.001;
      if (!same) return "view " + std::to_string(v + 1) + ", item " + std::to_string(i + 1);
    }
  }
  return "";
}

struct SheetRun {
  double seconds = -1;  // the drawing, its views generated and the sheet on paper
  double slowest = 0;   // the slowest view's update
  double close = 0;     // closing the drawing
  int failed = 0;       // views that did not generate
  std::vector<ViewItems> items;
};

// The drawing, its four views generated and the sheet put on paper once, then closed.
SheetRun FullSheet(QELDocument* part, bool sequential, const std::string& png) {
  SheetRun run;
  const auto t0 = Clock::now();
  auto sheet = std::make_unique<QELDrwSampleSheet>("ISO");
  if (!sheet->Error().empty() || FAILED(sheet->AddViews(QELPartFeatureDocument::GetPart(part))))
    return run;
  sheet->Update(sequential, [&](int, const QELIView_var&, int result, double seconds) {
    run.slowest = std::max(run.slowest, seconds);
    run.failed += result != 0;
  });
  if (FAILED(QELDrwRenderSheet(sheet->Sheet(), png))) return run;
  run.seconds = Since(t0);
  for (const QELIView_var& view : sheet->Views()) run.items.push_back(ItemsOf(view));
  const auto t1 = Clock::now();
  sheet.reset();
  run.close = Since(t1);
  return run;
}

size_t CountItems(const std::vector<ViewItems>& views) {
  size_t count = 0;
  for (const ViewItems& items : views) count += items.size();
  return count;
}

int Measure(const char* name, const std::string& step) {
  std::string error;
  int solids = 0;
  QELDocument* part = QELDrwSampleReadPart(step, error, solids);
  if (!part) {
    std::printf("%s: %s\n", name, error.c_str());
    return 1;
  }
  const std::vector<QELBody*> bodies = BodiesOf(part);
  auto t0 = Clock::now();
  for (const Direction& direction : Directions)
    QELBenchHiddenLines(bodies, nullptr, direction.sight, direction.up);
  const double bare = Since(t0);
  const std::string png =
      (std::filesystem::temp_directory_path() / "qel_sheet_benchmark.png").string();
  const SheetRun sequential = FullSheet(part, true, png);
  const SheetRun sideBySide = FullSheet(part, false, png);
  std::filesystem::remove(png);
  part->Close();
  part->Release();
  std::printf("%-12s %6d %8.3f %8.3f %8.3f %6.3f %8.3f %7.3f %7zu %7zu %7ld %7ld\n", name,
              solids, bare, sequential.seconds, sideBySide.seconds, sideBySide.seconds / bare,
              sideBySide.slowest, sideBySide.close, CountItems(sequential.items),
              CountItems(sideBySide.items), PeakMb(), PeakMb(RUSAGE_CHILDREN));
  int result = sequential.seconds < 0 || sideBySide.seconds < 0 ? 1 : 0;
  if (sequential.failed || sideBySide.failed) {
    std::printf("%s: FAILED VIEWS: %d one after another, %d side by side\n", name,
                sequential.failed, sideBySide.failed);
    result = 1;
  }
  if (const std::string difference = Difference(sequential.items, sideBySide.items);
      !difference.empty()) {
    std::printf("%s: SIDE BY SIDE DIFFERS FROM ONE AFTER ANOTHER: %s\n", name, difference.c_str());
    result = 1;
  }
  return result;
}

// A model made in code as a STEP file, so that it reaches the sheet as any model does.
std::string ModelFile(const char* name, int holesPerSide, bool bspline) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::string("qel_bench_") + name + ".stp"))
          .string();
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELBody* body = QELBenchPlate(factory, holesPerSide);
  if (bspline) body = QELBenchBSplineBody(factory, body);
  std::string error = "the model could not be made";
  const bool written = body && SUCCEEDED(QELWriteSTEP({body}, path.c_str(), error));
  factory->Release();
  if (!written) std::printf("%s: %s\n", name, error.c_str());
  return written ? path : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("%-12s %6s %8s %8s %8s %6s %8s %7s %7s %7s %7s %7s\n", "model", "solids",
              "bare s", "seq s", "side s", "ratio", "slowest", "close s", "seq it", "side it",
              "peak MB", "child MB");
  int result = 0;
  if (argc > 1) {
    for (int i = 1; i < argc; ++i)
      result |= Measure(std::filesystem::path(argv[i]).stem().c_str(), argv[i]);
    return result;
  }
  result |= Measure("assembly", std::string(QEL_BENCH_DATA_DIR) + "/models/as1-oc-214.stp");
  struct Made {
    const char* name;
    int holesPerSide;
    bool bspline;
  };
  for (const Made& made :
       {Made{"plate-400", 20, false}, Made{"plate-1600", 40, false}, Made{"bspline-36", 6, true}}) {
    const std::string file = ModelFile(made.name, made.holesPerSide, made.bspline);
    result |= file.empty() ? 1 : Measure(made.name, file);
    if (!file.empty()) std::filesystem::remove(file);
  }
  return result;
}
