// The saved form of a geometry factory. Layout (little-endian):
//   "QELGEO01", a 64-bit FNV-1a checksum of what follows, the factory's next tag, the
//   number of records, then one record per object that is not a cell:
//   kind (u8), tag, reference (the support of a curve on a surface, the edge or face a
//   cell's geometry belongs to; 0 for none), four limits (f64), the tags of a body's
//   cells (a count then the tags, per dimension), the geometry's bytes (a length then
//   OpenCASCADE's binary form of the shape, curve or surface) and the placement of a
//   canonical curve or surface (a length then its bytes: see QELOccPlacement.h).
// Reading checks the checksum first, so that cut or altered bytes never reach
// OpenCASCADE's readers, then reads and checks every record before making anything,
// so that a failure keeps nothing.
#include "QELGeoPersistentContent.h"

#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <BinTools_Curve2dSet.hxx>
#include <BinTools_CurveSet.hxx>
#include <BinTools_OStream.hxx>
#include <BinTools_SurfaceSet.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>


#include "QELByteStream.h"
#include "QELChildProcess.h"
#include "QELOccBridge.h"
#include "QELOccPlacement.h"

QEL_IMPLEMENT_CLASS(QELGeoPersistentContent, QELBaseUnknown, Implementation, "QELGeometry")

