/*
 * Builds the selection path of a pick in a part's 3D window. The path holds the part's feature and
 * the picked body, and for a picked face, edge or vertex also the cell and its geometric element.
 * MakePath makes nothing until the document is known to be a part and the body to be one of its
 * own. On refusal it answers null and writes the reason into the error string when one is given.
 */
#include "QEL3DPickWindow.h"

#include "QELCell.h"
#include "QELCurve.h"
#include "QELIPrtPart.h"
#include "QELPartFeatureDocument.h"
#include "QELPathElement.h"
#include "QELPoint.h"
#include "QELSurface.h"

namespace {

// Compares the body with the implementation behind each of the part's bodies, whose list positions
// run from 1; a null body or a failing GetBodies answers false.
bool IsBodyOf(QELIPrtPart* part, QELBody* body) {
  QELListValQELBaseUnknown_var bodies;
  if (!body || FAILED(part->GetBodies(bodies))) return false;
  for (int i = 1; i <= bodies.Size(); ++i)
    if (bodies[i] && bodies[i]->GetImpl() == body) return true;
  return false;
}

// The geometric element a pick on a cell adds below it; the caller owns one reference.
// Null for a cell that offers none (a volume, or a face without surface).
QELBaseUnknown* ElementOf(QELCell* cell) {
  QELBaseUnknown* element = nullptr;
  if (auto* face = dynamic_cast<QELFace*>(cell)) element = face->GetSurface();
  if (auto* edge = dynamic_cast<QELEdge*>(cell)) element = edge->GetCurve();
  // A vertex gets a new point made from its position, which already carries the one reference the
  // caller owns, so it returns before the AddRef below.
  if (auto* vertex = dynamic_cast<QELVertex*>(cell)) return new QELPoint(vertex->GetPoint());
  if (element) element->AddRef();
  return element;
}

QELPathElement* Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return nullptr;
}

}  // namespace

QELPathElement* QEL3DPickWindow::MakePath(QELDocument* part, QELTopObject* picked,
                                          std::string* error) {
  QELISpecObject_var feature = QELPartFeatureDocument::GetPart(part);
  QELIPrtPart_var prtPart(feature);
  if (!prtPart) return Fail(error, "the document is no part");
  auto* cell = dynamic_cast<QELCell*>(picked);
  QELBody* body = cell ? cell->GetBody() : dynamic_cast<QELBody*>(picked);
  if (!IsBodyOf(prtPart, body))
    return Fail(error, "the picked object is no body of the part, nor a cell of one");
  QELBaseUnknown* element = cell ? ElementOf(cell) : nullptr;
  if (cell && !element)
    return Fail(error, "only faces, edges and vertices of a body can be picked");

  auto* path = new QELPathElement();
  path->AddChildElement(feature);
  path->AddChildElement(body);
  if (cell) {
    path->AddChildElement(cell);
    path->AddChildElement(element);
    // Gives back the one reference ElementOf handed over.
    element->Release();
  }
  return path;
}
