// Reading and writing STEP files: bodies of a geometry factory in, bodies out.
#pragma once

#include <string>
#include <vector>

#include "QELTypes.h"

class QELBody;
class QELGeoFactory;

// Reads a STEP file into the factory: one body per solid, and one skin body for the
// faces outside any solid. E_FAIL with a message in error for a missing, unreadable
// or empty file; bodies then stays empty.
HRESULT QELReadSTEP(QELGeoFactory* factory, const char* path, std::vector<QELBody*>& bodies,
                    std::string& error);
// Writes the bodies to a STEP file; E_FAIL with a message in error.
HRESULT QELWriteSTEP(const std::vector<QELBody*>& bodies, const char* path, std::string& error);
