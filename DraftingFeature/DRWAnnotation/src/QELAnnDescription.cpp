/*
 * Holds one dimension's description and converts it into the six Elder records. The description
 * has a mode, one or two values, form flags and seven 2D points stored as pairs of doubles.
 * SetMode resets all data and applies the defaults for a type; the setters then fill values and
 * points. GetElderDescriptions writes default words at fixed byte offsets, overlays the words of
 * the type from the Kinds table, and adds the chamfer's words. It then calls Check, which raises
 * on a description it refuses. Through CheckDimLine and CheckExtLine, Check also orients the lines
 * and writes the points into the geometry record. The reversed flag is shared by
 * GetElderDescriptions and CheckDimLine and is kept on the object between calls.
 */
#include "QELAnnDescription.h"

#include <cmath>

#include "QELAnnEvalTrace.h"
#include "QELAnnOrientation.h"
#include "QELAnnRaise.h"
#include "QELElderDimRecords.h"
#include "QELTrace.h"

namespace {

// Byte offsets of the record words that the conversion writes more than once.
enum : int {
  HeadKind = 0,
  HeadSubKind = 4,
  Head20 = 20,
  Head24 = 24,
  Head28 = 28,
  // The extension line count at 256 and the two orders at 260 and 264 are written as defaults,
  // then overridden by type and read back when extension lines are oriented.
  GeoExtLineCount = 256,
  GeoOrder1 = 260,
  GeoOrder2 = 264,
};

// The Elder kind of each dimension type and what sets it apart (0: not set).
struct ElderKind {
  QELDrwDimType type;
  int kind, subKind;
  // The head words are written only when non-zero, so a zero keeps the default of 1.
  int head20, head24, head28;
  bool lengthCodes;  // geometry 192 = 1 and 196 = 5
  // Zero keeps the default count of 2 extension lines.
  int extLines;
};

// The first entry whose type matches is used. For Radius the head words become kind 4, sub-kind 2,
// 20 = 1, 24 = 2 and 28 = 1, and the geometry word 256 becomes 1. A type not listed gets -1 for
// both kind and sub-kind.
constexpr ElderKind Kinds[] = {
    {QELDrwDimTypeDistance, 1, 1, 0, 0, 2, true, 0},
    {QELDrwDimTypeLength, 1, 1, 0, 0, 2, true, 0},
    {QELDrwDimTypeOffset, 1, 2, 0, 0, 2, false, 0},
    {QELDrwDimTypeCurvilinearLength, 2, 3, 0, 0, 0, true, 0},
    {QELDrwDimTypeCircularLength, 2, 2, 0, 0, 0, false, 0},
    {QELDrwDimTypeAngle, 3, 1, 2, 0, 2, false, 0},
    {QELDrwDimTypeAngleArc, 3, 2, 2, 0, 2, false, 0},
    {QELDrwDimTypeRadius, 4, 2, 0, 2, 0, false, 1},
    {QELDrwDimTypeRadiusTangent, 4, 1, 0, 0, 0, false, 1},
    {QELDrwDimTypeRadiusCylinder, 4, 4, 0, 0, 0, true, 1},
    {QELDrwDimTypeRadiusEdge, 4, 3, 0, 0, 0, false, 1},
    {QELDrwDimTypeDiameter, 5, 2, 0, 2, 2, false, 0},
    {QELDrwDimTypeDiameterTangent, 5, 1, 0, 0, 0, false, 0},
    {QELDrwDimTypeDiameterCylinder, 5, 4, 0, 0, 2, true, 0},
    {QELDrwDimTypeDiameterEdge, 5, 3, 0, 0, 0, false, 0},
    {QELDrwDimTypeDiameterCone, 6, -1, 0, 0, 0, false, 0},
    {QELDrwDimTypeChamfer, 6, -1, 0, 0, 0, true, 0},
    {QELDrwDimTypeSlope, 7, 2, 0, 2, 0, false, 1},
};

const ElderKind* KindOf(QELDrwDimType type) {
  for (const ElderKind& kind : Kinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

// A refused description: a drafting error without message, raised to the caller.
void Refuse(int line) {
  QELAnnRaise(nullptr, nullptr, "DraftingFeature/DRWAnnotation/QELAnnDescription", line);
}

// The distance is squared to avoid a root, so the limits in Check are squared too. For example,
// 0.0001 means points 0.01 apart.
double SquareDistance(const double* p, const double* q) {
  const double dx = p[0] - q[0], dy = p[1] - q[1];
  return dx * dx + dy * dy;
}

// x goes at `at` and y at `at + 8`, so each point takes 16 bytes. That is why geometry offsets 0,
// 16 and 32 hold three points in a row.
template <class Record>
void SetPoint(Record& record, int at, const double* point) {
  record.SetReal(at, point[0]);
  record.SetReal(at + 8, point[1]);
}

template <class Record>
void GetPoint(const Record& record, int at, double* point) {
  point[0] = record.GetReal(at);
  point[1] = record.GetReal(at + 8);
}

void Copy(const double* from, double* to) {
  // A null on either side skips the copy. This lets SetPoints and GetPoints handle only some of
  // the seven points.
  if (!from || !to) return;
  to[0] = from[0];
  to[1] = from[1];
}

}  // namespace

QELAnnDescription::QELAnnDescription(QELDrwDimType type) { SetMode(type); }

// After copying the data, the copy constructor clears reversed, while assignment only copies the
// base data.
QELAnnDescription::QELAnnDescription(const QELAnnDescription& other)
    : QELAnnDescriptionData(other) {
  reversed = 0;
}

QELAnnDescription& QELAnnDescription::operator=(const QELAnnDescription& other) {
  if (this != &other) QELAnnDescriptionData::operator=(other);
  return *this;
}

QELAnnDescription::~QELAnnDescription() = default;

void QELAnnDescription::SetMode(QELDrwDimType type) {
  // All data is reset first, so calling this later discards points and values. Types without a
  // case keep only the mode.
  static_cast<QELAnnDescriptionData&>(*this) = QELAnnDescriptionData();
  mode = type;
  switch (type) {
    case QELDrwDimTypeRadius:
      subForm = 1, headFlag = 1, valueFormat = 3;
      break;
    case QELDrwDimTypeDiameter:
      headFlag = 1, valueFormat = 3;
      break;
    case QELDrwDimTypeChamfer:
      subForm = 2;
      break;
    case QELDrwDimTypeSlope:
      subForm = 2, headFlag = 1, geoFlag = 1;
      break;
    default:
      break;
  }
}

void QELAnnDescription::SetChamferRepType(QELDrwDimChfRepType type) {
  // Any other value leaves subForm as it is. Corner gives 2 and length gives 1;
  // GetElderDescriptions later turns these into chamfer codes 1 and 2.
  if (type == QELDrwDimChfRepCorner) subForm = 2;
  if (type == QELDrwDimChfRepLength) subForm = 1;
}

void QELAnnDescription::SetValue(const double* values) {
  if (!values) return;
  value = values[0];
  secondValue = values[1];
}

// secondValue is left unchanged.
void QELAnnDescription::SetValue(double newValue) { value = newValue; }

void QELAnnDescription::GetValue(double* values) const {
  if (!values) return;
  values[0] = value;
  values[1] = secondValue;
}

void QELAnnDescription::GetValue(double& result) const { result = value; }

bool QELAnnDescription::operator==(const QELAnnDescription& other) const {
  const double* const mine[] = {ldc1, ldc2, ldcc, ldr1, ldr2, lrc1, lrc2};
  const double* const theirs[] = {other.ldc1, other.ldc2, other.ldcc, other.ldr1,
                                  other.ldr2, other.lrc1, other.lrc2};
  // Points go through AreIdentical, and the scalars are compared exactly. ldcDirection,
  // directOrder, reversed, geoChoice, geoReal2, geoReal3, geoFlag and the extension line displays
  // take no part.
  for (int i = 0; i < 7; ++i)
    if (!AreIdentical(mine[i], theirs[i])) return false;
  return mode == other.mode && value == other.value && secondValue == other.secondValue &&
         subForm == other.subForm && headFlag == other.headFlag &&
         valueFormat == other.valueFormat && geoCode1 == other.geoCode1 &&
         geoCode2 == other.geoCode2 && geoReal1 == other.geoReal1;
}

void QELAnnDescription::SetPoints(const double* pLdc1, const double* pLdc2, const double* pLdcc,
                                  const double* pLdr1, const double* pLdr2, const double* pLrc1,
                                  const double* pLrc2) {
  Copy(pLdc1, ldc1), Copy(pLdc2, ldc2), Copy(pLdcc, ldcc), Copy(pLdr1, ldr1);
  Copy(pLdr2, ldr2), Copy(pLrc1, lrc1), Copy(pLrc2, lrc2);
}

void QELAnnDescription::GetPoints(double* pLdc1, double* pLdc2, double* pLdcc, double* pLdr1,
                                  double* pLdr2, double* pLrc1, double* pLrc2) const {
  Copy(ldc1, pLdc1), Copy(ldc2, pLdc2), Copy(ldcc, pLdcc), Copy(ldr1, pLdr1);
  Copy(ldr2, pLdr2), Copy(lrc1, pLrc1), Copy(lrc2, pLrc2);
}

void QELAnnDescription::SetPoints(const double* points) {
  if (!points) return;
  // The flat array holds 14 doubles: ldc1, ldc2, ldcc, ldr1, ldr2, lrc1 and lrc2 in that order,
  // each as x then y.
  SetPoints(points, points + 2, points + 4, points + 6, points + 8, points + 10, points + 12);
}

void QELAnnDescription::GetPoints(double* points) const {
  if (!points) return;
  GetPoints(points, points + 2, points + 4, points + 6, points + 8, points + 10, points + 12);
}

void QELAnnDescription::Dump() const {
  QELTrace& trace = QELAnnEvalTrace();
  const char* const dashes = "----------------------";
  const char* const labels[] = {"pt_ldc1", "pt_ldc2", "pt_ldcc", "pt_ldr1",
                                "pt_ldr2", "pt_lrc1", "pt_lrc2"};
  const double* const points[] = {ldc1, ldc2, ldcc, ldr1, ldr2, lrc1, lrc2};
  trace.TraPrint("Dump de la description");
  trace.TraPrint("%s", dashes);
  for (int i = 0; i < 7; ++i) {
    trace.TraPrint("%s x = %g", labels[i], points[i][0]);
    trace.TraPrint("        y = %g", points[i][1]);
  }
  trace.TraPrint("LDC Direction x = %g", ldcDirection[0]);
  trace.TraPrint("              y = %g", ldcDirection[1]);
  trace.TraPrint("%s", dashes);
}

void QELAnnDescription::GetElderDescriptions(ElderDimActions& actions, ElderDimHead& head,
                                             ElderDimSel& sel, ElderDimVal& val, ElderDimGeo& geo,
                                             ElderDimVisu& visu) {
  head = ElderDimHead(), sel = ElderDimSel(), val = ElderDimVal();
  geo = ElderDimGeo(), visu = ElderDimVisu();
  head.SetInt(8, subForm), head.SetInt(12, headFlag), head.SetInt(16, -1);
  head.SetInt(Head20, 1), head.SetInt(Head24, 1), head.SetInt(Head28, 1);
  // reversed is only ever set here, never cleared, so once 1 it stays 1 for later calls on this
  // object.
  if (directOrder == 0) reversed = 1;
  sel.SetInt(0, reversed == 1 ? 2 : 1), sel.SetInt(4, reversed == 1 ? 1 : 2);
  sel.SetInt(12, 1), sel.SetInt(16, 2);
  double single = 0;
  GetValue(single);
  val.SetInt(0, valueFormat), val.SetInt(4, 1), val.SetInt(8, 1), val.SetReal(16, single);
  geo.SetInt(48, geoCode1), geo.SetInt(52, geoCode2), geo.SetReal(56, geoReal1);
  geo.SetInt(192, 5), geo.SetInt(196, 6);
  geo.SetInt(GeoExtLineCount, 2), geo.SetInt(GeoOrder1, 1), geo.SetInt(GeoOrder2, 1);
  geo.SetInt(268, geoChoice == 1 ? 1 : 2), geo.SetReal(272, geoReal2), geo.SetReal(280, geoReal3);
  geo.SetInt(296, 4), geo.SetInt(300, 3), geo.SetInt(320, geoFlag);
  visu.SetInt(0, extLine1Display), visu.SetInt(4, extLine2Display);
  for (int at = 8; at <= 20; at += 4) visu.SetInt(at, 1);

  // The per-type words overwrite the defaults above. For example, Distance gives kind 1, sub-kind
  // 1, word 28 = 2, geometry 192 = 1 and 196 = 5.
  const ElderKind* kind = KindOf(mode);
  head.SetInt(HeadKind, kind ? kind->kind : -1),
      head.SetInt(HeadSubKind, kind ? kind->subKind : -1);
  if (kind) {
    if (kind->head20) head.SetInt(Head20, kind->head20);
    if (kind->head24) head.SetInt(Head24, kind->head24);
    if (kind->head28) head.SetInt(Head28, kind->head28);
    if (kind->lengthCodes) geo.SetInt(192, 1), geo.SetInt(196, 5);
    if (kind->extLines) geo.SetInt(GeoExtLineCount, kind->extLines);
  }
  // A chamfer carries both values, at 16 and 24. subForm 2 (corner) gives code 1, subForm 1
  // (length) gives code 2, and any other gives 0. Check may still change word 256 afterwards.
  if (mode == QELDrwDimTypeChamfer) {
    double both[2] = {0, 0};
    GetValue(both);
    val.SetInt(4, 2), val.SetInt(8, 1), val.SetInt(12, 2);
    val.SetReal(16, both[0]), val.SetReal(24, both[1]);
    const int code = subForm == 2 ? 1 : subForm == 1 ? 2 : 0;
    head.SetInt(Head28, code), geo.SetInt(GeoExtLineCount, code);
  }
  // The return value of Check is not used.
  Check(actions, head, sel, val, geo, visu);
}

int QELAnnDescription::Check(ElderDimActions&, ElderDimHead& head, ElderDimSel& sel,
                             ElderDimVal& val, ElderDimGeo& geo, ElderDimVisu&) {
  // Angle arcs and circular lengths are always refused.
  if (mode == QELDrwDimTypeAngleArc || mode == QELDrwDimTypeCircularLength) Refuse(__LINE__);
  // Written as not-greater, so a value of 1e-5 or less in size, or a NaN, is refused.
  if (!(std::abs(val.GetReal(16)) > 0.00001)) Refuse(__LINE__);
  if (mode == QELDrwDimTypeAngle) {
    const double d1 = SquareDistance(ldc1, ldcc);
    // The dimension line must start away from the vertex, both ends on one arc about it.
    if (!(d1 > 0.0001)) Refuse(__LINE__);
    // ldc2 must lie within 1 % of the squared radius. For example, with d1 = 4 (radius 2), the
    // squared distance of ldc2 must be in [3.96, 4.04].
    if (std::abs(SquareDistance(ldc2, ldcc) - d1) > 0.01 * d1) Refuse(__LINE__);
  }
  int checked = 1;
  if (mode != QELDrwDimTypeSlope) {
    checked = CheckDimLine(head, sel, geo) && CheckExtLine(head, geo);
    // These reals are ldc1 and ldc2 as CheckDimLine has just written them, so a coordinate above
    // 100000 is refused.
    for (int at = 0; at <= 24; at += 8)
      if (geo.GetReal(at) > 100000) Refuse(__LINE__);
  }
  // For kind 4 (radius), word 20 becomes 4 when subForm is 2 and 1 otherwise. For kind 6, the
  // extension line count becomes 2 when subForm is 1 and 1 otherwise, replacing the chamfer code.
  if (head.GetInt(HeadKind) == 4) head.SetInt(Head20, subForm == 2 ? 4 : 1);
  if (head.GetInt(HeadKind) == 6) geo.SetInt(GeoExtLineCount, subForm == 1 ? 2 : 1);
  // When word 20 is 1, the two ends of the dimension line must be more than 0.01 apart.
  if (head.GetInt(Head20) == 1 && !(SquareDistance(ldc1, ldc2) > 0.0001)) Refuse(__LINE__);
  return checked;
}

int QELAnnDescription::CheckDimLine(ElderDimHead& head, ElderDimSel& sel, ElderDimGeo& geo) {
  // Only when word 20 is 1 may AnnOrientDimLine change the selection orders. An order other than 1
  // marks the description as reversed.
  if (head.GetInt(Head20) == 1) {
    int order1 = sel.GetInt(12), order2 = sel.GetInt(16), side = 1;
    AnnOrientDimLine(head.GetInt(HeadKind), ldc1, ldc2, ldcc, order1, order2, side);
    sel.SetInt(12, order1), sel.SetInt(16, order2);
    if (order1 != 1) reversed = 1;
  }
  // The points are written whatever word 20 holds: ldc1, ldc2 and ldcc at 0, 16 and 32, and ldr1
  // and ldr2 at 64 and 80.
  SetPoint(geo, 0, ldc1), SetPoint(geo, 16, ldc2), SetPoint(geo, 32, ldcc);
  SetPoint(geo, 64, ldr1), SetPoint(geo, 80, ldr2);
  return 1;
}

int QELAnnDescription::CheckExtLine(ElderDimHead& head, ElderDimGeo& geo) {
  // When word 24 is 2, the current end points of the extension lines are read from the record at
  // 96 through 160. They are oriented and written back with their orders, and lrc1 and lrc2 are
  // stored at 128 and 176.
  if (head.GetInt(Head24) == 2) {
    double out1a[2], out1b[2], out2a[2], out2b[2];
    GetPoint(geo, 96, out1a), GetPoint(geo, 112, out1b);
    GetPoint(geo, 144, out2a), GetPoint(geo, 160, out2b);
    int order1 = geo.GetInt(GeoOrder1), order2 = geo.GetInt(GeoOrder2);
    if (geo.GetInt(GeoExtLineCount) != 1) {
      AnnOrientExtLine(2, ldr1, ldc1, lrc1, ldr2, ldc2, lrc2, order1, order2, out1a, out1b, out2a,
                       out2b);
    } else {
      // One extension line: the second, for the first runs along the dimension line.
      int unused = 1;
      AnnOrientExtLine(1, ldr2, ldc2, lrc2, nullptr, nullptr, nullptr, order2, unused, out2a, out2b,
                       nullptr, nullptr);
    }
    SetPoint(geo, 96, out1a), SetPoint(geo, 112, out1b);
    SetPoint(geo, 144, out2a), SetPoint(geo, 160, out2b);
    geo.SetInt(GeoOrder1, order1), geo.SetInt(GeoOrder2, order2);
    SetPoint(geo, 128, lrc1), SetPoint(geo, 176, lrc2);
  }
  // For a distance or length, word 200 gets the angle between the dimension line ldc1→ldc2 and the
  // extension direction ldr1→ldc1, and the length codes are rewritten.
  if (mode == QELDrwDimTypeDistance || mode == QELDrwDimTypeLength) {
    const double along[2] = {ldc2[0] - ldc1[0], ldc2[1] - ldc1[1]};
    const double out[2] = {ldc1[0] - ldr1[0], ldc1[1] - ldr1[1]};
    geo.SetReal(200, AnnAngleRefLdr(along, out));
    geo.SetInt(192, 1), geo.SetInt(196, 5);
  }
  return 1;
}
