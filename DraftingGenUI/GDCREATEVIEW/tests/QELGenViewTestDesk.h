// The desk the view creation tests work at: the library's sample drawing active in the
// user interface, shown in a drawing window whose sheet viewer is a drafting viewer
// (the current window of the frame layout), and beside it a part document holding one
// 100 x 50 x 20 box from the origin, with its own editor so that a test can make it
// current while it picks in the part's 3D window. The destructor gives back the active
// object, the current window and the current editor it found.
#pragma once

#include <memory>

#include "QELDraftingViewer.h"
#include "QELDrwSampleDrawing.h"
#include "QELGraphAndDrwWindow.h"
#include "QELMathPoint.h"

class QELBaseUnknown;
class QELBody;
class QELCell;
class QELDocument;
class QELEdge;
class QELFace;
class QELFrmEditor;
class QELFrmWindow;
class QELPathElement;
class QELTopObject;
class QELVertex;

class QELGenViewTestDesk {
 public:
  QELGenViewTestDesk();
  ~QELGenViewTestDesk();
  QELGenViewTestDesk(const QELGenViewTestDesk&) = delete;
  QELGenViewTestDesk& operator=(const QELGenViewTestDesk&) = delete;

  QELDrwSampleDrawing& Drawing() { return _drawing; }
  QELGraphAndDrwWindow* Window() { return &_window; }
  QELDraftingViewer* Viewer() { return &_viewer; }
  QELDocument* PartDocument() const { return _part; }
  QELFrmEditor* PartEditor() const { return _partEditor.get(); }
  QELBody* Body() const { return _body; }

  // The planar face whose plane passes through the point; null when none does.
  QELFace* FaceAt(const QELMathPoint& point) const;
  // The straight edge from a to b (either way); null when the box has none.
  QELEdge* EdgeBetween(const QELMathPoint& a, const QELMathPoint& b) const;
  // The vertex at the point; null when the box has none there.
  QELVertex* VertexAt(const QELMathPoint& point) const;
  // The path a pick of that body or cell in the part's 3D window gives; one reference
  // for the caller, null when it is not of the box.
  QELPathElement* Pick(QELTopObject* picked) const;
  // Makes the part's editor current, as the user does by clicking in its window, or
  // the drawing's again.
  void WorkInPart(bool inPart);

 private:
  QELDrwSampleDrawing _drawing;
  QELGraphAndDrwWindow _window;
  QELDraftingViewer _viewer;
  QELDocument* _part = nullptr;
  std::unique_ptr<QELFrmEditor> _partEditor;
  QELFrmEditor* _drawingEditor = nullptr;
  QELBody* _body = nullptr;
  QELBaseUnknown* _previousActive = nullptr;
  QELFrmWindow* _previousWindow = nullptr;
};
