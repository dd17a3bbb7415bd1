// Feature transactions: what they record, how they take it back and make it again, and
// what they let go of when they die.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"
#include "QELSpecTransaction.h"
#include "QELWskParm.h"

namespace {

// Fixture with a drawing document, one feature "F" in it reached through attribute access, and a
// transaction that starts closed. Members are built in the order declared, so t exists before Make
// uses it. tx is declared last, so it is destroyed first, before the feature and the document it
// recorded.
class QELSpecTransactionTest : public ::testing::Test {
 protected:
  // Creates an OMTestItem named name in the drawing; it is recorded only when a transaction is
  // open and current.
  QELISpecObject_var Make(const char* name) { return OMInstance(t.drawing, "OMTestItem", name); }
  // Keys are looked up on the fixture's feature, so they fit only access and feature.
  QELISpecAttrKey_var Key(const char* name) { return OMKey(feature, name); }
  // Runs the change inside the transaction.
  void Record(const std::function<void()>& change) {
    tx.Open();
    change();
    tx.Close();
  }
  // A removed feature is expected to leave the drawing's container and to be back in it after
  // Undo.
  bool IsMember(QELBaseUnknown* f) { return QELContainer::FromObject(t.drawing)->HasMember(f); }
  static bool IsRemoved(QELBaseUnknown* f) { return QELSpecObject::FromObject(f)->IsRemoved(); }

