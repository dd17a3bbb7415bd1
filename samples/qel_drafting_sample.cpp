// The sample program: builds a drawing through the drawing factory, the way the
// application's commands do, prints its structure as a tree, puts its sheet on paper,
// then saves the drawing beside the sheet's file (its path with the extension
// ".qeldrw"), reads it back into a new document, prints that tree and puts the read
// drawing's sheet on paper in place of the first.
//
//   qel_drafting_sample [ISO|ANSI|JIS] [sheet.pdf|sheet.svg|sheet.png]
//
// ISO when no standard is given; the sheet is written to "sheet.pdf" when no file is
// given (the format follows the file's extension).
//
// The drawing gets one sheet on a format of its standard, with a front, a top, a left
// and an isometric view placed as the sheet's projection method places them: first
// angle (ISO) puts the top view below the front view and the left view on its right;
// third angle (ANSI, JIS) puts them above and on the left. The front view is then
// copied and pasted on the sheet through the clipboard: the copy takes the next free
// name, and keeps its place as a view that shows no part does.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "QELCCP_Actor.h"
#include "QELDocument.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwFactory.h"
#include "QELIFormatable.h"
#include "QELISheet.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELPathElement.h"

namespace {

// The factory hands features out with one reference for the caller.
template <class Var, class Itf>
Var Adopted(void* made) {
  return Var(static_cast<Itf*>(made), QELAdopt);
}

const char* TypeName(int type) {
  static const char* const names[] = {"background", "front",     "left",         "right",       "top",
                                      "bottom",     "rear",      "auxiliary",    "isometric",   "section view",
                                      "section cut", "detail",   "no type",      "main view",   "pure sketch"};
  return type >= 0 && type <= 14 ? names[type] : "?";
}

// A view of that type, made with its make-up, placed on the sheet.
QELIView_var AddView(QELIDrwFactory* factory, QELISheet* sheet, int type, double x, double y, double scale) {
  QELIDftViewMakeUp* makeUp = nullptr;
  if (FAILED(factory->CreateViewWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp)))) {
    std::printf("  (a view could not be made)\n");
    return {};
  }
  QELIView* made = nullptr;
  QELIView_var view;
  if (SUCCEEDED(makeUp->GetView(made)) && made) {
    view = QELIView_var(made, QELAdopt);
    view->SetViewType(type);
  }
  makeUp->SetPosition(x, y);
  makeUp->SetScale(scale);
  sheet->AddViewMakeUp(makeUp, 1);
  makeUp->Release();
  return view;
}

// Copies the view to the clipboard and pastes it on the sheet, as the Copy and Paste
// commands do.
void CopyViewOntoSheet(QELBaseUnknown* container, const QELIView_var& view, const QELISheet_var& sheet) {
  QELListValQELBaseUnknown_var selection, targets;
  selection.Append(QELBaseUnknown_var(view));
  QELBaseUnknown_var target(sheet);
  QELPathElement* path = nullptr;
  if (QELCCP_Actor::Copy(container, selection).Size() == 0 || FAILED(QELCreatePathElem(target, path))) {
    std::printf("  (the view could not be copied)\n");
    return;
  }
  targets.Append(QELBaseUnknown_var(path, QELAdopt));
  if (QELCCP_Actor::Paste(container, &targets).Size() == 0) std::printf("  (the view could not be pasted)\n");
}

QELISpecObject_var FormatOf(QELIDrawing* drawing, const char* name) {
  for (const QELISpecObject_var& format : drawing->GetFormatList()) {
    QELIFormatable_var formatable(format);
    if (formatable && formatable->GetFormatName() == QELUnicodeString(name)) return format;
  }
  return {};
}

void PrintView(QELISheet* sheet, const QELISpecObject_var& feature, bool last) {
  QELIView_var view(feature);
  if (!view) return;
  QELIWskParm_var name(view->GetNameParameter());
  std::printf("  %s %s\n", last ? "`--" : "|--", name ? name->Show().ConvertToChar() : feature->GetName().ConvertToChar());
  const char* bar = last ? "    " : "|   ";
  std::printf("  %s    type %d (%s)\n", bar, view->GetViewType(), TypeName(view->GetViewType()));
  // The sheet hands out the make-up of its current view.
  QELIDftViewMakeUp* makeUp = nullptr;
  sheet->SetCurrentView(view);
  if (SUCCEEDED(sheet->GetCurrentViewMakeUp(&makeUp)) && makeUp) {
    double x = 0., y = 0., scale = 0.;
    makeUp->GetPosition(x, y);
    makeUp->GetScale(scale);
    std::printf("  %s    position (%g, %g) mm, scale %g\n", bar, x, y, scale);
    makeUp->Release();
  }
}

void PrintDrawing(QELIDrawing* drawing, const QELUnicodeString& standard) {
  QELISpecObject_var root(drawing);
  std::printf("%s (standard %s, %d formats)\n", root->GetName().ConvertToChar(), standard.ConvertToChar(),
              drawing->GetFormatList().Size());
  for (const QELISpecObject_var& sheetFeature : drawing->GetSheetList()) {
    QELISheet_var sheet(sheetFeature);
    QELIFormatable_var format = sheet->GetFormat();
    std::printf("`-- %s: format %s (%g x %g mm), %s projection\n", sheetFeature->GetName().ConvertToChar(),
                format ? format->GetFormatName().ConvertToChar() : "(none)", format ? format->GetWidth() : 0.,
                format ? format->GetHeight() : 0., sheet->GetProjectionMethod() == 0 ? "first angle" : "third angle");
    QELListVal<QELISpecObject_var> views = sheet->GetViewList();
    for (int i = 1; i <= views.Size(); ++i) PrintView(sheet, views[i], i == views.Size());
  }
}

