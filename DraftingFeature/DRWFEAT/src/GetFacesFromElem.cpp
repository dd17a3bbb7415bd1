#include "GetFacesFromElem.h"

#include <memory>
#include <vector>

#include "QELCell.h"
#include "QELIDrwConnector.h"
#include "QELTopologyHandles.h"
#include "QELTrace.h"

namespace {

QELTrace& BRepTrace() {
  static QELTrace trace("DRWBREP", "[DRWBREP] ", "STDERR", 1024);
  return trace;
}

// The cell a reference stands for: the connected cell of a drawing connector, or the
// element itself when it is a cell.
QELCell_var ReferencedCell(const QELBaseUnknown_var& element) {
  if (QELIDrwConnector_var connector(element); connector) {
    QELCell_var cell;
    return SUCCEEDED(connector->GetCell(cell)) ? cell : QELCell_var();
  }
  return QELCell_var(static_cast<QELBaseUnknown*>(element));
}

// The faces on the first and on the second side of the cell; false when the cell is
// neither a face nor an edge bounded by faces.
bool FacesOfCell(QELCell* cell, QELListValQELBaseUnknown_var& first,
                 QELListValQELBaseUnknown_var& second) {
  if (auto* face = dynamic_cast<QELFace*>(cell)) {
    first.Append(QELBaseUnknown_var(face));
    return true;
  }
  auto* edge = dynamic_cast<QELEdge*>(cell);
  if (!edge) return false;
  std::vector<QELFace*> faces;
  edge->GetFaces(faces);
  if (faces.empty()) return false;
  // Each side holds one face; a seam or a non-manifold edge keeps its further faces on
  // the second side.
  first.Append(QELBaseUnknown_var(faces[0]));
  for (size_t i = 1; i < faces.size(); ++i) second.Append(QELBaseUnknown_var(faces[i]));
  return true;
}

}  // namespace

void GetFacesFromElem(QELBaseUnknown_var& element, QELListValQELBaseUnknown_var*& first, int& count,
                      QELListValQELBaseUnknown_var*& second, QELBaseUnknown_var) {
  BRepTrace().TraPrint("QELBRepServices >> GetFacesFromElem  -----------------------.");
  first = nullptr;
  second = nullptr;
  count = 0;
  QELCell_var cell = element ? ReferencedCell(element) : QELCell_var();
  auto firsts = std::make_unique<QELListValQELBaseUnknown_var[]>(1);
  auto seconds = std::make_unique<QELListValQELBaseUnknown_var[]>(1);
  if (!cell || !FacesOfCell(cell, firsts[0], seconds[0])) {
    BRepTrace().TraPrint("GetFacesFromElem >> KO. ListsNbr= %d", count);
    return;
  }
  count = 1;
  first = firsts.release();
  second = seconds.release();
  BRepTrace().TraPrint("GetFacesFromElem >> OK. ListsNbr= %d", count);
}
