/*
 * Error raised for update failures; IsAnUpdateError recognises it and any subclass by name.
 */
#include "QELMfErrUpdate.h"

QEL_IMPLEMENT_CLASS(QELMfErrUpdate, QELError, Implementation, "FeatureModeler", "QELNull")

QELError* QELMfErrUpdate::CloneSelf() const { return new QELMfErrUpdate(*this); }

int QELMfErrUpdate::IsAnUpdateError(const QELError* error) {
  return error && error->IsAKindOf("QELMfErrUpdate") ? 1 : 0;
}
