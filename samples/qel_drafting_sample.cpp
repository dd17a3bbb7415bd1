// The sample program: from a STEP part to a drawing sheet on paper. It reads the part,
// makes a drawing through the drawing factory on the standard's format with a front, a
// top, a left and an isometric view of the part placed as the sheet's projection method
// places them (first angle, ISO: the top view below the front view and the left view
// on its right; third angle, ANSI and JIS: above and on the left), at one scale of the
// standard series that fits the four views on the paper, and updates the views, which
// generates them. The front view is then copied and pasted on a second sheet. It
// prints the tree with each view's generated items counted by edge letter, saves the
// part and the drawing, reads the drawing back into a new document, prints that tree
// and writes its first sheet to PNG, PDF and SVG.
//
//   qel_drafting_sample [--sequential] [part.stp] [ISO|ANSI|JIS] [output-folder]
//                       [--output output-folder]
//
// Without a part, the bundled bracket (models/bracket.stp among the resources); ISO
// by default; the current folder by default. Progress goes to standard error, one
// line per stage with its time. A view whose generation fails (its hidden-line work
// ran past the "HiddenLineTimeLimit" setting, say) is reported with its reason; the
// drawing, its save and its sheet are made all the same and the program exits 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "QELDocument.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwRenderSheet.h"
#include "QELDrwSampleSheet.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELDrwViewReads.h"
#include "QELEnv.h"
#include "QELException.h"
#include "QELFrmEditor.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawItem.h"
#include "QELIFormatable.h"
#include "QELIHlrView.h"
#include "QELIWskParm.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELPartFeatureDocument.h"
#include "QELTopologyHandles.h"

namespace {

struct Arguments {
  std::string part, standard = "ISO", output = ".";
  bool sequential = false;
};

const char* const Usage =
    "usage: qel_drafting_sample [--sequential] [part.stp] [ISO|ANSI|JIS] [output-folder] [--output "
    "folder]\n";

bool IsStandard(const char* text) {
  return !std::strcmp(text, "ISO") || !std::strcmp(text, "ANSI") || !std::strcmp(text, "JIS");
}

// Positional: the part first, then the output folder; the standard anywhere.
bool Parse(int argc, char** argv, Arguments& args) {
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--sequential"))
      args.sequential = true;
    else if (!std::strcmp(argv[i], "--output") && i + 1 < argc)
      args.output = argv[++i];
    else if (IsStandard(argv[i]))
      args.standard = argv[i];
    else if (argv[i][0] == '-' && argv[i][1])
      return false;
    else if (positional++ == 0)
      args.part = argv[i];
    else if (positional == 2)
      args.output = argv[i];
    else
      return false;
  }
  return true;
}

using Clock = std::chrono::steady_clock;

// One progress line per stage: what was done and how long it took.
void Progress(const std::string& stage, Clock::time_point start) {
  std::fprintf(stderr, "%-48s %8.3f s\n", stage.c_str(),
               std::chrono::duration<double>(Clock::now() - start).count());
  std::fflush(stderr);
}

const char* TypeName(int type) {
  static const char* const names[] = {"background", "front",        "left",        "right",
                                      "top",        "bottom",       "rear",        "auxiliary",
                                      "isometric",  "section view", "section cut", "detail",
                                      "no type",    "main view",    "pure sketch"};
  return type >= 0 && type <= 14 ? names[type] : "?";
}

// "12 items: c 3, s 1, v 8 (from 2 solids)", by edge letter, and the solids they come from.
std::string ItemCounts(QELBaseUnknown* view) {
  QELIHlrView_var generated(DrwGeneratedView(view));
  if (!generated) return "not generated";
  std::map<char, int> letters;
  std::set<const QELBaseUnknown*> solids;
  QELListValQELIDrawItem_var items = generated->GetDrawItems();
  for (int i = 1; i <= items.Size(); ++i) {
    if (!items[i]) continue;
    ++letters[items[i]->GetEdgeType()];
    if (QELBody_var body = items[i]->GetBody()) solids.insert(body->GetImpl());
  }
  std::string text = std::to_string(items.Size()) + " items";
  const char* separator = ": ";
  for (auto [letter, count] : letters) {
    text += separator + std::string(1, letter) + " " + std::to_string(count);
    separator = ", ";
  }
  return text + " (from " + std::to_string(solids.size()) + " solids)";
}

// The generated geometry's box on the sheet, where the sheet draws it: the corners of
// its box in view coordinates placed as the view is placed (make-up and generative
// offset).
void PrintDrawnBox(const QELIView_var& view, const char* bar) {
  double box[4];
  QELISpecObject_var generated = DrwGeneratedView(view);
  if (!generated || !DrwGeneratedBox(generated, box)) return;
  const QELDrwCoordConverter converter(view);
  double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
  for (const QELMathPoint2D& corner :
       {QELMathPoint2D(box[0], box[1]), QELMathPoint2D(box[2], box[1]),
        QELMathPoint2D(box[0], box[3]), QELMathPoint2D(box[2], box[3])}) {
    const QELMathPoint2D onSheet = converter.ViewToSheet(corner);
    low[0] = std::min(low[0], onSheet.GetX()), low[1] = std::min(low[1], onSheet.GetY());
    high[0] = std::max(high[0], onSheet.GetX()), high[1] = std::max(high[1], onSheet.GetY());
  }
  std::printf("  %s    drawn box (%.1f, %.1f) - (%.1f, %.1f) mm\n", bar, low[0], low[1], high[0],
              high[1]);
}

