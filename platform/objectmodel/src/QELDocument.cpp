// Documents: creation with their compound and root containers, and closing.
#include "QELDocument.h"

#include <map>

#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELDocumentFile.h"
#include "QELDocumentReader.h"
#include "QELDocumentWriter.h"
#include "QELFileReplacement.h"
#include "QELOpenDocuments.h"
#include "QELIContainerOfDocument.h"
#include "QELInit.h"
#include "TIE_QELIContainerOfDocument.h"
#include "TIE_QELInit.h"

QEL_IMPLEMENT_CLASS(QELDocument, QELBaseUnknown, Implementation, "ObjectModelerBase")

QEL_TIE(QELInit, QELDocument, 6);
QEL_TIE(QELIContainerOfDocument, QELDocument, 6);

namespace {

// Initializers by document type. The map lives on the heap and is never destroyed, so it stays
// usable from code that runs during program exit. std::less<> lets Create look a type up by
// string_view without building a std::string.
std::map<std::string, QELDocument::Initializer, std::less<>>& Initializers() {
  static auto* initializers = new std::map<std::string, QELDocument::Initializer, std::less<>>;
  return *initializers;
}

// Maps a document type to the type of container that GetSpecContainer and GetRootContainer search
// for. It is filled by SetSpecContainerType and, like the initializer map, never destroyed.
std::map<std::string, std::string, std::less<>>& SpecContainerTypes() {
  static auto* types = new std::map<std::string, std::string, std::less<>>;
  return *types;
}

// Shared answer of the container getters. out must be non-null, else E_INVALIDARG, and it is
// cleared first so that every failure leaves it null. A missing container, a failed query, or a
// query that reports success yet gives null all become E_FAIL.
HRESULT Answer(QELBaseUnknown* container, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!container) return E_FAIL;
  return SUCCEEDED(container->QueryInterface(iid, out)) && *out ? S_OK : E_FAIL;
}

}  // namespace

QELDocument::QELDocument(const char* type) : _type(type) {}

// Builds the two containers every document has: the compound container with no parent, and the
// root container of type QELFeatCont as its member. A null or empty type gives null and makes
// nothing; otherwise the caller receives the document's creation reference.
QELDocument* QELDocument::CreateBare(const char* type) {
  if (!type || !*type) return nullptr;
  auto* document = new QELDocument(type);
  document->_compound = new QELContainer("QELCompoundCont", "QELCompoundCont", "", document, nullptr);
  document->_root = new QELContainer("RootCont", "QELFeatCont", "", document, document->_compound);
  document->_compound->AddMember(document->_root);
  document->_root->Release();  // the compound container holds it
  return document;
}

// Makes the bare document first, then runs the initializer registered for exactly this type, if
// any. A type with no initializer gives the bare document.
QELDocument* QELDocument::Create(const char* type) {
  QELDocument* document = CreateBare(type);
  if (!document) return nullptr;
  auto& all = Initializers();
  if (auto it = all.find(std::string_view(type)); it != all.end() && it->second) it->second(document);
  return document;
}

// Null or empty types are ignored. A null initializer unregisters the type, so a later Create of
// it gives a bare document.
void QELDocument::SetInitializer(const char* type, Initializer init) {
  if (!type || !*type) return;
  if (init)
    Initializers()[type] = init;
  else
    Initializers().erase(std::string(type));
}

QELDocument::~QELDocument() { Close(); }

// Both pointers are cleared before anything is released. A second call therefore returns at the
// null check, including the destructor's call after an explicit Close.
void QELDocument::Close() {
  QELContainer* compound = _compound;
  if (!compound) return;
  _compound = nullptr;
  _root = nullptr;
  // Objects that outlive the document (held by callers) no longer reach it.
  compound->ForgetDocument();
  compound->remove(1);
  compound->Release();
  // Last: when the table held the only reference, this document ends here.
  QELOpenDocuments::Forget(this);
}

// The file is written whole first, so if writing or replacing raises, the storage path and the
// open-documents listing stay as they were. The document is then listed again under its new path.
void QELDocument::Save(const QELUnicodeString& path) {
  std::string file = path.ToUTF8();
  std::string bytes = QELDocumentWriter(this, file).Write();
  QELDocumentFile::Replace(file, bytes);
  _storagePath = path;
  // Forget hands back the table's reference. Holding it in listed keeps the document alive until
  // Add lists it again, even when the table held the only reference.
  QELBaseUnknown_var listed = QELOpenDocuments::Forget(this);
  QELOpenDocuments::Add(_type, file, this);
}

