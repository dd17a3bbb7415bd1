#include "QELStepFile.h"

#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <filesystem>

#include "QELOccBridge.h"

namespace {

HRESULT Fail(std::string& error, std::string message) {
  error = std::move(message);
  return E_FAIL;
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

}  // namespace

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
    reader.TransferRoots();
    TopoDS_Shape shape = reader.OneShape();
    if (shape.IsNull()) return Fail(error, std::string("STEP file holds no shape: ") + path);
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
