// The dimension expert: computes one dimension of a given type on one to three
// annotable elements seen in a view. It checks that the elements share the view,
// brings each one into the plane of the dimension (through the projector for 3D cells,
// or their own 2D form), lets the subclass of the type place the dimension and
// extension lines, computes the value and, for a dimension measured in a plane other
// than the view's, carries the result back into the view. Callers create one with
// Create, may set the line representation, Run it, read the description, selections
// and associativities, and delete it.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnDescription.h"
#include "QELDimPositioningDomain.h"
#include "QELDimPositioningMode.h"
#include "QELDrwDimAngleSector.h"
#include "QELDrwDimChfRepType.h"
#include "QELDrwDimRepresentation.h"
#include "QELDrwDimType.h"
#include "QELMathPlane.h"
#include "QELMathPoint2D.h"
#include "QELTypes.h"

class QELAnnAnnotable;
class QELAnnOperator3D2D;

class QELAnnExpert {
 public:
  // A point, a direction: two doubles.
  using Pair = std::array<double, 2>;
  // The annotable slots.
  static constexpr int MaxSelections = 3;

  // The expert of the type on the annotables (copied), placed at the point (in the
  // dimension plane; null for none) or by a positioning value and domain. A type without
  // expert or a null annotable raises "NullPointerError", an annotable of another class
  // "InvalidEltTypeError", a count outside 0 to 3 "InvalidEnumValueError". The caller
  // owns the expert.
  static QELAnnExpert* Create(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                              QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                              QELDimPositioningMode mode);
  static QELAnnExpert* Create(QELDrwDimType type, const QELMathPlane& viewPlane, int& nbAnnotables,
                              QELAnnAnnotable** annotables, double positioningValue,
                              QELDimPositioningDomain domain, QELDimPositioningMode mode);

  QELAnnExpert(const QELAnnExpert&) = delete;
  QELAnnExpert& operator=(const QELAnnExpert&) = delete;
  virtual ~QELAnnExpert();

  // 1 when every step of the computation succeeded, else 0.
  virtual int Run();
  virtual int GetNbSelection() const;
  // A new copy of selection index (from 1), of its exact class; the caller owns it.
  // A chamfer selection raises "InvalidEltTypeError", an empty or missing slot
  // "NullPointerError".
  virtual QELAnnAnnotable* GetSelection(int index) const;
  // Representations 1 to 3; 4 with a direction; 5 in the given plane, or in the plane
  // the measured 3D elements define. A refused 4 or 5 (without plane) falls back to 3;
  // 5 on a 2D element stays 5 but fails.
  virtual HRESULT SetLineDirection(QELDrwDimRepresentation representation,
                                   const double* direction = nullptr,
                                   const QELMathPlane* plane = nullptr);
  // The representation; its direction for 4 (fails on a null array), its measure plane
  // for 5 (fails on a null plane). Fails for a representation outside 1 to 5.
  virtual HRESULT GetLineDirection(QELDrwDimRepresentation& representation, double* direction,
                                   QELMathPlane* plane) const;
  // Imposes the direction of the extension lines; fails on null.
  virtual HRESULT SetExtLineDirection(const double* direction);
  // The 2D geometry of selection index (from 1) in the view plane, after a run. An index
  // outside the selections leaves geometry untouched.
  virtual void GetDrawFromSelection(int index, QELAnn2DGeometry& geometry) const;
  // The value slot, which the computation does not fill: the computed value is the
  // description's.
  virtual double GetValue() const;
  virtual void GetPositioningPoint(QELMathPoint2D& point) const;
  // The positioning value and domain; 1.
  virtual int GetPositioningData(double& value, QELDimPositioningDomain& domain) const;
  virtual void GetDescription(QELAnnDescription& result) const;
  // The associativity of the dimension to selection index (from 1). An index outside the
  // selections leaves record untouched.
  virtual void GetAssociativity(int index, QELAnnAssociativity& record) const;
  virtual void SetAngleCreationMode(QELDrwDimAngleSector sector);
  virtual QELDrwDimAngleSector GetComputedAngleSector() const;
  // Chamfer options, refused by every expert but the chamfer one.
  virtual HRESULT SetChamferRepType(QELDrwDimChfRepType type);
  virtual HRESULT GetChamferRepType(QELDrwDimChfRepType& type) const;
  virtual HRESULT SetReference(int side);
  virtual HRESULT GetReference(int* side) const;

