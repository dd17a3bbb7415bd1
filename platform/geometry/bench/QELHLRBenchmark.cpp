// Hidden-line removal benchmark: the computer (exact algorithm, the result geometry
// of every piece built in a factory on the view plane, then the walk of the result
// with each piece's provenance) against OpenCASCADE's own exact algorithm with its
// shape output, on the same bodies and directions: a STEP assembly (its placed
// solids, each part's bodies shared by its instances) and a large plate. Both sides
// also give the total drawn length of their visible and of their hidden lines, which
// must agree: no line lost. Each run goes in a child process so that its peak memory
// is its own. Not a test: run it by hand.
//
//   QELHLRBenchmark [runs] [assembly.stp] [assembly|plate]
//
// QEL_BENCH_INLINE=1 runs everything in this process, for a profiler.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "QELBenchPlate.h"
#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELHLRCurve.h"
#include "QELHLRInternal.h"
#include "QELHLRResultBrowser.h"
#include "QELOccBridge.h"
#include "QELPCurve.h"
#include "QELStepFile.h"
#include "QELSurface.h"

namespace {

long CurrentRssKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Measure {
  double seconds = 0.0;  // the algorithm and its walk, not the length sums
  long peakKb = 0;       // above the process's memory before the run
  long count = 0;        // pieces, or output edges
  double visible = 0.0, hidden = 0.0;  // drawn lengths
};

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Runs work in a child process; answers what it measured and its peak memory.
Measure InChild(const std::function<Measure()>& work) {
  if (std::getenv("QEL_BENCH_INLINE")) return work();
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    long before = CurrentRssKb();
    Measure m = work();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    m.peakKb = usage.ru_maxrss - before;
    if (write(fds[1], &m, sizeof m) != static_cast<ssize_t>(sizeof m)) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  Measure m;
  if (read(fds[0], &m, sizeof m) != static_cast<ssize_t>(sizeof m)) std::exit(1);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return m;
}

gp_Ax2 Frame(const gp_Dir& sight, const gp_Dir& up) {
  gp_Dir z = sight.Reversed();
  gp_Dir y(gp_Vec(up.XYZ()) - gp_Vec(z.XYZ()) * up.Dot(z));
  return gp_Ax2(gp::Origin(), z, y.Crossed(z));
}

// The bodies of a run: shapes of the platform bodies with their positions.
struct Scene {
  const char* name;
  std::vector<QELBody*> bodies;  // one reference each
  std::vector<QELMathTransformation> positions;
  TopoDS_Shape placed;  // every body placed, one compound, for OpenCASCADE
};

// Length of a curve by its polyline at a fine sag: integration rules miss the turns
// of a curve folded back on itself (a circle seen edge-on), a polyline does not.
template <class Adaptor>
double Length(const Adaptor& curve, double first, double last) {
  GCPnts_QuasiUniformDeflection points(curve, 1.0e-5, first, last);
  if (!points.IsDone()) return GCPnts_AbscissaPoint::Length(curve, first, last);
  double length = 0.0;
  for (int i = 2; i <= points.NbPoints(); ++i) length += points.Value(i - 1).Distance(points.Value(i));
  return length;
}

// Total length of the output edges (they lie on the projection plane; some only as
// curves on it).
double EdgesLength(const TopoDS_Shape& shape, long& count) {
  if (shape.IsNull()) return 0.0;
  BRepLib::BuildCurves3d(shape);
  double length = 0.0;
  for (TopExp_Explorer x(shape, TopAbs_EDGE); x.More(); x.Next()) {
    double first, last;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(x.Current()), first, last);
    if (!curve.IsNull()) length += Length(GeomAdaptor_Curve(curve), first, last);
    ++count;
  }
  return length;
}

Measure RunOcc(const Scene& scene, const gp_Dir& sight, const gp_Dir& up) {
  Measure m;
  auto t0 = Clock::now();
  Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
  algo->Add(scene.placed, 0);
  algo->Projector(HLRAlgo_Projector(Frame(sight, up)));
  algo->Update();
  algo->Hide();
  HLRBRep_HLRToShape toShape(algo);
  TopoDS_Shape visible[] = {toShape.VCompound(), toShape.Rg1LineVCompound(),
                            toShape.OutLineVCompound()};
  TopoDS_Shape hidden[] = {toShape.HCompound(), toShape.Rg1LineHCompound(),
                           toShape.OutLineHCompound()};
  m.seconds = Since(t0);
  for (const TopoDS_Shape& part : visible) m.visible += EdgesLength(part, m.count);
  for (const TopoDS_Shape& part : hidden) m.hidden += EdgesLength(part, m.count);
  return m;
}

