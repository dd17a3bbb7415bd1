// An editor of the application frame: a window on one document. One editor is the
// current one (the one the user works in); headless code and tests choose it. It owns
// its undo engine and its current selection.
#pragma once

#include <memory>

class QELCSO;
class QELDiaNoEngine;
class QELDocument;

class QELFrmEditor {
 public:
  // The editor keeps a reference on its document while it lives; dying, it forgets the
  // steps ended commands left in its undo engine (QELStateCommand::UndoEditorStep).
  explicit QELFrmEditor(QELDocument* document);
  ~QELFrmEditor();
  QELFrmEditor(const QELFrmEditor&) = delete;
  QELFrmEditor& operator=(const QELFrmEditor&) = delete;

  QELDocument* GetDocument() const { return _document; }
  // Owned by the editor, alive as long as it is.
  QELDiaNoEngine* GetNoEngine() const { return _noEngine.get(); }
  QELCSO* GetCSO() const { return _cso.get(); }

  static QELFrmEditor* GetCurrentEditor();
  // Makes the editor current (null: none) through the current layout, which tells the
  // subscribers of "EDITOR_ACTIVATED" when another editor becomes current. A dying
  // current editor stops being current.
  static void SetCurrentEditor(QELFrmEditor* editor);

 private:
  friend class QELFrmLayout;
  // Only makes the editor current; the layout tells who listens.
  static void MakeCurrent(QELFrmEditor* editor);

  QELDocument* _document;
  std::unique_ptr<QELDiaNoEngine> _noEngine;
  std::unique_ptr<QELCSO> _cso;
};
