/*
 * Writes each body's hidden-line edges as bytes and reads them back. Each edge records its nature,
 * model edge, silhouette face, face indices, an optional 2D curve with placement bytes and limits,
 * and its visibility pieces. Decoding checks every index against the body's shape maps and reads
 * all edges into temporaries first. They join the bodies only when the whole buffer parsed to its
 * end, so any failure adds nothing.
 */
#include "QELHLRTransfer.h"

#include <BinTools_Curve2dSet.hxx>
#include <BinTools_OStream.hxx>
#include <Standard_Failure.hxx>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

#include "QELByteStream.h"
#include "QELHLRInternal.h"
#include "QELOccPlacement.h"

namespace {

// The curve is serialized through Open CASCADE's binary 2D curve writer.
std::string CurveBytes(const Handle(Geom2d_Curve) & curve) {
  std::ostringstream stream(std::ios::binary);
  BinTools_OStream out(stream);
  BinTools_Curve2dSet::WriteCurve2d(curve, out);
  return stream.str();
}

// Returns a null handle when the stream fails, no curve results, or its placement cannot be
// restored.
Handle(Geom2d_Curve) ReadCurve(const std::string& bytes, const std::string& placement) {
  Handle(Geom2d_Curve) curve;
  std::istringstream stream(bytes, std::ios::binary);
  BinTools_Curve2dSet::ReadCurve2d(stream, curve);
  if (stream.fail() || curve.IsNull() || !QELOccRestorePlacement(curve, placement)) return {};
  return curve;
}

// Only a 2D curve is written; an edge whose curve is 3D-only is written with the no-curve flag 0.
void WriteEdge(const QELHLREdge& edge, QELByteWriter& w) {
  w.Put<std::int32_t>(edge.GetNature());
  w.Put<std::int32_t>(edge.GetModelEdgeIndex());
  w.Put<std::int32_t>(edge.GetSilhouetteFaceIndex());
  w.Put<std::uint32_t>(static_cast<std::uint32_t>(edge.GetFaceIndices().size()));
  for (int face : edge.GetFaceIndices()) w.Put<std::int32_t>(face);
  const QELHLRCurve* curve = edge.GetCurve();
  const QELHLRCurve::Impl* data = curve ? curve->GetImplData() : nullptr;
  const bool hasCurve = data && !data->curve2d.IsNull();
  w.Put<std::uint8_t>(hasCurve ? 1 : 0);
  if (hasCurve) {
    w.PutBlob(CurveBytes(data->curve2d));
    w.PutBlob(QELOccPlacementBytes(data->curve2d));
    w.Put(data->start);
    w.Put(data->end);
  }
  w.Put<std::uint32_t>(static_cast<std::uint32_t>(edge.GetPieces().size()));
  for (const QELHLREdge::Piece& piece : edge.GetPieces()) {
    w.Put(piece.start);
    w.Put(piece.end);
    w.Put<std::int32_t>(piece.visibility);
  }
}

// One edge of body; null when the bytes do not make one.
std::unique_ptr<QELHLREdge> ReadEdge(QELByteReader& r, QELHLRBodyData& body) {
  const auto nature = r.Get<std::int32_t>();
  const auto modelEdge = r.Get<std::int32_t>();
  const auto silhouetteFace = r.Get<std::int32_t>();
  // Index 0 is accepted for the model edge and silhouette face, since it stands for none.
  if (!r.Ok() || nature < QELHLREdge::Sharp || nature > QELHLREdge::SilhouetteOnEdge ||
      modelEdge < 0 || modelEdge > body.placedEdges.Extent() || silhouetteFace < 0 ||
      silhouetteFace > body.placedFaces.Extent())
    return nullptr;
  auto edge = std::make_unique<QELHLREdge>(&body, static_cast<QELHLREdge::Nature>(nature),
                                           modelEdge, silhouetteFace);
  const auto faces = r.Get<std::uint32_t>();
  // Fits is asked whether that many 4-byte entries can follow, before looping over a count taken
  // from the bytes.
  if (!r.Fits(faces, sizeof(std::int32_t))) return nullptr;
  for (std::uint32_t i = 0; i < faces; ++i) {
    const auto face = r.Get<std::int32_t>();
    // A face index of 0 passes this check, but AddFace drops it.
    if (face < 0 || face > body.placedFaces.Extent()) return nullptr;
    edge->AddFace(face);
  }
  // Any flag other than 1 means the edge has no curve.
  if (r.Get<std::uint8_t>() == 1) {
    const std::string bytes = r.GetBlob(), placement = r.GetBlob();
    const double start = r.Get<double>(), end = r.Get<double>();
    Handle(Geom2d_Curve) curve = r.Ok() ? ReadCurve(bytes, placement) : Handle(Geom2d_Curve)();
    if (curve.IsNull() || !std::isfinite(start) || !std::isfinite(end)) return nullptr;
    edge->SetCurve(QELHLRMakeCurve2D(curve, start, end, body.frame));
  }
  const auto pieces = r.Get<std::uint32_t>();
  if (!r.Fits(pieces, 2 * sizeof(double) + sizeof(std::int32_t))) return nullptr;
  auto& list = edge->ChangePieces();
  list.reserve(pieces);
  for (std::uint32_t i = 0; i < pieces; ++i) {
    const double start = r.Get<double>(), end = r.Get<double>();
    // Declarators initialize in order, so start is read before end, matching WriteEdge.
    list.push_back({start, end, r.Get<std::int32_t>()});
  }
  // Any read past the end leaves the reader not Ok and discards the edge.
  return r.Ok() ? std::move(edge) : nullptr;
}

}  // namespace

// The layout is a body count, then for each body an edge count followed by its edges.
std::string QELHLREncodeEdges(const QELHLRResultData& result) {
  std::string bytes;
  QELByteWriter w(bytes);
  w.Put<std::uint32_t>(static_cast<std::uint32_t>(result.bodies.size()));
  for (const auto& body : result.bodies) {
    w.Put<std::uint32_t>(static_cast<std::uint32_t>(body->edges.size()));
    for (const QELHLREdge* edge : body->edges) WriteEdge(*edge, w);
  }
  return bytes;
}

bool QELHLRDecodeEdges(const std::string& bytes, QELHLRResultData& result) {
  QELByteReader r(bytes, 0);
  // The result must already hold the same number of bodies that were written.
  if (r.Get<std::uint32_t>() != result.bodies.size() || !r.Ok()) return false;
  std::vector<std::vector<std::unique_ptr<QELHLREdge>>> read(result.bodies.size());
  try {
    for (size_t b = 0; b < result.bodies.size(); ++b) {
      const auto count = r.Get<std::uint32_t>();
      // Each edge takes at least one byte, which bounds the count.
      if (!r.Fits(count, 1)) return false;
      for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<QELHLREdge> edge = ReadEdge(r, *result.bodies[b]);
        if (!edge) return false;
        read[b].push_back(std::move(edge));
      }
    }
  } catch (const Standard_Failure&) {
    return false;
  }
  // Trailing bytes also reject the whole buffer.
  if (!r.AtEnd()) return false;
  // Only now do the edges move into the bodies, whose destructor deletes them.
  for (size_t b = 0; b < read.size(); ++b)
    for (auto& edge : read[b]) result.bodies[b]->edges.push_back(edge.release());
  return true;
}
