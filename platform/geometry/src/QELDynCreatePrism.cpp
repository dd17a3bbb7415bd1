/*
 * Builds a body by sweeping profile curves along a direction between two offsets. Run turns each
 * profile curve into an edge, joins the edges into wires, and makes a planar face from closed
 * wires or else a compound of the wires. It then moves that base to the start offset and sweeps it
 * over the remaining length. When a journal is given, each profile curve is reported as the
 * generator of the faces its edge swept. SetLimit supplies the two offsets and must be called
 * before Run.
 */
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"
#include "QELVexoJournalList.h"

// The base class takes a reference on the factory; the profile and plane pointers are kept as
// given.
QELDynCreatePrism::QELDynCreatePrism(QELGeoFactory* factory, const QELMathDirection& direction,
                                     const std::vector<QELGeometry*>& profile, QELPlane* plane,
                                     QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _direction(direction), _profile(profile), _plane(plane) {}

void QELDynCreatePrism::SetLimit(int index, double length, int) {
  // Index 0 is the start offset and index 1 the end offset along the direction; any other index is
  // ignored.
  if (index == 0 || index == 1) _limits[index] = length;
}

HRESULT QELDynCreatePrism::Run() {
  if (!_factory || _profile.empty()) return E_INVALIDARG;
  // The end offset must exceed the start by at least the resolution: offsets 5 and 5 raise.
  if (_limits[1] - _limits[0] < _factory->GetResolution()) QELOccRaise("prism of no length");
  try {
    // One edge per profile curve, remembered to report the face each one sweeps.
    std::vector<std::pair<QELGeometry*, TopoDS_Edge>> edges;
    Handle(TopTools_HSequenceOfShape) sequence = new TopTools_HSequenceOfShape;
    for (QELGeometry* g : _profile) {
      double first = 0, last = 0;
      Handle(Geom_Curve) c = QELOcc3DCurve(g, first, last);
      if (c.IsNull()) QELOccRaise("prism profile element without a curve");
      BRepBuilderAPI_MakeEdge make(c, first, last);
      if (!make.IsDone()) QELOccRaise("prism profile curve gives no edge");
      edges.emplace_back(g, make.Edge());
      sequence->Append(make.Edge());
    }
    Handle(TopTools_HSequenceOfShape) wires;
    // Standard_False joins edges whose ends lie within the resolution, not only edges that share
    // vertices.
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(sequence, _factory->GetResolution(),
                                                  Standard_False, wires);
    // Closed wires on the plane make faces (the first the outer one); otherwise the
    // wires themselves are swept into a skin.
    TopoDS_Shape base;
    bool allClosed = true;
    for (int i = 1; i <= wires->Length(); ++i) allClosed = allClosed && wires->Value(i).Closed();
    // With a plane, the first wire bounds the face and each later wire is added reversed as a
    // hole.
    if (allClosed && _plane) {
      gp_Pln pln = Handle(Geom_Plane)::DownCast(QELOccSurface(_plane))->Pln();
      BRepBuilderAPI_MakeFace face(pln, TopoDS::Wire(wires->Value(1)));
      for (int i = 2; i <= wires->Length() && face.IsDone(); ++i)
        face.Add(TopoDS::Wire(wires->Value(i).Reversed()));
      if (face.IsDone()) base = face.Face();
    } else if (allClosed && wires->Length() == 1) {
      // Without a plane, only a single closed wire is tried, and it must be planar; failing that,
      // the compound below is used.
      BRepBuilderAPI_MakeFace face(TopoDS::Wire(wires->Value(1)), Standard_True);
      if (face.IsDone()) base = face.Face();
    }
    // Sweeping a compound of wires gives faces, not a solid.
    if (base.IsNull()) {
      TopoDS_Compound compound;
      BRep_Builder builder;
      builder.MakeCompound(compound);
      for (int i = 1; i <= wires->Length(); ++i) builder.Add(compound, wires->Value(i));
      base = compound;
    }
    // The direction is normalized, so the limits are lengths: offsets 2 and 10 with direction
    // (0,0,3) move the base 2 along z and sweep it 8.
    gp_Vec dir = QELOccVec(_direction.AsVector()).Normalized();
    gp_Trsf move;
    move.SetTranslation(dir * _limits[0]);
    // Copying the base gives new edges, so the journal must map them through Modified.
    BRepBuilderAPI_Transform moved(base, move, Standard_True);
    BRepPrimAPI_MakePrism prism(moved.Shape(), dir * (_limits[1] - _limits[0]));
    if (!prism.IsDone()) QELOccRaise("prism not made");
    _result = QELOccMakeBody(_factory, prism.Shape());
    if (_journal) {
      // Wire building may copy the edges: each profile curve is found again by the
      // middle point of its edge.
      for (auto& [curve, edge] : edges) {
        double f0, l0;
        Handle(Geom_Curve) c0 = BRep_Tool::Curve(edge, f0, l0);
        // The edge's middle point is the key for finding its counterpart in the base.
        gp_Pnt middle = c0->Value((f0 + l0) / 2.0);
        for (TopExp_Explorer ex(base, TopAbs_EDGE); ex.More(); ex.Next()) {
          double f1, l1;
          Handle(Geom_Curve) c1 = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f1, l1);
          if (c1.IsNull() || c1->Value((f1 + l1) / 2.0).Distance(middle) > _factory->GetResolution())
            continue;
          // Each base edge maps to its moved copy, then to the faces the prism generated from it.
          for (const TopoDS_Shape& m : moved.Modified(ex.Current()))
            for (const TopoDS_Shape& f : prism.Generated(m))
              if (QELCell* cell = QELOccCell(_result, f))
                _journal->Report(curve, cell, QELVexoJournalList::EntryType::Generation);
          // Only the first matching base edge is used for each profile curve.
          break;
        }
      }
    }
  } catch (const Standard_Failure& failure) {
    // OpenCASCADE failures are raised again with their message.
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}
