#include "QELDrwError.h"

#include "QELApplicationFrame.h"
#include "QELCommand.h"
#include "QELDlgNotify.h"
#include "QELMsgCatalog.h"

QEL_IMPLEMENT_CLASS(QELDrwError, QELError, Implementation, "DraftingFeature", "QELNull")

namespace {

// The dialog framework's style of the drafting message windows.
constexpr unsigned int kPanelStyle = 0x100200;

// Shows the error's text under the title in a blocking notify window, which is
// released by delayed destruction once answered.
void ShowPanel(const QELDrwError& error, const char* identifier, const char* titleKey,
               const char* defaultTitle) {
  QELUnicodeString title =
      QELMsgCatalog::BuildMessage("QELDrwError", titleKey, nullptr, 0, defaultTitle);
  QELUnicodeString text = error.GetNLSMessage();
  auto* notify = new QELDlgNotify(QELApplicationFrame::GetFrame()->GetMainWindow(),
                                  identifier, kPanelStyle);
  notify->DisplayBlocked(text, title);
  notify->RequestDelayedDestruction();
}

}  // namespace

QELDrwError::QELDrwError(const char* messageId, const char* catalog, DRWERRORBEHAVIOR behavior)
    : QELError(0, messageId, catalog), _behavior(behavior) {}

QELDrwError::QELDrwError(int numericId) : QELError(numericId) {}

QELDrwError::QELDrwError(int numericId, const char* messageId, const char* catalog)
    : QELError(numericId, messageId, catalog) {}

QELDrwError::~QELDrwError() = default;

void QELDrwError::Throw(const char* file, int line, void* context) {
  switch (_behavior) {
    case DRW_THROW:
      QELError::Throw(file, line, context);
      return;
    case DRW_WARNING_PANEL:
      // The identifiers look crossed ("DRWERROR" for the warning, "DRWWARNING" for
      // the error), but the dialog resources know the two windows by them: keep them.
      ShowPanel(*this, "DRWERROR", "QELDrwError.PanelTitleWarning", "Drawing Warning");
      return;
    case DRW_ERROR_PANEL: {
      ShowPanel(*this, "DRWWARNING", "QELDrwError.PanelTitleError", "Drawing Error");
      // A command in mode 0 lets the command framework react to the failure (what
      // mode 0 means is the framework's); the command itself does nothing and is
      // ended at once.
      auto* command = new QELCommand(nullptr, "Bidon", 0);
      command->RequestDelayedDestruction();
      return;
    }
  }
}

QELDrwError* QELDrwError::CloneSelf() const { return new QELDrwError(*this); }

void QELDrwError::GetErrorTable(int* count, const QELErrDsc** table) const {
  static const QELErrDsc none[1] = {{0, nullptr, nullptr}};
  if (count) *count = 0;
  if (table) *table = none;
}

QELDrwError* QELDrwError::Setup(const char* messageId, int numericId) {
  QELError::Setup(messageId, numericId);
  return this;
}

void QELDrwError::SetBehavior(DRWERRORBEHAVIOR behavior) { _behavior = behavior; }