void PrintView(QELISheet*, const QELISpecObject_var& feature, bool last) {
  QELIView_var view(feature);
  if (!view) return;
  QELIWskParm_var name(view->GetNameParameter());
  std::printf("  %s %s\n", last ? "`--" : "|--",
              name ? name->Show().ConvertToChar() : feature->GetName().ConvertToChar());
  const char* bar = last ? "    " : "|   ";
  std::printf("  %s    type %d (%s), %s\n", bar, view->GetViewType(), TypeName(view->GetViewType()),
              ItemCounts(view).c_str());
  // A view that cannot be generated says why: its part missing, or its failed generation.
  if (const std::string failure = QELDrwViewFailure(view); !failure.empty())
    std::printf("  %s    %s\n", bar, failure.c_str());
  // The view's place on the sheet, from its make-up: reading it leaves the sheet's
  // current view as it was.
  QELIDftViewMakeUp* makeUp = nullptr;
  if (FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return;
  double x = 0., y = 0., scale = 0.;
  makeUp->GetPosition(x, y);
  makeUp->GetScale(scale);
  makeUp->Release();
  std::printf("  %s    position (%.1f, %.1f) mm, scale %g\n", bar, x, y, scale);
  PrintDrawnBox(view, bar);
}

void PrintDrawing(QELIDrawing* drawing, const QELUnicodeString& standard) {
  QELISpecObject_var root(drawing);
  std::printf("%s (standard %s)\n", root->GetName().ConvertToChar(), standard.ConvertToChar());
  for (const QELISpecObject_var& sheetFeature : drawing->GetSheetList()) {
    QELISheet_var sheet(sheetFeature);
    QELIFormatable_var format = sheet->GetFormat();
    std::printf("`-- %s: format %s (%g x %g mm), %s projection\n",
                sheetFeature->GetName().ConvertToChar(),
                format ? format->GetFormatName().ConvertToChar() : "(none)",
                format ? format->GetWidth() : 0., format ? format->GetHeight() : 0.,
                sheet->GetProjectionMethod() == 0 ? "first angle" : "third angle");
    QELListVal<QELISpecObject_var> views = sheet->GetViewList();
    for (int i = 1; i <= views.Size(); ++i) PrintView(sheet, views[i], i == views.Size());
  }
}

// The drawing root of a document's drawing container; empty when there is none.
QELIDrawing_var DrawingOf(QELDocument* document, QELIContainer_var& container) {
  QELICompoundContainer_var compound(
      static_cast<QELBaseUnknown*>(document->GetCompoundContainer()));
  container = QELIContainer_var(
      QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
  QELListValQELBaseUnknown_var drawings;
  if (container) container->ListMembersHere("QELIDrawing", drawings);
  return drawings.Size() ? QELIDrawing_var(drawings[1]) : QELIDrawing_var();
}

// The sheet to PNG, PDF and SVG beside the drawing, one progress line per file.
int WriteSheet(const QELISheet_var& sheet, const std::filesystem::path& stem) {
  int result = 0;
  for (const char* extension : {".png", ".pdf", ".svg"}) {
    const std::string file = std::filesystem::path(stem).replace_extension(extension).string();
    const auto start = Clock::now();
    std::string failure;
    if (FAILED(QELDrwRenderSheet(sheet, file, &failure))) {
      // The failure names the file; an earlier one of that name is left as it was.
      std::fprintf(stderr, "the sheet could not be written: %s\n", failure.c_str());
      result = 1;
      continue;
    }
    Progress("written " + file, start);
  }
  return result;
}

std::string ErrorText(QELException& e) {
  return e.Error() ? e.Error()->GetNLSMessage().ToUTF8() : "unknown error";
}

// The part the drawing links was opened by the read and listed among the open
// documents, which hold it until it is closed: closed with the drawing, so that nothing
// read outlives the read.
void CloseLinkedPart(const std::filesystem::path& drawingFile) {
  const std::string partFile = std::filesystem::path(drawingFile).replace_extension(".QELPart");
  if (auto* part = dynamic_cast<QELDocument*>(QELDocument::FindOpen(partFile.c_str())))
    part->Close();
}

// Reads the drawing back into a new document, prints its tree and puts its first sheet
// on paper.
int ReadBack(const std::filesystem::path& drawingFile) {
  const auto start = Clock::now();
  QELDocument* read = nullptr;
  try {
    read = QELDocument::Read(QELUnicodeString(drawingFile.c_str()));
  } catch (QELException& e) {
    std::fprintf(stderr, "%s\n", ErrorText(e).c_str());
    return 1;
  }
  Progress("read back " + drawingFile.string(), start);
  int result = 1;
  {
    QELFrmEditor editor(read);
    QELFrmEditor::SetCurrentEditor(&editor);
    QELIContainer_var container;
    QELIDrawing_var drawing = DrawingOf(read, container);
    if (drawing) {
      std::printf("Read back from %s:\n", drawingFile.c_str());
      PrintDrawing(drawing, DRW_GET_STANDARD(QELBaseUnknown_var(container)));
      QELListVal<QELISpecObject_var> sheets = drawing->GetSheetList();
      result = sheets.Size() ? WriteSheet(QELISheet_var(sheets[1]), drawingFile) : 1;
    } else {
      std::fprintf(stderr, "%s holds no drawing\n", drawingFile.c_str());
    }
    QELDrwSession::GetSession()->DeleteSession(nullptr);
    QELFrmEditor::SetCurrentEditor(nullptr);
  }
  read->Close();
  read->Release();
  CloseLinkedPart(drawingFile);
  return result;
}

// The part's document first (the drawing links it), then the drawing.
bool Save(QELDocument* part, QELDocument* drawing, const std::filesystem::path& stem) {
  const auto start = Clock::now();
  const std::string partFile = std::filesystem::path(stem).replace_extension(".QELPart").string();
  const std::string drawingFile = std::filesystem::path(stem).replace_extension(".qeldrw").string();
  try {
    part->Save(QELUnicodeString(partFile.c_str()));
    drawing->Save(QELUnicodeString(drawingFile.c_str()));
  } catch (QELException& e) {
    std::fprintf(stderr, "%s\n", ErrorText(e).c_str());
    return false;
  }
  Progress("saved " + partFile + " and " + drawingFile, start);
  return true;
}

// One progress line per view; a failed view's line gives the reason on the next line.
void ViewProgress(const QELIView_var& view, int result, double seconds) {
  const std::string name = std::string("view ") + TypeName(view->GetViewType());
  std::fprintf(stderr, "%-48s %8.3f s\n", (name + (result ? " FAILED" : " generated")).c_str(),
               seconds);
  if (result) {
    const std::string reason = QELDrwViewFailure(view);
    std::fprintf(stderr, "%s: %s\n", name.c_str(),
                 reason.empty() ? "its generation failed" : reason.c_str());
  }
  std::fflush(stderr);
}

// Makes, generates, prints and saves the drawing of the part; false on failure.
// viewsFailed tells whether a view failed to generate (the drawing is made all the same).
bool MakeDrawing(QELDocument* part, const Arguments& args, const std::filesystem::path& stem,
                 bool& viewsFailed) {
  QELDrwSampleSheet sheet(args.standard.c_str());
  bool made =
      sheet.Error().empty() && SUCCEEDED(sheet.AddViews(QELPartFeatureDocument::GetPart(part)));
  if (made) {
    std::fprintf(stderr, "%-48s %8g s\n", "hidden-line time limit per view",
                 QELDrwHLRComputer::TimeLimit());
    viewsFailed = FAILED(
        sheet.Update(args.sequential, [](int, const QELIView_var& view, int result,
                                         double seconds) { ViewProgress(view, result, seconds); }));
    // The generated front view, with its generated items, onto a second sheet.
    if (FAILED(sheet.PasteFrontOnSecondSheet()))
      std::fprintf(stderr, "the front view could not be pasted\n");
    PrintDrawing(sheet.Drawing(), DRW_GET_STANDARD(QELBaseUnknown_var(sheet.Container())));
    made = Save(part, sheet.Document(), stem);
  } else {
    std::fprintf(stderr, "the drawing could not be made: %s\n", sheet.Error().c_str());
  }
  return made;
}

std::string BundledPart() { return QELFindResourceFile("models/bracket.stp"); }

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  if (args.part.empty() && (args.part = BundledPart()).empty()) {
    std::fprintf(stderr,
                 "models/bracket.stp: not found among the resource folders (QEL_RESOURCE_PATH)\n");
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(args.output, ec);
  if (!std::filesystem::is_directory(args.output, ec)) {
    std::fprintf(stderr, "%s: the output folder cannot be made\n", args.output.c_str());
    return 1;
  }
  auto start = Clock::now();
  std::string error;
  int solids = 0;
  QELDocument* part = QELDrwSampleReadPart(args.part, error, solids);
  if (!part) {
    std::fprintf(stderr, "cannot read the part %s\n", error.c_str());
    return 1;
  }
  Progress("read " + args.part + " (" + std::to_string(solids) + " solids)", start);
  const std::filesystem::path stem =
      std::filesystem::path(args.output) / std::filesystem::path(args.part).stem();
  bool viewsFailed = false;
  const bool made = MakeDrawing(part, args, stem, viewsFailed);
  part->Close();
  part->Release();
  if (!made) return 1;
  const int readBack = ReadBack(std::filesystem::path(stem).replace_extension(".qeldrw"));
  return readBack ? readBack : viewsFailed ? 1 : 0;
}
