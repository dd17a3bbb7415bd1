// The outline face behind a font, shared by layout and the cairo render. FreeType
// stays inside the visualisation's sources.
#pragma once

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "QELFont.h"

struct QELFont::Outline {
  FT_Face face = nullptr;
  double unitsPerCap = 1.0;  // font units in one capital height
  double emPerCap = 1.0;     // em size that gives a capital height of 1
  double ascent = 1.0, descent = 0.0;
  std::map<char32_t, double> advances;
};