// The reader's document goes to the caller with its creation reference, and the open-documents
// table lists it under the file's UTF-8 path.
QELDocument* QELDocument::Read(const QELUnicodeString& path) {
  std::string file = path.ToUTF8();
  QELDocument* document = QELDocumentReader(file).Read();
  document->_storagePath = path;
  QELOpenDocuments::Add(document->_type, file, document);
  return document;
}

void QELDocument::SetOpener(const char* type, Opener opener) {
  if (type && *type) QELOpenDocuments::SetOpener(type, std::move(opener));
}

QELBaseUnknown* QELDocument::FindOpen(const QELUnicodeString& path) { return QELOpenDocuments::Find(path.ToUTF8()); }

// A null type is passed on as an empty string.
QELBaseUnknown* QELDocument::Open(const char* type, const QELUnicodeString& path) {
  return QELOpenDocuments::Open(type ? type : "", path.ToUTF8());
}

void QELDocument::AddOpen(const char* type, const QELUnicodeString& path, QELBaseUnknown* document) {
  QELOpenDocuments::Add(type ? type : "", path.ToUTF8(), document);
}

void QELDocument::RemoveOpen(const QELUnicodeString& path) { QELOpenDocuments::Remove(path.ToUTF8()); }

void QELDocument::SetSaveFailureAfter(long bytes) { QELFileReplacement::SetFailureAfter(bytes); }

// The late type's classes answer first. Only E_NOINTERFACE falls back to the base class, so any
// other failure from the late type is returned as is.
HRESULT QELDocument::QueryInterface(const IID& iid, void** out) {
  HRESULT hr = QueryByLateType(_type.c_str(), iid, out);
  if (hr == E_NOINTERFACE) hr = QELBaseUnknown::QueryInterface(iid, out);
  return hr;
}

// Walks the late type and its super types from the dictionary. For type A whose super type is B, A
// and then B are compared, and the walk stops when GetSuperType gives null or empty. The guard
// caps it at 64 names, so a cycle of super types still ends.
int QELDocument::IsAKindOf(const char* name) const {
  if (!name) return 0;
  int guard = 0;
  for (const char* t = _type.c_str(); t && *t && guard < 64; t = QELDictionary::GetSuperType(t), ++guard)
    if (std::string_view(t) == name) return 1;
  return QELBaseUnknown::IsAKindOf(name);
}

// The root container answers first. Failing that, the container registered for this document type
// is looked for under the compound container. Gives null when neither offers the interface, or
// after Close.
QELBaseUnknown* QELDocument::GetRootContainer(const char* interfaceName) {
  if (!_root || !interfaceName) return nullptr;
  void* out = nullptr;
  if (SUCCEEDED(_root->QueryInterface(interfaceName, &out)) && out) return static_cast<QELBaseUnknown*>(out);
  out = nullptr;
  auto it = SpecContainerTypes().find(_type);
  QELContainer* spec = it == SpecContainerTypes().end() ? nullptr : FindMemberContainer(it->second);
  if (!spec || FAILED(spec->QueryInterface(interfaceName, &out))) return nullptr;
  return static_cast<QELBaseUnknown*>(out);
}

// Follows the same rules as SetInitializer: an empty document type is ignored, and an empty
// container type unregisters.
void QELDocument::SetSpecContainerType(const char* documentType, const char* containerType) {
  if (!documentType || !*documentType) return;
  if (containerType && *containerType)
    SpecContainerTypes()[documentType] = containerType;
  else
    SpecContainerTypes().erase(std::string(documentType));
}

namespace {

// Searches depth first. Each member container is compared before its own members are searched, and
// earlier members come before later ones, so the first match in that order wins.
QELContainer* FindIn(QELContainer* container, const std::string& type) {
  for (QELBaseUnknown* member : container->Members())
    if (QELContainer* c = QELContainer::FromObject(member)) {
      if (c->Type() == type) return c;
      if (QELContainer* found = FindIn(c, type)) return found;
    }
  return nullptr;
}

}  // namespace

QELContainer* QELDocument::FindMemberContainer(const std::string& containerType) const {
  return _compound ? FindIn(_compound, containerType) : nullptr;
}

// Without a registered container type the root answers. With a registered type that no container
// in the document has, the answer is E_FAIL with out null.
HRESULT QELDocument::GetSpecContainer(const IID& iid, void** out) {
  auto it = SpecContainerTypes().find(_type);
  QELContainer* spec = it == SpecContainerTypes().end() ? _root : FindMemberContainer(it->second);
  return Answer(spec, iid, out);
}

// The first container of type VexoGeom anywhere under the compound container answers; the answer
// is E_FAIL when there is none.
HRESULT QELDocument::GetResultContainer(const IID& iid, void** out) {
  return Answer(FindMemberContainer("VexoGeom"), iid, out);
}
