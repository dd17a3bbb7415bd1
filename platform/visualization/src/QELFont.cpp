/*
 * Names logical fonts in a replaceable table and realises each one as a FreeType face. sGetFont
 * finds the entry, falling back to the first entry for an unknown name, and keeps one QELFont per
 * name, file and style for the program's run. Lengths such as advance, ascent and descent are in
 * capital heights, so a text height of 1 gives capitals one unit tall. The static getters read the
 * current table and hand out interned name pointers.
 */
#include "QELFont.h"

#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "QELFontOutline.h"
#include "QELOutlineFont.h"

#include FT_TRUETYPE_TABLES_H

namespace {
// Stroke fonts (".font") have no faces of their own for bold and italic; the outline
// fonts do. Symbol fonts are realised by a face that holds the symbol characters.
QELFontTable ShippedTable() {
  QELFontTable table;
  table.fonts = {{"SSS1.font", "DejaVuSans.ttf"},
                 {"SSS2.font", "DejaVuSans.ttf"},
                 {"SSS3.font", "DejaVuSerif.ttf"},
                 {"SSS4.font", "DejaVuSansCondensed.ttf"},
                 {"SYM1.font", "DejaVuSans.ttf"},
                 {"SYM2.font", "DejaVuSans.ttf"},
                 {"Monos.pfb", "DejaVuSansMono.ttf", 1, 0, 0, "Monos"},
                 {"KORVI Symbols", "DejaVuSans.ttf", 1, 0, 0, "KORVI Symbols"}};
  // Both the unspecified and variable pitch defaults use the first stroke font, and the fixed
  // pitch default uses the monospaced outline font.
  table.unspecifiedPitch = table.variablePitch = "SSS1.font";
  table.fixedPitch = "Monos.pfb";
  return table;
}

QELFontTable& Table() {
  static QELFontTable table = ShippedTable();
  return table;
}

// Names handed out by pointer outlive any change of the table.
const char* Interned(const std::string& name) {
  static std::set<std::string> names;
  // Set nodes never move and are never erased, so each returned pointer stays valid.
  return names.insert(name).first->c_str();
}

FT_Library Library() {
  // The library is started once, on first use. If the initialiser throws, the static stays
  // uninitialised and the next call tries again.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("QELFont: FreeType cannot start");
    return made;
  }();
  return library;
}

std::string FontPath(const char* file) {
  const char* folder = std::getenv("QEL_FONT_DIR");
  // An unset or empty variable falls back to the system DejaVu folder.
  std::string dir = folder && *folder ? folder : "/usr/share/fonts/truetype/dejavu";
  return dir + "/" + file;
}

double CapHeightUnits(FT_Face face) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The capital height comes first from OS/2 table version 2 or later. Failing that it comes from
  // the unscaled height of the 'H' glyph, and last from 0.7 em, which is 1433.6 units in a
  // 2048-unit em.
  if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
  if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0 && face->glyph->metrics.height > 0)
    return static_cast<double>(face->glyph->metrics.height);
  return face->units_per_EM * 0.7;
}

const QELFontDescription& Entry(const char* name) {
  for (const QELFontDescription& entry : Table().fonts)
    if (entry.name == name) return entry;
  // sSetFontTable refuses an empty table, so front() always exists.
  return Table().fonts.front();
}
}  // namespace

QELFont::QELFont(std::string name, std::string file, int style)
    : _name(std::move(name)), _file(std::move(file)), _style(style), _outline(std::make_unique<Outline>()) {
  std::string path = FontPath(_file.c_str());
  if (FT_New_Face(Library(), path.c_str(), 0, &_outline->face) != 0)
    throw std::runtime_error("QELFont: cannot read the font file " + path + " of " + _name);
  FT_Face face = _outline->face;
  _outline->unitsPerCap = CapHeightUnits(face);
  // For example, 2048 units per em with a capital height of 1493 units gives an emPerCap of about
  // 1.372.
  _outline->emPerCap = face->units_per_EM / _outline->unitsPerCap;
  // The face's bounding box, in capital heights. Its yMin makes descent the lowest point, which is
  // negative below the baseline.
  _outline->ascent = face->bbox.yMax / _outline->unitsPerCap;
  _outline->descent = face->bbox.yMin / _outline->unitsPerCap;
}