  OMTestDocument t;
  QELISpecObject_var feature = Make("F");
  QELISpecAttrAccess_var access{feature};
  QELSpecTransaction tx;
};

// One Make inside Record gives one record. Undo and Redo return 1 when they replay and 0 when the
// transaction is already in that state. Redo must give back the very object that was undone, with
// its name, not a new one.
TEST_F(QELSpecTransactionTest, CreationTakenBackAndMadeAgainAsTheSameFeature) {
  QELISpecObject_var made;
  Record([&] { made = Make("New"); });
  ASSERT_TRUE(made);
  EXPECT_EQ(tx.GetRecordCount(), 1);
  ASSERT_EQ(tx.Undo(), 1);
  EXPECT_TRUE(IsRemoved(made));
  EXPECT_FALSE(IsMember(made));
  EXPECT_EQ(tx.Undo(), 0);  // already undone
  ASSERT_EQ(tx.Redo(), 1);
  EXPECT_FALSE(IsRemoved(made));
  EXPECT_TRUE(IsMember(made));
  EXPECT_EQ(made->GetName(), QELUnicodeString("New"));
  EXPECT_EQ(tx.Redo(), 0);
}

// Removing a feature also removes its component Child. The single Undo must restore the same
// objects, their integer and string values and the parent link. Redo removes both again and takes
// them out of the container.
TEST_F(QELSpecTransactionTest, RemovalTakenBackGivesTheSameFeatureWithItsValuesAndComponents) {
  ASSERT_EQ(access->SetInteger(Key("Count"), 5, 0), S_OK);
  ASSERT_EQ(access->SetString(Key("Label"), "kept", 0), S_OK);
  QELISpecObject_var child = Make("C");
  ASSERT_EQ(access->SetSpecObject(Key("Child"), child, 0), S_OK);
  Record([&] { LifeCycleObject_var(feature)->remove(0); });
  ASSERT_TRUE(IsRemoved(feature));
  ASSERT_TRUE(IsRemoved(child));

  ASSERT_EQ(tx.Undo(), 1);
  EXPECT_FALSE(IsRemoved(feature));
  EXPECT_TRUE(IsMember(feature));
  EXPECT_EQ(access->GetInteger(Key("Count"), 0), 5);
  EXPECT_EQ(access->GetString(Key("Label"), 0), QELUnicodeString("kept"));
  // GetSpecObject hands out a reference; QELAdopt takes it over so it is released once.
  QELISpecObject_var held(access->GetSpecObject(Key("Child"), 0), QELAdopt);
  EXPECT_EQ(held->GetImpl(), child->GetImpl());
  EXPECT_FALSE(IsRemoved(child));
  EXPECT_EQ(QELSpecObject::FromObject(child)->Father(), QELSpecObject::FromObject(feature));

  ASSERT_EQ(tx.Redo(), 1);
  EXPECT_TRUE(IsRemoved(feature));
  EXPECT_TRUE(IsRemoved(child));
  EXPECT_FALSE(IsMember(feature));
  EXPECT_FALSE(IsMember(child));
}

// Nine changes of different kinds go into one transaction, and each row reads its value before,
// after, after Undo and after Redo. EXPECT_NE checks that each change really altered what its row
// reads, so an unchanged row cannot pass by accident. One Undo takes all nine back together.
TEST_F(QELSpecTransactionTest, AttributeChangesOfEachKindTakenBackAndMadeAgain) {
  QELISpecObject_var other = Make("Other");
  QELISpecObject_var part = Make("Part");
  ASSERT_EQ(access->SetInteger(Key("Count"), 1, 0), S_OK);
  ASSERT_EQ(access->SetInteger(Key("Numbers"), 10, 0), S_OK);
  ASSERT_EQ(access->SetInteger(Key("Numbers"), 30, 0), S_OK);
  ASSERT_EQ(access->SetString(Key("Texts"), "gone", 0), S_OK);
  struct Row {
    const char* name;
    std::function<void()> change;
    std::function<std::string()> read;
  };
  auto text = [](const QELUnicodeString& s) { return s.ToUTF8(); };
  // Reads the name of the feature held at key and position, or "none" when nothing is there; the
  // fetched reference is adopted so it is released.
  auto held = [&](const char* key, int position) {
    QELISpecObject_var f(access->GetSpecObject(Key(key), position), QELAdopt);
    return f ? text(f->GetName()) : std::string("none");
  };
  // The boolean row reads HasValue rather than a value. The component row appends IsRemoved(part)
  // to the held name, so both the link and part's removed state must come back.
  const Row rows[] = {
      {"integer", [&] { access->SetInteger(Key("Count"), 2, 0); },
       [&] { return std::to_string(access->GetInteger(Key("Count"), 0)); }},
      {"boolean", [&] { access->SetInteger(Key("Visible"), 1, 0); },
       [&] { return std::to_string(access->HasValue(Key("Visible"), 0)); }},
      {"real", [&] { access->SetDouble(Key("Ratio"), 0.5, 0); },
       [&] { return std::to_string(access->GetDouble(Key("Ratio"), 0)); }},
      {"text", [&] { access->SetString(Key("Label"), "after", 0); },
       [&] { return text(access->GetString(Key("Label"), 0)); }},
      {"reference", [&] { access->SetSpecObject(Key("Link"), other, 0); },
       [&] { return held("Link", 0); }},
      {"component", [&] { access->SetSpecObject(Key("Children"), part, 0); },
       [&] { return held("Children", 1) + std::to_string(IsRemoved(part)); }},
      {"list insertion", [&] { access->InsertSpecObject(Key("Links"), other, 1); },
       [&] { return std::to_string(access->GetListSize(Key("Links"))); }},
      {"list value inserted", [&] { access->SetInteger(Key("Numbers"), 20, 2); },
       [&] { return std::to_string(access->GetInteger(Key("Numbers"), 2)); }},
      {"list removal", [&] { access->RemoveValue(Key("Texts"), 1); },
       [&] { return std::to_string(access->GetListSize(Key("Texts"))); }},
  };
  std::vector<std::string> before, after;
  for (const Row& row : rows) before.push_back(row.read());
  // All nine changes run inside one Record, so they fall into one transaction.
  Record([&] {
    for (const Row& row : rows) row.change();
  });
  for (const Row& row : rows) after.push_back(row.read());
  ASSERT_EQ(tx.Undo(), 1);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_NE(before[i], after[i]);
    EXPECT_EQ(rows[i].read(), before[i]);
  }
  // Taking back the component link also detaches part from feature; Redo below attaches it again.
  EXPECT_EQ(QELSpecObject::FromObject(part)->Father(), nullptr);
  ASSERT_EQ(tx.Redo(), 1);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].read(), after[i]);
  }
  EXPECT_EQ(QELSpecObject::FromObject(part)->Father(), QELSpecObject::FromObject(feature));
}

