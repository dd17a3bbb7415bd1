// A part document of the mechanical modeler stand-in: a named part holding solid
// bodies in its own geometry factory, read from a STEP file or built in code.
#pragma once

#include <string>
#include <vector>

#include "QELBaseUnknown.h"

class QELGeoFactory;
class QELBody;

class QELPartDocument : public QELBaseUnknown {
 public:
  // An empty part with a new factory (resolution 0.001).
  explicit QELPartDocument(const char* name = "Part1");
  QELPartDocument(const QELPartDocument&) = delete;
  QELPartDocument& operator=(const QELPartDocument&) = delete;

  // Reads a STEP file: one body per solid of the file (shells and faces outside solids
  // make one skin body). Null with a message in error for a missing, unreadable or
  // empty file; the caller owns the one reference of the result.
  static QELPartDocument* ReadSTEP(const char* path, std::string& error);
  // Writes the part's bodies to a STEP file; E_FAIL with a message in error.
  HRESULT WriteSTEP(const char* path, std::string& error) const;

  const std::string& GetName() const { return _name; }
  QELGeoFactory* GetFactory() const { return _factory; }
  // Adds a body of the part's factory (others are refused: E_INVALIDARG).
  HRESULT AddBody(QELBody* body);
  const std::vector<QELBody*>& GetBodies() const { return _bodies; }
  // Faces of all bodies.
  int GetNbFaces() const;

 protected:
  ~QELPartDocument() override;

 private:
  std::string _name;
  QELGeoFactory* _factory = nullptr;
  std::vector<QELBody*> _bodies;
};