QELFont::~QELFont() {
  if (_outline && _outline->face) FT_Done_Face(_outline->face);
}

QELFont* QELFont::sGetFont(const char* name) {
  if (!name) throw std::invalid_argument("QELFont::sGetFont: null name");
  const QELFontDescription& entry = Entry(name);
  // Keyed by what realises the font too: a table set later may give a name another
  // file, and the fonts made before stay as they were.
  static std::map<std::string, std::unique_ptr<QELFont>> fonts;
  int style = entry.type != 0 ? 1 : 0;
  // The key joins name, file and style with newlines, so a table that maps a name to another file
  // gets a new font.
  std::string key = entry.name + '\n' + entry.file + '\n' + std::to_string(style);
  std::unique_ptr<QELFont>& font = fonts[key];
  // If the constructor throws, the map keeps a null entry, and the next call for the key tries
  // again.
  if (!font) font.reset(new QELFont(entry.name, entry.file, style));
  return font.get();
}

QELFont* QELFont::sGetDefaultFont() { return sGetFont(Table().fonts.front().name.c_str()); }

int QELFont::sGetFontCount() { return static_cast<int>(Table().fonts.size()); }

const QELFontDescription* QELFont::sGetFontDescription(int index) {
  if (index < 0 || index >= sGetFontCount()) return nullptr;
  return &Table().fonts[static_cast<std::size_t>(index)];
}

HRESULT QELFont::sGetFontGeneralInformation(int index, const char*& name, int& type) {
  const QELFontDescription* font = sGetFontDescription(index);
  if (!font) return E_INVALIDARG;
  name = Interned(font->name);
  type = font->type;
  return S_OK;
}

HRESULT QELFont::sGetFontStyle(int index, int& bold, int& italic) {
  const QELFontDescription* font = sGetFontDescription(index);
  if (!font) return E_INVALIDARG;
  bold = font->bold;
  italic = font->italic;
  return S_OK;
}

void QELFont::sGetDefaultFont(const char*& unspecifiedPitch, const char*& variablePitch,
                              const char*& fixedPitch) {
  unspecifiedPitch = Interned(Table().unspecifiedPitch);
  variablePitch = Interned(Table().variablePitch);
  fixedPitch = Interned(Table().fixedPitch);
}

void QELFont::sSetFontTable(const QELFontTable& table) {
  if (table.fonts.empty())
    throw std::invalid_argument("QELFont::sSetFontTable: a table without fonts");
  for (const QELFontDescription& font : table.fonts)
    if (font.name.empty() || font.file.empty())
      throw std::invalid_argument("QELFont::sSetFontTable: a font without name or file");
  // Fonts already made stay in sGetFont's cache unchanged.
  Table() = table;
}

void QELFont::sResetFontTable() { Table() = ShippedTable(); }

double QELFont::GetAdvance(char32_t character) const {
  auto found = _outline->advances.find(character);
  if (found != _outline->advances.end()) return found->second;
  double advance = 0.0;
  // The advance is unscaled and unhinted, divided into capital heights. A character the face lacks
  // gets 0, and that 0 is cached too.
  if (FT_Load_Char(_outline->face, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
    advance = _outline->face->glyph->advance.x / _outline->unitsPerCap;
  _outline->advances[character] = advance;
  return advance;
}

double QELFont::GetAscent() const { return _outline->ascent; }
double QELFont::GetDescent() const { return _outline->descent; }

// The outline information is the same table's, read with the same kept names.
HRESULT QELOutlineFont::sGetFontOtherGeneralInformation(int index, const char*& fullName,
                                                        const char*& familyName, int& bold,
                                                        int& italic, int& number, float& slant) {
  const QELFontDescription* font = QELFont::sGetFontDescription(index);
  if (!font) return E_INVALIDARG;
  // A type 0 entry is a stroke font, which has no outline information.
  if (font->type == 0) return E_FAIL;
  fullName = Interned(font->name);
  familyName = Interned(font->family);
  bold = font->bold;
  italic = font->italic;
  number = font->number;
  slant = font->slant;
  return S_OK;
}
