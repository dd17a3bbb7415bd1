// Helpers of the save-and-read tests: a scratch folder, file bytes, a comparison of
// two documents feature by feature, and reading that answers the error's message.
#pragma once

#include <string>

#include "QELDocument.h"

// A fresh folder under the temporary directory, removed with the object.
struct OMScratchFolder {
  OMScratchFolder();
  ~OMScratchFolder();
  std::string File(const char* name) const { return path + "/" + name; }
  std::string path;
};

std::string OMReadBytes(const std::string& path);
void OMWriteBytes(const std::string& path, const std::string& bytes);
// Empty when the two documents hold the same features with the same values (reals
// compared bit for bit), else the first difference.
std::string OMCompareDocuments(QELDocument* a, QELDocument* b);
// Reads path; on success closes what was read and answers ""; on a QELError answers
// its message (and fails the test when the read left a document listed at path).
std::string OMReadError(const std::string& path);
// Closes and releases a document that may be listed as open.
void OMDrop(QELDocument* document);
