// The process's table of open documents by path, and the openers of document types.
// The table holds one reference on each document it lists; paths are made absolute
// and normal, so two spellings of one file find one document.
#pragma once

#include <string>

#include "QELBaseUnknown.h"
#include "QELDocument.h"

class QELOpenDocuments {
 public:
  static std::string Key(const std::string& path);
  static QELBaseUnknown* Find(const std::string& path);
  // The type the document at path was listed with; empty when none.
  static std::string TypeAt(const std::string& path);
  static void Add(const std::string& type, const std::string& path, QELBaseUnknown* document);
  // Takes the entry at path out; what it held is released by the handle answered.
  static QELBaseUnknown_var Remove(const std::string& path);
  // Takes out every entry of that document.
  static QELBaseUnknown_var Forget(const QELBaseUnknown* document);
  // The listed path and type of a document; false when it is not listed.
  static bool Locate(const QELBaseUnknown* document, std::string& path, std::string& type);

  static void SetOpener(const std::string& type, QELDocument::Opener opener);
  // The opener of the type; one whose open is empty for a type without opener.
  static QELDocument::Opener OpenerOf(const std::string& type);

  // Open: the listed document, else the type's opener (QELDocument::Read by default).
  static QELBaseUnknown* Open(const std::string& type, const std::string& path);
  // The address of object in document, through the type's opener or, for a
  // QELDocument, its own walk.
  static bool AddressOf(const std::string& type, QELBaseUnknown* document, QELBaseUnknown* object,
                        std::string& address);
  static QELBaseUnknown* ObjectAt(const std::string& type, QELBaseUnknown* document, const std::string& address);
  // The listed document (with its path and type) that owns object; false when none.
  static bool FindOwner(QELBaseUnknown* object, std::string& path, std::string& type, std::string& address);
};