// Putting a new component into Child removes the old one. Undo brings first back under feature and
// leaves second without a father; Redo does the reverse.
TEST_F(QELSpecTransactionTest, ComponentReplacedIsRemovedThenBroughtBack) {
  QELISpecObject_var first = Make("First");
  QELISpecObject_var second = Make("Second");
  ASSERT_EQ(access->SetSpecObject(Key("Child"), first, 0), S_OK);
  Record([&] { access->SetSpecObject(Key("Child"), second, 0); });
  ASSERT_TRUE(IsRemoved(first));
  ASSERT_EQ(tx.Undo(), 1);
  EXPECT_FALSE(IsRemoved(first));
  EXPECT_EQ(QELSpecObject::FromObject(first)->Father(), QELSpecObject::FromObject(feature));
  EXPECT_EQ(QELSpecObject::FromObject(second)->Father(), nullptr);
  ASSERT_EQ(tx.Redo(), 1);
  EXPECT_TRUE(IsRemoved(first));
  EXPECT_EQ(QELSpecObject::FromObject(second)->Father(), QELSpecObject::FromObject(feature));
}

// Parameter values are recorded too. Two Valuate calls on length in one Record undo to the value
// before the transaction (10), not to the middle value 25. Redo gives the last value (30).
TEST_F(QELSpecTransactionTest, ParameterValuesTakenBackAndGivenAgain) {
  QELWskParm* length = new QELWskParm(QELParmDictionary::LengthType(), "L");
  QELWskParm* label = new QELWskParm(QELParmDictionary::StringType(), "T");
  // These handles adopt the references from new, so both parameters are released when the test
  // ends.
  QELBaseUnknown_var hold(length, QELAdopt), holdLabel(label, QELAdopt);
  ASSERT_EQ(length->Valuate(10.0), S_OK);
  ASSERT_EQ(label->Valuate(QELUnicodeString("before")), S_OK);
  Record([&] {
    length->Valuate(25.0);
    length->Valuate(30.0);
    label->Valuate(QELUnicodeString("after"));
  });
  ASSERT_EQ(tx.Undo(), 1);
  EXPECT_DOUBLE_EQ(length->AsReal(), 10.0);
  EXPECT_EQ(label->GetText(), QELUnicodeString("before"));
  ASSERT_EQ(tx.Redo(), 1);
  EXPECT_DOUBLE_EQ(length->AsReal(), 30.0);
  EXPECT_EQ(label->GetText(), QELUnicodeString("after"));
}

// Tells what the transaction does with it.
class LoggingRecord : public QELSpecModification {
 public:
  // The record writes through references, so log and destroyed must outlive it. The destructor
  // sets destroyed, so the test can see when the transaction frees it.
  LoggingRecord(std::string& log, bool& destroyed) : _log(log), _destroyed(destroyed) {}
  ~LoggingRecord() override { _destroyed = true; }
  // GetState is logged so the test can check the state each replay sees: 1 at Undo and 0 at Redo,
  // per the expected log.
  void Redo() override { _log += "redo " + std::to_string(GetState()) + ";"; }
  void Undo() override { _log += "undo " + std::to_string(GetState()) + ";"; }
  void Close() override { _log += "close;"; }

 private:
  std::string& _log;
  bool& _destroyed;
};

