/*
 * Helpers shared by the display tests. They read whole files, hand out fresh scratch paths in a
 * temporary folder, and compare a dump with a reference file under QEL_DRW_REFERENCE_DIR. They
 * also reach an object's 2D rep through QELI2DGeoVisu, record a rep's drawing as text, and format
 * SVG segment paths.
 */
#include "QELDrwDisplayTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "QEL2DRep.h"
#include "QELI2DGeoVisu.h"
#include "QELRecordRender.h"

std::string DrwDisplayReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened reads as an empty string.
  text << in.rdbuf();
  return text.str();
}

std::string DrwDisplayScratch(const std::string& name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qel_drw_display_tests";
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / name;
  std::filesystem::remove(file);
  return file.string();
}

void DrwDisplayExpectReference(const std::string& dump, const std::string& file) {
  const std::string path = std::string(QEL_DRW_REFERENCE_DIR) + "/" + file;
  if (DrwDisplayReadFile(path) == dump) return;
  std::ofstream(path + ".actual") << dump;
  ADD_FAILURE() << "drawn output differs from " << path << "; actual output written to " << path << ".actual\n"
                << dump;
}

QEL2DRep* DrwDisplayRepOf(QELBaseUnknown* object) {
  QELI2DGeoVisu_var visu(object);
  return visu ? visu->GiveRep() : nullptr;
}

std::string DrwDisplayDump(QEL2DRep* root) {
  QELRecordRender render;
  if (root) render.Draw(*root);
  return render.GetDump();
}

std::string DrwDisplaySvgSegment(double x1, double y1, double x2, double y2) {
  std::ostringstream d;
  // Sheet y is mirrored onto the page, so y = 10 becomes 297 - 10 = 287.
  d << "d=\"M " << x1 << ' ' << 297 - y1 << " L " << x2 << ' ' << 297 - y2 << " \"";
  return d.str();
}
