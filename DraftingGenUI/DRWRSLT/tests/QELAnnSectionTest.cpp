// Faces seen in a section view: the section operator of a drawing with its profile
// sketch, as a section view makes it, cuts faces of bodies made in code; which cut edge
// a pick or a stored index takes, how the section unfolds it, the reports of a cut that
// gives nothing, and the section plane and unfolding read from the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "QELAnn3DGeometry.h"
#include "QELAnnCircle.h"
#include "QELAnnExpertServices.h"
#include "QELAnnLine.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnParent.h"
#include "QELAnnSection.h"
#include "QELAnnSelection.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSectionProfile.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELI2DCurve.h"
#include "QELMathBox.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"
#include "QELTrace.h"

namespace {

const QELMathDirection X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

// The section view looks across the plane y = 0: x to the right, z up.
QELMathPlane SectionView() { return QELMathPlane(QELMathPoint(), X, Z); }

class AnnSection : public ::testing::Test {
 protected:
  ~AnnSection() override {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("AnnWire", 0);
    QELTrace::Enable("DIMKO", 0);
    factory->Release();
  }
  // The profile lines (from 1) of a section of the drawing whose sketch lies in the
  // plane z = 0 and runs through points.
  QELI2DWFGeometry_var Profile(const std::vector<std::pair<double, double>>& points, int line = 1) {
    const double origin[3] = {0, 0, 0};
    QELISketch_var sketch;
    section = QELGenDrwTestSection(drawing.Sample(), points, 0, 0, origin, sketch);
    QELListValQELBaseUnknown_var lines;
    if (sketch) sketch->GetGeometry(lines);
    EXPECT_GE(lines.Size(), line);
    return line <= lines.Size() ? QELI2DWFGeometry_var(lines[line]) : QELI2DWFGeometry_var();
  }
  // Along x through the origin: cuts the cylinder below through its axis.
  QELI2DWFGeometry_var ThroughAxis() { return Profile({{-20, 0}, {20, 0}}); }
  // Radius 5 about z, from z = 0 to 10.
  QELCell_var CylinderFace(const QELMathPoint& base = QELMathPoint()) {
    return FaceOf(factory->CreateCylinderBody(QELMathPlane(base, X, Y), 5, 10), "QELCylinder");
  }
  // The face of a 10 x 10 x 10 box at the origin that lies flat at x = at (axis 0) or
  // z = at (axis 2).
  QELCell_var BoxFace(int axis, double at) {
    std::vector<QELCell*> faces;
    factory->CreateBox(QELMathPoint(0, 0, 0), 10, 10, 10)->GetAllCells(faces, 2);
    for (QELCell* f : faces) {
      QELMathBox box;
      f->GetBoundingBox(box);
      if (std::abs(Coord(box.GetLow(), axis) - at) < 1e-6 &&
          std::abs(Coord(box.GetHigh(), axis) - at) < 1e-6)
        return QELCell_var(f);
    }
    return QELCell_var();
  }
  static double Coord(const QELMathPoint& p, int axis) { return axis == 0 ? p.GetX() : p.GetZ(); }
  QELCell_var FaceOf(QELBody* body, const char* kind) {
    std::vector<QELCell*> faces;
    if (body) body->GetAllCells(faces, 2);
    for (QELCell* face : faces)
      if (face->GetGeometry()->IsA() == std::string(kind)) return QELCell_var(face);
    return QELCell_var();
  }
  static QELBaseUnknown_var Element(const QELCell_var& cell) {
    return QELBaseUnknown_var(static_cast<QELCell*>(cell));
  }
  static QELAnnSelection Selection(const QELCell_var& face, const QELI2DWFGeometry_var& profile,
                                   const QELMathPoint2D* pick,
                                   const QELMathPlane& plane = SectionView()) {
    QELAnnSelection selection(plane, Element(face), pick, QELAnnInfoAuto);
    selection.SetCuttingProfile(profile);
    return selection;
  }
  static QELAnnParent Parent(const QELCell_var& face, const QELI2DWFGeometry_var& profile,
                             double curveParameter) {
    QELAnnAssociativity stored;
    stored.CurveParameter = curveParameter;
    QELAnnParent parent(SectionView(), Element(face), stored);
    parent.SetCuttingProfile(profile);
    return parent;
  }
  struct Result {
    QELAnn3DGeometry geometry{QELAnnCircle()};
    QELAnnAssociativity record;
    QELCell_var cell;
  };
  static Result Extract(const QELAnnAnnotable& annotable, double curveParameter = 0.5) {
    Result result;
    result.record.CurveParameter = curveParameter;
    QELAnnSection(SectionView(), &annotable).Extract(result.geometry, result.record, result.cell);
    return result;
  }
  // The x of the cut line (both ends); NaN when the result is no line.
  static double LineX(const Result& result) {
    std::unique_ptr<QELAnnLine> line(result.geometry.AsLine());
    if (!line) return std::nan("");
    EXPECT_NEAR(line->GetStartPoint().AsPoint().GetX(), line->GetEndPoint().AsPoint().GetX(), 1e-6);
    return line->GetStartPoint().AsPoint().GetX();
  }
  void Trace() {
    QELTrace::Enable("AnnWire", 1);
    QELTrace::Enable("DIMKO", 1);
    QELTrace::SetSink(&traced);
  }
  // The traced lines that contain text, in order.
  std::vector<std::string> TracedWith(const char* text) const {
    std::vector<std::string> lines;
    std::istringstream in(traced.str());
    for (std::string line; std::getline(in, line);)
      if (line.find(text) != std::string::npos) lines.push_back(line);
    return lines;
  }

