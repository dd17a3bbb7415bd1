/*
 * Drawing error raised by an update. It carries the objects it concerns alongside the numeric and
 * message identifiers kept by QELDrwError.
 */
#include "QELDrwUpdateError.h"

QEL_IMPLEMENT_CLASS(QELDrwUpdateError, QELDrwError, Implementation, "DraftingFeature", "QELNull")

QELDrwUpdateError::QELDrwUpdateError(int numericId) : QELDrwError(numericId) {}

QELDrwUpdateError::QELDrwUpdateError(int numericId, const char* messageId, const char* catalog)
    : QELDrwError(numericId, messageId, catalog) {}

QELDrwUpdateError::~QELDrwUpdateError() {
  // The objects first: their references go before the text that describes them.
  _objects.RemoveAll();
}

// Appends to the list, so calling twice keeps both sets, duplicates included.
void QELDrwUpdateError::SetConcernedObjects(const QELListValQELBaseUnknown_var& objects) {
  for (int i = 1; i <= objects.Size(); ++i) _objects.Append(objects[i]);
}

// The clone is a member-wise copy that includes the concerned objects, and the caller owns it.
QELDrwUpdateError* QELDrwUpdateError::CloneSelf() const { return new QELDrwUpdateError(*this); }

// Reports an empty table; the single zero entry still gives callers a non-null pointer.
void QELDrwUpdateError::GetErrorTable(int* count, const QELErrDsc** table) const {
  static const QELErrDsc none[1] = {{0, nullptr, nullptr}};
  if (count) *count = 0;
  if (table) *table = none;
}
