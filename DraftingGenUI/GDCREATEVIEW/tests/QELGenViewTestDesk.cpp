/*
 * Sets up the view creation tests' world and offers lookups on the box it builds. The constructor
 * first records the current editor, the UI active object and the layout's current window. It then
 * makes the sample drawing active and the desk's window current, and imports a 100 x 50 x 20 box
 * into a new part feature document. The destructor gives these back in reverse order. FaceAt,
 * EdgeBetween and VertexAt scan the box body's cells of dimension 2, 1 and 0, and Pick turns what
 * they find into a 3D pick path.
 */
#include "QELGenViewTestDesk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QEL3DPickWindow.h"
#include "QELCell.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELFrmEditor.h"
#include "QELFrmLayout.h"
#include "QELGeoFactory.h"
#include "QELIPrtPart.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELPathElement.h"
#include "QELSktEditorToolbox.h"
#include "QELSurface.h"

namespace {
// A null body gives an empty list, so every lookup then returns null instead of failing.
std::vector<QELCell*> CellsOf(QELBody* body, int dimension) {
  std::vector<QELCell*> cells;
  if (body) body->GetAllCells(cells, dimension);
  return cells;
}

// Points count as the same within 1e-9. The box's corners have whole-number coordinates, so this
// only absorbs rounding.
bool Same(const QELMathPoint& a, const QELMathPoint& b) { return a.DistanceTo(b) < 1e-9; }
}  // namespace

QELGenViewTestDesk::QELGenViewTestDesk() : _part(QELPartFeatureDocument::Create()) {
  _drawingEditor = QELFrmEditor::GetCurrentEditor();
  void* active = nullptr;
  // The previous active object is kept only when the query succeeds. The destructor gives it back
  // and releases it.
  if (SUCCEEDED(QELSktEditorToolbox::GetUIActiveObject(IID_QELBaseUnknown, &active)))
    _previousActive = static_cast<QELBaseUnknown*>(active);
  QELSktEditorToolbox::SetUIActiveObject(_drawing.Drawing());

  // The window gets the drafting viewer before it becomes the layout's current window. The window
  // it replaces is saved for the destructor.
  _window.SetCurrentSheetViewer(&_viewer);
  QELFrmLayout* layout = QELFrmLayout::GetCurrentLayout();
  _previousWindow = layout->GetCurrentWindow();
  layout->SetCurrentWindow(&_window);

  auto* read = new QELPartDocument("Box");
  read->AddBody(read->GetFactory()->CreateBox(QELMathPoint(0, 0, 0), 100, 50, 20));
  std::string error;
  // A failed import does not stop the constructor; the error text goes into the test's failure
  // message instead.
  EXPECT_EQ(QELPartFeatureDocument::ImportPart(_part, read, error), S_OK) << error;
  // The read document is released once its body has been imported into _part.
  read->Release();
  QELIPrtPart_var part(QELPartFeatureDocument::GetPart(_part));
  QELListValQELBaseUnknown_var bodies;
  if (part) part->GetBodies(bodies);
  if (bodies.Size() >= 1) _body = dynamic_cast<QELBody*>(bodies[1]->GetImpl());
  // The part editor is made only after the part holds its body.
  _partEditor = std::make_unique<QELFrmEditor>(_part);
}

QELGenViewTestDesk::~QELGenViewTestDesk() {
  // The drawing's editor comes back only if the part's editor is still current. This way the part
  // editor is never left current after it is destroyed.
  if (QELFrmEditor::GetCurrentEditor() == _partEditor.get())
    QELFrmEditor::SetCurrentEditor(_drawingEditor);
  _partEditor.reset();
  QELFrmLayout* layout = QELFrmLayout::GetCurrentLayout();
  // The window saved in the constructor comes back only if the desk's window is still current.
  if (layout->GetCurrentWindow() == &_window) layout->SetCurrentWindow(_previousWindow);
  _window.SetCurrentSheetViewer(nullptr);
  QELSktEditorToolbox::SetUIActiveObject(_previousActive);
  if (_previousActive) _previousActive->Release();
  // The part's reference is released last, after its editor and the window no longer use it.
  if (_part) _part->Release();
}

QELFace* QELGenViewTestDesk::FaceAt(const QELMathPoint& point) const {
  for (QELCell* cell : CellsOf(_body, 2)) {
    auto* face = static_cast<QELFace*>(cell);
    auto* plane = dynamic_cast<QELPlane*>(face->GetSurface());
    // This compares against the face's whole plane, not its bounded area. For example, (50, 25,
    // 20) lies only on the plane z = 20, but a corner point lies on three planes and would return
    // whichever face comes first.
    if (plane && std::fabs(plane->GetMathPlane().DistanceTo(point)) < 1e-9) return face;
  }
  return nullptr;
}

QELEdge* QELGenViewTestDesk::EdgeBetween(const QELMathPoint& a, const QELMathPoint& b) const {
  for (QELCell* cell : CellsOf(_body, 1)) {
    auto* edge = static_cast<QELEdge*>(cell);
    QELCurve* curve = edge->GetCurve();
    if (!curve) continue;
    QELMathPoint start = curve->GetStartPoint(), end = curve->GetEndPoint();
    // Either end order matches, so EdgeBetween(a, b) and EdgeBetween(b, a) find the same edge.
    if ((Same(start, a) && Same(end, b)) || (Same(start, b) && Same(end, a))) return edge;
  }
  return nullptr;
}

QELVertex* QELGenViewTestDesk::VertexAt(const QELMathPoint& point) const {
  for (QELCell* cell : CellsOf(_body, 0)) {
    auto* vertex = static_cast<QELVertex*>(cell);
    if (Same(vertex->GetPoint(), point)) return vertex;
  }
  return nullptr;
}

QELPathElement* QELGenViewTestDesk::Pick(QELTopObject* picked) const {
  return QEL3DPickWindow::MakePath(_part, picked);
}

void QELGenViewTestDesk::WorkInPart(bool inPart) {
  // Passing false hands control back to the drawing editor that was current when the desk was
  // built.
  QELFrmLayout::GetCurrentLayout()->ActivateEditor(inPart ? _partEditor.get() : _drawingEditor);
}