  QELGenDrwTestView drawing;
  QELISection_var section;
  QELGeoFactory* factory = VexoCreateRootContainer();
  std::ostringstream traced;
};

}  // namespace

TEST_F(AnnSection, PickTakesTheNearerCutEdgeAndRecordsItsIndex) {
  QELCell_var face = CylinderFace();
  QELI2DWFGeometry_var profile = ThroughAxis();
  const QELMathPoint2D nearRight(4, 5), nearLeft(-4, 5);
  QELAnnSelection right = Selection(face, profile, &nearRight);
  QELAnnSelection left = Selection(face, profile, &nearLeft);

  const Result onRight = Extract(right), onLeft = Extract(left);
  EXPECT_NEAR(LineX(onRight), 5, 1e-6);
  EXPECT_NEAR(LineX(onLeft), -5, 1e-6);
  const double indices[] = {onRight.record.CurveParameter, onLeft.record.CurveParameter};
  EXPECT_TRUE((indices[0] == 1 && indices[1] == 2) || (indices[0] == 2 && indices[1] == 1));
  ASSERT_TRUE(onRight.cell);
  EXPECT_EQ(onRight.cell->GetDimension(), 1);
  // The same record read back by an annotation parent leads to the same edge.
  EXPECT_NEAR(LineX(Extract(Parent(face, profile, onLeft.record.CurveParameter))), -5, 1e-6);
}

TEST_F(AnnSection, ChoiceWithoutPickOrFromAStoredIndex) {
  QELCell_var face = CylinderFace();
  QELI2DWFGeometry_var profile = ThroughAxis();
  const Result first = Extract(Selection(face, profile, nullptr), 0.5);
  EXPECT_EQ(first.record.CurveParameter, 1);
  const double firstX = LineX(first);
  ASSERT_NEAR(std::abs(firstX), 5, 1e-6);

  struct Case {
    double stored;
    double x;
  };
  // 0 means the first edge; the integer part of a stored value counts.
  for (const Case& c : {Case{0, firstX}, Case{1, firstX}, Case{2.7, -firstX}, Case{2, -firstX}}) {
    const Result result = Extract(Parent(face, profile, c.stored), 0.25);
    EXPECT_NEAR(LineX(result), c.x, 1e-6) << c.stored;
    EXPECT_EQ(result.record.CurveParameter, 0.25) << c.stored;
  }
}

TEST_F(AnnSection, StoredIndexThatNamesNoEdgeTakesNone) {
  QELCell_var face = CylinderFace();
  QELI2DWFGeometry_var profile = ThroughAxis();
  Trace();
  for (double stored : {3.0, 12.0, -1.0, -7.5, 1e300, std::nan("")}) {
    traced.str("");
    Result result;
    result.cell = face;
    result.record.ElementSelector = 2;
    QELAnnParent parent = Parent(face, profile, stored);
    QELAnnSection(SectionView(), &parent).Extract(result.geometry, result.record, result.cell);
    QELAnn3DType type = QELAnn3DNone;
    result.geometry.GetGeometryType(type);
    EXPECT_EQ(type, QELAnn3DCircle) << stored;
    EXPECT_EQ(result.record.ElementSelector, 2) << stored;
    EXPECT_EQ(static_cast<QELCell*>(result.cell), static_cast<QELCell*>(face)) << stored;
    EXPECT_EQ(TracedWith("NO EDGE RESULT OF INTERSECTION").size(), 1u) << stored;
    EXPECT_EQ(TracedWith("Extract => No solution.").size(), 1u) << stored;
  }
}

