#include "QELStepFile.h"

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepData_StepModel.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "QELOccBridge.h"

namespace {

HRESULT Fail(std::string& error, std::string message) {
  error = std::move(message);
  return E_FAIL;
}

// Coordinates a model may have, in the file's units and in millimetres once read: 100 km.
// Beyond it the geometry engine's tolerances are lost in the doubles' precision, and a
// value of the order of 1e300 overflows its computations.
constexpr double CoordinateLimit = 1e8;

// Why the value cannot be a coordinate; empty when it can.
std::string OutOfRange(double value) {
  if (!std::isfinite(value)) return "a coordinate that is not a finite number";
  if (std::abs(value) > CoordinateLimit) {
    std::ostringstream text;
    text << "a coordinate out of range (" << value << ", beyond " << CoordinateLimit << ")";
    return text.str();
  }
  return {};
}

// The first point or direction of the file with a value that cannot be a coordinate.
// Checked before the transfer, which makes flattened or no solids of them, or never
// ends on infinite ones.
std::string BadCoordinate(const Handle(StepData_StepModel) & model) {
  for (int i = 1; i <= model->NbEntities(); ++i) {
    const Handle(Standard_Transient)& entity = model->Value(i);
    // Value by value: the engine's array of a point's coordinates assumes three.
    std::vector<double> values;
    if (auto point = Handle(StepGeom_CartesianPoint)::DownCast(entity))
      for (int k = 1; k <= point->NbCoordinates(); ++k)
        values.push_back(point->CoordinatesValue(k));
    else if (auto direction = Handle(StepGeom_Direction)::DownCast(entity))
      for (int k = 1; k <= direction->NbDirectionRatios(); ++k)
        values.push_back(direction->DirectionRatiosValue(k));
    for (double value : values)
      if (std::string why = OutOfRange(value); !why.empty())
        return why + " at " + model->StringLabel(entity)->ToCString();
  }
  return {};
}

// A file read with syntax failures (the reader reports them on standard output only and
// reads on with what it guessed) or holding values that cannot be coordinates is refused,
// naming the file.
HRESULT CheckRead(const Handle(StepData_StepModel) & model, const char* path, std::string& error) {
  if (model.IsNull()) return Fail(error, std::string("not a readable STEP file: ") + path);
  if (std::string why = BadCoordinate(model); !why.empty())
    return Fail(error, "STEP file holds " + why + ": " + path);
  const Handle(Interface_Check)& syntax = model->GlobalCheck();
  if (syntax->NbFails() > 0)
    return Fail(error, std::string("STEP file is malformed (") + syntax->CFail(1) + "): " + path);
  return S_OK;
}

// What the transfer made must lie within the coordinates a model may have.
HRESULT CheckExtent(const TopoDS_Shape& shape, const char* path, std::string& error) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  if (box.IsVoid()) return S_OK;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  for (double value : {x0, y0, z0, x1, y1, z1})
    if (std::string why = OutOfRange(value); !why.empty())
      return Fail(error, "STEP file holds geometry with " + why + ": " + path);
  return S_OK;
}

// Faces outside any solid, as one compound; null when there are none.
TopoDS_Shape LooseFaces(const TopoDS_Shape& shape) {
  TopoDS_Compound loose;
  BRep_Builder builder;
  builder.MakeCompound(loose);
  bool any = false;
  for (TopExp_Explorer ex(shape, TopAbs_FACE, TopAbs_SOLID); ex.More(); ex.Next()) {
    builder.Add(loose, ex.Current());
    any = true;
  }
  return any ? TopoDS_Shape(loose) : TopoDS_Shape();
}

// One body per solid of shape, then one skin body for its loose faces.
void MakeBodies(QELGeoFactory* factory, const TopoDS_Shape& shape, std::vector<QELBody*>& bodies) {
  for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next())
    bodies.push_back(QELOccMakeBody(factory, ex.Current()));
  TopoDS_Shape loose = LooseFaces(shape);
  if (!loose.IsNull()) bodies.push_back(QELOccMakeBody(factory, loose));
}

std::string LabelName(const TDF_Label& label) {
  Handle(TDataStd_Name) name;
  if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return {};
  TCollection_AsciiString text(name->Get());
  return text.ToCString();
}

QELMathTransformation ToTransformation(const gp_Trsf& t) {
  return QELMathTransformation(
      QELMath3x3Matrix(t.Value(1, 1), t.Value(1, 2), t.Value(1, 3), t.Value(2, 1), t.Value(2, 2),
                       t.Value(2, 3), t.Value(3, 1), t.Value(3, 2), t.Value(3, 3)),
      QELMathVector(t.Value(1, 4), t.Value(2, 4), t.Value(3, 4)));
}

// Walks the assembly tree: a part label gives its part (made once) and one instance.
struct AssemblyWalk {
  QELGeoFactory* factory;
  Handle(XCAFDoc_ShapeTool) tool;
  std::vector<QELStepPart>& parts;
  std::vector<QELStepInstance>& instances;
  NCollection_DataMap<TDF_Label, int, TDF_LabelMapHasher> partOf;  // part label -> index

