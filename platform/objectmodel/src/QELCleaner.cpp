#include "QELCleaner.h"

#include "QELSpecTransaction.h"
#include "QELVar.h"

namespace {

// A transaction record that changes nothing: it holds the object while the transaction
// records and lets go of it when the transaction stops recording (or the record dies).
class QELCleanerRecord : public QELSpecModification {
 public:
  explicit QELCleanerRecord(QELBaseUnknown* object) : _held(object) {}
  void Close() override { _held = QELBaseUnknown_var(); }

 private:
  QELBaseUnknown_var _held;
};

}  // namespace

HRESULT QELCleaner::DeleteOnTransactionEnd(QELBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  QELSpecTransaction* transaction = QELSpecTransaction::GetCurrent();
  if (!transaction || !transaction->IsOpen()) return E_FAIL;
  return transaction->Register(new QELCleanerRecord(object));
}