TEST_F(AnnSection, OneEdgeCutIgnoresThePickAndKeepsTheRecord) {
  // The plane y = 5 cuts the side x = 10 of a box once, and its top z = 10, which lies
  // parallel to the profile's sketch, once too.
  QELI2DWFGeometry_var profile = Profile({{-20, 5}, {20, 5}});
  const QELMathPoint2D pick(-100, -100);
  for (int axis : {0, 2}) {
    SCOPED_TRACE(axis == 0 ? "side" : "top");
    QELCell_var face = BoxFace(axis, 10);
    ASSERT_TRUE(face);
    const Result result = Extract(Selection(face, profile, &pick), 0.75);
    EXPECT_EQ(result.record.CurveParameter, 0.75);
    std::unique_ptr<QELAnnLine> line(result.geometry.AsLine());
    ASSERT_TRUE(line);
    for (const QELMathPoint& end :
         {line->GetStartPoint().AsPoint(), line->GetEndPoint().AsPoint()}) {
      EXPECT_NEAR(Coord(end, axis), 10, 1e-6);
      EXPECT_NEAR(end.GetY(), 5, 1e-6);
    }
  }
}

TEST_F(AnnSection, PlacedPartIsCutWhereTheAssemblyPutsIt) {
  // The part stands 30 further along y in the assembly, where the profile runs; in the
  // part's own frame the plane goes through the cylinder's axis.
  QELI2DWFGeometry_var profile = Profile({{-20, 30}, {20, 30}});
  QELCell_var face = CylinderFace();
  QELAnnSelection placed = Selection(face, profile, nullptr);
  placed.SetAssemblyTransfo(QELMathTransformation(QELMathVector(0, 30, 0)));
  EXPECT_NEAR(std::abs(LineX(Extract(placed))), 5, 1e-6);
  EXPECT_FALSE(Extract(Selection(face, profile, nullptr)).cell);
}

TEST_F(AnnSection, TracesTheStepsOfACutInOrder) {
  QELI2DWFGeometry_var profile = ThroughAxis();
  QELAnnSelection selection = Selection(CylinderFace(), profile, nullptr);
  Trace();
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
  QELAnnSection(SectionView(), &selection).Extract(geometry, record);
  const std::vector<std::string> expected = {
      "[AnnWire] ================================== QELAnnSection::Extract(QELAnn3DGeometry "
      "&oGeometry, QELAnnAssociativity &oAssociativityData)",
      "[AnnWire] ================================== QELAnnSection::Extract(QELAnn3DGeometry "
      "&oGeometry, QELAnnAssociativity &oAssociativityData, QELCell_var &oTopoResult)",
      "[AnnWire] Extract => 1. Retrieving the view plane.",
      "[AnnWire] Extract => 2. creation of a body containing only the faceToIntersect to cut.",
      "[AnnWire] Extract => 3. Creation of a skinBody containing a limited plane using the "
      "Bounding Box of the face to intersect.",
      "[AnnWire] Extract => 4. intersection skinBody Body.",
      "[AnnWire] Extract => 5. retrieving the result content.",
      "[AnnWire] 6. Extract => Edge selection among section-computed edges.",
  };
  EXPECT_EQ(TracedWith("Extract"), expected);
}

TEST_F(AnnSection, FaceMissedByThePlaneOrNoFaceReportsNoEdge) {
  QELI2DWFGeometry_var profile = ThroughAxis();
  Trace();
  // The cylinder stands at y = 30, away from the plane y = 0.
  Result missed = Extract(Selection(CylinderFace(QELMathPoint(0, 30, 0)), profile, nullptr), 0.5);
  EXPECT_EQ(missed.record.CurveParameter, 0.5);
  EXPECT_FALSE(missed.cell);
  EXPECT_EQ(TracedWith("NO EDGE RESULT OF INTERSECTION").size(), 1u);

  traced.str("");
  QELAnnSelection noFace(SectionView(), QELBaseUnknown_var(), nullptr, QELAnnInfoAuto);
  noFace.SetCuttingProfile(profile);
  Extract(noFace);
  const std::vector<std::string> reports = TracedWith("[DIMKO]");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0],
            "[DIMKO]               **** KO DrwDim KO **** QELAnnSection::Extract. NO FACE TO "
            "INTERSECT. ** KO ** ");
  EXPECT_NE(reports[1].find("NO EDGE RESULT OF INTERSECTION. ** KO ** "), std::string::npos);
}

