// Helpers of the visualisation tests: files in a scratch folder, reference comparison.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string QELVisuReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string QELVisuScratch(const std::string& name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qel_visu_tests";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Compares a dump with its reference file; on a difference writes <file>.actual
// beside it for a person to look at (and accept by copying it over the reference).
inline void QELVisuExpectReference(const std::string& dump, const std::string& file) {
  std::string path = std::string(QEL_VISU_REFERENCE_DIR) + "/" + file;
  std::string reference = QELVisuReadFile(path);
  if (reference == dump) return;
  std::ofstream(path + ".actual") << dump;
  ADD_FAILURE() << "drawn output differs from " << path << "; actual output written to " << path << ".actual\n"
                << dump;
}