namespace {

constexpr char kMagic[8] = {'Q', 'E', 'L', 'G', 'E', 'O', '0', '1'};
constexpr size_t kHeaderSize = sizeof(kMagic) + sizeof(std::uint64_t);
constexpr size_t kMinRecordSize = 1 + 4 + 4 + 4 * 8 + 4 + 4;
const TopAbs_ShapeEnum kCellTypes[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

enum class Kind : std::uint8_t { Body = 1, Curve, Surface, PCurve, EdgeCurve, FaceSurface };

std::uint64_t Checksum(const char* p, size_t n) {
  std::uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
  return h;
}

// One object as saved, read back and checked before it is made.
struct Record {
  Kind kind = Kind::Body;
  ULONG tag = 0;
  ULONG ref = 0;
  double limits[4] = {0, 0, 0, 0};
  std::vector<ULONG> cellTags[4];
  std::string blob;
  std::string placement;
  TopoDS_Shape shape;
  Handle(Geom_Curve) curve;
  Handle(Geom_Surface) surface;
  Handle(Geom2d_Curve) curve2d;
};

// ---- OpenCASCADE's binary forms ----
template <class Write>
std::string Encode(Write write) {
  std::ostringstream stream(std::ios::binary);
  write(stream);
  return stream.str();
}

// Decodes the whole blob; false when the reader fails or leaves bytes behind.
template <class Read>
bool Decode(const std::string& blob, Read read) {
  std::istringstream stream(blob, std::ios::binary);
  read(stream);
  if (stream.fail()) return false;
  stream.peek();
  return stream.eof();
}

std::string ShapeBytes(const TopoDS_Shape& shape) {
  return Encode([&](std::ostream& s) {
    BinTools::Write(shape, s, Standard_False, Standard_False, BinTools_FormatVersion_CURRENT);
  });
}
std::string CurveBytes(const Handle(Geom_Curve) & curve) {
  return Encode([&](std::ostream& s) {
    BinTools_OStream os(s);
    BinTools_CurveSet::WriteCurve(curve, os);
  });
}
std::string Curve2dBytes(const Handle(Geom2d_Curve) & curve) {
  return Encode([&](std::ostream& s) {
    BinTools_OStream os(s);
    BinTools_Curve2dSet::WriteCurve2d(curve, os);
  });
}
std::string SurfaceBytes(const Handle(Geom_Surface) & surface) {
  return Encode([&](std::ostream& s) {
    BinTools_OStream os(s);
    BinTools_SurfaceSet::WriteSurface(surface, os);
  });
}

// ---- saving ----
// The curves of edges and surfaces of faces, which go and come with their cell.
std::map<const QELGeometry*, const QELCell*> CellGeometries(QELGeoFactory* factory) {
  std::map<const QELGeometry*, const QELCell*> owners;
  for (auto& [tag, body] : factory->GetImplData()->bodies) {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells);
    for (QELCell* cell : cells) {
      if (cell->GetImplData()->curve) owners[cell->GetImplData()->curve] = cell;
      if (cell->GetImplData()->surface) owners[cell->GetImplData()->surface] = cell;
    }
  }
  return owners;
}

void FillBody(const QELBody* body, Record& r) {
  r.kind = Kind::Body;
  for (int d = 0; d < 4; ++d) {
    std::vector<QELCell*> cells;
    body->GetAllCells(cells, d);
    for (QELCell* c : cells) r.cellTags[d].push_back(c->GetPersistentTag());
  }
  r.blob = ShapeBytes(QELOccShape(body));
}

// The record of a curve, a surface or a curve on a surface; false for another object
// or a support the factory does not hold.
bool FillGeometry(const QELGeometry* object, const QELGeoFactory* factory, Record& r) {
  if (auto* c = dynamic_cast<const QELCurve*>(object)) {
    r.kind = Kind::Curve;
    c->GetLimits(r.limits[0], r.limits[1]);
    r.blob = CurveBytes(c->GetImplData()->curve);
    r.placement = QELOccPlacementBytes(c->GetImplData()->curve);
  } else if (auto* s = dynamic_cast<const QELSurface*>(object)) {
    r.kind = Kind::Surface;
    s->GetLimits(r.limits[0], r.limits[1], r.limits[2], r.limits[3]);
    r.blob = SurfaceBytes(s->GetImplData()->surface);
    r.placement = QELOccPlacementBytes(s->GetImplData()->surface);
  } else if (auto* p = dynamic_cast<const QELPCurve*>(object)) {
    QELSurface* support = p->GetSupport();
    if (support && support->GetContainer() != factory) return false;
    r.kind = Kind::PCurve;
    r.ref = support ? support->GetPersistentTag() : 0;
    p->GetLimits(r.limits[0], r.limits[1]);
    r.blob = Curve2dBytes(p->GetImplData()->curve);
    r.placement = QELOccPlacementBytes(p->GetImplData()->curve);
  } else {
    return false;
  }
  return true;
}

bool FillRecord(const QELGeometry* object, QELGeoFactory* factory,
                const std::map<const QELGeometry*, const QELCell*>& owners, Record& r) {
  r.tag = object->GetPersistentTag();
  if (auto owner = owners.find(object); owner != owners.end()) {
    r.kind = owner->second->GetDimension() == 1 ? Kind::EdgeCurve : Kind::FaceSurface;
    r.ref = owner->second->GetPersistentTag();
    return true;
  }
  if (auto* body = dynamic_cast<const QELBody*>(object)) {
    FillBody(body, r);
    return true;
  }
  return FillGeometry(object, factory, r);
}

void WriteRecord(const Record& r, QELByteWriter& w) {
  w.Put(static_cast<std::uint8_t>(r.kind));
  w.Put<std::uint32_t>(r.tag);
  w.Put<std::uint32_t>(r.ref);
  for (double limit : r.limits) w.Put(limit);
  if (r.kind == Kind::Body)
    for (const auto& tags : r.cellTags) {
      w.Put(static_cast<std::uint32_t>(tags.size()));
      for (ULONG t : tags) w.Put<std::uint32_t>(t);
    }
  w.PutBlob(r.blob);
  w.PutBlob(r.placement);
}

// ---- reading ----
bool ReadRecord(QELByteReader& in, Record& r) {
  auto kind = in.Get<std::uint8_t>();
  if (kind < 1 || kind > 6) return false;
  r.kind = static_cast<Kind>(kind);
  r.tag = in.Get<std::uint32_t>();
  r.ref = in.Get<std::uint32_t>();
  for (double& limit : r.limits) {
    limit = in.Get<double>();
    if (!std::isfinite(limit)) return false;
  }
  if (r.kind == Kind::Body)
    for (auto& tags : r.cellTags) {
      auto count = in.Get<std::uint32_t>();
      if (!in.Fits(count, sizeof(std::uint32_t))) return false;
      tags.resize(count);
      for (ULONG& t : tags) t = in.Get<std::uint32_t>();
    }
  r.blob = in.GetBlob();
  r.placement = in.GetBlob();
  return in.Ok();
}

bool CellCountsMatch(const Record& r) {
  for (int d = 0; d < 4; ++d) {
    TopTools_IndexedMapOfShape map;
    if (!r.shape.IsNull()) TopExp::MapShapes(r.shape, kCellTypes[d], map);
    if (static_cast<size_t>(map.Extent()) != r.cellTags[d].size()) return false;
  }
  return true;
}

// Turns the record's bytes into its shape or geometry.
bool DecodeRecord(Record& r) {
  switch (r.kind) {
    case Kind::Body:
      return Decode(r.blob, [&](std::istream& s) { BinTools::Read(r.shape, s); }) &&
             r.placement.empty() && CellCountsMatch(r);
    case Kind::Curve:
      return Decode(r.blob, [&](std::istream& s) { BinTools_CurveSet::ReadCurve(s, r.curve); }) &&
             !r.curve.IsNull() && QELOccRestorePlacement(r.curve, r.placement);
    case Kind::Surface:
      return Decode(r.blob,
                    [&](std::istream& s) { BinTools_SurfaceSet::ReadSurface(s, r.surface); }) &&
             !r.surface.IsNull() && QELOccRestorePlacement(r.surface, r.placement);
    case Kind::PCurve:
      return Decode(r.blob,
                    [&](std::istream& s) { BinTools_Curve2dSet::ReadCurve2d(s, r.curve2d); }) &&
             !r.curve2d.IsNull() && QELOccRestorePlacement(r.curve2d, r.placement);
    default:
      return r.blob.empty() && r.placement.empty();
  }
}

// The records as framed, their engine bytes not decoded yet.
bool ReadFraming(const std::string& bytes, ULONG& nextTag, std::vector<Record>& records) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
    return false;
  std::uint64_t sum = 0;
  std::memcpy(&sum, bytes.data() + sizeof(kMagic), sizeof(sum));
  if (sum != Checksum(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize)) return false;
  QELByteReader in(bytes, kHeaderSize);
  nextTag = in.Get<std::uint32_t>();
  auto count = in.Get<std::uint32_t>();
  if (!in.Fits(count, kMinRecordSize)) return false;
  records.resize(count);
  for (Record& r : records)
    if (!ReadRecord(in, r)) return false;
  return in.AtEnd();
}

