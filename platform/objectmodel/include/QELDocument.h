// Documents: a compound container (late type "QELCompoundCont") holding the root
// container ("RootCont", late type "QELFeatCont") and whatever the document type's
// initialiser creates. Closing (or the last release) removes every container and
// feature. Every document answers QELInit and QELIContainerOfDocument.
#pragma once

#include <functional>
#include <string>

#include "QELBaseUnknown.h"
#include "QELContainer.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDocument : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  using Initializer = void (*)(QELDocument*);
  // One reference for the caller; null for an empty type.
  static QELDocument* Create(const char* type);
  // What every new document of the type does once its containers exist (a later
  // registration replaces an earlier one; null removes it).
  static void SetInitializer(const char* type, Initializer init);

  // Saving and reading (format in platform/README.md). Failures raise a QELError
  // whose message (catalog "QELDocumentStorage") names the file.
  //
  // Writes the document to path, replacing the file whole or not at all. The document
  // takes path as its storage path and is listed as the document open at path.
  void Save(const QELUnicodeString& path);
  // Reads the document at path into a new document, listed as open at path; one
  // reference for the caller. Nothing is listed or kept when reading fails.
  static QELDocument* Read(const QELUnicodeString& path);

  // How documents of a type are opened from a path and how their objects are named
  // in links from other documents. A type without an opener is read with Read.
  struct Opener {
    // The document at path (absolute), one reference for the caller; raises a
    // QELError (or answers null) when it cannot be opened.
    std::function<QELBaseUnknown*(const QELUnicodeString& path)> open;
    // The address of object in document; false when the document does not own it.
    std::function<bool(QELBaseUnknown* document, QELBaseUnknown* object, std::string& address)>
        addressOf;
    // The object at address in document, one reference for the caller; null when none.
    std::function<QELBaseUnknown*(QELBaseUnknown* document, const std::string& address)> objectAt;
  };
  // A later registration replaces an earlier one; an empty open removes it.
  static void SetOpener(const char* type, Opener opener);

  // The table of open documents by path (made absolute and normal); it holds one
  // reference on each document. Closing a QELDocument takes it out.
  // The document open at path, no reference added; null when none.
  static QELBaseUnknown* FindOpen(const QELUnicodeString& path);
  // The document open at path, else opened now through the type's opener and listed;
  // one reference for the caller. Raises a QELError when it cannot be opened.
  static QELBaseUnknown* Open(const char* type, const QELUnicodeString& path);
  // Lists document (of type) as open at path, replacing what was listed there.
  static void AddOpen(const char* type, const QELUnicodeString& path, QELBaseUnknown* document);
  // Takes the document at path out of the table (a QELDocument is not closed).
  static void RemoveOpen(const QELUnicodeString& path);
  // For tests: the saves that follow fail once that many bytes of the new file are
  // written (as a full disk would); -1 (the default) never fails.
  static void SetSaveFailureAfter(long bytes);

  QELDocument(const QELDocument&) = delete;
  QELDocument& operator=(const QELDocument&) = delete;
  ~QELDocument() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;
  int IsAKindOf(const char* name) const override;

  QELUnicodeString GetType() const { return QELUnicodeString(_type); }
  // No reference added; null once the document is closed.
  QELContainer* GetCompoundContainer() const { return _compound; }
  QELContainer* GetRoot() const { return _root; }
  QELUnicodeString GetStoragePath() const { return _storagePath; }
  void SetStoragePath(const QELUnicodeString& path) { _storagePath = path; }
  void Close();
  int IsClosed() const { return _compound ? 0 : 1; }

  // QELInit
  void Init(int destroyExistingData) { _initFlag = destroyExistingData; }
  // The root container as the interface named, else the feature container of the
  // type's own (SetSpecContainerType) as that interface; with one reference that the
  // caller owns and releases. Null when neither answers it.
  QELBaseUnknown* GetRootContainer(const char* interfaceName);

  // QELIContainerOfDocument. The feature container: the first container of the type
  // set for the document's type, else the root container.
  HRESULT GetSpecContainer(const IID& iid, void** out);
  // The geometry container: the first container of type "VexoGeom".
  HRESULT GetResultContainer(const IID& iid, void** out);
  // The type of the container that holds a document type's features when it is not the
  // root container (a part's "QELPrtCont"); null forgets it.
  static void SetSpecContainerType(const char* documentType, const char* containerType);
  // The first container of that type, depth first from the compound container in
  // member order; no reference added; null when none.
  QELContainer* FindMemberContainer(const std::string& containerType) const;
  int GetInitFlag() const { return _initFlag; }

 private:
  friend class QELDocumentReader;
  explicit QELDocument(const char* type);
  // A document with its compound and root containers only: what a read starts from.
  static QELDocument* CreateBare(const char* type);

  std::string _type;
  QELUnicodeString _storagePath;
  QELContainer* _compound = nullptr;  // with a reference
  QELContainer* _root = nullptr;      // held by the compound container
  int _initFlag = -1;
};
