// The expert of chamfer dimensions: a chamfer line of the view and the one or two
// lines it cuts across. The chamfer is measured along one of its neighbours (its
// length), or from the sharp corner it cut away. Offered only with the "DRW4_CHAM"
// switch.
#pragma once

#include <memory>

#include "QELAnnExpert.h"

class QELAnnLine2D;

class QELAnnExpDimChamfer : public QELAnnExpert {
 public:
  QELAnnExpDimChamfer(const QELMathPlane& viewPlane, int& nbAnnotables,
                      QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                      QELDimPositioningMode mode);
  QELAnnExpDimChamfer(const QELMathPlane& viewPlane, int& nbAnnotables,
                      QELAnnAnnotable** annotables, double positioningValue,
                      QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimChamfer() override;

  // Chamfer dimensions are placed by their own computation: no positioning data. 0.
  int GetPositioningData(double& value, QELDimPositioningDomain& domain) const override;
  HRESULT SetChamferRepType(QELDrwDimChfRepType type) override;
  HRESULT GetChamferRepType(QELDrwDimChfRepType& type) const override;
  // The neighbour (1 or 2) along which the chamfer is measured; other sides are
  // refused and the reference kept.
  HRESULT SetReference(int side) override;
  // Fails on null.
  HRESULT GetReference(int* side) const override;

 protected:
  HRESULT CheckLocalRules() override;
  // The chamfer line and one or two lines touching it.
  HRESULT CheckLocal2DRules() override;
  HRESULT ComputeDimension() override;
  // The computation sets the value.
  HRESULT ComputeValue() override;

 private:
  // The chamfer line, where it meets its neighbours and the neighbours themselves.
  struct Corner;
  HRESULT FindCorner(Corner& corner) const;
  HRESULT MeasureFromSharpCorner(const Corner& corner);
  HRESULT MeasureLength(const Corner& corner);
  // The temporary length expert's run on the chamfer line; false when it fails.
  bool RunLengthExpert(const Corner& corner, const Pair& along, const Pair& across);
  void ReferToOtherNeighbour(const Pair& across);
  // Segment i of the selections.
  std::unique_ptr<QELAnnLine2D> Segment(int i) const;
};
