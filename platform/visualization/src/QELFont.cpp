#include "QELFont.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "QELFontOutline.h"

#include FT_TRUETYPE_TABLES_H

namespace {
struct FontEntry {
  const char* name;
  const char* file;
  int style;
};

// Stroke fonts (".font") have no faces of their own for bold and italic; the outline
// fonts do. Symbol fonts are realised by a face that holds the symbol characters.
const FontEntry kTable[] = {
    {"SSS1.font", "DejaVuSans.ttf", 0},     {"SSS2.font", "DejaVuSans.ttf", 0},
    {"SSS3.font", "DejaVuSerif.ttf", 0},    {"SSS4.font", "DejaVuSansCondensed.ttf", 0},
    {"SYM1.font", "DejaVuSans.ttf", 0},     {"SYM2.font", "DejaVuSans.ttf", 0},
    {"Monos.pfb", "DejaVuSansMono.ttf", 1}, {"KORVI Symbols", "DejaVuSans.ttf", 1},
};

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("QELFont: FreeType cannot start");
    return made;
  }();
  return library;
}

std::string FontPath(const char* file) {
  const char* folder = std::getenv("QEL_FONT_DIR");
  std::string dir = folder && *folder ? folder : "/usr/share/fonts/truetype/dejavu";
  return dir + "/" + file;
}

double CapHeightUnits(FT_Face face) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
  if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0 && face->glyph->metrics.height > 0)
    return static_cast<double>(face->glyph->metrics.height);
  return face->units_per_EM * 0.7;
}

const FontEntry& Entry(const char* name) {
  for (const FontEntry& entry : kTable)
    if (std::string(entry.name) == name) return entry;
  return kTable[0];
}
}  // namespace

QELFont::QELFont(std::string name, std::string file, int style)
    : _name(std::move(name)), _file(std::move(file)), _style(style), _outline(std::make_unique<Outline>()) {
  std::string path = FontPath(_file.c_str());
  if (FT_New_Face(Library(), path.c_str(), 0, &_outline->face) != 0)
    throw std::runtime_error("QELFont: cannot read the font file " + path + " of " + _name);
  FT_Face face = _outline->face;
  _outline->unitsPerCap = CapHeightUnits(face);
  _outline->emPerCap = face->units_per_EM / _outline->unitsPerCap;
  _outline->ascent = face->bbox.yMax / _outline->unitsPerCap;
  _outline->descent = face->bbox.yMin / _outline->unitsPerCap;
}

QELFont::~QELFont() {
  if (_outline && _outline->face) FT_Done_Face(_outline->face);
}

QELFont* QELFont::sGetFont(const char* name) {
  if (!name) throw std::invalid_argument("QELFont::sGetFont: null name");
  const FontEntry& entry = Entry(name);
  static std::map<std::string, std::unique_ptr<QELFont>> fonts;
  std::unique_ptr<QELFont>& font = fonts[entry.name];
  if (!font) font.reset(new QELFont(entry.name, entry.file, entry.style));
  return font.get();
}

QELFont* QELFont::sGetDefaultFont() { return sGetFont(kTable[0].name); }

double QELFont::GetAdvance(char32_t character) const {
  auto found = _outline->advances.find(character);
  if (found != _outline->advances.end()) return found->second;
  double advance = 0.0;
  if (FT_Load_Char(_outline->face, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
    advance = _outline->face->glyph->advance.x / _outline->unitsPerCap;
  _outline->advances[character] = advance;
  return advance;
}

double QELFont::GetAscent() const { return _outline->ascent; }
double QELFont::GetDescent() const { return _outline->descent; }
