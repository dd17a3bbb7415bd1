#include "QELAnnSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnExpertServices.h"
#include "QELAnnParent.h"
#include "QELAnnSelection.h"
#include "QELAnnTmpFactory.h"
#include "QELAnnWEdge.h"
#include "QELAnnWireTrace.h"
#include "QELCurve.h"
#include "QELDrwDimServices.h"
#include "QELDrwSectionProfile.h"
#include "QELDrwSession.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELMathBox.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"
#include "QELSurface.h"
#include "QELTrace.h"
#include "QELVexoJournalList.h"

namespace {

void Trace(const char* line) { QELAnnWireTrace().TraPrint("%s", line); }

// Failures go to the dimension failure report: no object is at fault.
void Report(const char* message) { QELDrwDimServices::DumpObjKO(message, QELBaseUnknown_var()); }

// The section plane in the part's frame: the profile's start and end points and the
// normal of its sketch, which the cut runs along.
struct SectionPlane {
  QELMathPoint origin;
  QELMathPoint end;
  QELMathVector normal;
};

SectionPlane PlaneOf(const QELAnnAnnotable& annotable) {
  Trace("Extract => 1. Retrieving the view plane.");
  QELMathPoint origin;
  QELMathVector along, normal;
  GetSectionPlane(QELI2DCurve_var(annotable.GetCuttingProfile()), origin, along, normal);
  SectionPlane plane{origin, origin + along, normal};
  QELMathTransformation placement;
  if (SUCCEEDED(annotable.GetAssemblyTransfo(placement))) {
    const QELMathTransformation inverse = placement.Inverse();
    plane = {inverse * plane.origin, inverse * plane.end, inverse * plane.normal};
  }
  return plane;
}

// The journal of the cut, current while the cut runs; the former one is current again
// once it is gone.
class CutJournal {
 public:
  CutJournal() : _former(QELVexoJournalList::GetCurrentJournal()) {
    QELVexoJournalList::SetJournal(&_journal);
  }
  ~CutJournal() { QELVexoJournalList::SetJournal(_former); }
  CutJournal(const CutJournal&) = delete;
  CutJournal& operator=(const CutJournal&) = delete;
  QELVexoJournalList* Get() { return &_journal; }

 private:
  QELVexoJournalList _journal;
  QELVexoJournalList* _former;
};

// The temporary modeler objects of a cut, taken out of their factory when the cut ends
// (also when the modeler raises).
class Temporaries {
 public:
  explicit Temporaries(QELGeoFactory* factory) : _factory(factory) {}
  ~Temporaries() {
    for (auto object = _objects.rbegin(); object != _objects.rend(); ++object)
      _factory->Remove(*object);
  }
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  template <class T>
  T* Add(T* object) {
    if (object) _objects.push_back(object);
    return object;
  }

