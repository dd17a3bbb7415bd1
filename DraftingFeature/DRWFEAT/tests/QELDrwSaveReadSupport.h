// Helpers of the tests that save drawings and read them again: a scratch file, the
// round trip itself, and one comparison of two documents feature by feature.
#pragma once

#include <string>

class QELDocument;

// A path under the temporary directory, unique to the process and the call; the file
// is removed, and taken out of the table of open documents, with the object.
struct DrwScratchFile {
  DrwScratchFile();
  ~DrwScratchFile();
  DrwScratchFile(const DrwScratchFile&) = delete;
  DrwScratchFile& operator=(const DrwScratchFile&) = delete;
  std::string path;
};

// Saves the document at path and reads it into a new document (one reference for the
// caller; close it with DrwDrop).
QELDocument* DrwSaveAndRead(QELDocument* document, const std::string& path);
// Closes and releases a document read or saved.
void DrwDrop(QELDocument* document);

// Empty when both documents hold the same containers (name, type) and the same
// features in the same order, each with the same type, name, start-up, father and
// up-to-date state, the same keyed attribute values (reals bit for bit), and, for
// light-weight features, the same current attribute and blocks (name, size, quality,
// flag, block kind and every stored value). Otherwise the first difference.
// Objects are compared by what names them: a feature by its name, a parameter by its
// shown value, any other object by its class.
std::string DrwCompareDocuments(QELDocument* a, QELDocument* b);
