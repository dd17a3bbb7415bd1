// A measure: one kind of dimension computed on one or two analysed 2D geometries of a
// view (the angle between two lines, the radius or the diameter of a circle, the
// distance between two points). The angle, radius and diameter experts create one on
// their geometries, give it the user's positioning point and the dimension-line
// representation, ask it once for the description and delete it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "QELAnn2DGeometry.h"
#include "QELAnnAssociativity.h"
#include "QELAnnDescription.h"
#include "QELDrwDimRepresentation.h"
#include "QELMathPoint2D.h"

class QELAnnMeasure {
 public:
  // A point, a direction: two doubles.
  using Pair = std::array<double, 2>;

  // Copies nbGeometry geometries, pick points and associativity records. A null array
  // of pick points means none; a null array of geometries or records gives empty
  // geometries or default records.
  QELAnnMeasure(int nbGeometry, const QELAnn2DGeometry* geometries,
                const std::optional<Pair>* pickPoints, const QELAnnAssociativity* associativities);
  QELAnnMeasure(const QELAnnMeasure&) = delete;
  QELAnnMeasure& operator=(const QELAnnMeasure&) = delete;
  virtual ~QELAnnMeasure();

  // The value slot: no measure fills it, the measured value travels in the description.
  double GetValue() const { return value; }

  // Where the user placed the dimension; replaces an earlier point.
  virtual void SetPositioningPoint(const QELMathPoint2D& point);
  // The representation; for 4 also the direction (two doubles; null keeps the old one).
  virtual void SetLineDirection(QELDrwDimRepresentation representation, const double* direction);
  // Copies geometry i (from 0); an index outside the geometries leaves it untouched.
  virtual void GetGeometry(int i, QELAnn2DGeometry& geometry) const;
  // The description of the dimension. The measures that report associativity write it
  // into the first nbRecords entries of records (never more than one per geometry; null
  // for none). Wrong geometry kinds and dimension lines of no length raise drafting
  // errors.
  virtual QELAnnDescription Compute(int nbRecords, QELAnnAssociativity* records) = 0;

 protected:
  int nbGeometry = 0;
  std::optional<QELMathPoint2D> positioningPoint;
  double lineDirection[2] = {0.0, 0.0};
  QELDrwDimRepresentation lineRepresentation = QELDrwDimReprAlong;
  std::vector<QELAnn2DGeometry> geometries;
  std::vector<QELAnnAssociativity> associativities;
  std::vector<std::optional<Pair>> pickPoints;
  double value = 0.0;

  // The kind of geometry i; none for an index outside the geometries.
  QELAnn2DType KindOf(int i) const;
  // Copies the stored records into the first nbRecords (at most nbGeometry) outputs.
  void CopyRecords(int nbRecords, QELAnnAssociativity* records) const;
  // Where the user put the dimension: the positioning point, else the pick point of
  // the first geometry, else the fallback.
  QELMathPoint2D PlacedOrPicked(const QELMathPoint2D& fallback) const;

  // Drafting errors raised from a measure's source: a key of the expert's message
  // catalog (a null key raises an error with neither key nor catalog), or a key named
  // without catalog.
  [[noreturn]] static void Raise(const char* key, const char* source, int line);
  [[noreturn]] static void RaiseWithoutCatalog(const char* key, const char* source, int line);
};