 private:
  QELGeoFactory* _factory;
  std::vector<QELGeometry*> _objects;
};

// A face of an Elder model is cut by the profile line swept across the model.
QELBody* CutBySweptLine(QELGeoFactory* factory, QELBody* shell, const SectionPlane& plane,
                        QELVexoJournalList* journal, Temporaries& temporaries) {
  Trace("Extract => 3. Creating the tabulated cylinder.");
  const double extent = factory->GetModelSize();
  QELMathVector along = plane.normal;
  if (along.Norm() > 0.0) along = along * (1.0 / along.Norm());
  QELLine* line = temporaries.Add(factory->CreateLine(plane.origin, plane.end));
  QELSurface* sweep =
      line ? temporaries.Add(factory->CreateTabulatedCylinder(line, along, -extent, extent))
           : nullptr;
  if (!sweep) return nullptr;
  Trace("Extract => 4. intersection tabulated cylinder - Body.");
  QELDynCreateIntersectionSurBody intersection(factory, sweep, shell, journal);
  intersection.Run();
  return intersection.GetResult();
}

// The smallest and largest second parameters of the face's box corners in the plane.
void DepthOfFace(QELFace* face, const QELMathPlane& plane, double& vMin, double& vMax) {
  QELMathBox box;
  face->GetBoundingBox(box);
  QELMathPoint corners[8];
  box.GetCorners(corners);
  for (int i = 0; i < 8; ++i) {
    double u = 0.0, v = 0.0;
    plane.GetParams(corners[i], u, v);
    vMin = i == 0 ? v : std::min(vMin, v);
    vMax = i == 0 ? v : std::max(vMax, v);
  }
}

// The section plane bounded by the profile segment and the face's depth, as a skin.
QELBody* BoundedPlaneSkin(QELGeoFactory* factory, QELFace* face, const SectionPlane& plane,
                          QELVexoJournalList* journal, Temporaries& temporaries) {
  const QELMathPoint third = plane.origin + plane.normal;
  QELPlane* surface = temporaries.Add(factory->CreatePlane(plane.origin, plane.end, third));
  if (!surface) return nullptr;
  const QELMathPlane onPlane(plane.origin, plane.end, third);
  double u0 = 0.0, u1 = 0.0, v = 0.0, vMin = 0.0, vMax = 0.0;
  onPlane.GetParams(plane.origin, u0, v);
  onPlane.GetParams(plane.end, u1, v);
  DepthOfFace(face, onPlane, vMin, vMax);
  // A face parallel to the profile's sketch has no depth: the skin is widened a little
  // beyond the face so that it still has an area and meets the face.
  vMin -= factory->GetResolution();
  vMax += factory->GetResolution();
  const QELMathPoint2D corners[4] = {{u0, vMin}, {u1, vMin}, {u1, vMax}, {u0, vMax}};
  QELGeometry* sides[4] = {};
  for (int i = 0; i < 4; ++i) {
    sides[i] = temporaries.Add(factory->CreatePLine(corners[i], corners[(i + 1) % 4], surface));
    if (!sides[i]) return nullptr;  // a profile without length
  }
  QELSkinOperator skin(factory, 4, sides, nullptr, 1, journal);
  skin.Run();
  return temporaries.Add(skin.GetResult());
}

// Any other face is cut by a piece of the section plane that covers it.
QELBody* CutByBoundedPlane(QELGeoFactory* factory, QELFace* face, QELBody* shell,
                           const SectionPlane& plane, QELVexoJournalList* journal,
                           Temporaries& temporaries) {
  Trace(
      "Extract => 3. Creation of a skinBody containing a limited plane using the Bounding Box "
      "of the face to intersect.");
  QELBody* skin = BoundedPlaneSkin(factory, face, plane, journal, temporaries);
  if (!skin) return nullptr;
  Trace("Extract => 4. intersection skinBody Body.");
  std::unique_ptr<QELDynCreateIntersectionSurBody> intersection(
      CreateHybIntersect(factory, skin, shell, journal));
  intersection->Run();
  return intersection->GetResult();
}

// The body of the cut, or null. The modeler's refusals count as no cut.
QELBody* Cut(QELGeoFactory* factory, QELFace* face, const SectionPlane& plane,
             QELVexoJournalList* journal) {
  Trace("Extract => 2. creation of a body containing only the faceToIntersect to cut.");
  Temporaries temporaries(factory);
  try {
    QELDynCreateShellBody shellOperator(factory, std::vector<QELFace*>{face}, journal);
    shellOperator.Run();
    QELBody* shell = temporaries.Add(shellOperator.GetResult());
    if (!shell) return nullptr;
    if (face->IsAKindOf("QELElement"))
      return CutBySweptLine(factory, shell, plane, journal, temporaries);
    return CutByBoundedPlane(factory, face, shell, plane, journal, temporaries);
  } catch (QELException& error) {
    if (!dynamic_cast<QELTopOpIntError*>(error.Error())) throw;
    Trace(error.what());
    return nullptr;
  }
}

// The edges where the section plane cuts the face, in the cut body's order.
std::vector<QELCell*> CutEdges(QELGeoFactory* factory, QELFace* face, const SectionPlane& plane) {
  std::vector<QELCell*> edges;
  QELBody* cut = nullptr;
  if (factory) {
    CutJournal journal;
    cut = Cut(factory, face, plane, journal.Get());
  }
  if (cut) {
    Trace("Extract => 5. retrieving the result content.");
    cut->GetAllCells(edges, 1);
  } else {
    Report("QELAnnSection::Extract. QELDynIntersectionSurBody::Run() KO. ");
    Trace("Extract => 5. *** NO InterSection found ***");
  }
  return edges;
}

QELGeoFactory* FactoryFor(QELFace* face) {
  QELBaseUnknown_var container =
      QELDrwSession::GetSession()->GetTmpContainer(QELBaseUnknown_var(face->GetSurface()), 0);
  return container ? dynamic_cast<QELGeoFactory*>(container->GetImpl()) : nullptr;
}

// The edge an annotation parent stored: the integer part of its CurveParameter, 0
// meaning the first. A stored index that names none of the count edges takes none.
int StoredEdge(const QELAnnParent& parent, int count) {
  QELAnnAssociativity stored;
  parent.GetAssociativity(stored);
  const double index = std::trunc(stored.CurveParameter);
  if (!(index >= 0.0 && index <= count)) return 0;
  return index == 0.0 ? 1 : static_cast<int>(index);
}

// The edge whose projection lies nearest to the pick; the first without a pick point.
int PickedEdge(const QELAnnAnnotable& annotable, const std::vector<QELCell*>& edges) {
  const auto* selection = dynamic_cast<const QELAnnSelection*>(&annotable);
  QELMathPoint2D pick;
  if (!selection || !selection->GetPoint(&pick)) return 1;
  QELMathPlane plane;
  annotable.GetViewPlane(plane);
  std::vector<QELAnnParent> parents;
  parents.reserve(edges.size());
  for (QELCell* edge : edges)
    parents.emplace_back(plane, QELBaseUnknown_var(edge), QELAnnAssociativity());
  int index = 0;
  SelectIntersection(parents.data(), static_cast<int>(parents.size()), &pick, index);
  return index + 1;
}

// The 1-based index of the chosen edge, 0 for none. A user's choice among several edges
// is written into the record.
int ChooseEdge(const QELAnnAnnotable& annotable, const std::vector<QELCell*>& edges,
               QELAnnAssociativity& record) {
  const int count = static_cast<int>(edges.size());
  if (count <= 1) return count;
  Trace("6. Extract => Edge selection among section-computed edges.");
  int context = QELAnnContextAnnotable;
  annotable.GetContext(context);
  const auto* parent = dynamic_cast<const QELAnnParent*>(&annotable);
  if (context == QELAnnContextParent && parent) return StoredEdge(*parent, count);
  const int index = PickedEdge(annotable, edges);
  record.CurveParameter = index;
  return index;
}

// The edge where the section view shows it: its image by the section's unfolding when
// that moves anything, the edge itself otherwise.
QELCell_var Unfold(QELGeoFactory* factory, QELCell* edge, const QELI2DWFGeometry_var& profile) {
  QELMathTransformation* given = nullptr;
  GetDepliTransfo(QELISpecObject_var(profile), &given);
  std::unique_ptr<QELMathTransformation> unfolding(given);
  if (!unfolding || IsTransfoIdentity(unfolding.get()) == S_OK) return QELCell_var(edge);
  QELTransfoManager manager(factory, *unfolding);
  manager.Add(edge);
  manager.Run();
  auto* image = dynamic_cast<QELBody*>(manager.ReadImage(edge));
  std::vector<QELCell*> imageEdges;
  if (image) image->GetAllCells(imageEdges, 1);
  return QELCell_var(imageEdges.empty() ? edge : imageEdges.front());
}

// The edge's own geometry, through the edge wire; the caller's record is not touched.
void ExtractEdge(const QELMathPlane& viewPlane, const QELCell_var& edge,
                 QELAnn3DGeometry& geometry) {
  const QELAnnAnnotable onEdge(viewPlane, QELBaseUnknown_var(static_cast<QELCell*>(edge)));
  QELAnnWEdge wire(viewPlane, &onEdge);
  QELAnnAssociativity scratch;
  wire.Extract(geometry, scratch);
}

}  // namespace

