// The render: walks a representation tree and turns its primitives into output. Reps
// ask it whether they are to be drawn (shown, inside the culling box), hand it their
// attribute sets and matrices; primitives hand it geometry in the coordinates of the
// current matrix. The render carries everything to sheet coordinates (millimetres,
// y up) and passes it to the output of the derived class: a recording, a pick, or
// cairo (PNG, SVG, PDF).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QELGraphicAttributeSet.h"
#include "QELMathBox2D.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"

class QEL2DRep;
class QEL3x3Matrix;
class QELFont;
class QEL2DGeometricTextGP;

// An elliptic arc on the sheet: centre + u cos t + v sin t, t from start to end
// (radians, end above start). A circle under any affine matrix stays one of these.
struct QELRenderArc {
  QELMathPoint2D centre;
  QELMathVector2D u, v;
  double start = 0.0, end = 0.0;
};

// A text on the sheet: one origin per character, already laid out by the font.
struct QELRenderText {
  std::u32string characters;
  std::vector<QELMathPoint2D> origins;
  const QELFont* font = nullptr;
  double height = 0.0;      // capital height on the sheet
  double angle = 0.0;       // baseline direction, radians
  double widthScale = 1.0;  // stretch along the baseline
  double slant = 0.0;       // degrees, positive leans right
};

// Pixels as a primitive hands them to the render, rows top first. Bits: one bit a
// pixel, the first pixel in the most significant bit, each row starting at the bit
// after the last one of the row before; set bits take the current colour, clear bits
// leave the paper as it is. RGB and RGBA: 3 or 4 bytes a pixel.
struct QELRenderPixels {
  enum Kind { Bits = 1, RGB = 3, RGBA = 4 };
  Kind kind = RGBA;
  int width = 0, height = 0;
  const unsigned char* data = nullptr;
  int useAlpha = 1;  // RGBA: 0 draws every pixel opaque
  int filter = 0;    // scaled pixels: 0 nearest, 1 bilinear, 2 best
  // Bytes the pixels take.
  size_t GetByteCount() const;
};

// An image on the sheet: pixel (i, j) (j from the top row) covers the parallelogram at
// origin + i xStep + (height - 1 - j) yStep.
struct QELRenderImage {
  QELMathPoint2D origin;
  QELMathVector2D xStep, yStep;
  QELRenderPixels pixels;
};

class QELRender {
 public:
  QELRender();
  virtual ~QELRender();
  QELRender(const QELRender&) = delete;
  QELRender& operator=(const QELRender&) = delete;

  // Draws the tree under root (mode 0).
  void Draw(QEL2DRep& root);

  // Interactive context: 0 static output (print), 1 a drawing that is not kept, 2 a
  // drawing kept until the next one. Reps that draw transient decorations read it.
  void SetInteractiveContext(int context) { _context = context; }
  int GetInteractiveContext() const { return _context; }
  // The part of the sheet worth drawing; an empty box (the default) culls nothing.
  void SetCullingBox(const QELMathBox2D& sheetBox) { _culling = sheetBox; }

  // --- called by representations ---
  // 1 when the rep is shown and its bound passes the culling test; the rep's set
  // becomes the current one and the rep the current leaf.
  int AcceptRep(QEL2DRep& rep, const QELGraphicAttributeSet& set, const QELMathBox2D& bound, int infinite);
  // Culling test of a bound in the current matrix: 1 to draw. An infinite or empty
  // bound (nothing known) is drawn.
  int IsVisible(const QELMathBox2D& bound, int infinite) const;
  // 1 when the primitive that follows is to be drawn (its set is not hidden); the set
  // and the reference code become current.
  int AcceptGPSet(const QELGraphicAttributeSet& set, int referenceCode);
  void PushMatrix(const QEL3x3Matrix& matrix);
  void PushMatrix(const QELMathTransformation2D& matrix);
  // std::logic_error when nothing was pushed.
  void PopMatrix();
  // A bag brackets its children so that picks and highlights know the path.
  void BeginChildren(QEL2DRep& bag);
  void EndChildren();

  // --- called by primitives, in the coordinates of the current matrix ---
  void DrawPolyline(const std::vector<QELMathPoint2D>& points, int closed, int filled);
  void DrawArc(const QELMathPoint2D& centre, const QELMathVector2D& u, const QELMathVector2D& v, double start,
               double end, int filled);
  void DrawText(const QEL2DGeometricTextGP& text);
  // A symbol whose size is on the paper (millimetres), whatever the matrices.
  void DrawPaperSymbol(const QELMathPoint2D& at, int symbolType, double paperSize);
  // An image whose lower-left corner lies (offsetX, offsetY) pixels from anchor.
  // Pixel sizes are in the current coordinates or, when paperSized is 1, millimetres
  // on the paper (only the anchor follows the matrices). std::invalid_argument for
  // empty pixels or pixel sizes that are not finite and above 0.
  void DrawImage(const QELMathPoint2D& anchor, double pixelWidth, double pixelHeight, const QELRenderPixels& pixels,
                 int offsetX = 0, int offsetY = 0, int paperSized = 0);
  // Triangles of a tessellated area: corner k of triangle i is point index[k][i] of
  // coords (x, y pairs of nbPoints points); the three index arrays in the order a
  // dynamic primitive hands them. Mode 1 fills; flag is kept for the outputs.
  void DrawTessellatedArea(const float* coords, int nbPoints, int mode, int count, const int* second,
                           const int* first, const int* third, int flag);

  // --- state for the outputs ---
  const QELGraphicAttributeSet& GetCurrentSet() const { return _set; }
  int GetCurrentReferenceCode() const { return _code; }
  QEL2DRep* GetCurrentRep() const { return _rep; }
  // The bags from the root down to the current leaf's bag.
  const std::vector<QEL2DRep*>& GetBagPath() const { return _bags; }
  // 1 inside a highlighted rep.
  int IsHighlighting() const;
  const QELMathTransformation2D& GetCurrentMatrix() const { return _matrices.back(); }

 protected:
  virtual void EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) = 0;
  virtual void EmitArc(const QELRenderArc& arc, int filled) = 0;
  virtual void EmitText(const QELRenderText& text) = 0;
  virtual void EmitImage(const QELRenderImage& image) = 0;
  // Filled triangles, three sheet points each; by default each one as a filled polyline.
  virtual void EmitTriangles(const std::vector<QELMathPoint2D>& corners);

 private:
  QELMathPoint2D ToSheet(const QELMathPoint2D& point) const { return GetCurrentMatrix() * point; }

  std::vector<QELMathTransformation2D> _matrices;
  std::vector<QEL2DRep*> _bags;
  QELGraphicAttributeSet _set;
  QELGraphicAttributeSet _repSet;
  QEL2DRep* _rep = nullptr;
  int _code = 0;
  int _context = 0;
  QELMathBox2D _culling;
};
