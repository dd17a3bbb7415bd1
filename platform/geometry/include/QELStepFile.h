// Reading and writing STEP files: bodies of a geometry factory in, bodies out.
#pragma once

#include <string>
#include <vector>

#include "QELMathTransformation.h"
#include "QELTypes.h"

class QELBody;
class QELGeoFactory;

// Reads a STEP file into the factory: one body per solid, and one skin body for the
// faces outside any solid. E_FAIL with a message in error naming the file for a missing,
// unreadable, malformed (syntax failures) or empty file, and for one whose coordinates
// are not finite or beyond 1e8 (100 km in millimetres); bodies then stays empty.
HRESULT QELReadSTEP(QELGeoFactory* factory, const char* path, std::vector<QELBody*>& bodies,
                    std::string& error);
// Writes the bodies to a STEP file; E_FAIL with a message in error.
HRESULT QELWriteSTEP(const std::vector<QELBody*>& bodies, const char* path, std::string& error);

// A part of a STEP assembly (a product with a shape and no components): its name and
// its bodies in its own coordinates, one per solid (and one skin body for the faces
// outside any solid), shared by every instance of the part.
struct QELStepPart {
  std::string name;
  std::vector<QELBody*> bodies;  // the factory's; no reference held here
};

// A placed instance of a part: its name (the names of the occurrences from the
// top of the assembly down, joined by "/"), the part (index in the parts, from 0)
// and its position in the assembly's space (sub-assembly positions composed).
struct QELStepInstance {
  std::string name;
  int part = 0;
  QELMathTransformation position;
};

// Reads a STEP file with its assembly structure: the flattened bodies QELReadSTEP
// gives (made first, in the same order, so their tags are those QELReadSTEP gives),
// then each part's bodies and the placed instances, in the assembly's order. A file
// of one part gives one instance at the identity, whose part has the flattened
// bodies. Failures as QELReadSTEP; everything then stays empty.
HRESULT QELReadSTEPAssembly(QELGeoFactory* factory, const char* path, std::vector<QELBody*>& bodies,
                            std::vector<QELStepPart>& parts,
                            std::vector<QELStepInstance>& instances, std::string& error);
