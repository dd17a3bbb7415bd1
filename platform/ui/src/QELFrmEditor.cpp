#include "QELFrmEditor.h"

#include "QELDocument.h"

namespace {
QELFrmEditor* current = nullptr;
}

QELFrmEditor::QELFrmEditor(QELDocument* document) : _document(document) {
  if (_document) _document->AddRef();
}

QELFrmEditor::~QELFrmEditor() {
  if (current == this) current = nullptr;
  if (_document) _document->Release();
}

QELFrmEditor* QELFrmEditor::GetCurrentEditor() { return current; }

void QELFrmEditor::SetCurrentEditor(QELFrmEditor* editor) { current = editor; }
