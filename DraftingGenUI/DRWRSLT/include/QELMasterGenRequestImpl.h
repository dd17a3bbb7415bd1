// The generation request of an Elder model container: its bodies are the solids of
// the model's shown Fr domains; it has no sub-requests nor symbolic representations.
#pragma once

#include "QELDftGenRequestAdapter.h"
#include "QELDftGenBodyEntry.h"
#include "QELDftGenContext.h"
#include "QELDftGenInstanceEntry.h"
#include "QELMetaClass.h"

class QELIDftGenSRFactory;
class QELIUnknownList;

class QELMasterGenRequestImpl : public QELDftGenRequestAdapter {
  QEL_DECLARE_CLASS

 public:
  QELMasterGenRequestImpl() = default;
  ~QELMasterGenRequestImpl() override = default;

  // QELIDftGenRequest: the bodies of the model's shown solids; the rest is not offered.
  HRESULT GetBodies(QELDftGenContext* context, QELDftGenBodyEntry*& entries, int& count);
};
