// A render that records what it draws, one line per drawn item in sheet coordinates,
// numbers rounded to 3 decimals: the text form in which reference files keep drawn
// output.
//   POLY open|closed|filled <n>: x y ... | <word 1> <word 2> ref <code>
//   ARC  [filled] c x y u x y v x y t <start> <end> | ...
//   TEXT "<utf-8>" <font> h <height> a <degrees> ws <scale> sl <slant> at x y .. x y | ...
//   IMAGE bits|rgb|rgba <w>x<h> at x y step x y x y px <checksum> [opaque] [filter n] | ...
//   AREA <triangles>: x y ... | ...
#pragma once

#include <sstream>
#include <string>

#include "QELRender.h"

class QELRecordRender : public QELRender {
 public:
  std::string GetDump() const { return _out.str(); }
  void Clear() { _out.str(""); }
  // A number as the dump writes it: 3 decimals, no trailing zeros, no "-0".
  static std::string Round(double value);

 protected:
  void EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) override;
  void EmitArc(const QELRenderArc& arc, int filled) override;
  void EmitText(const QELRenderText& text) override;
  void EmitImage(const QELRenderImage& image) override;
  void EmitTriangles(const std::vector<QELMathPoint2D>& corners) override;

 private:
  void Point(const QELMathPoint2D& p) { _out << ' ' << Round(p.GetX()) << ' ' << Round(p.GetY()); }
  void EndLine();
  std::ostringstream _out;
};
