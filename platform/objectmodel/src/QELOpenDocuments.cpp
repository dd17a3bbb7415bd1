// The table of open documents and the openers of document types.
#include "QELOpenDocuments.h"

#include <filesystem>
#include <map>
#include <vector>

#include "QELDocumentError.h"
#include "QELDocumentWalk.h"
#include "QELException.h"

namespace {

// One listing holds the type the document was added with and a handle that keeps the table's own
// reference on the document.
struct Entry {
  std::string type;
  QELBaseUnknown_var document;
};

// Kept for the life of the process, as the dictionary is: documents still listed at
// exit are left to the process's end.
std::map<std::string, Entry>& Table() {
  static auto* table = new std::map<std::string, Entry>;
  return *table;
}

// Openers are keyed by document type, made once and kept like the table. SetOpener fills it and
// empties it.
std::map<std::string, QELDocument::Opener>& Openers() {
  static auto* openers = new std::map<std::string, QELDocument::Opener>;
  return *openers;
}

// Answers the implementation as a QELDocument only when its metaobject is of that kind. A document
// passed through any of its interfaces is therefore recognised, and null or other objects give
// null.
QELDocument* AsDocument(QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  return impl && impl->GetMetaObject()->IsAKindOf("QELDocument") ? static_cast<QELDocument*>(impl) : nullptr;
}

}  // namespace

// A path that cannot be made absolute is normalized as given. Normalizing is lexical only, so
// /a/./b/../doc becomes /a/doc without the disk being read or links being followed.
std::string QELOpenDocuments::Key(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// Adds no reference: the table keeps the document alive, so a caller that keeps it must AddRef, as
// Open does.
QELBaseUnknown* QELOpenDocuments::Find(const std::string& path) {
  auto it = Table().find(Key(path));
  return it == Table().end() ? nullptr : static_cast<QELBaseUnknown*>(it->second.document);
}

std::string QELOpenDocuments::TypeAt(const std::string& path) {
  auto it = Table().find(Key(path));
  return it == Table().end() ? std::string() : it->second.type;
}

void QELOpenDocuments::Add(const std::string& type, const std::string& path, QELBaseUnknown* document) {
  if (!document) return;
  Entry entry{type, QELBaseUnknown_var(document)};
  std::swap(Table()[Key(path)], entry);  // the replaced entry goes when this scope ends
}

QELBaseUnknown_var QELOpenDocuments::Remove(const std::string& path) {
  auto it = Table().find(Key(path));
  if (it == Table().end()) return {};
  QELBaseUnknown_var held = it->second.document;
  Table().erase(it);
  return held;
}

// One document may be listed under several paths, and every one of them goes. The handle answered
// holds the document past the last erase, and it is empty when nothing matched.
QELBaseUnknown_var QELOpenDocuments::Forget(const QELBaseUnknown* document) {
  QELBaseUnknown_var held;
  for (auto it = Table().begin(); it != Table().end();) {
    if (static_cast<QELBaseUnknown*>(it->second.document) == document) {
      held = it->second.document;
      it = Table().erase(it);
    } else {
      ++it;
    }
  }
  return held;
}

// Walks the table in key order and answers the first path that lists that document.
bool QELOpenDocuments::Locate(const QELBaseUnknown* document, std::string& path, std::string& type) {
  for (auto& [key, entry] : Table())
    if (static_cast<QELBaseUnknown*>(entry.document) == document) {
      path = key;
      type = entry.type;
      return true;
    }
  return false;
}

// An opener without open takes the type's entry out instead of storing an opener that could not be
// used.
void QELOpenDocuments::SetOpener(const std::string& type, QELDocument::Opener opener) {
  if (opener.open)
    Openers()[type] = std::move(opener);
  else
    Openers().erase(type);
}

QELDocument::Opener QELOpenDocuments::OpenerOf(const std::string& type) {
  auto it = Openers().find(type);
  return it == Openers().end() ? QELDocument::Opener{} : it->second;
}

// A listed document gains a reference before it is answered. Otherwise the type's opener, given
// the normalized key, makes it, and it is listed unless the opener already listed it, which avoids
// a second entry.
QELBaseUnknown* QELOpenDocuments::Open(const std::string& type, const std::string& path) {
  if (QELBaseUnknown* open = Find(path)) {
    open->AddRef();
    return open;
  }
  QELDocument::Opener opener = OpenerOf(type);
  if (!opener.open) return QELDocument::Read(QELUnicodeString(path));  // lists itself
  QELBaseUnknown* made = opener.open(QELUnicodeString(Key(path)));
  // When an opener answers null, this raises rather than returning null, naming the path and the
  // type.
  if (!made) QELDocumentError::Raise("CannotOpen", {path, type, "its opener made nothing"});
  if (!Find(path)) Add(type, path, made);
  return made;
}

bool QELOpenDocuments::AddressOf(const std::string& type, QELBaseUnknown* document, QELBaseUnknown* object,
                                 std::string& address) {
  // A document of this format is addressed by its own walk, whatever its type; an
  // opener's addresses serve the documents it makes itself (a part read from STEP
  // shares the type of a saved part document).
  if (QELDocument* native = AsDocument(document)) return QELDocumentWalk(native).AddressOf(object, address);
  QELDocument::Opener opener = OpenerOf(type);
  return opener.addressOf && opener.addressOf(document, object, address);
}

QELBaseUnknown* QELOpenDocuments::ObjectAt(const std::string& type, QELBaseUnknown* document,
                                           const std::string& address) {
  if (QELDocument* native = AsDocument(document)) return QELDocumentWalk(native).ObjectAt(address);
  QELDocument::Opener opener = OpenerOf(type);
  return opener.objectAt ? opener.objectAt(document, address) : nullptr;
}

// Tries each listed document in key order through AddressOf, with the type it was listed with
// choosing the opener. The first one that can address object is answered as its owner.
bool QELOpenDocuments::FindOwner(QELBaseUnknown* object, std::string& path, std::string& type,
                                 std::string& address) {
  for (auto& [key, entry] : Table())
    if (AddressOf(entry.type, entry.document, object, address)) {
      path = key;
      type = entry.type;
      return true;
    }
  return false;
}
