// The 3D material behind a view as the generation request of the linked document
// tells it: the request and, recursively, its sub-requests are asked for the bodies
// to draw, each placed by the positions composed down the requests. The instances it
// makes pass to the caller; the retriever does not own them.
#pragma once

#include "QELBaseUnknown.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELMetaClass.h"

class QELDftGenContext;
class QELIDftGenRequest;
class QELDocumentInstance;
class QELDftGenBodyEntry;

class QELDrwGenDataRetriever : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Takes a reference on each.
  QELDrwGenDataRetriever(QELIDftGenRequest* request, QELDftGenContext* context);
  QELDrwGenDataRetriever(const QELDrwGenDataRetriever&) = delete;
  QELDrwGenDataRetriever& operator=(const QELDrwGenDataRetriever&) = delete;

  // E_INVALIDARG without request or context; otherwise 0, even when nothing was found.
  HRESULT Compute();
  // New collections owned by the caller; E_FAIL (and none) when nothing was found.
  HRESULT GetAllInstances(QELListPtrQELDocumentInstance*& instances) const;
  HRESULT GetModelInstances(QELListPtrQELDocumentInstance*& instances) const;
  HRESULT GetPartInstances(QELListPtrQELDocumentInstance*& instances) const;
  // Prepares each model instance's container for the cut, then copies its scan into it.
  HRESULT PrepareModelInstances(const QELListPtrQELDocumentInstance* instances) const;
  // A new copy owned by the caller; 1 when the box is empty, else 0.
  HRESULT GetBox(QELMathBox*& box) const;

 protected:
  // Releases the request and the context.
  ~QELDrwGenDataRetriever() override;

 private:
  HRESULT InstancesOfType(const char* type, QELListPtrQELDocumentInstance*& instances) const;
  QELListPtrQELDocumentInstance* Retrieve(QELIDftGenRequest* request, QELDftGenContext* context);
  void RetrieveBodies(QELIDftGenRequest* request, QELDftGenContext* context,
                      QELListPtrQELDocumentInstance*& found);
  QELDocumentInstance* PartInstance(const QELDftGenBodyEntry& entry,
                                    const QELILinkableObject_var& linkable,
                                    const QELMathTransformation* position);
  QELDocumentInstance* ModelInstance(const QELDftGenBodyEntry& entry,
                                     const QELILinkableObject_var& linkable,
                                     const QELMathTransformation* position);
  void RetrieveSubRequests(QELIDftGenRequest* request, QELDftGenContext* context,
                           QELListPtrQELDocumentInstance*& found);
  // The first root of the part document the retriever's own request is linked to, as
  // a product; empty for a request of any other document.
  QELIProduct_var PartDocumentProduct() const;
  void AddBodyBox(const QELBaseUnknown_var& body, const QELMathTransformation* position);

  QELIDftGenRequest* _request = nullptr;  // one reference held
  QELDftGenContext* _context = nullptr;   // one reference held
  QELListPtrQELDocumentInstance _instances;
  QELMathBox _box;
};