QELAnnSection::QELAnnSection() = default;

QELAnnSection::QELAnnSection(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable)
    : QELAnnWire(viewPlane, annotable) {}

QELAnnSection::~QELAnnSection() = default;

void QELAnnSection::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity) {
  Trace(
      "================================== QELAnnSection::Extract(QELAnn3DGeometry &oGeometry, "
      "QELAnnAssociativity &oAssociativityData)");
  QELCell_var dropped;
  Extract(geometry, associativity, dropped);
}

void QELAnnSection::Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity,
                            QELCell_var& cell) {
  if (!annotable) return;
  Trace(
      "================================== QELAnnSection::Extract(QELAnn3DGeometry &oGeometry, "
      "QELAnnAssociativity &oAssociativityData, QELCell_var &oTopoResult)");
  QELBaseUnknown_var element;
  annotable->GetGeometry(element);
  QELFace_var face(element);
  QELGeoFactory* factory = face ? FactoryFor(face) : nullptr;
  std::vector<QELCell*> edges;
  if (face)
    edges = CutEdges(factory, face, PlaneOf(*annotable));
  else
    Report("QELAnnSection::Extract. NO FACE TO INTERSECT. ** KO ** ");
  const int chosen = ChooseEdge(*annotable, edges, associativity);
  if (chosen == 0) {
    Report("QELAnnSection::Extract. NO EDGE RESULT OF INTERSECTION. ** KO ** ");
    Trace("Extract => No solution.");
    return;
  }
  cell = Unfold(factory, edges[chosen - 1], annotable->GetCuttingProfile());
  ExtractEdge(viewPlane, cell, geometry);
}

QELAnnViewing QELAnnSection::GetOrientation() const {
  QELAnnViewing viewing = QELAnnViewing3;
  if (annotable) annotable->GetOrientation(viewing);
  return viewing;
}

void QELAnnSection::ListGeometry(int& count, QELAnn3DGeometry* geometries,
                                 QELAnnAssociativity* records, int& index, double& distance) {
  QELAnn3DGeometry geometry;
  QELAnnAssociativity record;
  Extract(geometry, record);
  count = 1;
  if (geometries) geometries[0] = geometry;
  if (records) records[0] = record;
  index = 1;
  distance = 0.0;
}

HRESULT QELAnnSection::GetType(QELAnnType& type, QELAnnSurfType& surface) const {
  type = QELAnnTypeUndetermined;
  surface = QELAnnSurfUndef;
  return 1;
}
