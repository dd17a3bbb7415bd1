/*
 * Creates dimension experts and holds the state each one keeps between creation and Run. Create
 * looks up the dimension type in a table and calls its maker for either a positioning point or a
 * positioning value and domain. Both constructors go through Initialize, which copies each
 * annotable by its exact class and takes its pick point and associativity record. The accessors
 * read these copies and the results Run fills: description, value, computed positioning point and
 * projected geometries. Indexes given to accessors count from 1, internal slots from 0. The
 * angle-sector, chamfer and reference members here are base defaults that return E_FAIL, return
 * the automatic sector, or do nothing.
 */
#include "QELAnnExpert.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "QELAnn3D2DSelection.h"
#include "QELAnnExpDimAngle.h"
#include "QELAnnExpDimChamfer.h"
#include "QELAnnExpDimCylinder.h"
#include "QELAnnExpDimDiameter.h"
#include "QELAnnExpDimDistance.h"
#include "QELAnnExpDimEdge.h"
#include "QELAnnExpDimRadius.h"
#include "QELAnnExpDimTangent.h"
#include "QELAnnExpertTrace.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnParent.h"
#include "QELAnnSelection.h"
#include "QELAnnSelectionChmf.h"
#include "QELTrace.h"

namespace {

using PointMaker = QELAnnExpert* (*)(QELDrwDimType, const QELMathPlane&, int&, QELAnnAnnotable**,
                                     const QELMathPoint2D*, QELDimPositioningMode);
using ValueMaker = QELAnnExpert* (*)(QELDrwDimType, const QELMathPlane&, int&, QELAnnAnnotable**,
                                     double, QELDimPositioningDomain, QELDimPositioningMode);

// The type is dropped: this class's constructor sets its own description.
template <class Expert>
QELAnnExpert* MakeByPoint(QELDrwDimType, const QELMathPlane& plane, int& count,
                          QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                          QELDimPositioningMode mode) {
  return new Expert(plane, count, annotables, point, mode);
}

// The experts of several types, which keep the type they were made for.
template <class Expert>
QELAnnExpert* MakeTypedByPoint(QELDrwDimType type, const QELMathPlane& plane, int& count,
                               QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                               QELDimPositioningMode mode) {
  return new Expert(type, plane, count, annotables, point, mode);
}

// Like MakeTypedByPoint, for a positioning value and domain instead of a point.
template <class Expert>
QELAnnExpert* MakeTypedByValue(QELDrwDimType type, const QELMathPlane& plane, int& count,
                               QELAnnAnnotable** annotables, double positioningValue,
                               QELDimPositioningDomain domain, QELDimPositioningMode mode) {
  return new Expert(type, plane, count, annotables, positioningValue, domain, mode);
}

// The type is dropped, as in MakeByPoint.
template <class Expert>
QELAnnExpert* MakeByValue(QELDrwDimType, const QELMathPlane& plane, int& count,
                          QELAnnAnnotable** annotables, double positioningValue,
                          QELDimPositioningDomain domain, QELDimPositioningMode mode) {
  return new Expert(plane, count, annotables, positioningValue, domain, mode);
}

// One row per dimension type, pairing the maker for a positioning point with the maker for a value
// and domain; each row uses one expert class for both.
struct ExpertEntry {
  QELDrwDimType type;
  PointMaker byPoint;
  ValueMaker byValue;
};

// Lookup is linear and the first matching row wins. Distance and Length share the distance expert.
// The tangent and edge pairs use typed makers so one class can tell radius from diameter; a type
// not listed reaches the raise in ExpertOf.
constexpr ExpertEntry experts[] = {
    {QELDrwDimTypeDistance, MakeByPoint<QELAnnExpDimDistance>, MakeByValue<QELAnnExpDimDistance>},
    {QELDrwDimTypeLength, MakeByPoint<QELAnnExpDimDistance>, MakeByValue<QELAnnExpDimDistance>},
    {QELDrwDimTypeAngle, MakeByPoint<QELAnnExpDimAngle>, MakeByValue<QELAnnExpDimAngle>},
    {QELDrwDimTypeRadius, MakeByPoint<QELAnnExpDimRadius>, MakeByValue<QELAnnExpDimRadius>},
    {QELDrwDimTypeRadiusTangent, MakeTypedByPoint<QELAnnExpDimTangent>,
     MakeTypedByValue<QELAnnExpDimTangent>},
    {QELDrwDimTypeDiameterTangent, MakeTypedByPoint<QELAnnExpDimTangent>,
     MakeTypedByValue<QELAnnExpDimTangent>},
    {QELDrwDimTypeRadiusCylinder, MakeByPoint<QELAnnExpDimRadiusCylinder>,
     MakeByValue<QELAnnExpDimRadiusCylinder>},
    {QELDrwDimTypeRadiusEdge, MakeTypedByPoint<QELAnnExpDimEdge>,
     MakeTypedByValue<QELAnnExpDimEdge>},
    {QELDrwDimTypeDiameterEdge, MakeTypedByPoint<QELAnnExpDimEdge>,
     MakeTypedByValue<QELAnnExpDimEdge>},
    {QELDrwDimTypeDiameter, MakeByPoint<QELAnnExpDimDiameter>, MakeByValue<QELAnnExpDimDiameter>},
    {QELDrwDimTypeDiameterCylinder, MakeByPoint<QELAnnExpDimDiameterCylinder>,
     MakeByValue<QELAnnExpDimDiameterCylinder>},
    {QELDrwDimTypeChamfer, MakeByPoint<QELAnnExpDimChamfer>, MakeByValue<QELAnnExpDimChamfer>},
};

// The entry of the type; a type without expert raises "NullPointerError".
const ExpertEntry& ExpertOf(QELDrwDimType type) {
  for (const ExpertEntry& entry : experts)
    if (entry.type == type) return entry;
  QELAnnExpertRaise("NullPointerError", __LINE__);
}

bool HasClass(const QELAnnAnnotable* annotable, const char* className) {
  // An exact comparison of IsA's name, not a kind-of test: a derived class does not match its
  // base's name, and null gives false.
  return annotable && std::strcmp(annotable->IsA(), className) == 0;
}

// How the expert keeps an annotable of one exact class: a copy of that class, its pick
// point, its associativity record.
struct AnnotableKind {
  const char* className;
  std::unique_ptr<QELAnnAnnotable> (*copy)(const QELAnnAnnotable&);
  // Whether the annotable is read through QELAnnSelection's GetPoint for a pick point.
  bool hasPick;
  // Null when no associativity record is read at creation; the slot's record then stays as it is.
  void (*readRecord)(const QELAnnAnnotable&, QELAnnAssociativity&);
};

template <class Annotable>
std::unique_ptr<QELAnnAnnotable> CopyAs(const QELAnnAnnotable& annotable) {
  // The static_cast relies on KindOf having matched this exact class name beforehand.
  return std::make_unique<Annotable>(static_cast<const Annotable&>(annotable));
}

std::unique_ptr<QELAnnAnnotable> CopyChamfer(const QELAnnAnnotable& annotable) {
  const auto& given = static_cast<const QELAnnSelectionChmf&>(annotable);
  auto copy = std::make_unique<QELAnnSelectionChmf>(given);
  copy->SetDrawItem(given.GetDrawItem());
  return copy;
}

template <class Annotable>
void ReadRecord(const QELAnnAnnotable& annotable, QELAnnAssociativity& record) {
  static_cast<const Annotable&>(annotable).GetAssociativity(record);
}

// Plain and chamfer selections give a pick but no record, 3D2D selections give both, and parents
// give only their record.
constexpr AnnotableKind annotableKinds[] = {
    {"QELAnnSelection", CopyAs<QELAnnSelection>, true, nullptr},
    {"QELAnnSelectionChmf", CopyChamfer, true, nullptr},
    {"QELAnn3D2DSelection", CopyAs<QELAnn3D2DSelection>, true, ReadRecord<QELAnn3D2DSelection>},
    {"QELAnnParent", CopyAs<QELAnnParent>, false, ReadRecord<QELAnnParent>},
};

// The first row whose class name equals the annotable's exact IsA; null for a null annotable or
// any class not listed.
const AnnotableKind* KindOf(const QELAnnAnnotable* annotable) {
  for (const AnnotableKind& kind : annotableKinds)
    if (HasClass(annotable, kind.className)) return &kind;
  return nullptr;
}

}  // namespace

