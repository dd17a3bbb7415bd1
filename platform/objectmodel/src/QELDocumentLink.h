// A link to an object of another document, as read from a file and not yet resolved:
// what an attribute holds until it is first read. Resolving opens the linked document
// (the one already open at that path, else through its type's opener) and finds the
// object at its address; a failure raises a QELError and leaves the link as it was, so
// that saving again writes it as read.
#pragma once

#include <string>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELDocumentLink : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // folder: where the file that holds the link lies, for the relative path.
  QELDocumentLink(std::string type, std::string path, std::string relativePath, std::string address,
                  std::string folder);
  // The object, with a reference for the caller; raises LinkUnresolved.
  QELBaseUnknown* Resolve() const;

  const std::string& Type() const { return _type; }
  const std::string& Path() const { return _path; }
  const std::string& Address() const { return _address; }
  // The link behind any interface of it; null for anything else.
  static QELDocumentLink* FromObject(const QELBaseUnknown* object);

 private:
  std::string _type;
  std::string _path;
  std::string _relativePath;
  std::string _address;
  std::string _folder;
};
