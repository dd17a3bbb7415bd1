/*
 * A part read from a STEP file. It holds its own geometry factory, where its bodies live, and a
 * persistent content built on that factory that maps objects to string addresses and back. The
 * empty address stands for the document itself. A static registration installs Open and the
 * address callbacks as the opener of QELPartDocument::DocumentType. Open reads ".stp"/".step"
 * files here and hands every other path to QELDocument::Read.
 */
#include "QELPartDocument.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoPersistentContent.h"
#include "QELStepFile.h"
#include "QELUnicodeString.h"

// A null name becomes empty. _content is built from _factory, so _factory must be declared before
// _content for this initializer order to hold.
QELPartDocument::QELPartDocument(const char* name)
    : _name(name ? name : ""),
      _factory(VexoCreateRootContainer()),
      _content(QELGeoPersistentContent::Create(_factory)) {}

QELPartDocument::~QELPartDocument() {
  _bodies.clear();
  _referenceParts.clear();
  // The content goes before the factory it was created from.
  _content->Release();
  _factory->Release();  // the bodies go with the factory
}

HRESULT QELPartDocument::QueryInterface(const IID& iid, void** out) {
  // Geometry-factory queries are answered by the factory, so the document can stand in for its
  // factory.
  if (iid == IID_QELGeoFactory) return _factory->QueryInterface(iid, out);
  return QELBaseUnknown::QueryInterface(iid, out);
}

HRESULT QELPartDocument::AddBody(QELBody* body) {
  // Only bodies made in this document's own factory are accepted.
  if (!body || body->GetContainer() != _factory) return E_INVALIDARG;
  _bodies.push_back(body);
  return S_OK;
}

int QELPartDocument::GetNbFaces() const {
  int n = 0;
  // Adds up the count each body answers for GetNbCells(2).
  for (QELBody* b : _bodies) n += b->GetNbCells(2);
  return n;
}

HRESULT QELPartDocument::AddressOf(QELBaseUnknown* object, std::string& address) const {
  // The document, or an object whose implementation is the document, gets the empty address;
  // everything else is looked up in the content.
  if (object && (object == this || object->GetImpl() == this)) {
    address.clear();
    return S_OK;
  }
  return _content->AddressOf(object, address);
}

QELBaseUnknown* QELPartDocument::ObjectAt(const std::string& address) const {
  if (!address.empty()) return _content->ObjectAt(address);
  auto* self = const_cast<QELPartDocument*>(this);
  // The empty address answers the document with an added reference, which the caller owns.
  self->AddRef();
  return self;
}

QELPartDocument* QELPartDocument::ReadSTEP(const char* path, std::string& error) {
  // The document is named after the file stem; for example, "parts/bracket.stp" gives "bracket".
  auto* part = new QELPartDocument(path ? std::filesystem::path(path).stem().string().c_str() : "");
  std::vector<QELBody*> bodies;
  if (FAILED(QELReadSTEPAssembly(part->_factory, path, bodies, part->_referenceParts,
                                 part->_instances, error))) {
    // On failure, the part is released, error keeps the reader's message, and null is answered.
    part->Release();
    return nullptr;
  }
  part->_bodies = std::move(bodies);
  // The storage path is recorded only after a successful read, as an absolute, normalized path.
  part->_storagePath = std::filesystem::absolute(path).lexically_normal().string();
  return part;
}

HRESULT QELPartDocument::WriteSTEP(const char* path, std::string& error) const {
  return QELWriteSTEP(_bodies, path, error);
}

namespace {

bool IsStepFile(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // The extension is compared in lower case, so "Gear.STEP" counts as STEP.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".stp" || extension == ".step";
}

QELPartDocument* AsPart(QELBaseUnknown* document) {
  auto* part = dynamic_cast<QELPartDocument*>(document);
  // Accepts the part document itself or an object whose implementation is one.
  return part ? part : document ? dynamic_cast<QELPartDocument*>(document->GetImpl()) : nullptr;
}

// "QELPart" documents are parts read from STEP or saved part feature documents; links
// into the former name their cells and bodies by tag.
struct PartOpenerRegistration {
  PartOpenerRegistration() {
    QELDocument::Opener opener;
    opener.open = &QELPartDocument::Open;
    opener.addressOf = [](QELBaseUnknown* document, QELBaseUnknown* object, std::string& address) {
      QELPartDocument* part = AsPart(document);
      // Only an S_OK answer counts as an address found.
      return part && part->AddressOf(object, address) == S_OK;
    };
    opener.objectAt = [](QELBaseUnknown* document, const std::string& address) -> QELBaseUnknown* {
      QELPartDocument* part = AsPart(document);
      return part ? part->ObjectAt(address) : nullptr;
    };
    QELDocument::SetOpener(QELPartDocument::DocumentType, opener);
  }
} partOpenerRegistration;

}  // namespace

QELBaseUnknown* QELPartDocument::Open(const QELUnicodeString& path) {
  std::string file = path.ConvertToChar();
  // Paths without a STEP extension go to the generic document reader.
  if (!IsStepFile(file)) return QELDocument::Read(path);
  std::string error;
  return ReadSTEP(file.c_str(), error);
}