 protected:
  QELAnnExpert(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
               const QELMathPoint2D* point, QELDimPositioningMode mode);
  QELAnnExpert(const QELMathPlane& viewPlane, int& nbAnnotables, QELAnnAnnotable** annotables,
               double positioningValue, QELDimPositioningDomain domain, QELDimPositioningMode mode);

  // The steps of Run; a negative result ends it.
  virtual HRESULT RoundUp();
  virtual HRESULT DispatchOperator3D2D();
  virtual HRESULT Generate3D();
  virtual HRESULT Generate2D();
  // The type's own placement of the dimension into the description.
  virtual HRESULT ComputeDimension() = 0;
  virtual HRESULT ComputeValue();
  virtual HRESULT CheckLocalRules();
  virtual HRESULT CheckLocal2DRules();

  // The selections' view plane, then the subclass's rules.
  HRESULT CheckRules();
  // Refuses a dimension line of no length.
  HRESULT CheckDimension();
  // True once representation 5 measures in a plane of its own.
  bool MeasuresInPlane() const;
  // The dimension plane carried into the frame of selection i's part.
  QELMathPlane WorkingPlane(int i) const;
  // Whether selection i exists and is of that exact class.
  bool IsExactly(int i, const char* className) const;

  int nbSelection = 0;
  double value = 0.0;
  QELMathPlane dimensionPlane;
  QELMathPlane viewPlane;
  QELMathPlane measurePlane;
  std::array<std::unique_ptr<QELAnnAnnotable>, MaxSelections> selections;
  std::optional<QELMathPoint2D> positioningPoint;
  QELDrwDimRepresentation lineRepresentation = QELDrwDimReprAlong;
  double lineDirection[2] = {0.0, 0.0};
  std::optional<Pair> extLineDirection;
  QELAnnDescription description;
  std::array<std::unique_ptr<QELAnnOperator3D2D>, MaxSelections> operators;
  std::array<QELAnn3DGeometry, MaxSelections> geometries3D;
  std::array<QELAnn2DGeometry, MaxSelections> geometries2D;
  std::array<QELAnn2DGeometry, MaxSelections> projected2D;
  std::array<std::optional<Pair>, MaxSelections> pickPoints;
  std::array<QELAnnAssociativity, MaxSelections> associativities;
  int autoSector = 1;
  QELDrwDimAngleSector angleSector = QELDrwDimAngleSectorAuto;
  QELDrwDimChfRepType chamferRepType = QELDrwDimChfRepLength;
  int reference = 1;
  double positioningValue = 5.0;
  QELMathPoint2D computedPositioningPoint;
  QELDimPositioningDomain positioningDomain = QELDimPositioningNone;
  QELDimPositioningMode positioningMode = QELDimPositioningFirst;
  int trueLength = 0;

 private:
  void Initialize(const QELMathPlane& plane, int count, QELAnnAnnotable** annotables);
  void TakeAnnotable(int i, const QELAnnAnnotable* annotable);
  // Carries the positioning point and the pick points from the view plane into the
  // measure plane; fails when the positioning point cannot be carried.
  HRESULT CarryPointsToMeasurePlane();
  HRESULT SetMeasurePlane(const QELMathPlane* plane);
  // The description's angle, counter-clockwise in [0, 2pi).
  double ComputeAngle() const;
  HRESULT Project();
  void ProjectGeometries();
  void CarryDescriptionToView();
  void PutAngleEndsOnOneCircle(const double* inMeasure, double* inView) const;
  bool ArcRadiusInView(const double* inMeasure, const double* inView, double& radius) const;
};
