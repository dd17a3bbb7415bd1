/*
 * Tests the notify box's headless journal and the application's delayed-destruction queue. A
 * notify box never waits for a user. DisplayBlocked answers with the button set through SetAnswer
 * and appends a record of the identifier, title, text, style and answer to a static journal, which
 * outlives the boxes. An object that asks for delayed destruction is queued once, in request
 * order, and deleted only by FlushDelayedDestructions. That flush also deletes objects queued by
 * destructors that run during it. The fixture flushes the queue and resets the journal and the
 * answer around each test, so no test sees another's leftovers.
 */
#include <gtest/gtest.h>

#include "QELApplication.h"
#include "QELApplicationFrame.h"
#include "QELCommand.h"
#include "QELDlgNotify.h"

namespace {

// Counts destructor calls of both counted command classes. The fixture resets it.
int destroyedCommands = 0;

class CountedCommand : public QELCommand {
 public:
  using QELCommand::QELCommand;

 protected:
  // A protected destructor keeps test code from deleting a command directly, so it must end
  // through RequestDelayedDestruction.
  ~CountedCommand() override { ++destroyedCommands; }
};

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Flushing first deletes whatever an earlier test left queued, so the counters start clean.
    QELApplication::MainApplication()->FlushDelayedDestructions();
    QELDlgNotify::ClearJournal();
    QELDlgNotify::SetAnswer(QELDlgNotify::OK);
    destroyedCommands = 0;
  }
  void TearDown() override {
    QELApplication::MainApplication()->FlushDelayedDestructions();
    QELDlgNotify::SetAnswer(QELDlgNotify::OK);
  }
};

}  // namespace

TEST_F(UIFixture, NotifyRecordsWhatItShowsAndAnswersTheConfiguredButton) {
  QELDlgObject* main = QELApplicationFrame::GetFrame()->GetMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main, QELApplicationFrame::GetFrame()->GetMainWindow());

  auto* first = new QELDlgNotify(main, "FIRST", 0x100200);
  EXPECT_EQ(first->GetParent(), main);
  // The answer comes from SetAnswer, which the fixture set to OK, and no dialog is shown.
  EXPECT_EQ(first->DisplayBlocked("some text", "A title"), QELDlgNotify::OK);
  QELDlgNotify::SetAnswer(QELDlgNotify::Cancel);
  // A box with no parent, identifier or style still records. Its identifier reads back as empty.
  auto* second = new QELDlgNotify(nullptr, nullptr, 0);
  EXPECT_EQ(second->DisplayBlocked("\xC3\xA9t\xC3\xA9", ""), QELDlgNotify::Cancel);
  // Both boxes are only queued here, so they are still alive while the journal is read below.
  first->RequestDelayedDestruction();
  second->RequestDelayedDestruction();

  const auto& journal = QELDlgNotify::GetJournal();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].identifier, "FIRST");
  EXPECT_EQ(journal[0].title, QELUnicodeString("A title"));
  EXPECT_EQ(journal[0].text, QELUnicodeString("some text"));
  EXPECT_EQ(journal[0].style, 0x100200u);
  EXPECT_EQ(journal[0].answer, QELDlgNotify::OK);
  EXPECT_EQ(journal[1].identifier, "");
  EXPECT_EQ(journal[1].text, QELUnicodeString("\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(journal[1].answer, QELDlgNotify::Cancel);

  // The journal outlives the windows it records.
  EXPECT_EQ(QELApplication::MainApplication()->FlushDelayedDestructions(), 2);
  EXPECT_EQ(QELDlgNotify::GetJournal().size(), 2u);
  QELDlgNotify::ClearJournal();
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty());
}

TEST_F(UIFixture, DelayedDestructionKeepsTheObjectAliveUntilTheFlush) {
  QELApplication* app = QELApplication::MainApplication();
  auto* command = new CountedCommand(nullptr, "Bidon", 0);
  // child names command as its father and takes mode 2.
  auto* child = new CountedCommand(command, "Child", 2);
  EXPECT_STREQ(command->GetName(), "Bidon");
  EXPECT_EQ(command->GetMode(), 0);
  EXPECT_EQ(child->GetFather(), command);
  EXPECT_EQ(child->GetMode(), 2);

  command->RequestDelayedDestruction();
  command->RequestDelayedDestruction();  // a second request queues nothing more
  // child is queued after command, so the queue holds two entries with command first.
  child->RequestDelayedDestruction();
  EXPECT_EQ(command->IsDestructionRequested(), 1);
  EXPECT_STREQ(command->GetName(), "Bidon");  // still alive
  EXPECT_EQ(destroyedCommands, 0);
  ASSERT_EQ(app->GetPendingDestructions().size(), 2u);
  EXPECT_EQ(app->GetPendingDestructions()[0], command);

  // Flush answers how many objects it destroyed. A second flush of the empty queue answers 0 and
  // destroys nothing.
  EXPECT_EQ(app->FlushDelayedDestructions(), 2);
  EXPECT_EQ(destroyedCommands, 2);
  EXPECT_TRUE(app->GetPendingDestructions().empty());
  EXPECT_EQ(app->FlushDelayedDestructions(), 0);
  EXPECT_EQ(destroyedCommands, 2);
}

namespace {
// A command that, like a window closing its children, asks for another's end from
// its own destructor.
class ChainCommand : public QELCommand {
 public:
  // Keeps the command to queue from the destructor. It is not owned.
  explicit ChainCommand(QELCommand* next) : QELCommand(nullptr, "Chain", 0), _next(next) {}

 protected:
  ~ChainCommand() override {
    ++destroyedCommands;
    // Queues next while the flush is running, so the flush must take it up before it returns.
    if (_next) _next->RequestDelayedDestruction();
  }

 private:
  QELCommand* _next;
};
}  // namespace

TEST_F(UIFixture, DestructionsQueuedDuringTheFlushAreFlushedToo) {
  auto* last = new CountedCommand(nullptr, "Last", 0);
  auto* first = new ChainCommand(last);
  first->RequestDelayedDestruction();
  // One flush destroys both: first by its request, and last by the request made in first's
  // destructor.
  EXPECT_EQ(QELApplication::MainApplication()->FlushDelayedDestructions(), 2);
  EXPECT_EQ(destroyedCommands, 2);
}
