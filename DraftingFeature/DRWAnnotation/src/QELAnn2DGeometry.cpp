/*
 * Holds one 2D annotation element of a known kind by value and forwards dimensioning queries to
 * it. CopyFrom is the only way an element gets in. It matches the element's exact class name
 * against a fixed table and stores a deep copy with the matching 2D type. Any other class leaves
 * the geometry empty, with type None and no element. The As accessors hand out a fresh heap copy,
 * owned by the caller, only when the stored type matches. Each forwarder checks its pointers and
 * the element first and answers false or E_FAIL on an empty geometry.
 */
#include "QELAnn2DGeometry.h"

#include <cstring>

#include "QELAnnCircle2D.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExtLine2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnPoint2D.h"

namespace {

// Copies the element as its concrete class. The table calls this only after the exact class name
// matched, which makes the downcast valid.
template <class Kind>
std::unique_ptr<QELAnn2DGeoObject> CopyAs(const QELAnn2DGeoObject& object) {
  return std::make_unique<Kind>(static_cast<const Kind&>(object));
}

// The 2D kinds a geometry may hold, recognised by their exact class.
struct KindEntry {
  const char* (*className)();
  QELAnn2DType type;
  std::unique_ptr<QELAnn2DGeoObject> (*copy)(const QELAnn2DGeoObject&);
};

// Matching is by exact name, so a class derived from a listed kind is refused unless it has its
// own row. An extended line is stored with the line type, so AsLine and GetNormal treat it as a
// line.
const KindEntry kKinds[] = {
    {&QELAnnPoint2D::ClassName, QELAnn2DPoint, &CopyAs<QELAnnPoint2D>},
    {&QELAnnLine2D::ClassName, QELAnn2DLine, &CopyAs<QELAnnLine2D>},
    {&QELAnnExtLine2D::ClassName, QELAnn2DLine, &CopyAs<QELAnnExtLine2D>},
    {&QELAnnCurve2D::ClassName, QELAnn2DCurve, &CopyAs<QELAnnCurve2D>},
    {&QELAnnCircle2D::ClassName, QELAnn2DCircle, &CopyAs<QELAnnCircle2D>},
    {&QELAnnEllipse2D::ClassName, QELAnn2DEllipse, &CopyAs<QELAnnEllipse2D>},
};

// The types that measure across a segment rather than along it.
bool MeasuresAcross(QELDrwDimType type) {
  // For these types the dimension runs across the segment, so GetNormal turns the segment's
  // direction a quarter turn.
  return type == QELDrwDimTypeLength || type == QELDrwDimTypeRadiusEdge ||
         type == QELDrwDimTypeDiameterEdge;
}

}  // namespace

QELAnn2DGeometry::QELAnn2DGeometry() = default;

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnPoint2D& point) { CopyFrom(&point); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnLine2D& line) { CopyFrom(&line); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnExtLine2D& line) { CopyFrom(&line); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnCircle2D& circle) { CopyFrom(&circle); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnEllipse2D& ellipse) { CopyFrom(&ellipse); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnnCurve2D& curve) { CopyFrom(&curve); }

QELAnn2DGeometry::QELAnn2DGeometry(const QELAnn2DGeoObject* object) { CopyFrom(object); }

// A deep copy: each geometry owns and frees its own element, never a shared one.
QELAnn2DGeometry::QELAnn2DGeometry(const QELAnn2DGeometry& other) { CopyFrom(other._object.get()); }

QELAnn2DGeometry& QELAnn2DGeometry::operator=(const QELAnn2DGeometry& other) {
  // The guard matters: CopyFrom frees the current element before reading the source, so
  // self-assignment would copy from an object already destroyed.
  if (this != &other) CopyFrom(other._object.get());
  return *this;
}

QELAnn2DGeometry::~QELAnn2DGeometry() = default;

void QELAnn2DGeometry::CopyFrom(const QELAnn2DGeoObject* object) {
  // Clearing first means a null or unrecognised element leaves the geometry empty rather than
  // keeping the previous one.
  _type = QELAnn2DNone;
  _object.reset();
  if (!object) return;
  for (const KindEntry& kind : kKinds) {
    // Rows are tried in order and the first exact match wins.
    if (std::strcmp(object->IsA(), kind.className()) != 0) continue;
    _type = kind.type;
    _object = kind.copy(*object);
    return;
  }
}

QELAnnPoint2D* QELAnn2DGeometry::AsPoint() const {
  // CopyFrom sets _type only together with _object, so a matching type guarantees an element to
  // dereference. The caller must delete the returned copy.
  return _type == QELAnn2DPoint ? new QELAnnPoint2D(static_cast<QELAnnPoint2D&>(*_object))
                                : nullptr;
}

