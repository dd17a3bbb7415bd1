// A notify window: a message with a title and buttons, shown blocking. Headless, it
// waits for nobody: DisplayBlocked writes what would be shown into a process-wide
// journal and answers at once with the configured button (OK unless a test sets
// another). Like every dialog window it dies through RequestDelayedDestruction.
#pragma once

#include <string>
#include <vector>

#include "QELApplication.h"
#include "QELDlgObject.h"
#include "QELUnicodeString.h"

class QELDlgNotify : public QELDlgObject, public QELDelayedDestroyable {
 public:
  enum Answer { OK = 1, Cancel = 2, Yes = 3, No = 4 };

  // One notify window as it was shown.
  struct Record {
    std::string identifier;
    QELUnicodeString title;
    QELUnicodeString text;
    unsigned int style;
    Answer answer;
  };

  // The style word belongs to the dialog framework (kind of message, buttons); it is
  // kept and recorded as given.
  QELDlgNotify(QELDlgObject* parent, const char* identifier, unsigned int style);

  // Shows the text under the title until the user answers; answers the button.
  Answer DisplayBlocked(const QELUnicodeString& text, const QELUnicodeString& title);

  // Every notify window shown in the process, oldest first.
  static const std::vector<Record>& GetJournal();
  static void ClearJournal();
  // The button every later DisplayBlocked answers with.
  static void SetAnswer(Answer answer);
  static Answer GetAnswer();

 protected:
  ~QELDlgNotify() override;
};
