// A window of the dialog framework: an identifier (the key resources and tests know
// it by), a parent window and a style word. Headless: nothing is drawn.
#pragma once

#include <string>

class QELDlgObject {
 public:
  // The parent is not owned; it must outlive the window (the main window lives as
  // long as the process).
  QELDlgObject(QELDlgObject* parent, const char* identifier, unsigned int style = 0);
  virtual ~QELDlgObject();
  QELDlgObject(const QELDlgObject&) = delete;
  QELDlgObject& operator=(const QELDlgObject&) = delete;

  QELDlgObject* GetParent() const { return _parent; }
  const char* GetName() const { return _identifier.c_str(); }
  unsigned int GetStyle() const { return _style; }

 private:
  QELDlgObject* _parent;
  std::string _identifier;
  unsigned int _style;
};