QELAnnExpert* QELAnnExpert::Create(QELDrwDimType type, const QELMathPlane& viewPlane,
                                   int& nbAnnotables, QELAnnAnnotable** annotables,
                                   const QELMathPoint2D* point, QELDimPositioningMode mode) {
  QELAnnExpertTrace().TraPrint("QELAnnExpert::Create(...). ");
  // An unknown type raises before anything is allocated; the expert comes from new and belongs to
  // the caller.
  return ExpertOf(type).byPoint(type, viewPlane, nbAnnotables, annotables, point, mode);
}

QELAnnExpert* QELAnnExpert::Create(QELDrwDimType type, const QELMathPlane& viewPlane,
                                   int& nbAnnotables, QELAnnAnnotable** annotables,
                                   double positioningValue, QELDimPositioningDomain domain,
                                   QELDimPositioningMode mode) {
  QELAnnExpertTrace().TraPrint("QELAnnExpert::Create(...). ");
  return ExpertOf(type).byValue(type, viewPlane, nbAnnotables, annotables, positioningValue, domain,
                                mode);
}

QELAnnExpert::QELAnnExpert(const QELMathPlane& plane, int& nbAnnotables,
                           QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                           QELDimPositioningMode mode) {
  QELAnnExpertTrace().TraPrint(
      "QELAnnExpert::QELAnnExpert(...). %d QELAnnotable objects taken in account.", nbAnnotables);
  // Initialize resets every field, including the positioning point, so the point and mode must be
  // stored after it; a null point leaves positioningPoint empty.
  Initialize(plane, nbAnnotables, annotables);
  if (point) positioningPoint = *point;
  positioningMode = mode;
}

