#include "QELPartDocument.h"

#include <filesystem>

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELStepFile.h"

QELPartDocument::QELPartDocument(const char* name)
    : _name(name ? name : ""), _factory(VexoCreateRootContainer()) {}

QELPartDocument::~QELPartDocument() {
  _bodies.clear();
  _factory->Release();  // the bodies go with the factory
}

HRESULT QELPartDocument::AddBody(QELBody* body) {
  if (!body || body->GetContainer() != _factory) return E_INVALIDARG;
  _bodies.push_back(body);
  return S_OK;
}

int QELPartDocument::GetNbFaces() const {
  int n = 0;
  for (QELBody* b : _bodies) n += b->GetNbCells(2);
  return n;
}

QELPartDocument* QELPartDocument::ReadSTEP(const char* path, std::string& error) {
  auto* part = new QELPartDocument(path ? std::filesystem::path(path).stem().string().c_str() : "");
  std::vector<QELBody*> bodies;
  if (FAILED(QELReadSTEP(part->_factory, path, bodies, error))) {
    part->Release();
    return nullptr;
  }
  part->_bodies = std::move(bodies);
  return part;
}

HRESULT QELPartDocument::WriteSTEP(const char* path, std::string& error) const {
  return QELWriteSTEP(_bodies, path, error);
}
