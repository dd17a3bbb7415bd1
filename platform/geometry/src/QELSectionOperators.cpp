// Shell bodies of faces and plane sections of bodies.
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopoDS.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"
#include "QELVexoJournalList.h"

QELDynCreateShellBody::QELDynCreateShellBody(QELGeoFactory* factory,
                                             const std::vector<QELFace*>& faces,
                                             QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _faces(faces) {}

HRESULT QELDynCreateShellBody::Run() {
  if (!_factory || _faces.empty()) return E_INVALIDARG;
  TopoDS_Compound compound;
  BRep_Builder builder;
  builder.MakeCompound(compound);
  // Faces go into one compound without sewing, so the body keeps each face shape as given; null
  // faces are skipped.
  for (QELFace* f : _faces)
    if (f) builder.Add(compound, QELOccShape(f));
  // The body's cells come from exploring that compound, so each input face's shape is found again
  // in it and journaled as kept.
  _result = QELOccMakeBody(_factory, compound);
  if (_journal)
    for (QELFace* f : _faces)
      if (QELCell* c = f ? QELOccCell(_result, QELOccShape(f)) : nullptr)
        _journal->Report(f, c, QELVexoJournalList::EntryType::Keep);
  return S_OK;
}

QELDynCreateIntersectionSurBody::QELDynCreateIntersectionSurBody(QELGeoFactory* factory,
                                                                 QELSurface* surface,
                                                                 QELBody* body,
                                                                 QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _surface(surface), _body(body) {}

QELDynCreateIntersectionSurBody::QELDynCreateIntersectionSurBody(QELGeoFactory* factory,
                                                                 QELBody* tool, QELBody* body,
                                                                 QELVexoJournalList* journal)
    : QELGeoOperator(factory, journal), _tool(tool), _body(body) {}

HRESULT QELDynCreateIntersectionSurBody::Run() {
  // Needs a body and either a tool body or a surface; when both are set, the tool body is used.
  if (!_factory || !_body || (!_surface && !_tool)) return E_INVALIDARG;
  try {
    TopoDS_Shape tool;
    if (_tool) {
      tool = QELOccShape(_tool);
    } else {
      auto* d = _surface->GetImplData();
      // The surface is bounded to its own uv limits to make a face; 1e-7 is the tolerance given to
      // the face maker.
      BRepBuilderAPI_MakeFace face(d->surface, d->uMin, d->uMax, d->vMin, d->vMax, 1e-7);
      if (!face.IsDone()) QELOccRaise("section surface gives no face");
      tool = face.Face();
    }
    // Standard_False defers the work to Build, after p-curves on the body's faces and approximated
    // section curves have been asked for.
    BRepAlgoAPI_Section section(QELOccShape(_body), tool, Standard_False);
    section.ComputePCurveOn1(Standard_True);
    section.Approximation(Standard_True);
    section.Build();
    if (!section.IsDone() || section.HasErrors()) QELOccRaise("section failed");
    // The section edges form a new body held by the factory, even when the journal pass below is
    // skipped.
    _result = QELOccMakeBody(_factory, section.Shape());
    std::vector<QELBody*> inputs{_body};
    if (_tool) inputs.push_back(_tool);
    // Each section edge is generated from the faces of the inputs it lies on.
    if (_journal)
      for (QELCell* edge : [&] { std::vector<QELCell*> c; _result->GetAllCells(c, 1); return c; }()) {
        double f, l;
        Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(QELOccShape(edge)), f, l);
        if (c.IsNull()) continue;
        // The midpoint of each edge's 3D curve stands for the edge: every input face within the
        // factory's resolution of it is journaled as generating the edge. Edges with no 3D curve
        // get no entries.
        TopoDS_Vertex middle = BRepBuilderAPI_MakeVertex(c->Value((f + l) / 2.0));
        for (QELBody* input : inputs)
          for (QELCell* face : [&] { std::vector<QELCell*> v; input->GetAllCells(v, 2); return v; }()) {
            // Each edge is measured against every face of every input, so the cost grows with
            // edges times faces.
            BRepExtrema_DistShapeShape distance(middle, QELOccShape(face));
            if (distance.IsDone() && distance.Value() < _factory->GetResolution())
              _journal->Report(face, edge, QELVexoJournalList::EntryType::Generation);
          }
      }
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}

QELDynCreateIntersectionSurBody* CreateHybIntersect(QELGeoFactory* factory, QELBody* body1,
                                                    QELBody* body2, QELVexoJournalList* journal) {
  // body1 becomes the tool and body2 the body being sectioned.
  return new QELDynCreateIntersectionSurBody(factory, body1, body2, journal);
}
