/*
 * Holds a 256-entry RGB colour table. Entries 0 to 7 start as the basic colours, entry 254 as
 * orange, and every other entry as black. GetColor and SetColor raise std::out_of_range for an
 * index or component outside 0 to 255, before anything is stored.
 */
#include "QELColorMap.h"

#include <stdexcept>
#include <string>

namespace {
void Check(int value, const char* what) {
  if (value < 0 || value > 255) throw std::out_of_range(std::string("QELColorMap: ") + what + " " + std::to_string(value));
}
}  // namespace

QELColorMap::QELColorMap() : _rgb{} {
  const int base[8][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},
                          {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}};
  for (int i = 0; i < 8; ++i) SetColor(i, base[i][0], base[i][1], base[i][2]);
  // Entry 254 is the colour QELCairoRender draws with while highlighting.
  SetColor(254, 255, 140, 0);
}

void QELColorMap::GetColor(int index, int& red, int& green, int& blue) const {
  Check(index, "index");
  red = _rgb[index][0];
  green = _rgb[index][1];
  blue = _rgb[index][2];
}

void QELColorMap::SetColor(int index, int red, int green, int blue) {
  Check(index, "index");
  Check(red, "component");
  Check(green, "component");
  Check(blue, "component");
  _rgb[index][0] = static_cast<unsigned char>(red);
  _rgb[index][1] = static_cast<unsigned char>(green);
  _rgb[index][2] = static_cast<unsigned char>(blue);
}
