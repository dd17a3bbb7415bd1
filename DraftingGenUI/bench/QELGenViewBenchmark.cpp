// Generated-view benchmark: a view of a STEP model (by default the shared assembly,
// its solids read into one part) generated through the view's update, against the
// platform's bare hidden-line removal of the same bodies in the same run: the
// computer with hidden lines, its result built on the view plane and walked piece by
// piece. The view's update adds what a drawing needs on top of that: finding the
// model, preparing its instances, making one generated item per edge with its
// provenance, and keeping them in the view's feature. Front and isometric; the best
// of the runs on each side. Not a test: run it by hand.
//
//   QELGenViewBenchmark [runs] [model.stp]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "QELBenchHiddenLines.h"
#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwViewReads.h"
#include "QELIGenerSpec.h"
#include "QELIHlrView.h"
#include "QELIPrtPart.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathPlane.h"
#include "QELPartFeatureDocument.h"
#include "QELTrace.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A view direction: the sight and the up vector, and the view plane they give (its
// first direction to the right, its second up; the sight runs against its normal).
struct Direction {
  const char* name;
  QELMathDirection sight, up;
  QELMathPlane Plane() const {
    QELMathDirection towards = -sight;
    QELMathVector v = up.AsVector() - towards.AsVector() * up.AsVector().Dot(towards.AsVector());
    QELMathDirection top(v);
    QELMathDirection right(top.Cross(towards.AsVector()));
    return QELMathPlane(QELMathPoint(0, 0, 0), right, top);
  }
};

struct Result {
  double seconds = 1e30;
  long pieces = 0;
};

// The platform alone, as the baseline.
Result BareComputer(const std::vector<QELBody*>& bodies, const Direction& direction) {
  Result result;
  auto t0 = Clock::now();
  result.pieces = QELBenchHiddenLines(bodies, nullptr, direction.sight, direction.up);
  result.seconds = Since(t0);
  return result;
}

// A new front view of the drawing linked to the part, hidden lines on, updated.
Result GeneratedView(QELDrwSampleDrawing& drawing, const QELISpecObject_var& part, const Direction& direction) {
  Result result;
  QELIView_var view = drawing.AddView(1, 200., 150., 0.1);
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!spec) return result;
  spec->SetPlanProj(direction.Plane());
  spec->SetHiddenLinesMode(1);
  view->SetDoc(QELILinkableObject_var(part));
  auto t0 = Clock::now();
  view->Update(QELBaseUnknown_var());
  result.seconds = Since(t0);
  QELIHlrView_var feature(DrwGeneratedView(view));
  result.pieces = feature ? feature->GetDrawItems().Size() : 0;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string model = argc > 2 ? argv[2] : std::string(QEL_BENCH_DATA_DIR) + "/models/as1-oc-214.stp";
  QELDocument* document = QELPartFeatureDocument::Create();
  std::string error;
  if (FAILED(QELPartFeatureDocument::ImportSTEP(document, model.c_str(), error))) {
    std::fprintf(stderr, "%s: %s\n", model.c_str(), error.c_str());
    return 1;
  }
  QELISpecObject_var part = QELPartFeatureDocument::GetPart(document);
  QELListValQELBaseUnknown_var held;
  QELIPrtPart_var(part)->GetBodies(held);
  std::vector<QELBody*> bodies;
  for (int i = 1; i <= held.Size(); ++i) bodies.push_back(dynamic_cast<QELBody*>(held[i]->GetImpl()));
  std::printf("%s: %zu solids\n", model.c_str(), bodies.size());

  const Direction directions[] = {{"front", QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1)},
                                  {"isometric", QELMathDirection(-1, 1, -1), QELMathDirection(0, 0, 1)}};
  std::printf("%-10s %9s %9s %7s %8s %8s\n", "view", "bare s", "view s", "ratio", "pieces", "items");
  int result = 0;
  {
    QELDrwSampleDrawing drawing;
    for (const Direction& direction : directions) {
      Result bare, generated;
      for (int r = 0; r < runs; ++r) {
        Result a = BareComputer(bodies, direction);
        Result b = GeneratedView(drawing, part, direction);
        if (a.seconds < bare.seconds) bare = a;
        if (b.seconds < generated.seconds) generated = b;
      }
      if (generated.pieces == 0) result = 1;
      std::printf("%-10s %9.3f %9.3f %7.3f %8ld %8ld\n", direction.name, bare.seconds, generated.seconds,
                  generated.seconds / bare.seconds, bare.pieces, generated.pieces);
    }
  }
  document->Close();
  document->Release();
  return result;
}