bool DecodeRecords(std::vector<Record>& records) {
  for (Record& r : records)
    if (!DecodeRecord(r)) return false;
  return true;
}

// Only records carrying the engine's bytes put its readers at risk.
bool NeedsTheEngine(const std::vector<Record>& records) {
  for (const Record& r : records)
    if (!r.blob.empty()) return true;
  return false;
}

// The geometry engine's readers trust the shape data they are given: bytes made up to
// pass the checksum can crash them or make them run on. The records are therefore
// decoded once in a child process, which can only die or be stopped (30 s at most);
// the document reads them itself only when the child came through.
bool DecodesInAChild(const std::vector<Record>& records) {
  QELChildProcess child;
  if (!child.Start(
          [&records](std::string&) {
            std::vector<Record> copy = records;
            return DecodeRecords(copy);
          },
          true))
    return false;
  return child.Wait(30.0).status == QELChildProcess::Done;
}

// Where each saved cell is: its body's record and its place there.
struct CellPlace {
  const Record* body;
  int dimension;
  size_t index;
};

TopoDS_Shape CellShape(const CellPlace& place) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(place.body->shape, kCellTypes[place.dimension], map);
  return map(static_cast<int>(place.index) + 1);
}

// Tags fresh in the factory, unique, below the saved next tag; cells indexed.
bool CheckTags(const std::vector<Record>& records, ULONG nextTag, const QELGeoFactory* factory,
               std::map<ULONG, CellPlace>& cells) {
  std::set<ULONG> seen;
  auto fresh = [&](ULONG tag) {
    return tag != 0 && tag < nextTag && !factory->FindObjectFromTag(tag) && seen.insert(tag).second;
  };
  for (const Record& r : records) {
    if (!fresh(r.tag)) return false;
    for (int d = 0; d < 4; ++d)
      for (size_t i = 0; i < r.cellTags[d].size(); ++i) {
        if (!fresh(r.cellTags[d][i])) return false;
        cells[r.cellTags[d][i]] = CellPlace{&r, d, i};
      }
  }
  return true;
}

// The cell a cell's geometry belongs to is an edge with a curve, or a face, each with
// one such record at most; the support of a curve on a surface is a saved surface.
bool CheckReferences(const std::vector<Record>& records, const std::map<ULONG, CellPlace>& cells) {
  std::set<ULONG> surfaces, owners;
  for (const Record& r : records)
    if (r.kind == Kind::Surface || r.kind == Kind::FaceSurface) surfaces.insert(r.tag);
  for (const Record& r : records) {
    if (r.kind == Kind::PCurve && r.ref != 0 && !surfaces.count(r.ref)) return false;
    if (r.kind != Kind::EdgeCurve && r.kind != Kind::FaceSurface) continue;
    auto cell = cells.find(r.ref);
    int dimension = r.kind == Kind::EdgeCurve ? 1 : 2;
    if (cell == cells.end() || cell->second.dimension != dimension || !owners.insert(r.ref).second)
      return false;
    TopoDS_Shape shape = CellShape(cell->second);
    double first = 0, last = 0;
    if (dimension == 1 ? BRep_Tool::Curve(TopoDS::Edge(shape), first, last).IsNull()
                       : BRep_Tool::Surface(TopoDS::Face(shape)).IsNull())
      return false;
  }
  return true;
}

