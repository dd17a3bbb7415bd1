/*
 * Shows a blocking notice whose title and text come from one message catalog. Show creates the
 * notice on the heap and waits for the user's answer. It then passes the answer to OnAnswer, which
 * asks for the notice's delayed destruction and, when the answer is OK, redraws the current sheet
 * viewer of the current drawing window.
 */
#include "QELUndefinedUpdateNotice.h"

#include "QELDraftingViewer.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"
#include "QELMsgCatalog.h"

namespace {
constexpr const char* Catalog = "QELDrwNotifyProblem";
constexpr unsigned int NoticeStyle = 0x8100000;

QELUnicodeString Text(const char* key) {
  return QELMsgCatalog::BuildMessage(Catalog, key, nullptr, 0, key);
}
}  // namespace

QELUndefinedUpdateNotice::QELUndefinedUpdateNotice()
    : QELDlgNotify(nullptr, Text("UndefinedUpdateTitle").ToUTF8().c_str(), NoticeStyle) {}

void QELUndefinedUpdateNotice::Show() {
  auto* notice = new QELUndefinedUpdateNotice;
  Answer answer = notice->DisplayBlocked(Text("UndefinedUpdateText"), Text("UndefinedUpdateTitle"));
  // _redraw is set only here, after the user has answered, so OnAnswer redraws only on this path.
  notice->_redraw = true;
  notice->OnAnswer(answer);
}

void QELUndefinedUpdateNotice::OnAnswer(Answer answer) {
  // Destruction is requested before the early return, so a non-OK answer still frees the notice.
  RequestDelayedDestruction();
  if (answer != OK || !_redraw) return;
  auto* window =
      dynamic_cast<QELGraphAndDrwWindow*>(QELFrmLayout::GetCurrentLayout()->GetCurrentWindow());
  if (QELDraftingViewer* viewer = window ? window->GetCurrentSheetViewer() : nullptr)
    viewer->Draw();
}
