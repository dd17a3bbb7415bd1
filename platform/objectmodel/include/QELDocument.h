// Documents: a compound container (late type "QELCompoundCont") holding the root
// container ("RootCont", late type "QELFeatCont") and whatever the document type's
// initialiser creates. Closing (or the last release) removes every container and
// feature.
#pragma once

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
  QELBaseUnknown* GetRootContainer(const char* interfaceName);
  int GetInitFlag() const { return _initFlag; }

 private:
  explicit QELDocument(const char* type);

  std::string _type;
  QELUnicodeString _storagePath;
  QELContainer* _compound = nullptr;  // with a reference
  QELContainer* _root = nullptr;      // held by the compound container
  int _initFlag = -1;
};
