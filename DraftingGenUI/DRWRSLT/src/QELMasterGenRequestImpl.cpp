#include "QELMasterGenRequestImpl.h"

#include "QELDrwModelServices.h"
#include "QELIDftGenRequest.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDftGenRequest.h"

QEL_IMPLEMENT_CLASS(QELMasterGenRequestImpl, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QEL_1000_1")
QEL_TIE(QELIDftGenRequest, QELMasterGenRequestImpl, 6);

// One entry per (solid, Fr domain) pair of the model's shown solids; a solid that is
// not a body leaves its entry empty.
HRESULT QELMasterGenRequestImpl::GetBodies(QELDftGenContext*, QELDftGenBodyEntry*& entries,
                                           int& count) {
  QELListValQELBaseUnknown_var pairs =
      GetSolidAndFrFromModelContainer(QELIContainer_var(GetImpl()), 1);
  count = pairs.Size() / 2;
  if (count == 0) return 1;
  entries = new QELDftGenBodyEntry[count];
  for (int i = 1; i <= count; ++i) {
    void* body = nullptr;
    if (SUCCEEDED(pairs[2 * i - 1]->QueryInterface(IID_QELBody, &body)))
      entries[i - 1].SetBody(static_cast<QELBaseUnknown*>(body));
  }
  return 0;
}

