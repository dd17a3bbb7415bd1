// The viewer of a drawing sheet: the 2D viewer whose main 2D viewpoint shows the
// sheet's reps, with a main 3D viewpoint whose reps it draws as seen along a plane (a
// preview of the part the future view shows), its scrolling, the angle indicator of the
// projection method and its cursor. Headless, it records what it was asked to show so
// that commands' effects can be read back.
#pragma once

#include <vector>

#include "QEL2DViewer.h"
#include "QEL3DViewpoint.h"
#include "QELMathPlane.h"
#include "QELMathPoint2D.h"
#include "QELRepChange.h"

class QELDraftingViewer : public QEL2DViewer {
 public:
  QELDraftingViewer() = default;
  QELDraftingViewer(const QELDraftingViewer&) = delete;
  QELDraftingViewer& operator=(const QELDraftingViewer&) = delete;

  // The main 2D viewpoint's reps, recorded (a null rep raises std::invalid_argument).
  // Reps put in the viewpoint directly are shown but not recorded.
  void AddRep(QEL2DRep* rep);
  int RemoveRep(QEL2DRep* rep);
  const std::vector<QELRepChange>& Get2DChanges() const { return _changes; }

  // The 3D reps; the viewpoint records its own changes.
  QEL3DViewpoint* GetMain3DViewpoint() { return &_main3D; }

  // The plane the 3D reps are seen along; GetPlane answers 0 until one was set.
  void SetPlane(const QELMathPlane& plane);
  int GetPlane(QELMathPlane& plane) const;
  int GetPlaneChangeCount() const { return _planeChanges; }

  // A redraw of what the viewer shows, counted.
  void Draw() { ++_draws; }
  using QEL2DViewer::Draw;
  int GetDrawCount() const { return _draws; }

  // Scrolls so that the sheet point comes into sight: the last target is kept.
  void AutomaticScroll(double x, double y);
  int GetScrollCount() const { return _scrolls; }
  QELMathPoint2D GetScrollTarget() const { return _scrollTarget; }

  // The angle indicator of the projection method (first or third angle).
  void ShowFTAngle(int show) { _ftAngleShown = show ? 1 : 0; }
  int IsFTAngleShown() const { return _ftAngleShown; }

  // The cursor's shape, a code of the caller's (0 the default).
  void SetCursor(int cursor) { _cursor = cursor; }
  int GetCursor() const { return _cursor; }

 private:
  QEL3DViewpoint _main3D;
  std::vector<QELRepChange> _changes;
  QELMathPlane _plane;
  int _hasPlane = 0;
  int _planeChanges = 0;
  int _draws = 0;
  int _scrolls = 0;
  QELMathPoint2D _scrollTarget;
  int _ftAngleShown = 0;
  int _cursor = 0;
};
