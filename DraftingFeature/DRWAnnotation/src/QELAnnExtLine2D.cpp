/*
 * A segment that also carries a second pair of extension end points. Each anchor and positioning
 * query builds a plain segment by dimension type and forwards to it: edge-on radius and diameter
 * dimensions work on the extension span, and every other type works on the segment's own ends.
 */
#include "QELAnnExtLine2D.h"

QEL_IMPLEMENT_CLASS(QELAnnExtLine2D, QELAnnLine2D, Implementation, "DraftingFeature", "QELNull")

QELAnnExtLine2D::QELAnnExtLine2D(const QELAnnPoint2D& start, const QELAnnPoint2D& end,
                                 const QELAnnPoint2D& extStart, const QELAnnPoint2D& extEnd)
    : QELAnnLine2D(start, end), _extStart(extStart), _extEnd(extEnd) {}

QELAnnExtLine2D::~QELAnnExtLine2D() = default;

QELAnnPoint2D QELAnnExtLine2D::GetExtStartPoint() const { return _extStart; }

QELAnnPoint2D QELAnnExtLine2D::GetExtEndPoint() const { return _extEnd; }

// Returns a temporary segment by value, and all four forwarding methods below go through it. A new
// type that needs the extension span has to be added here, or it will silently use the inner
// segment.
QELAnnLine2D QELAnnExtLine2D::SegmentFor(QELDrwDimType type) const {
  // A radius or a diameter of an arc seen edge-on spans the whole diameter.
  if (type == QELDrwDimTypeRadiusEdge || type == QELDrwDimTypeDiameterEdge)
    return QELAnnLine2D(_extStart, _extEnd);
  return QELAnnLine2D(GetStartPoint(), GetEndPoint());
}

// The extremity written into the record names an end of the temporary segment, so for the two edge
// types it refers to an extension point rather than to the segment's own start or end.
HRESULT QELAnnExtLine2D::GetAnchorPoint(QELDrwDimType type, const double* pick,
                                        const double* direction, double* points,
                                        QELAnnAssociativity& record) const {
  return SegmentFor(type).GetAnchorPoint(type, pick, direction, points, record);
}

HRESULT QELAnnExtLine2D::GetAnchorPoint(QELDrwDimType type, QELAnnAssociativity& record,
                                        const double* direction, double* points) const {
  return SegmentFor(type).GetAnchorPoint(type, record, direction, points);
}

bool QELAnnExtLine2D::GetListOfAnchorPoint(QELDrwDimType type, const double* direction, int& count,
                                           double*& points, QELAnnAssociativity*& records) const {
  return SegmentFor(type).GetListOfAnchorPoint(type, direction, count, points, records);
}

bool QELAnnExtLine2D::GetRefPoint(QELDrwDimType type, const double* point, const double* direction,
                                  double value, QELDimPositioningDomain domain,
                                  const QELAnnAssociativity& record, double* out) const {
  return SegmentFor(type).GetRefPoint(type, point, direction, value, domain, record, out);
}

bool QELAnnExtLine2D::GetPositioningData(QELDrwDimType type, const double* point,
                                         const double* direction, const QELAnnAssociativity& record,
                                         double& value, QELDimPositioningDomain& domain) const {
  return SegmentFor(type).GetPositioningData(type, point, direction, record, value, domain);
}
