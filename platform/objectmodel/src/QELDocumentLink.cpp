// Links to objects of other documents, resolved on first read.
#include "QELDocumentLink.h"

#include <filesystem>

#include "QELDocumentError.h"
#include "QELException.h"
#include "QELOpenDocuments.h"

QEL_IMPLEMENT_CLASS(QELDocumentLink, QELBaseUnknown, Implementation, "ObjectModelerBase")

QELDocumentLink::QELDocumentLink(std::string type, std::string path, std::string relativePath, std::string address,
                                 std::string folder)
    : _type(std::move(type)),
      _path(std::move(path)),
      _relativePath(std::move(relativePath)),
      _address(std::move(address)),
      _folder(std::move(folder)) {}

// Goes through GetImpl, so any tied interface of a link maps to the link itself; other objects
// give null.
QELDocumentLink* QELDocumentLink::FromObject(const QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  return impl && impl->GetMetaObject()->IsAKindOf("QELDocumentLink") ? static_cast<QELDocumentLink*>(impl)
                                                                       : nullptr;
}

QELBaseUnknown* QELDocumentLink::Resolve() const {
  // The document beside the file wins, so that a folder moved as a whole keeps its
  // links; then the path as it was given.
  std::string path = _path;
  std::error_code ec;
  // With no relative path, only the path as given is tried. The path beside the file counts when
  // it is already open or exists on disk; the error code keeps exists from throwing.
  if (!_relativePath.empty()) {
    std::filesystem::path beside = std::filesystem::path(_folder) / _relativePath;
    if (QELOpenDocuments::Find(beside.string()) || std::filesystem::exists(beside, ec)) path = beside.string();
  }
  QELBaseUnknown_var document;
  try {
    // Open's reference is adopted, so the document stays held until the object has been found.
    document = QELBaseUnknown_var(QELOpenDocuments::Open(_type, path), QELAdopt);
  } catch (QELException& e) {
    std::string why = e.Error() ? e.Error()->GetNLSMessage().ToUTF8() : "it cannot be opened";
    // The error names the path as saved, not the path beside the file, and carries the reason from
    // the failed open.
    QELDocumentError::Raise("LinkUnresolved", {_path, _address, why});
  }
  QELBaseUnknown* object = QELOpenDocuments::ObjectAt(_type, document, _address);
  if (!object) QELDocumentError::Raise("LinkUnresolved", {_path, _address, "the document has no such object"});
  return object;
}