// The drawing root of a document's drawing container; empty when there is none.
QELIDrawing_var DrawingOf(QELDocument* document, QELIContainer_var& container) {
  QELICompoundContainer_var compound(static_cast<QELBaseUnknown*>(document->GetCompoundContainer()));
  container = QELIContainer_var(QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
  QELListValQELBaseUnknown_var drawings;
  if (container) container->ListMembersHere("QELIDrawing", drawings);
  return drawings.Size() ? QELIDrawing_var(drawings[1]) : QELIDrawing_var();
}

int WriteSheet(const QELISheet_var& sheet, const char* paper) {
  if (sheet && SUCCEEDED(QELDrwRenderSheet(sheet, paper))) {
    std::printf("Sheet written to %s\n", paper);
    return 0;
  }
  std::printf("The sheet could not be written to %s\n", paper);
  return 1;
}

// Saves the document at path and closes it; reads it back into a new document,
// prints its tree and writes its first sheet to paper.
int SaveAndReadBack(QELDocument* document, const std::string& path, const char* paper) {
  const QELUnicodeString file(path.c_str());
  QELDocument* read = nullptr;
  try {
    document->Save(file);
    std::printf("Drawing saved to %s\n", path.c_str());
    document->Close();
    read = QELDocument::Read(file);
  } catch (QELException& e) {
    std::printf("%s\n", e.Error()->GetNLSMessage().ConvertToChar());
    return 1;
  }
  int result = 1;
  {
    QELFrmEditor editor(read);
    QELFrmEditor::SetCurrentEditor(&editor);
    QELDrwSession* session = QELDrwSession::GetSession();
    QELIContainer_var container;
    QELIDrawing_var drawing = DrawingOf(read, container);
    if (drawing) {
      std::printf("Read back from %s:\n", path.c_str());
      PrintDrawing(drawing, DRW_GET_STANDARD(QELBaseUnknown_var(container)));
      QELListVal<QELISpecObject_var> sheets = drawing->GetSheetList();
      result = WriteSheet(sheets.Size() ? QELISheet_var(sheets[1]) : QELISheet_var(), paper);
    } else {
      std::printf("%s holds no drawing.\n", path.c_str());
    }
    session->DeleteSession(nullptr);
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
  read->Close();
  read->Release();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const char* standard = argc > 1 ? argv[1] : "ISO";
  const char* paper = argc > 2 ? argv[2] : "sheet.pdf";
  if (std::strcmp(standard, "ISO") && std::strcmp(standard, "ANSI") && std::strcmp(standard, "JIS")) {
    std::fprintf(stderr, "usage: %s [ISO|ANSI|JIS] [sheet.pdf|sheet.svg|sheet.png]\n", argv[0]);
    return 2;
  }
  QELDocument* document = QELDocument::Create("QELDrawing");
  int result = 0;
  {
    QELFrmEditor editor(document);
    QELFrmEditor::SetCurrentEditor(&editor);
    QELDrwSession* session = QELDrwSession::GetSession();
    QELICompoundContainer_var compound(static_cast<QELBaseUnknown*>(document->GetCompoundContainer()));
    QELIContainer_var container(QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
    QELIDrwFactory_var factory(container);
    void* made = nullptr;
    if (!factory || FAILED(factory->CreateDrawing(IID_QELIDrawing, &made))) {
      std::printf("The drawing document has no drawing factory.\n");
      result = 1;
    } else {
      DRW_SET_STANDARD(QELBaseUnknown_var(container), standard);
      QELIDrawing_var drawing = Adopted<QELIDrawing_var, QELIDrawing>(made);
      made = nullptr;
      if (FAILED(factory->CreateSheet(IID_QELISheet, &made))) {
        std::printf("The sheet could not be made.\n");
        result = 1;
      } else {
        QELISheet_var sheet = Adopted<QELISheet_var, QELISheet>(made);
        drawing->AddSheet(sheet);
        drawing->SetCurrentSheet(sheet);
        const bool iso = !std::strcmp(standard, "ISO");
        sheet->SetFormat(FormatOf(drawing, iso ? "A3 ISO" : !std::strcmp(standard, "JIS") ? "A3 JIS" : "B ANSI"));
        // First angle: the top view below the front view and the left view on its
        // right; third angle: above and on the left.
        const double side = sheet->GetProjectionMethod() == 0 ? 1. : -1.;
        const double fx = 200., fy = 160., gap = 110., scale = 0.5;
        QELIView_var front = AddView(factory, sheet, 1, fx, fy, scale);
        AddView(factory, sheet, 4, fx, fy - side * gap, scale);
        AddView(factory, sheet, 2, fx + side * gap, fy, scale);
        AddView(factory, sheet, 8, 330., 240., scale);
        CopyViewOntoSheet(container, front, sheet);
        PrintDrawing(drawing, DRW_GET_STANDARD(QELBaseUnknown_var(container)));
        result = WriteSheet(sheet, paper);
      }
    }
    session->DeleteSession(nullptr);
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
  if (result == 0)
    result = SaveAndReadBack(document, std::filesystem::path(paper).replace_extension(".qeldrw").string(), paper);
  document->Close();
  document->Release();
  return result;
}
