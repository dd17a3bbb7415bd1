// A font of the drawings, by the name the drawings carry ("SSS1.font", "Monos.pfb",
// ...). Each name of the font table is realised by an outline file; layout (text
// primitives) and drawing (the cairo render) read the same outline metrics, so a text
// is as wide on paper as its primitive says. Font objects live for the process.
#pragma once

#include <memory>
#include <string>

class QELFont {
 public:
  // The font of that name; a name the table does not hold gives the default font
  // ("SSS1.font"). A null name raises std::invalid_argument; a table font whose file
  // cannot be read raises std::runtime_error.
  static QELFont* sGetFont(const char* name);
  static QELFont* sGetDefaultFont();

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