// ---- making the objects read ----
void MakeObject(QELGeoFactory* factory, const Record& r) {
  QELGeoFactory::Impl* data = factory->GetImplData();
  data->nextTag = r.tag;
  switch (r.kind) {
    case Kind::Body: {
      auto* body = new QELBody(factory);
      data->bodies[r.tag] = body;
      QELOccResetBody(body, r.shape, r.cellTags);
      break;
    }
    case Kind::EdgeCurve:
      static_cast<QELEdge*>(factory->FindObjectFromTag(r.ref))->GetCurve();
      break;
    case Kind::FaceSurface:
      static_cast<QELFace*>(factory->FindObjectFromTag(r.ref))->GetSurface();
      break;
    case Kind::Curve:
      QELOccMakeCurve(factory, r.curve, r.limits[0], r.limits[1]);
      break;
    case Kind::Surface:
      QELOccMakeSurface(factory, r.surface, r.limits[0], r.limits[1], r.limits[2], r.limits[3]);
      break;
    case Kind::PCurve: {
      auto* support = dynamic_cast<QELSurface*>(factory->FindObjectFromTag(r.ref));
      QELOccMakePCurve(factory, r.curve2d, r.limits[0], r.limits[1], r.ref ? support : nullptr);
      break;
    }
  }
}

// Bodies first (their cells own curves and surfaces), surfaces before the curves on them.
void MakeObjects(QELGeoFactory* factory, const std::vector<Record>& records, ULONG nextTag) {
  ULONG after = std::max(factory->GetImplData()->nextTag, nextTag);
  const std::vector<Kind> order = {Kind::Body,  Kind::EdgeCurve, Kind::FaceSurface,
                                   Kind::Curve, Kind::Surface,   Kind::PCurve};
  for (Kind kind : order)
    for (const Record& r : records)
      if (r.kind == kind) MakeObject(factory, r);
  factory->GetImplData()->nextTag = after;
}

}  // namespace

QELGeoPersistentContent* QELGeoPersistentContent::Create(QELGeoFactory* factory) {
  return factory ? new QELGeoPersistentContent(factory) : nullptr;
}

QELGeoPersistentContent::QELGeoPersistentContent(QELGeoFactory* factory) : _factory(factory) {
  _factory->AddRef();
}

QELGeoPersistentContent::~QELGeoPersistentContent() { _factory->Release(); }

HRESULT QELGeoPersistentContent::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid != IID_QELIPersistentContent) return QELBaseUnknown::QueryInterface(iid, out);
  AddRef();
  *out = static_cast<QELIPersistentContent*>(this);
  return S_OK;
}

void* QELGeoPersistentContent::TieInterface(const IID& asked) {
  return asked == IID_QELIPersistentContent ? static_cast<QELIPersistentContent*>(this) : nullptr;
}

HRESULT QELGeoPersistentContent::SaveContent(std::string& bytes) {
  try {
    auto owners = CellGeometries(_factory);
    std::string records;
    QELByteWriter w(records);
    std::uint32_t count = 0;
    for (auto& [tag, object] : _factory->GetImplData()->objects) {
      if (dynamic_cast<const QELCell*>(object)) continue;  // saved with their body
      Record r;
      if (!FillRecord(object, _factory, owners, r)) return E_FAIL;
      WriteRecord(r, w);
      ++count;
    }
    std::string payload;
    QELByteWriter head(payload);
    head.Put<std::uint32_t>(_factory->GetImplData()->nextTag);
    head.Put(count);
    payload += records;
    bytes.assign(kMagic, sizeof(kMagic));
    QELByteWriter(bytes).Put(Checksum(payload.data(), payload.size()));
    bytes += payload;
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}

HRESULT QELGeoPersistentContent::ReadContent(const std::string& bytes) {
  std::vector<Record> records;
  ULONG nextTag = 0;
  try {
    if (!ReadFraming(bytes, nextTag, records)) return E_FAIL;
    if (NeedsTheEngine(records) && !DecodesInAChild(records)) return E_FAIL;
    std::map<ULONG, CellPlace> cells;
    if (!DecodeRecords(records) || !CheckTags(records, nextTag, _factory, cells) ||
        !CheckReferences(records, cells))
      return E_FAIL;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  } catch (const std::exception&) {
    return E_FAIL;
  }
  MakeObjects(_factory, records, nextTag);
  return S_OK;
}

HRESULT QELGeoPersistentContent::AddressOf(QELBaseUnknown* object, std::string& address) {
  auto* geometry = dynamic_cast<QELGeometry*>(object);
  if (!geometry && object) geometry = dynamic_cast<QELGeometry*>(object->GetImpl());
  if (!geometry || geometry->GetContainer() != _factory) return S_FALSE;
  address = std::to_string(geometry->GetPersistentTag());
  return S_OK;
}

QELBaseUnknown* QELGeoPersistentContent::ObjectAt(const std::string& address) {
  if (address.empty() || address.size() > 10 ||
      address.find_first_not_of("0123456789") != std::string::npos)
    return nullptr;
  unsigned long long tag = std::stoull(address);
  if (tag > UINT32_MAX) return nullptr;
  QELGeometry* object = _factory->FindObjectFromTag(static_cast<ULONG>(tag));
  if (object) object->AddRef();
  return object;
}