// The transaction is scoped so its end can be observed. A null record is refused with
// E_INVALIDARG. A record offered after Undo is refused with E_FAIL and destroyed at once, which
// sets refused. The accepted record gets Close when the transaction closes and lives until the
// transaction is destroyed.
TEST_F(QELSpecTransactionTest, RegisteredRecordIsReplayedWithItsStateAndDiesWithTheTransaction) {
  std::string log;
  bool destroyed = false, refused = false;
  {
    QELSpecTransaction own;
    own.Open();
    ASSERT_EQ(QELSpecTransaction::GetCurrent(), &own);
    EXPECT_EQ(own.Register(new LoggingRecord(log, destroyed)), S_OK);
    EXPECT_EQ(own.Register(nullptr), E_INVALIDARG);
    own.Close();
    EXPECT_EQ(own.Undo(), 1);
    EXPECT_EQ(own.Register(new LoggingRecord(log, refused)), E_FAIL);
    EXPECT_TRUE(refused);
    EXPECT_EQ(own.Redo(), 1);
    EXPECT_FALSE(destroyed);
  }
  EXPECT_EQ(log, "close;undo 1;redo 0;");
  EXPECT_TRUE(destroyed);
}

// UnSetUndo calls nest: two offs need two SetUndo calls, so the change and the removal in between
// record nothing, and after the last SetUndo undo is on again. Once Record closes tx no
// transaction is current, so Make records nowhere.
TEST_F(QELSpecTransactionTest, NothingRecordedWithUndoOffOrOutsideATransaction) {
  QELSpecObject* f = QELSpecObject::FromObject(feature);
  Record([&] {
    f->UnSetUndo();
    f->UnSetUndo();
    f->SetUndo();  // still off: they nest
    access->SetInteger(Key("Count"), 4, 0);
    LifeCycleObject_var(feature)->remove(0);
    f->SetUndo();
  });
  EXPECT_EQ(tx.GetRecordCount(), 0);
  EXPECT_EQ(f->IsUndoSet(), 1);
  EXPECT_EQ(QELSpecTransaction::GetCurrent(), nullptr);
  Make("Outside");
  EXPECT_EQ(tx.GetRecordCount(), 0);
}

// While inner is open it is current and takes the first change. Once it closes, the outer
// transaction takes the second. Undoing inner adds no record to tx, and an undone transaction does
// not open again.
TEST_F(QELSpecTransactionTest, InnerTransactionTakesTheChangesUntilItCloses) {
  QELSpecTransaction inner;
  Record([&] {
    inner.Open();
    access->SetInteger(Key("Count"), 1, 0);
    inner.Close();
    access->SetInteger(Key("Count"), 2, 0);
  });
  EXPECT_EQ(inner.GetRecordCount(), 1);
  EXPECT_EQ(tx.GetRecordCount(), 1);
  EXPECT_EQ(inner.Undo(), 1);  // replaying records nothing in the other
  EXPECT_EQ(tx.GetRecordCount(), 1);
  inner.Open();
  EXPECT_EQ(inner.IsOpen(), 0);  // an undone transaction does not open
}

// The test takes its own reference on the created feature and on the removed one, and resets the
// fixture's feature and access so they hold nothing. The transaction ends undone and is destroyed.
// After that, "Unmade" is held only by the test, so Release gives 0. The removed feature, whose
// removal was taken back, is held by the test and the container, so Release gives 1.
TEST_F(QELSpecTransactionTest, ForgottenTransactionLetsGoOfWhatItKept) {
  QELBaseUnknown* removed = nullptr;
  QELBaseUnknown* unmade = nullptr;
  {
    QELSpecTransaction own;
    own.Open();
    QELISpecObject_var made = Make("Unmade");
    unmade = made->GetImpl();
    unmade->AddRef();
    removed = feature->GetImpl();
    removed->AddRef();
    LifeCycleObject_var(feature)->remove(0);
    own.Close();
    own.Undo();
    own.Redo();
    own.Undo();  // the creation taken back keeps "Unmade" aside
    feature = QELISpecObject_var();
    access = QELISpecAttrAccess_var();
  }
  EXPECT_EQ(unmade->Release(), 0u);
  // The removal was taken back: the container holds the feature again.
  EXPECT_FALSE(IsRemoved(removed));
  EXPECT_EQ(removed->Release(), 1u);
}

}  // namespace
