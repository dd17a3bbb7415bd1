// An editor of the application frame: a window on one document. One editor is the
// current one (the one the user works in); headless code and tests choose it.
#pragma once

class QELDocument;

class QELFrmEditor {
 public:
  // The editor keeps a reference on its document while it lives.
  explicit QELFrmEditor(QELDocument* document);
  ~QELFrmEditor();
  QELFrmEditor(const QELFrmEditor&) = delete;
  QELFrmEditor& operator=(const QELFrmEditor&) = delete;

  QELDocument* GetDocument() const { return _document; }

  static QELFrmEditor* GetCurrentEditor();
  // Makes the editor current (null: none). A dying current editor stops being current.
  static void SetCurrentEditor(QELFrmEditor* editor);

 private:
  QELDocument* _document;
};
