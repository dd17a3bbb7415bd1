// A part document of the mechanical modeler stand-in: a named part holding solid
// bodies in its own geometry factory, read from a STEP file or built in code. A part
// read from STEP is a document of type "QELPart" whose storage path is the file: the
// document layer opens it through the opener registered here (QELDocument::Open), and
// names its faces and bodies in links from other documents by their persistent tags,
// which are the same each time the file is read (given in exploration order). A STEP
// assembly is read both flattened (GetBodies: every placed solid in the assembly's
// space, as older callers expect) and as products: placed instances of reference
// parts, the instances of one part sharing its bodies (GetInstances,
// GetReferenceParts).
#pragma once

#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELStepFile.h"

class QELGeoFactory;
class QELGeoPersistentContent;
class QELBody;
class QELUnicodeString;

class QELPartDocument : public QELBaseUnknown {
 public:
  // An empty part with a new factory (resolution 0.001).
  explicit QELPartDocument(const char* name = "Part1");
  QELPartDocument(const QELPartDocument&) = delete;
  QELPartDocument& operator=(const QELPartDocument&) = delete;

  // Reads a STEP file: one body per solid of the file, placed (shells and faces outside
  // solids make one skin body), then the bodies of its reference parts. Null with a
  // message in error for a missing, unreadable or empty file; the caller owns the one
  // reference of the result.
  static QELPartDocument* ReadSTEP(const char* path, std::string& error);
  // The document layer's opener of "QELPart" documents: a STEP file (".stp", ".step")
  // is read with ReadSTEP, any other path is a saved part document (QELDocument::Read).
  // One reference for the caller; null when the file cannot be read.
  static QELBaseUnknown* Open(const QELUnicodeString& path);
  // Writes the part's bodies to a STEP file; E_FAIL with a message in error.
  HRESULT WriteSTEP(const char* path, std::string& error) const;

  static constexpr const char* DocumentType = "QELPart";
  // The part's factory answers its class identifier (IID_QELGeoFactory).
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;

  const std::string& GetName() const { return _name; }
  const char* GetType() const { return DocumentType; }
  // The STEP file the part was read from (absolute); empty for a part built in code.
  const std::string& GetStoragePath() const { return _storagePath; }
  // The address of an object of the part in links: the tag of a cell, body or other
  // object of its factory, and the empty address for the part itself; S_FALSE for
  // anything else.
  HRESULT AddressOf(QELBaseUnknown* object, std::string& address) const;
  // The object at an address AddressOf gave, one reference for the caller; null when none.
  QELBaseUnknown* ObjectAt(const std::string& address) const;
  QELGeoFactory* GetFactory() const { return _factory; }
  // Adds a body of the part's factory (others are refused: E_INVALIDARG).
  HRESULT AddBody(QELBody* body);
  const std::vector<QELBody*>& GetBodies() const { return _bodies; }
  // Faces of all bodies (the flattened ones: reference parts' bodies not counted).
  int GetNbFaces() const;

  // The product structure of a part read from STEP, empty for a part built in code or
  // read from a saved part document. Each instance is {name, reference part index,
  // position}: the reference part's bodies placed by the position are the instance's
  // solids in the document's space. A file of one part gives one instance at the
  // identity. The reference parts' bodies belong to the part's factory, like GetBodies.
  const std::vector<QELStepInstance>& GetInstances() const { return _instances; }
  const std::vector<QELStepPart>& GetReferenceParts() const { return _referenceParts; }

 protected:
  ~QELPartDocument() override;

 private:
  std::string _name;
  std::string _storagePath;
  QELGeoFactory* _factory = nullptr;
  QELGeoPersistentContent* _content = nullptr;  // the factory's addresses
  std::vector<QELBody*> _bodies;
  std::vector<QELStepPart> _referenceParts;
  std::vector<QELStepInstance> _instances;
};