Measure RunComputer(const Scene& scene, const gp_Dir& sight, const gp_Dir& up) {
  Measure m;
  auto t0 = Clock::now();
  auto* computer = new QELHLRComputer();
  computer->SetOutputHiddenLines();
  computer->SetViewParameters(QELMathDirection(sight.X(), sight.Y(), sight.Z()));
  computer->SetUpVector(QELMathVector(up.X(), up.Y(), up.Z()));
  std::vector<int> ids;
  for (size_t i = 0; i < scene.bodies.size(); ++i)
    ids.push_back(computer->AddBody(scene.bodies[i], &scene.positions[i]));
  computer->Compute();
  QELHLRResultBrowser* browser = computer->GetResult();
  // The result geometry on the view plane, as view generation asks for it.
  QELMathDirection right, top, normal;
  computer->GetViewFrame(right, top, normal);
  auto* output = new QELGeoFactory();
  QELPlane* plane = output->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 0), right, top));
  browser->SetOutput(output, plane);
  if (browser->Build() != 1) std::exit(2);
  double sum = 0.0;  // keeps the reads from being optimised away
  struct Seen {
    QELHLRCurve* curve;
    double s, e;
    int visibility;
  };
  std::vector<Seen> seen;
  for (int id : ids) {
    browser->SelectBody(id);
    if (!browser->HasCurrent()) continue;
    do {
      do {
        double s, e, f, l;
        QELHLRCurve* curve = browser->GetResultCurve(s, e);
        QELPCurve* pcurve = browser->GetResultPCurve(f, l);
        QELCell* origin = browser->GetGeometry3D();
        sum += pcurve->EvalUV(l).GetX() + browser->GetVisibility() + browser->GetCountFaces() +
               (origin ? 1 : 0) + (browser->GetFace(1)->GetFace() ? 1 : 0);
        seen.push_back({curve, s, e, browser->GetVisibility()});
      } while (browser->NextPiece());
    } while (browser->NextEdge());
  }
  m.seconds = Since(t0);
  m.count = sum == -1.0 ? 0 : static_cast<long>(seen.size());
  for (const Seen& p : seen) {
    Geom2dAdaptor_Curve c(p.curve->GetImplData()->curve2d);
    double length = Length(c, std::min(p.s, p.e), std::max(p.s, p.e));
    (p.visibility == 0 ? m.visible : m.hidden) += length;
  }
  computer->ReleaseResult();
  computer->Release();
  output->Release();
  return m;
}

Scene PlateScene(QELGeoFactory* factory) {
  auto t0 = Clock::now();
  QELBody* body = QELBenchPlate(factory);
  Scene scene{"plate", {body}, {QELMathTransformation()}, QELOccShape(body)};
  std::printf("plate: 806 faces, built in %.1f s\n", Since(t0));
  return scene;
}

// The assembly's placed solids: each instance is its part's body (shared) placed.
Scene AssemblyScene(QELGeoFactory* factory, const char* path) {
  Scene scene{"assembly", {}, {}, {}};
  std::vector<QELBody*> flattened;
  std::vector<QELStepPart> parts;
  std::vector<QELStepInstance> instances;
  std::string error;
  if (FAILED(QELReadSTEPAssembly(factory, path, flattened, parts, instances, error))) {
    std::printf("%s: %s\n", path, error.c_str());
    return scene;
  }
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  for (const QELStepPart& part : parts)
    for (QELBody* body : part.bodies) BRepLib::EncodeRegularity(QELOccShape(body), 1.0e-7);
  for (const QELStepInstance& instance : instances)
    for (QELBody* body : parts[instance.part].bodies) {
      body->AddRef();
      scene.bodies.push_back(body);
      scene.positions.push_back(instance.position);
      builder.Add(all, QELOccShape(body).Moved(TopLoc_Location(QELOccTrsf(instance.position))));
    }
  scene.placed = all;
  std::printf("assembly: %zu placed solids of %zu parts (%zu flattened solids)\n",
              scene.bodies.size(), parts.size(), flattened.size());
  return scene;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::string assembly = argc > 2 && *argv[2] ? argv[2] : std::string(QEL_BENCH_DATA_DIR) + "/models/as1-oc-214.stp";
  std::string only = argc > 3 ? argv[3] : "";
  auto* factory = new QELGeoFactory();
  std::vector<Scene> scenes;
  if (only != "plate") scenes.push_back(AssemblyScene(factory, assembly.c_str()));
  if (only != "assembly") scenes.push_back(PlateScene(factory));

  struct View {
    const char* name;
    gp_Dir sight, up;
  } views[] = {{"front", gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)},
               {"isometric", gp_Dir(-1, 1, -1), gp_Dir(0, 0, 1)}};
  std::printf("%-9s %-10s %8s %8s %6s %8s %8s %6s %6s %11s %11s %11s %11s\n", "model", "view",
              "occ s", "comp. s", "ratio", "occ MB", "comp. MB", "edges", "pieces", "occ vis.",
              "comp. vis.", "occ hid.", "comp. hid.");
  bool agree = true;
  for (const Scene& scene : scenes) {
    if (scene.bodies.empty()) continue;
    for (const View& v : views) {
      Measure occ, ours;
      occ.seconds = ours.seconds = 1e30;
      for (int r = 0; r < runs; ++r) {
        Measure a = InChild([&] { return RunOcc(scene, v.sight, v.up); });
        Measure b = InChild([&] { return RunComputer(scene, v.sight, v.up); });
        if (a.seconds < occ.seconds) occ = a;
        if (b.seconds < ours.seconds) ours = b;
      }
      std::printf("%-9s %-10s %8.3f %8.3f %6.3f %8.1f %8.1f %6ld %6ld %11.2f %11.2f %11.2f %11.2f\n",
                  scene.name, v.name, occ.seconds, ours.seconds, ours.seconds / occ.seconds,
                  occ.peakKb / 1024.0, ours.peakKb / 1024.0, occ.count, ours.count, occ.visible,
                  ours.visible, occ.hidden, ours.hidden);
      auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-3 * std::max(a, b); };
      agree = agree && near(occ.visible, ours.visible) && near(occ.hidden, ours.hidden);
    }
  }
  std::printf("drawn lengths %s within 0.1%%\n", agree ? "agree" : "DO NOT agree");
  // The full run of view generation (the drafting library's hidden-line computer
  // making generated items from this result) is measured by the drafting library's
  // own benchmark; this program measures the platform alone.
  for (Scene& scene : scenes)
    for (QELBody* body : scene.bodies) body->Release();
  factory->Release();
  return agree ? 0 : 1;
}
