/*
 * Tests how a drafting error reacts when thrown, depending on its behaviour. The two panel
 * behaviours record one notify window in the QELDlgNotify journal, queue it (plus a command for
 * the error panel) for the application's delayed destruction, and return. The raising behaviour
 * throws a QELException that carries the error object itself, and the other tested values do
 * nothing. Further tests cover the two metaclasses, the error tables, Setup, cloning, assignment
 * and the concerned-objects list of QELDrwUpdateError, with references traced through RefCount.
 * The fixture tests start from an empty journal and an empty pending list, because their
 * assertions count entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "QELApplication.h"
#include "QELCommand.h"
#include "QELDlgNotify.h"
#include "QELDrwError.h"
#include "QELDrwUpdateError.h"
#include "QELException.h"
#include "QELMetaClass.h"

namespace {

// Reads the current reference count without changing it: AddRef raises it by one and Release
// lowers it again, returning the count after the drop. For example, a fresh object gives 2 then 1,
// so the result is 1.
ULONG RefCount(QELBaseUnknown* object) {
  object->AddRef();
  return object->Release();
}

class DrwErrorTest : public ::testing::Test {
 protected:
  // Flushes windows and commands left by earlier tests and empties the journal, so the size checks
  // below see only what this test produced.
  void SetUp() override {
    App()->FlushDelayedDestructions();
    QELDlgNotify::ClearJournal();
  }
  // Destroys anything this test queued, so it cannot show up in the next test's pending list.
  void TearDown() override { App()->FlushDelayedDestructions(); }
  static QELApplication* App() { return QELApplication::MainApplication(); }
};

}  // namespace

TEST_F(DrwErrorTest, PanelBehavioursShowTheirWindowAndReturn) {
  struct Case {
    DRWERRORBEHAVIOR behavior;
    const char* identifier;
    const char* title;
    bool command;
  } cases[] = {
      {DRW_WARNING_PANEL, "DRWERROR", "Drawing Warning", false},
      {DRW_ERROR_PANEL, "DRWWARNING", "Drawing Error", true},
  };
  // The same body runs for both panel behaviours; the table gives, for each one, the window name
  // and title it must show and whether a command is queued too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    // Cleared on each pass so the journal holds only this case's window.
    QELDlgNotify::ClearJournal();
    auto* error = new QELDrwError("NotYetImplemented", "DraftingFeatureErrorCatalog", c.behavior);
    // For a panel behaviour Throw shows the window and returns normally instead of raising.
    error->Throw(__FILE__, __LINE__, nullptr);  // returns: the panel was answered

    const auto& journal = QELDlgNotify::GetJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].identifier, c.identifier);
    EXPECT_EQ(journal[0].title.ToUTF8(), c.title);
    EXPECT_EQ(journal[0].text.ToUTF8(), "This case is not implemented yet.");
    // The exact style word given to the notify window is compared as a whole.
    EXPECT_EQ(journal[0].style, 0x100200u);

    // The window (and for the error panel the "Bidon" command) waits for the flush.
    const auto& pending = App()->GetPendingDestructions();
    // The notify window always comes first; the command, when there is one, is second.
    ASSERT_EQ(pending.size(), c.command ? 2u : 1u);
    auto* notify = dynamic_cast<QELDlgNotify*>(pending[0]);
    ASSERT_NE(notify, nullptr);
    EXPECT_STREQ(notify->GetName(), c.identifier);
    if (c.command) {
      auto* command = dynamic_cast<QELCommand*>(pending[1]);
      ASSERT_NE(command, nullptr);
      EXPECT_STREQ(command->GetName(), "Bidon");
      EXPECT_EQ(command->GetMode(), 0);
    }
    // FlushDelayedDestructions returns how many queued objects it destroyed, so this also empties
    // the pending list for the next pass.
    EXPECT_EQ(App()->FlushDelayedDestructions(), c.command ? 2 : 1);

    // The raiser still owns the error after a panel.
    EXPECT_EQ(RefCount(error), 1u);
    error->Release();
  }
}

TEST_F(DrwErrorTest, PanelWithoutKeyOrCatalogStillShowsTheTitle) {
  // With a null key and null catalog, the title still comes from the behaviour, and the text is
  // whatever GetNLSMessage yields.
  auto* error = new QELDrwError(nullptr, nullptr, DRW_WARNING_PANEL);
  error->Throw(__FILE__, __LINE__, nullptr);
  ASSERT_EQ(QELDlgNotify::GetJournal().size(), 1u);
  EXPECT_EQ(QELDlgNotify::GetJournal()[0].title.ToUTF8(), "Drawing Warning");
  EXPECT_EQ(QELDlgNotify::GetJournal()[0].text, error->GetNLSMessage());
  error->Release();
}

TEST_F(DrwErrorTest, UnknownBehavioursDoNothing) {
  // None of these values is one of the three named behaviours, so Throw must neither raise, record
  // a window nor queue anything.
  for (int value : {3, 4, 100, -1}) {
    auto* error = new QELDrwError("NullPointerError", "DraftingFeatureErrorCatalog",
                                  static_cast<DRWERRORBEHAVIOR>(value));
    EXPECT_NO_THROW(error->Throw(__FILE__, __LINE__, nullptr)) << value;
    EXPECT_TRUE(QELDlgNotify::GetJournal().empty()) << value;
    EXPECT_TRUE(App()->GetPendingDestructions().empty()) << value;
    error->Release();
  }
}

TEST_F(DrwErrorTest, ThrowBehaviourRaisesThroughThePlatform) {
  auto* error = new QELDrwError("NullValueError", "DraftingFeatureErrorCatalog", DRW_THROW);
  try {
    // The file and line passed here must come back unchanged from the caught error.
    error->Throw("QELDrwErrorTest.cpp", 42, nullptr);
    FAIL() << "Throw returned";
  } catch (const QELException& e) {
    // The exception carries the very object that was thrown, not a copy.
    ASSERT_EQ(e.Error(), error);
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    EXPECT_TRUE(e.Error()->IsAKindOf("QELError"));
    EXPECT_STREQ(e.Error()->GetSourceFile(), "QELDrwErrorTest.cpp");
    EXPECT_EQ(e.Error()->GetSourceLine(), 42);
    // what() gives the catalog text for the NullValueError key.
    EXPECT_STREQ(e.what(), "A value needed by the operation is zero or empty.");
  }
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty());
}

TEST_F(DrwErrorTest, SetBehaviorTwoAfterAPanelRaises) {
  auto* error = new QELDrwError("NullPointerError", "DraftingFeatureErrorCatalog",
                                DRW_WARNING_PANEL);
  EXPECT_EQ(error->GetBehavior(), DRW_WARNING_PANEL);
  // Changing the behaviour after construction decides what Throw does, so the panel is never
  // shown.
  error->SetBehavior(DRW_THROW);
  EXPECT_THROW(error->Throw(__FILE__, __LINE__, nullptr), QELException);
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty());
}

TEST_F(DrwErrorTest, PlatformFormConstructorsStartWithThrow) {
  // Both classes' numeric forms raise, so an error made without a behaviour stops
  // the operation rather than being lost.
  QELError* errors[] = {new QELDrwError(7), new QELDrwError(7, "NullPointerError", "DraftingFeatureErrorCatalog"),
                        new QELDrwUpdateError(7),
                        new QELDrwUpdateError(7, "NullPointerError", "DraftingFeatureErrorCatalog")};
  for (QELError* error : errors) {
    // The class name labels any failure with which of the four errors it came from.
    SCOPED_TRACE(error->IsA());
    EXPECT_EQ(error->GetId(), 7);
    EXPECT_THROW(error->Throw(__FILE__, __LINE__, nullptr), QELException);
  }
  EXPECT_TRUE(QELDlgNotify::GetJournal().empty());
}

TEST_F(DrwErrorTest, UpdateErrorIsADrwErrorWhenRaised) {
  auto* error = new QELDrwUpdateError(0, "NullPointerError", "DraftingFeatureErrorCatalog");
  try {
    error->Throw(__FILE__, __LINE__, nullptr);
    FAIL() << "Throw returned";
  } catch (const QELException& e) {
    EXPECT_TRUE(e.Error()->IsAKindOf("QELDrwError"));
    EXPECT_STREQ(e.Error()->IsA(), "QELDrwUpdateError");
  }
}

TEST(DrwErrorClass, MetaclassesAndTables) {
  struct Case {
    QELMetaClass* meta;
    const char* name;
    const char* base;
  } cases[] = {{QELDrwError::MetaObject(), "QELDrwError", "QELError"},
               {QELDrwUpdateError::MetaObject(), "QELDrwUpdateError", "QELDrwError"}};
  for (const Case& c : cases) {
    // Both metaclasses must report the same framework, kind and empty late type, and CreateItself
    // refuses to build an instance.
    EXPECT_STREQ(c.meta->IsA(), c.name);
    EXPECT_STREQ(c.meta->GetBase()->IsA(), c.base);
    EXPECT_EQ(c.meta->GetKind(), QELClassKind::Implementation);
    EXPECT_STREQ(c.meta->GetFrameworkName(), "DraftingFeature");
    EXPECT_STREQ(c.meta->GetLateType(), "");
    EXPECT_EQ(c.meta->CreateItself(), nullptr);
  }
  QELDrwUpdateError error(3);
  // Starts at -1 so the test can tell whether GetErrorTable wrote the count.
  int count = -1;
  const QELErrDsc* table = nullptr;
  error.GetErrorTable(&count, &table);
  EXPECT_EQ(count, 0);
  EXPECT_NE(table, nullptr);
  // The qualified call runs the QELDrwError version directly, bypassing the override, and it must
  // also report zero entries.
  static_cast<const QELDrwError&>(error).QELDrwError::GetErrorTable(&count, &table);
  EXPECT_EQ(count, 0);

  // Setup returns the same object, so calls can be chained, and it replaces both the message key
  // and the id.
  EXPECT_EQ(error.Setup("NullValueError", 9), &error);
  EXPECT_STREQ(error.GetMessageId(), "NullValueError");
  EXPECT_EQ(error.GetId(), 9);
}

TEST(DrwErrorClass, CloneKeepsBehaviourKeyAndClass) {
  QELDrwError original("NullValueError", "DraftingFeatureErrorCatalog", DRW_ERROR_PANEL);
  QELDrwError* clone = original.CloneSelf();
  EXPECT_STREQ(clone->IsA(), "QELDrwError");
  EXPECT_EQ(clone->GetBehavior(), DRW_ERROR_PANEL);
  EXPECT_STREQ(clone->GetMessageId(), "NullValueError");
  EXPECT_STREQ(clone->GetMessageCatalog(), "DraftingFeatureErrorCatalog");
  // A clone starts with a single reference, owned by the caller.
  EXPECT_EQ(RefCount(clone), 1u);
  clone->Release();

  // The numeric constructor's state is fully overwritten by assignment, including the behaviour.
  QELDrwError assigned(1);
  assigned = original;
  EXPECT_EQ(assigned.GetBehavior(), DRW_ERROR_PANEL);
  EXPECT_STREQ(assigned.GetMessageId(), "NullValueError");
}

namespace {

class ConcernedObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each object starts with one reference, held by the fixture and dropped in TearDown; the
    // RefCount checks below count from that base.
    for (auto*& object : objects) object = new QELBaseUnknown();
  }
  void TearDown() override {
    for (auto* object : objects) object->Release();
  }
  // Builds a list from indices into objects, in the order given.
  QELListValQELBaseUnknown_var List(std::initializer_list<int> which) {
    QELListValQELBaseUnknown_var list;
    for (int i : which) list.Append(objects[i]);
    return list;
  }
  // Lists are indexed from 1, so pos starts there. A size mismatch fails before any element is
  // read.
  static bool SameOrder(const QELListValQELBaseUnknown_var& list,
                        std::initializer_list<QELBaseUnknown*> expected) {
    if (list.Size() != static_cast<int>(expected.size())) return false;
    int pos = 1;
    for (QELBaseUnknown* object : expected)
      if (static_cast<QELBaseUnknown*>(list[pos++]) != object) return false;
    return true;
  }
  QELBaseUnknown* objects[5] = {};
};

}  // namespace

TEST_F(ConcernedObjectsTest, SetAppendsInCallOrderAndResetReleases) {
  QELDrwUpdateError error(0);
  EXPECT_EQ(error.GetConcernedObjects().Size(), 0);
  EXPECT_EQ(error.GetComments().ToUTF8(), "");

  // The second call appends after the first instead of replacing it, which gives the five-entry
  // order below.
  error.SetConcernedObjects(List({3, 1}));
  error.SetConcernedObjects(List({0, 4, 2}));
  QELListValQELBaseUnknown_var kept = error.GetConcernedObjects();
  EXPECT_TRUE(SameOrder(kept, {objects[3], objects[1], objects[0], objects[4], objects[2]}));
  // Emptying the copy drops its references, so the remaining count is the fixture's plus the
  // error's.
  kept.RemoveAll();
  EXPECT_EQ(RefCount(objects[0]), 2u);  // the error holds a reference

  // Reset releases every held object, bringing each count back to the fixture's single reference.
  error.ResetObjectsList();
  EXPECT_EQ(error.GetConcernedObjects().Size(), 0);
  for (auto* object : objects) EXPECT_EQ(RefCount(object), 1u);
}

TEST_F(ConcernedObjectsTest, CloneAndCopiesKeepCommentsAndObjects) {
  auto* error = new QELDrwUpdateError(0, "NullPointerError", "DraftingFeatureErrorCatalog");
  error->SetBehavior(DRW_ERROR_PANEL);
  error->SetComments("view 3 lost its generation");
  error->SetConcernedObjects(List({2, 0}));
  EXPECT_EQ(error->Self(), error);

  QELDrwUpdateError* clone = error->CloneSelf();
  EXPECT_STREQ(clone->IsA(), "QELDrwUpdateError");
  EXPECT_EQ(clone->GetBehavior(), DRW_ERROR_PANEL);
  EXPECT_EQ(clone->GetComments().ToUTF8(), "view 3 lost its generation");
  EXPECT_TRUE(SameOrder(clone->GetConcernedObjects(), {objects[2], objects[0]}));
  // The count is 3: the fixture, the original error and the clone each hold objects[2].
  EXPECT_EQ(RefCount(objects[2]), 3u);

  // The clone is independent of the original: releasing one keeps the other's list.
  error->Release();
  // Releasing the original drops only its own reference; the clone's list still holds one.
  EXPECT_EQ(RefCount(objects[2]), 2u);
  QELDrwUpdateError assigned(1);
  assigned = *clone;
  EXPECT_EQ(assigned.GetComments().ToUTF8(), "view 3 lost its generation");
  EXPECT_TRUE(SameOrder(assigned.GetConcernedObjects(), {objects[2], objects[0]}));
  clone->Release();
  // After the clone is released, assigned holds the last extra references, and resetting it brings
  // every count back to 1.
  assigned.ResetObjectsList();
  for (auto* object : objects) EXPECT_EQ(RefCount(object), 1u);
}
