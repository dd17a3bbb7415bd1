// Sheet benchmark: a whole sheet of a STEP model (the drawing, its four generated views
// and its display, the sheet rendered once to PNG) against the platform's bare
// hidden-line computer doing the same four views' directions one after another with
// hidden lines on, each result walked. Two models, one after the other: the shared
// assembly and the 400-hole plate (written to a temporary STEP file first). Prints
// both times, their ratio, the slowest single view (the floor for views computed side
// by side) and the process's peak memory so far. Not a test: run it by hand.
//
//   QELSheetBenchmark [--sequential]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "QELBenchHiddenLines.h"
#include "QELBenchPlate.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwSampleSheet.h"
#include "QELGeoFactory.h"
#include "QELIPrtPart.h"
#include "QELPartFeatureDocument.h"
#include "QELStepFile.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

long PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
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

// The drawing, its four views generated and the sheet put on paper once.
double FullSheet(QELDocument* part, bool sequential, const std::string& png, double& slowest) {
  const auto t0 = Clock::now();
  QELDrwSampleSheet sheet("ISO");
  if (!sheet.Error().empty() || FAILED(sheet.AddViews(QELPartFeatureDocument::GetPart(part))))
    return -1;
  slowest = 0;
  sheet.Update(sequential, [&](int, const QELIView_var&, int, double seconds) {
    slowest = std::max(slowest, seconds);
  });
  if (FAILED(QELDrwRenderSheet(sheet.Sheet(), png))) return -1;
  return Since(t0);
}

int Measure(const char* name, const std::string& step, bool sequential) {
  std::string error;
  int solids = 0;
  QELDocument* part = QELDrwSampleReadPart(step, error, solids);
  if (!part) {
    std::printf("%s: %s\n", name, error.c_str());
    return 1;
  }
  const std::vector<QELBody*> bodies = BodiesOf(part);
  auto t0 = Clock::now();
  long pieces = 0;
  for (const Direction& direction : Directions) pieces += QELBenchHiddenLines(bodies, nullptr, direction.sight, direction.up);
  const double bare = Since(t0);
  double slowest = 0;
  const std::string png =
      (std::filesystem::temp_directory_path() / "qel_sheet_benchmark.png").string();
  const double sheet = FullSheet(part, sequential, png, slowest);
  std::filesystem::remove(png);
  part->Close();
  part->Release();
  std::printf("%-10s %6d %9.3f %9.3f %7.3f %10.3f %8ld %8ld\n", name, solids, bare, sheet,
              sheet / bare, slowest, pieces, PeakMb());
  return sheet < 0 ? 1 : 0;
}

// The plate as a STEP file, so that it reaches the sheet as any model does.
std::string PlateFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / "qel_bench_plate.stp").string();
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::string error;
  const bool written = SUCCEEDED(QELWriteSTEP({QELBenchPlate(factory)}, path.c_str(), error));
  factory->Release();
  if (!written) std::printf("plate: %s\n", error.c_str());
  return written ? path : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  const bool sequential = argc > 1 && !std::strcmp(argv[1], "--sequential");
  std::printf("%-10s %6s %9s %9s %7s %10s %8s %8s\n", "model", "solids", "bare s", "sheet s",
              "ratio", "slowest s", "pieces", "peak MB");
  int result =
      Measure("assembly", std::string(QEL_BENCH_DATA_DIR) + "/models/as1-oc-214.stp", sequential);
  const std::string plate = PlateFile();
  result |= plate.empty() ? 1 : Measure("plate", plate, sequential);
  if (!plate.empty()) std::filesystem::remove(plate);
  return result;
}
