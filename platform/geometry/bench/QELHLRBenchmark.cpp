// Hidden-line removal benchmark: the computer (exact algorithm, then the walk of its
// result with each piece's provenance) against OpenCASCADE's own exact algorithm
// with its shape output, on the same plate and directions. Each run goes in a child
// process so that its peak memory is its own. Not a test: run it by hand.
//
//   QELHLRBenchmark [runs]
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
#include <string>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELHLRCurve.h"
#include "QELHLRResultBrowser.h"
#include "QELOccBridge.h"

namespace {

// 1000 x 1000 x 20 plate, 20 x 20 through holes of radius 10 on a 50 pitch, their
// top edges filleted with radius 2: 6 + 400 x 2 = 806 faces.
TopoDS_Shape Plate() {
  TopoDS_Shape plate = BRepPrimAPI_MakeBox(1000, 1000, 20).Shape();
  TopTools_ListOfShape args, tools;
  args.Append(plate);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
      tools.Append(BRepPrimAPI_MakeCylinder(
                       gp_Ax2(gp_Pnt(25 + 50 * i, 25 + 50 * j, -1), gp::DZ()), 10, 22)
                       .Shape());
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(args);
  cut.SetTools(tools);
  cut.Build();
  TopoDS_Shape holed = cut.Shape();
  BRepFilletAPI_MakeFillet fillet(holed);
  for (TopExp_Explorer x(holed, TopAbs_EDGE); x.More(); x.Next()) {
    BRepAdaptor_Curve c(TopoDS::Edge(x.Current()));
    if (c.GetType() == GeomAbs_Circle && std::fabs(c.Value(c.FirstParameter()).Z() - 20) < 1e-6)
      fillet.Add(2, TopoDS::Edge(x.Current()));
  }
  TopoDS_Shape result = fillet.Shape();
  BRepLib::EncodeRegularity(result, 1.0e-7);
  return result;
}

long CurrentRssKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Measure {
  double seconds = 0.0;
  long peakKb = 0;  // above the process's memory before the run
  long count = 0;   // pieces, or output edges
};

// Runs work in a child process; answers its time and peak memory.
Measure InChild(const std::function<long()>& work) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Measure m;
    long before = CurrentRssKb();
    auto t0 = std::chrono::steady_clock::now();
    m.count = work();
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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

long RunOcc(const TopoDS_Shape& shape, const gp_Dir& sight, const gp_Dir& up) {
  Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
  algo->Add(shape, 0);
  algo->Projector(HLRAlgo_Projector(Frame(sight, up)));
  algo->Update();
  algo->Hide();
  HLRBRep_HLRToShape toShape(algo);
  TopoDS_Shape parts[] = {toShape.VCompound(),       toShape.Rg1LineVCompound(),
                          toShape.OutLineVCompound(), toShape.HCompound(),
                          toShape.Rg1LineHCompound(), toShape.OutLineHCompound()};
  long edges = 0;
  for (const TopoDS_Shape& part : parts)
    for (TopExp_Explorer x(part, TopAbs_EDGE); x.More(); x.Next()) ++edges;
  return edges;
}

long RunComputer(QELBody* body, const gp_Dir& sight, const gp_Dir& up) {
  auto* computer = new QELHLRComputer();
  computer->SetOutputHiddenLines();
  computer->SetViewParameters(QELMathDirection(sight.X(), sight.Y(), sight.Z()));
  computer->SetUpVector(QELMathVector(up.X(), up.Y(), up.Z()));
  int id = computer->AddBody(body);
  computer->Compute();
  QELHLRResultBrowser* browser = computer->GetResult();
  browser->SelectBody(id);
  long pieces = 0;
  double sum = 0.0;  // keeps the reads from being optimised away
  if (browser->HasCurrent()) {
    do {
      do {
        double s, e;
        QELHLRCurve* curve = browser->GetResultCurve(s, e);
        QELCell* origin = browser->GetGeometry3D();
        sum += curve->Eval2D(e).GetX() + browser->GetVisibility() + browser->GetCountFaces() +
               (origin ? 1 : 0) + (browser->GetFace(1)->GetFace() ? 1 : 0);
        ++pieces;
      } while (browser->NextPiece());
    } while (browser->NextEdge());
  }
  computer->Release();
  return sum == -1.0 ? 0 : pieces;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  auto t0 = std::chrono::steady_clock::now();
  TopoDS_Shape plate = Plate();
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(plate, TopAbs_FACE, faces);
  std::printf("plate: %d faces, built in %.1f s\n", faces.Extent(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  auto* factory = new QELGeoFactory();
  QELBody* body = QELOccMakeBody(factory, plate);

  struct View {
    const char* name;
    gp_Dir sight, up;
  } views[] = {{"front", gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)},
               {"isometric", gp_Dir(-1, 1, -1), gp_Dir(0, 0, 1)}};
  std::printf("%-10s %12s %12s %7s %14s %14s %8s %8s\n", "view", "occ s", "computer s", "ratio",
              "occ peak MB", "comp. peak MB", "edges", "pieces");
  for (const View& v : views) {
    Measure occ, ours;
    occ.seconds = ours.seconds = 1e30;
    for (int r = 0; r < runs; ++r) {
      Measure a = InChild([&] { return RunOcc(plate, v.sight, v.up); });
      Measure b = InChild([&] { return RunComputer(body, v.sight, v.up); });
      if (a.seconds < occ.seconds) occ = a;
      if (b.seconds < ours.seconds) ours = b;
    }
    std::printf("%-10s %12.3f %12.3f %7.3f %14.1f %14.1f %8ld %8ld\n", v.name, occ.seconds,
                ours.seconds, ours.seconds / occ.seconds, occ.peakKb / 1024.0,
                ours.peakKb / 1024.0, occ.count, ours.count);
  }
  body->Release();
  factory->Release();
  return 0;
}
