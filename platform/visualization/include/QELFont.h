// A font of the drawings, by the name the drawings carry ("SSS1.font", "Monos.pfb",
// ...). Each name of the font table is realised by an outline file; layout (text
// primitives) and drawing (the cairo render) read the same outline metrics, so a text
// is as wide on paper as its primitive says. Font objects live for the process.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QELTypes.h"

// One font of the font manager's table. The manager numbers its fonts from 0 in table
// order; the number is the font's index everywhere a font is known by number.
struct QELFontDescription {
  QELFontDescription() = default;
  QELFontDescription(std::string name, std::string file, int type = 0, int bold = 0, int italic = 0,
                     std::string family = {}, int number = 0, float slant = 0.0f)
      : name(std::move(name)),
        file(std::move(file)),
        type(type),
        bold(bold),
        italic(italic),
        family(std::move(family)),
        number(number),
        slant(slant) {}

  std::string name;          // the full name drawings carry
  std::string file;          // the outline file realising it
  int type = 0;              // 0 a stroke font; any other value an outline font
  int bold = 0, italic = 0;  // style flags
  std::string family;        // outline fonts: the short name of their family
  int number = 0;            // outline fonts: the face's number within its family
  float slant = 0.0f;        // outline fonts: the face's slant, in degrees
};

// The fonts and the three default font names (of unspecified, variable and fixed pitch).
struct QELFontTable {
  std::vector<QELFontDescription> fonts;
  std::string unspecifiedPitch, variablePitch, fixedPitch;
};

class QELFont {
 public:
  // The font of that name; a name the table does not hold gives the default font (the
  // table's first, "SSS1.font" in the shipped table). A null name raises
  // std::invalid_argument; a table font whose file cannot be read raises
  // std::runtime_error.
  static QELFont* sGetFont(const char* name);
  // The font of the table's first entry.
  static QELFont* sGetDefaultFont();

  // The table by number. Names handed out live for the process, whatever later
  // happens to the table.
  static int sGetFontCount();
  // E_INVALIDARG for an index outside 0 .. count - 1 (the outputs are then untouched).
  static HRESULT sGetFontGeneralInformation(int index, const char*& name, int& type);
  static HRESULT sGetFontStyle(int index, int& bold, int& italic);
  // The default font names, in the order unspecified, variable, fixed pitch.
  static void sGetDefaultFont(const char*& unspecifiedPitch, const char*& variablePitch,
                              const char*& fixedPitch);
  // The entry of that index, null outside the table; valid until the table changes.
  static const QELFontDescription* sGetFontDescription(int index);

  // The shipped table is in use until a table is set, as tests do to install fonts of
  // their own; fonts already made stay valid. A table without fonts, or with a font
  // without name or file, is refused (std::invalid_argument).
  static void sSetFontTable(const QELFontTable& table);
  static void sResetFontTable();

  const char* GetName() const { return _name.c_str(); }
  // The outline file behind the name.
  const char* GetFileName() const { return _file.c_str(); }
  // Style flag: 1 when the font has bold and italic faces of its own; 0 when the
  // drawing shows bold and italic itself (thicker pen, slant).
  int GetStyle() const { return _style; }

  // Metrics in units of the capital height (a text of height 1).
  double GetAdvance(char32_t character) const;
  // Highest glyph top and lowest glyph bottom (negative) over the font.
  double GetAscent() const;
  double GetDescent() const;

  struct Outline;
  Outline& GetOutline() const { return *_outline; }

  ~QELFont();
  QELFont(const QELFont&) = delete;
  QELFont& operator=(const QELFont&) = delete;

 private:
  QELFont(std::string name, std::string file, int style);

  std::string _name;
  std::string _file;
  int _style;
  std::unique_ptr<Outline> _outline;
};