  void Walk(const TDF_Label& label, const gp_Trsf& position, const std::string& path, int depth) {
    // A file cannot nest deeper than this unless its references loop.
    if (depth > 64) return;
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
      TDF_LabelSequence components;
      XCAFDoc_ShapeTool::GetComponents(label, components, Standard_False);
      for (int i = 1; i <= components.Length(); ++i) {
        const TDF_Label& component = components(i);
        TDF_Label referred;
        if (!XCAFDoc_ShapeTool::GetReferredShape(component, referred)) continue;
        gp_Trsf local = XCAFDoc_ShapeTool::GetLocation(component).Transformation();
        std::string name = LabelName(component);
        Walk(referred, position * local, path.empty() ? name : path + "/" + name, depth + 1);
      }
      return;
    }
    TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
    if (shape.IsNull()) return;
    if (!partOf.IsBound(label)) {
      QELStepPart part{LabelName(label), {}};
      MakeBodies(factory, shape.Located(TopLoc_Location()), part.bodies);
      // Shapes without solid or face (construction wires) are no part to place.
      partOf.Bind(label, part.bodies.empty() ? -1 : static_cast<int>(parts.size()));
      if (!part.bodies.empty()) parts.push_back(std::move(part));
    }
    int index = partOf.Find(label);
    if (index < 0) return;
    // The part's own location (rare) belongs to the instance's position.
    gp_Trsf placed = position * shape.Location().Transformation();
    instances.push_back({path.empty() ? parts[index].name : path, index, ToTransformation(placed)});
  }
};

}  // namespace

HRESULT QELReadSTEPAssembly(QELGeoFactory* factory, const char* path, std::vector<QELBody*>& bodies,
                            std::vector<QELStepPart>& parts, std::vector<QELStepInstance>& instances,
                            std::string& error) {
  error.clear();
  bodies.clear();
  parts.clear();
  instances.clear();
  if (!factory) return Fail(error, "no geometry factory to read into");
  if (!path || !std::filesystem::is_regular_file(path))
    return Fail(error, std::string("STEP file not found: ") + (path ? path : "(null)"));
  try {
    STEPCAFControl_Reader reader;
    reader.SetColorMode(Standard_False);
    reader.SetLayerMode(Standard_False);
    reader.SetPropsMode(Standard_False);
    reader.SetGDTMode(Standard_False);
    reader.SetMatMode(Standard_False);
    reader.SetNameMode(Standard_True);
    if (reader.ReadFile(path) != IFSelect_RetDone)
      return Fail(error, std::string("not a readable STEP file: ") + path);
    if (FAILED(CheckRead(reader.ChangeReader().StepModel(), path, error))) return E_FAIL;
    Handle(TDocStd_Document) document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    if (!reader.Transfer(document)) return Fail(error, std::string("STEP transfer failed: ") + path);
    TopoDS_Shape shape = reader.ChangeReader().OneShape();
    if (shape.IsNull()) return Fail(error, std::string("STEP file holds no shape: ") + path);
    if (FAILED(CheckExtent(shape, path, error))) {
      XCAFApp_Application::GetApplication()->Close(document);
      return E_FAIL;
    }
    MakeBodies(factory, shape, bodies);
    if (bodies.empty()) return Fail(error, std::string("STEP file holds no solid or face: ") + path);
    AssemblyWalk walk{factory, XCAFDoc_DocumentTool::ShapeTool(document->Main()), parts, instances, {}};
    TDF_LabelSequence roots;
    walk.tool->GetFreeShapes(roots);
    for (int i = 1; i <= roots.Length(); ++i) walk.Walk(roots(i), gp_Trsf(), std::string(), 0);
    XCAFApp_Application::GetApplication()->Close(document);
    return S_OK;
  } catch (const Standard_Failure& failure) {
    bodies.clear();
    parts.clear();
    instances.clear();
    return Fail(error, std::string("STEP reading failed: ") + failure.GetMessageString());
  }
}

HRESULT QELReadSTEP(QELGeoFactory* factory, const char* path, std::vector<QELBody*>& bodies,
                    std::string& error) {
  error.clear();
  bodies.clear();
  if (!factory) return Fail(error, "no geometry factory to read into");
  if (!path || !std::filesystem::is_regular_file(path))
    return Fail(error, std::string("STEP file not found: ") + (path ? path : "(null)"));
  try {
    STEPControl_Reader reader;
    if (reader.ReadFile(path) != IFSelect_RetDone)
      return Fail(error, std::string("not a readable STEP file: ") + path);
    if (FAILED(CheckRead(reader.StepModel(), path, error))) return E_FAIL;
    reader.TransferRoots();
    TopoDS_Shape shape = reader.OneShape();
    if (shape.IsNull()) return Fail(error, std::string("STEP file holds no shape: ") + path);
    if (FAILED(CheckExtent(shape, path, error))) return E_FAIL;
    for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next())
      bodies.push_back(QELOccMakeBody(factory, ex.Current()));
    TopoDS_Shape loose = LooseFaces(shape);
    if (!loose.IsNull()) bodies.push_back(QELOccMakeBody(factory, loose));
    if (bodies.empty()) return Fail(error, std::string("STEP file holds no solid or face: ") + path);
    return S_OK;
  } catch (const Standard_Failure& failure) {
    bodies.clear();
    return Fail(error, std::string("STEP reading failed: ") + failure.GetMessageString());
  }
}

HRESULT QELWriteSTEP(const std::vector<QELBody*>& bodies, const char* path, std::string& error) {
  error.clear();
  if (!path || bodies.empty()) return Fail(error, "nothing to write or no path");
  try {
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (QELBody* b : bodies) builder.Add(all, QELOccShape(b));
    STEPControl_Writer writer;
    if (writer.Transfer(all, STEPControl_AsIs) != IFSelect_RetDone ||
        writer.Write(path) != IFSelect_RetDone)
      return Fail(error, std::string("STEP writing failed: ") + path);
  } catch (const Standard_Failure& failure) {
    return Fail(error, std::string("STEP writing failed: ") + failure.GetMessageString());
  }
  return S_OK;
}