QELAnnExpert::QELAnnExpert(const QELMathPlane& plane, int& nbAnnotables,
                           QELAnnAnnotable** annotables, double givenValue,
                           QELDimPositioningDomain domain, QELDimPositioningMode mode) {
  QELAnnExpertTrace().TraPrint(
      "QELAnnExpert::QELAnnExpert(...). %d QELAnnotable objects taken in account.", nbAnnotables);
  Initialize(plane, nbAnnotables, annotables);
  // The given value and domain replace the defaults Initialize set (5.0 and None).
  positioningValue = givenValue;
  positioningDomain = domain;
  positioningMode = mode;
}

QELAnnExpert::~QELAnnExpert() = default;

// Only three slots exist: any other count would read and write beyond them.
void QELAnnExpert::Initialize(const QELMathPlane& plane, int count, QELAnnAnnotable** annotables) {
  // A negative count raises too; nbSelection is assigned only once the count has passed.
  if (count < 0 || count > MaxSelections) QELAnnExpertRaise("InvalidEnumValueError", __LINE__);
  nbSelection = count;
  value = 0.0;
  dimensionPlane = viewPlane = plane;
  trueLength = 0;
  // Slots 0 to count-1 are filled; a null array passes a null annotable for each slot, which
  // TakeAnnotable raises on, while a count of zero with a null array passes.
  for (int i = 0; i < count; ++i) TakeAnnotable(i, annotables ? annotables[i] : nullptr);
  angleSector = QELDrwDimAngleSectorAuto;
  autoSector = 1;
  positioningPoint.reset();
  // These defaults stay in force for an expert made from a point: the value 5.0 with domain None,
  // and the Along representation.
  positioningValue = 5.0;
  extLineDirection.reset();
  lineRepresentation = QELDrwDimReprAlong;
  positioningDomain = QELDimPositioningNone;
}

// A null annotable or an unlisted class raises after tracing its 1-based number; otherwise the
// slot owns a new copy, not the caller's object.
void QELAnnExpert::TakeAnnotable(int i, const QELAnnAnnotable* annotable) {
  QELTrace& trace = QELAnnExpertTrace();
  if (!annotable) {
    trace.TraPrint("      QELAnnotable object nbr. %d", i + 1);
    QELAnnExpertRaise("NullPointerError", __LINE__);
  }
  const AnnotableKind* kind = KindOf(annotable);
  if (!kind) {
    trace.TraPrint("      QELAnnotable object nbr. %d", i + 1);
    QELAnnExpertRaise("InvalidEltTypeError", __LINE__);
  }
  trace.TraPrint("      QELAnnotable object nbr. %d : is a %s", i + 1, kind->className);
  selections[i] = kind->copy(*annotable);
  QELMathPoint2D pick;
  // A pick point is kept only when GetPoint reports one; otherwise pickPoints[i] stays empty and
  // AnchorOf later receives null.
  if (kind->hasPick && static_cast<const QELAnnSelection*>(annotable)->GetPoint(&pick))
    pickPoints[i] = Pair{pick.GetX(), pick.GetY()};
  if (kind->readRecord) kind->readRecord(*annotable, associativities[i]);
}

