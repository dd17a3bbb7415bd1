/*
 * Tests that a geometry factory's persistent content round-trips: every saved object comes back
 * under its tag, with its kind, and with bit-identical values at sample parameters, including
 * every kind of curve a view puts on a plane. Damaged or altered bytes must make ReadContent
 * answer E_FAIL and leave the reading factory empty. Altered shape data may only ever succeed or
 * fail. Drawing builds the shared content, while Resealed and WithWord make changed bytes that
 * still pass the checksum. Further tests cover addresses, which are the decimal tags of the
 * factory's own objects, and a document that saves and reads its geometry container along with
 * itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoPersistentContent.h"
#include "QELICompoundContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELOccBridge.h"
#include "QELPCurve.h"
#include "QELSurface.h"
#include "QELUnicodeString.h"

namespace {

// The placement lies away from the origin and off the XY plane, so saved placements carry nonzero
// values in every coordinate.
QELMathPlane Tilted() {
  return QELMathPlane(QELMathPoint(1, 2, 3), QELMathDirection(0, 1, 0), QELMathDirection(0, 0, 1));
}

// A factory holding a line, a circle, an ellipse, a spline on a plane and a box whose
// first edge and face have their curve and surface made.
struct Drawing {
  // Members initialize in declaration order, so the factory exists before the objects made in it.
  // Values such as -1.0 / 3 and 1.0 / 7 have no short binary form and would expose any rounding in
  // the round trip.
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELLine* line = factory->CreateLine(QELMathPoint(0.1, 0.2, 0.3), QELMathPoint(7.7, -1.0 / 3, 2));
  QELCircle* circle = factory->CreateCircle(Tilted(), 4.25, 0.1, 2.0);
  QELEllipse* ellipse = factory->CreateEllipse(Tilted(), 9, 2.5, -1, 3);
  QELPlane* plane = factory->CreatePlane(Tilted());
  QELPSpline* spline = factory->CreatePSpline({{0, 0}, {1, 2.5}, {3, -1}, {4.5, 1.0 / 7}}, plane);
  QELBody* box = factory->CreateBox(QELMathPoint(-1, 0, 0.5), 10, 20, 3);
  Drawing() {
    // GetCurve and GetSurface are called only for their effect: they make the geometry of a cell,
    // so that geometry is part of the saved content.
    std::vector<QELCell*> cells;
    box->GetAllCells(cells, 1);
    static_cast<QELEdge*>(cells[0])->GetCurve();
    box->GetAllCells(cells, 2);
    static_cast<QELFace*>(cells[2])->GetSurface();
  }
  ~Drawing() { factory->Release(); }
  std::string Save() const {
    auto* content = QELGeoPersistentContent::Create(factory);
    std::string bytes;
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_EQ(content->SaveContent(bytes), S_OK);
    content->Release();
    return bytes;
  }
};

// Bytes changed behind the checksum, as a forger would: the checksum made right again
// (FNV-1a 64 of what follows the 8-byte mark and the checksum itself).
std::string Resealed(std::string bytes) {
  // Hashing starts at offset 16, past the 8-byte mark and the 8-byte checksum. The result is
  // written over bytes 8 to 15 in host byte order, so a change from byte 16 on no longer breaks
  // the checksum.
  std::uint64_t h = 1469598103934665603ull;
  for (size_t i = 16; i < bytes.size(); ++i)
    h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  std::memcpy(bytes.data() + 8, &h, sizeof(h));
  return bytes;
}

// Overwrites four bytes at offset in host byte order and then reseals, so only the checks made
// past the checksum can refuse the result.
std::string WithWord(std::string bytes, size_t offset, std::uint32_t word) {
  std::memcpy(bytes.data() + offset, &word, sizeof(word));
  return Resealed(bytes);
}

// The target factory is a parameter, so the same helper serves both an empty factory and one that
// already holds objects.
HRESULT ReadInto(QELGeoFactory* factory, const std::string& bytes) {
  auto* content = QELGeoPersistentContent::Create(factory);
  HRESULT hr = content->ReadContent(bytes);
  content->Release();
  return hr;
}

void ExpectSamePoints(const QELMathPoint& a, const QELMathPoint& b) {
  EXPECT_EQ(a.GetX(), b.GetX());
  EXPECT_EQ(a.GetY(), b.GetY());
  EXPECT_EQ(a.GetZ(), b.GetZ());
}

// Same kind, and the same values at the same parameters (bit for bit).
void ExpectSameGeometry(QELGeometry* saved, QELGeometry* read) {
  // ASSERT returns only from this helper, so a missing object stops just its own comparison, and
  // the streamed tag names it.
  ASSERT_NE(read, nullptr) << saved->GetPersistentTag();
  EXPECT_STREQ(read->GetMetaObject()->IsA(), saved->GetMetaObject()->IsA());
  if (auto* c = dynamic_cast<QELCurve*>(saved)) {
    auto* r = static_cast<QELCurve*>(read);
    double s0, s1, r0, r1;
    c->GetLimits(s0, s1);
    r->GetLimits(r0, r1);
    // Exact equality holds only if the content restores each double bit for bit; a tolerance would
    // hide a lossy encoding.
    EXPECT_EQ(s0, r0);
    EXPECT_EQ(s1, r1);
    for (double t : {s0, (s0 + s1) / 3, s1}) ExpectSamePoints(c->Eval(t), r->Eval(t));
  } else if (auto* p = dynamic_cast<QELPCurve*>(saved)) {
    auto* r = static_cast<QELPCurve*>(read);
    double s0, s1, r0, r1;
    p->GetLimits(s0, s1);
    r->GetLimits(r0, r1);
    EXPECT_EQ(s0, r0);
    EXPECT_EQ(s1, r1);
    for (double t : {s0, (s0 + s1) / 3, s1}) ExpectSamePoints(p->Eval(t), r->Eval(t));
    // A curve on a plane must also keep its support, matched by tag because the two objects live
    // in different factories.
    ASSERT_NE(r->GetSupport(), nullptr);
    EXPECT_EQ(r->GetSupport()->GetPersistentTag(), p->GetSupport()->GetPersistentTag());
  } else if (auto* s = dynamic_cast<QELSurface*>(saved)) {
    double a[4], b[4];
    s->GetLimits(a[0], a[1], a[2], a[3]);
    static_cast<QELSurface*>(read)->GetLimits(b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]);
    ExpectSamePoints(s->Eval(0.3, 0.7), static_cast<QELSurface*>(read)->Eval(0.3, 0.7));
  } else if (auto* v = dynamic_cast<QELVertex*>(saved)) {
    ExpectSamePoints(v->GetPoint(), static_cast<QELVertex*>(read)->GetPoint());
  } else if (auto* b = dynamic_cast<QELBody*>(saved)) {
    // Bodies are compared only by their total cell count.
    EXPECT_EQ(static_cast<QELBody*>(read)->GetNbCells(), b->GetNbCells());
  }
}

}  // namespace

TEST(QELGeoPersistentContent, EveryObjectComesBackWithItsTagKindAndExactGeometry) {
  Drawing drawing;
  std::string bytes = drawing.Save();
  QELGeoFactory* read = VexoCreateRootContainer();
  ASSERT_EQ(ReadInto(read, bytes), S_OK);
  QELGeoFactory* saved = drawing.factory;
  // Equal counts, plus every saved tag being found, mean the read factory holds no extra objects.
  EXPECT_EQ(read->GetNbObjects(), saved->GetNbObjects());
  // Ends as the highest tag found; the scan only looks at tags 1 to 199.
  ULONG last = 0;
  for (ULONG tag = 1; tag < 200; ++tag) {
    if (QELGeometry* object = saved->FindObjectFromTag(tag)) {
      ExpectSameGeometry(object, read->FindObjectFromTag(tag));
      last = tag;
    }
  }
  // Cells keep their body, and the geometry made for them stays theirs.
  auto* box = static_cast<QELBody*>(read->FindObjectFromTag(drawing.box->GetPersistentTag()));
  std::vector<QELCell*> edges;
  box->GetAllCells(edges, 1);
  EXPECT_EQ(edges[0]->GetBody(), box);
  QELCurve* edgeCurve = static_cast<QELEdge*>(edges[0])->GetCurve();
  // The saved edge with the same tag must carry a curve with the same tag, so each cell's geometry
  // is restored to that cell.
  EXPECT_EQ(edgeCurve->GetPersistentTag(),
            static_cast<QELEdge*>(drawing.box->FindCellFromTag(edges[0]->GetPersistentTag()))
                ->GetCurve()
                ->GetPersistentTag());
  // New objects tag on after every saved one, removed ones included.
  saved->Remove(drawing.line);
  // The read factory must tag new objects past every tag it read, so the new line cannot take the
  // tag of a saved object.
  QELLine* after = read->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  EXPECT_GT(after->GetPersistentTag(), last);
  read->Release();
}

namespace {

// A spline through poles on a wavy loop, as a hidden-line piece of a B-spline face's
// outline comes out: high degree, many poles, rational or not, periodic or clamped.
Handle(Geom2d_BSplineCurve) ViewSpline(int degree, int poles, bool rational, bool periodic) {
  TColgp_Array1OfPnt2d p(1, poles);
  TColStd_Array1OfReal w(1, poles);
  for (int i = 1; i <= poles; ++i) {
    // The poles go once round an ellipse of radii 40 and 25, rippled by sin(7a) and shifted by
    // 1/(i+2), so the loop is wavy and uneven.
    const double a = 2 * M_PI * i / poles;
    p(i) = gp_Pnt2d(40 * std::cos(a) + std::sin(7 * a), 25 * std::sin(a) + 1.0 / (i + 2));
    // The rational weights cycle between 0.7 and 1.0 with i % 4, so no two neighbouring poles
    // weigh the same.
    w(i) = rational ? 0.7 + 0.1 * (i % 4) : 1.0;
  }
  // A periodic curve takes poles + 1 single knots. A clamped curve takes poles - degree + 1 knots,
  // with the two ends of multiplicity degree + 1, so the multiplicities sum to poles + degree + 1.
  // For degree 3 and 4 poles this gives two knots, 0 and 0.37, each of multiplicity 4: one span,
  // which the first spline piece uses whole.
  const int count = periodic ? poles + 1 : poles - degree + 1;
  TColStd_Array1OfReal knots(1, count);
  TColStd_Array1OfInteger mults(1, count);
  for (int i = 1; i <= count; ++i) knots(i) = 0.37 * (i - 1), mults(i) = 1;
  if (!periodic) mults(1) = mults(count) = degree + 1;
  return new Geom2d_BSplineCurve(p, w, knots, mults, degree, periodic);
}

}  // namespace

// Whatever a generated view puts on its plane comes back as it was: straight pieces,
// circles and ellipses on direct and reversed axes, and splines up to the engine's
// highest degree with hundreds of poles.
TEST(QELGeoPersistentContent, EveryKindOfViewCurveComesBackExactly) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELPlane* plane = factory->CreatePlane(Tilted());
  // y (0.8, -0.6) lies clockwise of x (0.6, 0.8), since their cross product is 0.6·-0.6 - 0.8·0.8
  // = -1, so circles and ellipses on these axes run the reversed way.
  const gp_Ax22d reversed(gp_Pnt2d(3, -4), gp_Dir2d(0.6, 0.8), gp_Dir2d(0.8, -0.6));
  struct Piece {
    Handle(Geom2d_Curve) curve;
    double first, last;
  };
  // The pieces reach the edge cases: a zero-length line, a circle of radius 1e-3, an ellipse with
  // minor radius 1e-7, an ellipse with equal radii, and a circle range starting below zero. The
  // splines run from degree 3 to 25 with up to 600 poles, periodic or clamped, rational or not.
  const Piece pieces[] = {
      {new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 1.0 / 3)), 0.0, 7.25},
      {new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 0.0, 0.0},  // an edge seen end-on
      {new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(5, 5), gp_Dir2d(1, 0)), 2.5), -0.4, 2 * M_PI - 0.4},
      {new Geom2d_Circle(reversed, 1e-3), 0.1, 0.2},
      {new Geom2d_Ellipse(reversed, 9, 1e-7), 1.0, 4.0},
      {new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 3, 3), 0.0, M_PI},
      {ViewSpline(3, 4, false, false), 0.0, 0.37},
      {ViewSpline(8, 233, true, false), 0.0, 0.37 * 226},
      {ViewSpline(14, 600, true, true), 1.0, 1.0 + 0.37 * 600},
      {ViewSpline(25, 300, false, false), 0.0, 0.37 * 276},
  };
  std::vector<QELPCurve*> saved;
  for (const Piece& piece : pieces)
    saved.push_back(QELOccMakePCurve(factory, piece.curve, piece.first, piece.last, plane));
  auto* content = QELGeoPersistentContent::Create(factory);
  std::string bytes;
  ASSERT_EQ(content->SaveContent(bytes), S_OK);
  content->Release();
  QELGeoFactory* read = VexoCreateRootContainer();
  ASSERT_EQ(ReadInto(read, bytes), S_OK);
  // Each piece is found by its own tag, and its plane must come back under the same tag.
  for (QELPCurve* curve : saved)
    ExpectSameGeometry(curve, read->FindObjectFromTag(curve->GetPersistentTag()));
  read->Release();
  factory->Release();
}

TEST(QELGeoPersistentContent, DamagedBytesFailAndKeepNothing) {
  Drawing drawing;
  std::string bytes = drawing.Save();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // These three are left unsealed, so the stored checksum no longer matches the bytes: one flip in
  // the mark, one at offset 20 and one near the end.
  std::string flippedMagic = bytes, flippedEarly = bytes, flippedLate = bytes;
  flippedMagic[0] ^= 0x20;
  flippedEarly[20] ^= 0x01;
  flippedLate[bytes.size() - 3] ^= 0x40;
  // The truncated, extended and empty inputs show the length must match exactly, not merely be
  // enough.
  const Case cases[] = {
      {"empty", ""},
      {"header only", bytes.substr(0, 16)},
      {"cut in the middle", bytes.substr(0, bytes.size() / 2)},
      {"last byte missing", bytes.substr(0, bytes.size() - 1)},
      {"one byte more", bytes + '\0'},
      {"magic flipped", flippedMagic},
      {"count flipped", flippedEarly},
      {"shape flipped", flippedLate},
      // Behind a right checksum: the framing is checked before anything is allocated.
      {"next tag below the saved tags", WithWord(bytes, 16, 1)},
      {"record count beyond the bytes", WithWord(bytes, 20, 0xFFFFFFFFu)},
      {"unknown kind", WithWord(bytes, 24, 0x09)},
      {"tag zero", WithWord(bytes, 25, 0)},
      {"geometry length beyond the bytes", WithWord(bytes, 65, 0xFFFFFFF0u)},
      {"last byte missing, resealed", Resealed(bytes.substr(0, bytes.size() - 1))},
  };
  // A fresh factory per case means an earlier partial read cannot add to the count. Zero objects
  // after E_FAIL shows a failed read keeps nothing.
  for (const Case& c : cases) {
    QELGeoFactory* read = VexoCreateRootContainer();
    EXPECT_EQ(ReadInto(read, c.bytes), E_FAIL) << c.what;
    EXPECT_EQ(read->GetNbObjects(), 0) << c.what;
    read->Release();
  }
  // Tags already used in the factory refuse the read, and keep what was there.
  QELGeoFactory* busy = VexoCreateRootContainer();
  // This line's tag clashes with one in the content, so the read must fail and the line must stay
  // the only object.
  busy->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  EXPECT_EQ(ReadInto(busy, bytes), E_FAIL);
  EXPECT_EQ(busy->GetNbObjects(), 1);
  busy->Release();
}

// A made-up file can pass every check of the framing and still hold shape data the
// geometry engine's readers would crash on: whatever the bytes, reading answers. The
// forged bytes lie in the body's shape data of this drawing's content, where single
// changes brought the engine's reader down before the content guarded against them.
TEST(QELGeoPersistentContent, ForgedShapeDataNeverBringsTheReaderDown) {
  Drawing drawing;
  const std::string bytes = drawing.Save();
  int refused = 0;
  // Two 80-byte windows inside the box's shape data of this content. The check i < bytes.size()
  // keeps the loop in range if the content is shorter.
  for (size_t first : {4070u, 4805u}) {
    for (size_t i = first; i < first + 80 && i < bytes.size(); ++i) {
      std::string forged = bytes;
      // XOR with 0x5A changes four bits of one byte, and resealing makes the checksum match, so
      // only the reader's own checks meet the change.
      forged[i] = static_cast<char>(forged[i] ^ 0x5A);
      QELGeoFactory* read = VexoCreateRootContainer();
      const HRESULT hr = ReadInto(read, Resealed(forged));
      // Success is allowed because many changes still leave valid data; any other answer fails the
      // test.
      EXPECT_TRUE(hr == S_OK || hr == E_FAIL) << i;
      if (hr == E_FAIL) {
        EXPECT_EQ(read->GetNbObjects(), 0) << i;
        ++refused;
      }
      read->Release();
    }
  }
  // At least one change must be refused, so the loop cannot pass by accepting everything.
  EXPECT_GT(refused, 0);
}

TEST(QELGeoPersistentContent, AddressesAreTagsOfTheFactorysObjects) {
  Drawing drawing;
  QELGeoFactory* other = VexoCreateRootContainer();
  QELLine* foreign = other->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  auto* content = QELGeoPersistentContent::Create(drawing.factory);
  std::string address;
  ASSERT_EQ(content->AddressOf(drawing.circle, address), S_OK);
  EXPECT_EQ(address, std::to_string(drawing.circle->GetPersistentTag()));
  // ObjectAt hands back a reference, which the test releases.
  QELBaseUnknown* found = content->ObjectAt(address);
  EXPECT_EQ(found, drawing.circle);
  found->Release();
  // S_FALSE, rather than an error, both for an object outside this factory and for null.
  EXPECT_EQ(content->AddressOf(foreign, address), S_FALSE);
  EXPECT_EQ(content->AddressOf(nullptr, address), S_FALSE);
  // Each of these must give null: empty text, a tag with no object, a leading letter or sign, a
  // trailing space, and a number too large to be a tag.
  for (const char* bad : {"", "999", "x1", "-1", "1 ", "99999999999"})
    EXPECT_EQ(content->ObjectAt(bad), nullptr) << bad;
  content->Release();
  other->Release();
}

namespace {
// The factory a document's "VexoGeom" container answers, with a reference.
QELGeoFactory* GeometryOf(QELDocument* document) {
  // The container from FindContainer is adopted by the _var and released with it. The factory
  // pointer from QueryInterface carries its own reference, which the caller must release.
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown_var container(compound->FindContainer("VexoGeom"), QELAdopt);
  QELGeoFactory* factory = nullptr;
  if (container) container->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&factory));
  return factory;
}
}  // namespace

TEST(QELGeoPersistentContent, ADocumentsGeometryContainerIsSavedAndReadWithIt) {
  QELDocument* document = QELDocument::Create("QELGeoContentTest");
  QELIFactoryOfContainers_var containers(document->GetCompoundContainer());
  void* made = nullptr;
  ASSERT_EQ(containers->CreateContainer("VexoGeom", "QELIContainer", "", &made), S_OK);
  // The container made here comes with a reference that is dropped at once; GeometryOf then
  // reaches the container again by name through the document.
  static_cast<QELBaseUnknown*>(made)->Release();
  QELGeoFactory* factory = GeometryOf(document);
  ASSERT_NE(factory, nullptr);
  QELCircle* circle = factory->CreateCircle(Tilted(), 2, 0, 1);
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 1, 2, 3);
  // The process id in the file name keeps concurrent test runs from sharing a file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("qel_geo_content_" + std::to_string(getpid()) + ".qel"))
                         .string();
  document->Save(QELUnicodeString(path.c_str()));
  QELDocument* read = QELDocument::Read(QELUnicodeString(path.c_str()));
  QELGeoFactory* readFactory = GeometryOf(read);
  ASSERT_NE(readFactory, nullptr);
  // The same object count, and the same circle and box found by tag, show the factory was written
  // inside the document file and read back with it.
  EXPECT_EQ(readFactory->GetNbObjects(), factory->GetNbObjects());
  ExpectSameGeometry(circle, readFactory->FindObjectFromTag(circle->GetPersistentTag()));
  ExpectSameGeometry(box, readFactory->FindObjectFromTag(box->GetPersistentTag()));
  readFactory->Release();
  factory->Release();
  // Both documents are closed and released, and RemoveOpen and the file removal then clear what
  // the save left behind.
  for (QELDocument* d : {document, read}) {
    d->Close();
    d->Release();
  }
  QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
  std::filesystem::remove(path);
}
