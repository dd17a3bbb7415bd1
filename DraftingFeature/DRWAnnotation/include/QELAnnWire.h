// A characteristic wire: the elements of one selected cell that a dimension can
// measure as seen in a view (silhouette edges, axis, circles, a trace line). It builds
// them from the cell's canonical surface or curve, picks the one the user aimed at (or
// the one a stored associativity record names), lists them all, and records the choice.
// Wires are made on the heap by the projector and deleted by whoever asked for them;
// the annotable must outlive its wire.
#pragma once

#include "QELAnnAssociativity.h"
#include "QELAnnSurfEval.h"
#include "QELAnnTypes.h"
#include "QELAnnViewing.h"
#include "QELMathPlane.h"
#include "QELTypes.h"

class QELAnn3DGeometry;
class QELAnnAnnotable;

class QELAnnWire {
 public:
  QELAnnWire() = default;
  QELAnnWire(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnWire(const QELAnnWire&) = default;
  QELAnnWire& operator=(const QELAnnWire&) = default;
  virtual ~QELAnnWire();

  // The element aimed at (or named by the record of an annotation parent), and the
  // choice written into the record. The geometry is left untouched when nothing fits.
  virtual void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) = 0;
  // How the wire's axis or plane lies with respect to the view direction.
  virtual QELAnnViewing GetOrientation() const = 0;
  // Every element the wire offers in its viewing, with its record, from entry 0 of the
  // caller's arrays (three entries are enough); index is the 1-based position of the
  // element Extract chooses (0 when it is not listed) and distance the view distance
  // from the pick to it.
  virtual void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                            int& index, double& distance) = 0;
  // 3D, and the kind of surface the wire stands for; always S_OK.
  virtual HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const = 0;

 protected:
  // The record the wire's own Extract writes into a fresh default record (the element
  // it chooses goes into geometry when given).
  QELAnnAssociativity ExtractedRecord(QELAnn3DGeometry* geometry = nullptr);

  const QELAnnAnnotable* annotable = nullptr;  // not owned
  QELMathPlane viewPlane;
  // The view distance from the pick point to the element the last extraction chose.
  double value = 0.0;
};
