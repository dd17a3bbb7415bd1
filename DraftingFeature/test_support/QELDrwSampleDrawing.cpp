/*
 * Builds a drawing document for tests and removes it again. The constructor creates the document
 * and makes a new editor current, remembering the previous one; it replaces any existing drawing
 * session, gets the "QELDrwCont" container and its drawing factory, then creates the drawing, sets
 * its standard and adds a first sheet on that standard's A3 or B format. If the factory is missing
 * or the drawing cannot be made, the object keeps an empty drawing and sheet, and AddSheet and
 * Format then return empty handles. The destructor drops the held interfaces before deleting the
 * session, restoring the previous editor and closing the document.
 */
#include "QELDrwSampleDrawing.h"

#include <cstring>

#include "QELDocument.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIFormatable.h"

namespace {

// ANSI maps to "B ANSI", JIS to "A3 JIS"; any other standard, ISO included, falls through to "A3
// ISO".
const char* A3FormatOf(const char* standard) {
  if (!std::strcmp(standard, "ANSI")) return "B ANSI";
  if (!std::strcmp(standard, "JIS")) return "A3 JIS";
  return "A3 ISO";
}

// The factory hands out features with one reference that belongs to the caller.
template <class Var, class Itf>
Var Adopted(void* made) {
  return Var(static_cast<Itf*>(made), QELAdopt);
}

}  // namespace

QELDrwSampleDrawing::QELDrwSampleDrawing(const char* standard) {
  _document = QELDocument::Create("QELDrawing");
  // Kept so the destructor can make it current again before deleting this drawing's editor.
  _previousEditor = QELFrmEditor::GetCurrentEditor();
  _editor = new QELFrmEditor(_document);
  QELFrmEditor::SetCurrentEditor(_editor);
  // A session left by an earlier drawing would be bound to it: this drawing's own.
  if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
  // Creates a new session for this drawing, since any earlier one was deleted just above.
  QELDrwSession::GetSession();
  QELICompoundContainer_var compound(static_cast<QELBaseUnknown*>(_document->GetCompoundContainer()));
  _container = QELIContainer_var(QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
  _factory = QELIDrwFactory_var(_container);
  void* made = nullptr;
  // Without a factory or a drawing, construction stops here, leaving the drawing and sheet empty.
  if (!_factory || FAILED(_factory->CreateDrawing(IID_QELIDrawing, &made))) return;
  _drawing = Adopted<QELIDrawing_var, QELIDrawing>(made);
  DRW_SET_STANDARD(QELBaseUnknown_var(_container), standard);
  _sheet = AddSheet(A3FormatOf(standard));
  // The drawing's first sheet is current, as a new drawing's is in the application.
  if (_sheet) _drawing->SetCurrentSheet(_sheet);
}

QELDrwSampleDrawing::~QELDrwSampleDrawing() {
  // The interfaces are dropped first, so none of them still refers into the document when the
  // session is deleted and the document closed.
  _sheet = QELISheet_var();
  _drawing = QELIDrawing_var();
  _factory = QELIDrwFactory_var();
  _container = QELIContainer_var();
  if (QELDrwSession::PtrSession) QELDrwSession::PtrSession->DeleteSession(nullptr);
  QELFrmEditor::SetCurrentEditor(_previousEditor);
  delete _editor;
  _document->Close();
  _document->Release();
}

QELISheet_var QELDrwSampleDrawing::AddSheet(const char* formatName) {
  void* made = nullptr;
  if (!_drawing || FAILED(_factory->CreateSheet(IID_QELISheet, &made))) return {};
  QELISheet_var sheet = Adopted<QELISheet_var, QELISheet>(made);
  _drawing->AddSheet(sheet);
  // A name picks that format; otherwise the first sheet's format is reused, and without a first
  // sheet the new one gets none.
  if (formatName) {
    sheet->SetFormat(Format(formatName));
  } else if (_sheet) {
    QELIFormatable_var format = _sheet->GetFormat();
    sheet->SetFormat(QELISpecObject_var(format));
  }
  return sheet;
}

QELISpecObject_var QELDrwSampleDrawing::Format(const char* name) const {
  if (!_drawing) return {};
  // Returns the first format whose name matches exactly; with no match the result is empty.
  for (const QELISpecObject_var& format : _drawing->GetFormatList()) {
    QELIFormatable_var formatable(format);
    if (formatable && formatable->GetFormatName() == QELUnicodeString(name)) return format;
  }
  return {};
}

QELIView_var QELDrwSampleDrawing::AddView(int type, double x, double y, double scale, QELISheet* sheet) {
  // With no sheet given, the view goes on the first sheet.
  return QELDrwAddPlacedView(_factory, sheet ? sheet : static_cast<QELISheet*>(_sheet), type, x, y, scale);
}

QELIDftViewMakeUp* QELDrwSampleDrawing::MakeUpOf(const QELIView_var& view) const {
  QELIView_var held(view);
  QELIDftViewMakeUp* makeUp = nullptr;
  // The make-up is returned only when the search succeeds, otherwise null.
  return SUCCEEDED(QELFindViewMakeUp(held, makeUp)) ? makeUp : nullptr;
}