int QELAnnExpert::GetNbSelection() const { return nbSelection; }

// The index is 1-based, so GetSelection(1) reads slot 0. An index out of range or an empty slot
// raises NullPointerError; chamfer selections and unlisted classes raise InvalidEltTypeError.
QELAnnAnnotable* QELAnnExpert::GetSelection(int index) const {
  const int i = index - 1;
  const QELAnnAnnotable* selection = i >= 0 && i < MaxSelections ? selections[i].get() : nullptr;
  if (!selection) QELAnnExpertRaise("NullPointerError", __LINE__);
  const AnnotableKind* kind = KindOf(selection);
  if (!kind || HasClass(selection, "QELAnnSelectionChmf"))
    QELAnnExpertRaise("InvalidEltTypeError", __LINE__);
  const bool parent = HasClass(selection, "QELAnnParent");
  QELAnnExpertTrace().TraPrint("QELAnnExpert::GetSelection( %d ) => is a %s.", index,
                               parent ? "QELAnnParent" : "QELAnnSelection");
  // A fresh copy is released, so the caller owns it and the expert's slot is untouched.
  return kind->copy(*selection).release();
}

// representation is always written. Only Direction fills direction (two values) and only
// TrueLength fills plane; a null output for these, or a representation outside the listed ones,
// gives E_FAIL.
HRESULT QELAnnExpert::GetLineDirection(QELDrwDimRepresentation& representation, double* direction,
                                       QELMathPlane* plane) const {
  representation = lineRepresentation;
  switch (lineRepresentation) {
    case QELDrwDimReprHorizontal:
    case QELDrwDimReprVertical:
    case QELDrwDimReprAlong:
      return S_OK;
    case QELDrwDimReprDirection:
      if (!direction) return E_FAIL;
      std::copy(std::begin(lineDirection), std::end(lineDirection), direction);
      return S_OK;
    case QELDrwDimReprTrueLength:
      if (!plane) return E_FAIL;
      *plane = measurePlane;
      return S_OK;
  }
  return E_FAIL;
}

HRESULT QELAnnExpert::SetExtLineDirection(const double* direction) {
  // Only the first two values are read; a null pointer leaves the previous direction in place.
  if (!direction) return E_FAIL;
  extLineDirection = Pair{direction[0], direction[1]};
  return S_OK;
}

void QELAnnExpert::GetDrawFromSelection(int index, QELAnn2DGeometry& geometry) const {
  // projected2D is filled by Project at the end of Run; an index outside 1 to MaxSelections leaves
  // geometry unchanged.
  if (index >= 1 && index <= MaxSelections) geometry = projected2D[index - 1];
}

double QELAnnExpert::GetValue() const { return value; }

void QELAnnExpert::GetPositioningPoint(QELMathPoint2D& point) const {
  // ComputeDimension sets this; before a Run it holds whatever the point's default construction
  // gives.
  point = computedPositioningPoint;
}

int QELAnnExpert::GetPositioningData(double& result, QELDimPositioningDomain& domain) const {
  result = positioningValue;
  domain = positioningDomain;
  return 1;
}

void QELAnnExpert::GetDescription(QELAnnDescription& result) const { result = description; }

void QELAnnExpert::GetAssociativity(int index, QELAnnAssociativity& record) const {
  // Same 1-based rule as GetDrawFromSelection; an out-of-range index leaves record unchanged.
  if (index >= 1 && index <= MaxSelections) record = associativities[index - 1];
}

void QELAnnExpert::SetAngleCreationMode(QELDrwDimAngleSector) {}

QELDrwDimAngleSector QELAnnExpert::GetComputedAngleSector() const {
  return QELDrwDimAngleSectorAuto;
}

HRESULT QELAnnExpert::SetChamferRepType(QELDrwDimChfRepType) { return E_FAIL; }

HRESULT QELAnnExpert::GetChamferRepType(QELDrwDimChfRepType&) const { return E_FAIL; }

HRESULT QELAnnExpert::SetReference(int) { return E_FAIL; }

HRESULT QELAnnExpert::GetReference(int*) const { return E_FAIL; }

// Unlike the accessors, i is a 0-based slot, and the class must match exactly.
bool QELAnnExpert::IsExactly(int i, const char* className) const {
  return i >= 0 && i < MaxSelections && HasClass(selections[i].get(), className);
}
