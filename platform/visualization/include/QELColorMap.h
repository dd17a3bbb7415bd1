// The colour table of a viewer: 256 entries that colour indexes other than 255 (true
// colour) go through. Entry 253 is the default colour (black), 254 the highlight
// colour (orange); 0 to 7 are black, white, red, green, blue, yellow, magenta, cyan;
// the rest start black.
#pragma once

class QELColorMap {
 public:
  QELColorMap();
  // Index 0 to 255 and components 0 to 255; anything else raises std::out_of_range.
  void GetColor(int index, int& red, int& green, int& blue) const;
  void SetColor(int index, int red, int green, int blue);

 private:
  unsigned char _rgb[256][3];
};
