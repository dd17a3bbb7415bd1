// A fill pattern as a plain value: easy to copy, compare and draw, unlike the pattern
// features of the drawing it is read from. The base value is "no pattern".
#pragma once

class QELPatternVisu {
 public:
  enum Kind { None = 0, Hatching = 1, Dotting = 2, Coloring = 3, Cell = 4 };

  explicit QELPatternVisu(int number = 0);
  virtual ~QELPatternVisu() = default;
  QELPatternVisu(const QELPatternVisu&) = delete;
  QELPatternVisu& operator=(const QELPatternVisu&) = delete;

  // A new value of the same class, kind and values; number 0, names empty. The caller
  // deletes it.
  virtual QELPatternVisu* Clone() const;
  // Compares its two arguments (not this value): the same kind here.
  virtual int IsEqual(const QELPatternVisu* first, const QELPatternVisu* second) const;
  virtual void InitPattern() {}

  int GetNumber() const { return _number; }
  int GetKind() const { return _kind; }
  const char* GetName() const { return _name; }
  // Keeps the first 16 characters.
  void SetName(const char* name);
  const char* GetText() const { return _text; }

 protected:
  QELPatternVisu(int number, int kind);

 private:
  int _number;
  char _name[17] = {};
  char _text[49] = {};  // a second text, always empty in this system
  int _kind;
};
