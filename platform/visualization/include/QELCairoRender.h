// A render that draws on paper through cairo: PNG (at a resolution in pixels per
// millimetre), SVG (user units are millimetres) or PDF, on a page of the given size in
// millimetres. The sheet's origin is the page's lower-left corner, y up.
//
// Colour: index 255 takes word 2; other indexes go through the viewer's colour map;
// highlighted reps are drawn in map entry 254. The set bits of a bitmap take that
// colour; colour images keep their own. Line types, with dashes in paper
// millimetres: 1 solid, 2 dashed (hidden lines) 3-1.5, 3 dotted 0.5-1, 4 dash-dot
// (axes) 8-1.5-1-1.5, 5 dash-dot-dot 8-1.5-1-1.5-1-1.5; other types solid. Pen width
// by thickness class: 0 0.18, 1 0.25, 2 0.5, 3 0.7, 4 1.0, 5 1.4, 6 and above 2.0 mm.
#pragma once

#include <memory>
#include <string>

#include "QELRender.h"

class QELColorMap;
class QEL2DRep;

class QELCairoRender : public QELRender {
 public:
  // A page size that is not positive raises std::invalid_argument. The colour map is
  // read while drawing (a viewer's); null takes a default map.
  QELCairoRender(double pageWidth, double pageHeight, const QELColorMap* colors = nullptr);
  ~QELCairoRender() override;

  // Each draws the tree under root into the file, replaced whole (QELFileReplacement);
  // std::runtime_error naming the file when cairo cannot draw it or the file cannot be
  // written, the file then as it was.
  void WritePNG(QEL2DRep& root, const std::string& path, double pixelsPerMillimetre);
  void WriteSVG(QEL2DRep& root, const std::string& path);
  void WritePDF(QEL2DRep& root, const std::string& path);

  static double GetPenWidth(int thicknessClass);

  struct Output;

 protected:
  void EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) override;
  void EmitArc(const QELRenderArc& arc, int filled) override;
  void EmitText(const QELRenderText& text) override;
  void EmitImage(const QELRenderImage& image) override;
  void EmitTriangles(const std::vector<QELMathPoint2D>& corners) override;

 private:
  void Run(QEL2DRep& root, void* surface, double scale);
  void FinishPage(QEL2DRep& root, void* surface, double scale, const std::string& what);
  void GetCurrentColour(int& r, int& g, int& b, int& a) const;
  void SetSource();
  void Finish(int filled);

  double _width, _height;
  const QELColorMap* _colors;
  std::unique_ptr<QELColorMap> _ownColors;
  std::unique_ptr<Output> _output;
};
