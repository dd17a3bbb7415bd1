// The line style of an element as its graphic properties give it: colour, line type,
// thickness and pick mode. It sits with the graphic properties that fill it
// (QELILineicGraphicProperties::MigrateToVisProperties); representations turn it into
// the words of their primitives' attribute sets (QEL2DCustomRep::SetGraphicAttribut).
#pragma once

class QELLineicGraphicAttribut {
 public:
  QELLineicGraphicAttribut() = default;
  QELLineicGraphicAttribut(int red, int green, int blue, int lineType, int thickness, int pickMode)
      : _red(red), _green(green), _blue(blue), _lineType(lineType), _thickness(thickness), _pickMode(pickMode) {}

  void SetColor(int red, int green, int blue) {
    _red = red;
    _green = green;
    _blue = blue;
  }
  void GetColor(int& red, int& green, int& blue) const {
    red = _red;
    green = _green;
    blue = _blue;
  }
  void SetLineType(int lineType) { _lineType = lineType; }
  int GetLineType() const { return _lineType; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetThickness() const { return _thickness; }
  // Nonzero: the element can be picked.
  void SetPickMode(int pickMode) { _pickMode = pickMode; }
  int GetPickMode() const { return _pickMode; }

 private:
  int _red = 0, _green = 0, _blue = 0;
  int _lineType = 1;
  int _thickness = 1;
  int _pickMode = 1;
};
