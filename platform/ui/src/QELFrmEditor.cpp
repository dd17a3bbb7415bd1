#include "QELFrmEditor.h"

#include "QELCSO.h"
#include "QELDiaNoEngine.h"
#include "QELDocument.h"
#include "QELFrmLayout.h"
#include "QELStateCommand.h"

namespace {
QELFrmEditor* current = nullptr;
}

QELFrmEditor::QELFrmEditor(QELDocument* document)
    : _document(document),
      _noEngine(std::make_unique<QELDiaNoEngine>()),
      _cso(std::make_unique<QELCSO>()) {
  if (_document) _document->AddRef();
}

QELFrmEditor::~QELFrmEditor() {
  if (current == this) current = nullptr;
  // The steps ended commands left in this editor's undo engine go with it: an engine
  // made later at the same address must not find them.
  QELStateCommand::ForgetEditorSteps(_noEngine.get());
  _cso.reset();  // selected objects may belong to the document
  if (_document) _document->Release();
}

QELFrmEditor* QELFrmEditor::GetCurrentEditor() { return current; }

void QELFrmEditor::SetCurrentEditor(QELFrmEditor* editor) {
  QELFrmLayout::GetCurrentLayout()->ActivateEditor(editor);
}

void QELFrmEditor::MakeCurrent(QELFrmEditor* editor) { current = editor; }
