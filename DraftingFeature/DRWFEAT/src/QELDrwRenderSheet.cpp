/*
 * Draws a sheet into a PNG, SVG or PDF file, with the format chosen by the file name's extension.
 * QELDrwRenderSheet checks the sheet, reads the paper size from its sheet frame and the display
 * root from its 2D visualisation, then builds a Cairo renderer of that size. It hands the renderer
 * to Write, which picks the writer for the format. Failures come back as an HRESULT, with a reason
 * in the optional failure string.
 */
#include "QELDrwRenderSheet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "QEL2DRep.h"
#include "QELCairoRender.h"
#include "QELDrwFeatTrace.h"
#include "QELI2DGeoVisu.h"
#include "QELISheetFrame.h"

namespace {

enum class PaperFormat { None, PNG, SVG, PDF };

// Only the last extension counts, in any case: "Sheet.PNG" gives PNG, while "sheet.png.bak" gives
// None.
PaperFormat FormatOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return PaperFormat::PNG;
  if (extension == ".svg") return PaperFormat::SVG;
  if (extension == ".pdf") return PaperFormat::PDF;
  return PaperFormat::None;
}

// Only PNG takes a resolution, in pixels per millimetre. The default branch serves PDF, because
// None is refused before Write is reached.
void Write(QELCairoRender& render, QEL2DRep& root, const std::string& path, PaperFormat format) {
  switch (format) {
    case PaperFormat::PNG:
      render.WritePNG(root, path, QELDrwRenderPixelsPerMillimetre);
      break;
    case PaperFormat::SVG:
      render.WriteSVG(root, path);
      break;
    default:
      render.WritePDF(root, path);
      break;
  }
}

}  // namespace

HRESULT QELDrwRenderSheet(const QELISheet_var& sheet, const std::string& path,
                          std::string* failure) {
  const PaperFormat format = FormatOf(path);
  // Puts the path before the reason, so a caller writing many sheets can tell which one failed,
  // and returns the code so each check stays a single return.
  auto fail = [&](HRESULT code, const std::string& why) {
    if (failure) *failure = path + ": " + why;
    return code;
  };
  if (!sheet) return fail(E_INVALIDARG, "no sheet to draw");
  if (format == PaperFormat::None) return fail(E_INVALIDARG, "not a PNG, SVG or PDF file name");
  QELISheetFrame_var frame = sheet->GetSheetFrame();
  // A missing frame gives a zero size, which the check below turns into E_FAIL instead of an empty
  // page.
  const double width = frame ? frame->GetWidth() : 0.0, height = frame ? frame->GetHeight() : 0.0;
  QELI2DGeoVisu_var visu(sheet);
  QEL2DRep* root = visu ? visu->GiveRep() : nullptr;
  if (!root || !(width > 0.0 && height > 0.0))
    return fail(E_FAIL, "the sheet has no paper or no display");
  try {
    QELCairoRender render(width, height);
    Write(render, *root, path, format);
  } catch (const std::runtime_error& error) {
    DrwFeatTrace().TraPrint("QELDrwRenderSheet : %s", error.what());
    if (failure) *failure = error.what();
    return E_FAIL;
  }
  return S_OK;
}