TEST_F(AnnSection, UnfoldingMovesTheEdgeUnlessItIsTheIdentity) {
  // On the first profile line the unfolding is the identity: the edge itself, one of
  // the two edges of the cut.
  QELAnnParent onFirst = Parent(CylinderFace(), ThroughAxis(), 1);
  const Result kept = Extract(onFirst);
  ASSERT_TRUE(kept.cell);
  ASSERT_TRUE(kept.cell->GetBody());
  EXPECT_EQ(kept.cell->GetBody()->GetNbCells(1), 2);

  // On the second line of (-20, 0) (0, 0) (0, 20), a quarter turn about the sketch
  // normal brings the cut of the plane x = 0 along the first line, into y = 0.
  QELI2DWFGeometry_var second = Profile({{-20, 0}, {0, 0}, {0, 20}}, 2);
  QELAnnParent onSecond = Parent(CylinderFace(QELMathPoint(0, 10, 0)), second, 1);
  const Result moved = Extract(onSecond);
  std::unique_ptr<QELAnnLine> line(moved.geometry.AsLine());
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->GetStartPoint().AsPoint().GetY(), 0, 1e-6);
  EXPECT_NEAR(line->GetEndPoint().AsPoint().GetY(), 0, 1e-6);
  EXPECT_GT(line->GetStartPoint().AsPoint().GetX(), 1);
  ASSERT_TRUE(moved.cell && moved.cell->GetBody());
  EXPECT_EQ(moved.cell->GetBody()->GetNbCells(1), 1);
}

TEST_F(AnnSection, ProfileSendsEveryFaceToTheSectionUnfiltered) {
  // Seen so, neither face lists anything of its own; each lists its cut edge.
  struct Case {
    const char* name;
    QELCell_var face;
    QELMathPlane plane;
    QELI2DWFGeometry_var profile;
  };
  const Case cases[] = {
      {"oblique cylinder", CylinderFace(),
       QELMathPlane(QELMathPoint(), X, QELMathDirection(0, 1, 1)), ThroughAxis()},
      {"plane in true shape", BoxFace(0, 10), QELMathPlane(QELMathPoint(), Y, Z),
       Profile({{-20, 5}, {20, 5}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.face);
    QELAnnSelection plain(c.plane, Element(c.face), nullptr, QELAnnInfoAuto);
    QELAnnSelection cut = Selection(c.face, c.profile, nullptr, c.plane);
    QELAnn3DGeometry geometries[10];
    QELAnnAssociativity records[10];
    int count = -1, index = -1;
    double distance = -1;
    QELAnnOperator3D2D(c.plane, &plain).ListGeometry(count, geometries, records, index, distance);
    EXPECT_EQ(count, 0);
    QELAnnOperator3D2D projector(c.plane, &cut);
    projector.ListGeometry(count, geometries, records, index, distance);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(distance, 0);
    QELAnn3DType type = QELAnn3DNone;
    geometries[0].GetGeometryType(type);
    EXPECT_EQ(type, QELAnn3DLine);

    EXPECT_NE(
        dynamic_cast<QELAnnSection*>(std::unique_ptr<QELAnnWire>(projector.CreateWire()).get()),
        nullptr);
    QELAnn3DGeometry geometry;
    QELAnnAssociativity record;
    QELCell_var cell;
    projector.View(geometry, record, cell);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetDimension(), 1);
    geometry.GetGeometryType(type);
    EXPECT_EQ(type, QELAnn3DLine);
  }
}

TEST_F(AnnSection, SectionPlaneAndUnfoldingOfAProfile) {
  QELI2DWFGeometry_var profile = Profile({{-20, 0}, {20, 0}, {20, 30}});
  QELMathPoint origin(9, 9, 9);
  QELMathVector along(9, 9, 9), normal(9, 9, 9);
  GetSectionPlane(QELI2DCurve_var(profile), origin, along, normal);
  EXPECT_EQ(origin - QELMathPoint(-20, 0, 0), QELMathVector());
  EXPECT_EQ(along, QELMathVector(40, 0, 0));
  EXPECT_EQ(normal, QELMathVector(0, 0, 1));

  QELMathTransformation* unfolding = nullptr;
  EXPECT_EQ(GetDepliTransfo(QELISpecObject_var(profile), &unfolding), S_OK);
  ASSERT_NE(unfolding, nullptr);
  EXPECT_EQ(IsTransfoIdentity(unfolding), S_OK);
  delete unfolding;

  // A line of a sketch that is no section's profile, and an empty profile.
  QELISketch_var loose(QELDrwInstanciate::Instanciate(
      QELUnicodeString("Sketch"), nullptr, QELUnicodeString(), drawing.Sample().Container()));
  QELISpecObject_var line;
  ASSERT_EQ(loose->CreateLine(0, 0, 1, 0, line), S_OK);
  QELMathTransformation untouched;
  QELMathTransformation* given = &untouched;
  EXPECT_EQ(GetDepliTransfo(line, &given), E_FAIL);
  EXPECT_EQ(given, &untouched);
  EXPECT_EQ(GetDepliTransfo(QELISpecObject_var(), &given), E_FAIL);
  GetSectionPlane(QELI2DCurve_var(), origin, along, normal);
  EXPECT_EQ(along, QELMathVector(40, 0, 0));
}
