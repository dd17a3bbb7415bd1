#include "QELBenchPlate.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>

#include "QELOccBridge.h"

namespace {

TopoDS_Shape Plate() {
  TopoDS_Shape plate = BRepPrimAPI_MakeBox(1000, 1000, 20).Shape();
  TopTools_ListOfShape args, tools;
  args.Append(plate);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
      tools.Append(
          BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(25 + 50 * i, 25 + 50 * j, -1), gp::DZ()), 10, 22)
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

}  // namespace

QELBody* QELBenchPlate(QELGeoFactory* factory) { return QELOccMakeBody(factory, Plate()); }
