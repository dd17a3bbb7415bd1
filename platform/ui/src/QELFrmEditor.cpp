#include "QELFrmEditor.h"

#include "QELCSO.h"
#include "QELDiaNoEngine.h"
#include "QELDocument.h"
#include "QELFrmLayout.h"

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
  _cso.reset();  // selected objects may belong to the document
  if (_document) _document->Release();
}

QELFrmEditor* QELFrmEditor::GetCurrentEditor() { return current; }

void QELFrmEditor::SetCurrentEditor(QELFrmEditor* editor) {
  QELFrmLayout::GetCurrentLayout()->ActivateEditor(editor);
}

void QELFrmEditor::MakeCurrent(QELFrmEditor* editor) { current = editor; }
