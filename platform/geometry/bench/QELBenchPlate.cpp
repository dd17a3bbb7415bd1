/*
 * Builds the benchmarks' plate with OpenCASCADE and hands it to a platform factory, and converts a
 * body's geometry to B-splines. Plate cuts n x n cylinders from a box in one boolean operation,
 * fillets the hole rims on the top face and sets edge regularity. QELOccMakeBody then makes each
 * resulting shape a body of the given factory.
 */
#include "QELBenchPlate.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>

#include "QELOccBridge.h"

namespace {

TopoDS_Shape Plate(int n) {
  // For n = 20 the box is 1000 x 1000 x 20.
  TopoDS_Shape plate = BRepPrimAPI_MakeBox(50.0 * n, 50.0 * n, 20).Shape();
  TopTools_ListOfShape args, tools;
  args.Append(plate);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      tools.Append(
          BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(25 + 50 * i, 25 + 50 * j, -1), gp::DZ()), 10, 22)
              .Shape());
  // All the cylinders go in as tools of a single cut.
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(args);
  cut.SetTools(tools);
  cut.Build();
  TopoDS_Shape holed = cut.Shape();
  BRepFilletAPI_MakeFillet fillet(holed);
  for (TopExp_Explorer x(holed, TopAbs_EDGE); x.More(); x.Next()) {
    BRepAdaptor_Curve c(TopoDS::Edge(x.Current()));
    // Only circles whose start point lies at z = 20, within 1e-6, get a radius 2 fillet. This
    // picks the holes' top rims and leaves the bottom rims at z = 0 sharp.
    if (c.GetType() == GeomAbs_Circle && std::fabs(c.Value(c.FirstParameter()).Z() - 20) < 1e-6)
      fillet.Add(2, TopoDS::Edge(x.Current()));
  }
  TopoDS_Shape result = fillet.Shape();
  BRepLib::EncodeRegularity(result, 1.0e-7);
  return result;
}

}  // namespace

QELBody* QELBenchPlate(QELGeoFactory* factory, int holesPerSide) {
  // A holesPerSide of zero or below gives a plate with one hole.
  return QELOccMakeBody(factory, Plate(holesPerSide > 0 ? holesPerSide : 1));
}

QELBody* QELBenchBSplineBody(QELGeoFactory* factory, QELBody* body) {
  if (!body) return nullptr;
  try {
    // The second argument asks the conversion to work on a copy of the body's shape.
    BRepBuilderAPI_NurbsConvert convert(QELOccShape(body), Standard_True);
    if (!convert.IsDone()) return nullptr;
    TopoDS_Shape converted = convert.Shape();
    BRepLib::EncodeRegularity(converted, 1.0e-7);
    return QELOccMakeBody(factory, converted);
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}
