/*
 * Notification box that displays nothing. DisplayBlocked appends the object's name, the title, the
 * text, the style and the answer to a process-wide journal, then returns the configured answer.
 * That answer starts as OK and, once changed by SetAnswer, applies to every later call by any
 * instance.
 */
#include "QELDlgNotify.h"

namespace {
std::vector<QELDlgNotify::Record>& Journal() {
  static std::vector<QELDlgNotify::Record> journal;
  return journal;
}
// Shared by all instances, not per object.
QELDlgNotify::Answer configuredAnswer = QELDlgNotify::OK;
}  // namespace

QELDlgNotify::QELDlgNotify(QELDlgObject* parent, const char* identifier, unsigned int style)
    : QELDlgObject(parent, identifier, style) {}

QELDlgNotify::~QELDlgNotify() = default;

QELDlgNotify::Answer QELDlgNotify::DisplayBlocked(const QELUnicodeString& text,
                                                  const QELUnicodeString& title) {
  Journal().push_back(Record{GetName(), title, text, GetStyle(), configuredAnswer});
  return configuredAnswer;
}

const std::vector<QELDlgNotify::Record>& QELDlgNotify::GetJournal() { return Journal(); }

void QELDlgNotify::ClearJournal() { Journal().clear(); }

void QELDlgNotify::SetAnswer(Answer answer) { configuredAnswer = answer; }

QELDlgNotify::Answer QELDlgNotify::GetAnswer() { return configuredAnswer; }
