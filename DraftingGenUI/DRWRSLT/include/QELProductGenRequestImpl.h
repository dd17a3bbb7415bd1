// The generation request of a product of an assembly: it hands view generation the
// requests of the product's children with the position of each in the product, or,
// for a leaf, the request of the part or Elder model the product shows.
#pragma once

#include "QELDftGenRequestAdapter.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

class QELDftGenContext;
class QELDftGenBodyEntry;
class QELDftGenInstanceEntry;
class QELIDftGenRequest;
class QELIDftGenSRFactory;
class QELIUnknownList;

class QELProductGenRequestImpl : public QELDftGenRequestAdapter {
  QEL_DECLARE_CLASS
 public:
  QELProductGenRequestImpl() = default;
  ~QELProductGenRequestImpl() override = default;

  // QELIDftGenRequest. The entries are an array made with new[], freed by the caller
  // with delete[]; the context is not used. The rest is not offered.
  HRESULT GetInstanceRequests(QELDftGenContext* context, QELDftGenInstanceEntry*& entries,
                              int& count);

 private:
  HRESULT ChildRequests(const QELListValQELBaseUnknown_var& children,
                        QELDftGenInstanceEntry*& entries, int& count);
  HRESULT LeafRequest(QELDftGenInstanceEntry*& entries, int& count);
  QELIDftGenRequest* ShownRequest();
};