QELAnnLine2D* QELAnn2DGeometry::AsLine() const {
  // An extended segment hands out its visible segment only.
  return _type == QELAnn2DLine ? new QELAnnLine2D(static_cast<QELAnnLine2D&>(*_object)) : nullptr;
}

QELAnnCircle2D* QELAnn2DGeometry::AsCircle() const {
  return _type == QELAnn2DCircle ? new QELAnnCircle2D(static_cast<QELAnnCircle2D&>(*_object))
                                 : nullptr;
}

QELAnnEllipse2D* QELAnn2DGeometry::AsEllipse() const {
  return _type == QELAnn2DEllipse ? new QELAnnEllipse2D(static_cast<QELAnnEllipse2D&>(*_object))
                                  : nullptr;
}

QELAnnCurve2D* QELAnn2DGeometry::AsCurve() const {
  return _type == QELAnn2DCurve ? new QELAnnCurve2D(static_cast<QELAnnCurve2D&>(*_object))
                                : nullptr;
}

bool QELAnn2DGeometry::GetNormal(QELDrwDimType type, double* direction) const {
  if (!direction || _type != QELAnn2DLine) return false;
  const QELMathDirection2D l = static_cast<QELAnnLine2D&>(*_object).GetDirection();
  // A line along (1, 0) gives (0, 1) for a length and (1, 0) for any other type. A non-line
  // returns false and leaves the output untouched.
  direction[0] = MeasuresAcross(type) ? -l.GetY() : l.GetX();
  direction[1] = MeasuresAcross(type) ? l.GetX() : l.GetY();
  return true;
}

HRESULT QELAnn2DGeometry::GetCarPoint(const QELAnnAssociativity& record, double* point) const {
  if (!point || !_object) return E_FAIL;
  return _object->GetCarPoint(record, point);
}

HRESULT QELAnn2DGeometry::GetCarPoint(const double* pick, double* point) const {
  if (!point || !_object) return E_FAIL;
  return _object->GetCarPoint(pick, point);
}

bool QELAnn2DGeometry::GetAnchorPoint(QELDrwDimType type, const double* pick,
                                      const double* direction, double* points,
                                      QELAnnAssociativity& record) const {
  if (!points || !_object) return false;
  // The element's HRESULT is folded into a bool: any failure code gives false.
  return SUCCEEDED(_object->GetAnchorPoint(type, pick, direction, points, record));
}

bool QELAnn2DGeometry::GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record,
                                      const double* direction, double* points) const {
  if (!points || !_object) return false;
  return SUCCEEDED(_object->GetAnchorPoint(type, record, direction, points));
}

bool QELAnn2DGeometry::GetRefPoint(const double* point, const double* direction, double* out,
                                   double offset) const {
  if (!point || !direction || !out || !_object) return false;
  return _object->GetRefPoint(point, direction, out, offset);
}

bool QELAnn2DGeometry::GetRefPoint(QELDrwDimType type, const double* point, const double* direction,
                                   double value, QELDimPositioningDomain domain,
                                   const QELAnnAssociativity& record, double* out) const {
  if (!out || !_object) return false;
  return _object->GetRefPoint(type, point, direction, value, domain, record, out);
}

bool QELAnn2DGeometry::GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                            double*& points, QELAnnAssociativity*& records) const {
  if (!_object) return false;
  return _object->GetListOfAnchorPoint(type, direction, count, points, records);
}

HRESULT QELAnn2DGeometry::GetListOfAnchorPoint(QELDrwDimType type, const double* direction,
                                               const double* reference, int& count, double*& points,
                                               QELAnnAssociativity*& records) const {
  if (!_object) return E_FAIL;
  // With a reference point, the element's filtering overload keeps only the anchors to its right.
  // Without one, the full list is returned, its bool turned into S_OK or E_FAIL.
  if (reference)
    return _object->GetListOfAnchorPoint(type, direction, reference, count, points, records);
  return _object->GetListOfAnchorPoint(type, direction, count, points, records) ? S_OK : E_FAIL;
}

bool QELAnn2DGeometry::GetPositioningData(QELDrwDimType type, const double* point,
                                          const double* direction,
                                          const QELAnnAssociativity& record, double& value,
                                          QELDimPositioningDomain& domain) const {
  if (!point || !direction || !_object) return false;
  return _object->GetPositioningData(type, point, direction, record, value, domain);
}

HRESULT QELAnn2DGeometry::GetPositioningData(const double* point, const double* direction,
                                             const QELAnnAssociativity& record,
                                             QELDimPositioningDomain& domain,
                                             double* distances) const {
  if (!point || !direction || !distances || !_object) return E_FAIL;
  return _object->GetPositioningData(point, direction, record, domain, distances);
}

HRESULT QELAnn2DGeometry::GetBoundingBox(double* minimum, double* maximum) const {
  if (!_object) return E_FAIL;
  return _object->GetBoundingBox(minimum, maximum);
}
