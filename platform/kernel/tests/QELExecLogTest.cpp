// The session journal as commands feed it: an item taken while a journal records,
// filled with one scripting call and its typed parameters, then inserted.
#include <gtest/gtest.h>

#include "QELCallTrac2.h"
#include "QELExecLogEnv.h"
#include "QELIAApplication.h"
#include "QELIExecLogEnv.h"
#include "QELScriptingApplication.h"

namespace {

using Type = QELJournalParameter::Type;

// Each test starts a fresh journal and stops it afterwards; _env is taken from QELExecLogEnv::Get
// with its reference adopted.
class ExecLogTest : public ::testing::Test {
 protected:
  void SetUp() override { QELExecLogEnv::Start(); }
  void TearDown() override { QELExecLogEnv::Stop(); }
  // QueryActiveLog2 returns the item with a reference already taken, so the handle adopts it
  // instead of adding another.
  QELICallTrac2_var TakeItem() {
    QELICallTrac2* item = nullptr;
    EXPECT_EQ(_env->QueryActiveLog2(&item), S_OK);
    return QELICallTrac2_var(item, QELAdopt);
  }

  QELIExecLogEnv_var _env{QELExecLogEnv::Get(), QELAdopt};
};

TEST_F(ExecLogTest, JournalKeepsCallsInOrderWithTypedParameters) {
  QELBaseUnknown_var target(new QELBaseUnknown, QELAdopt), other(new QELBaseUnknown, QELAdopt);
  QELICallTrac2_var item = TakeItem();
  ASSERT_TRUE(item);
  ASSERT_EQ(item->SetCall("DefineSectionView", "QELIAGenerativeViewBehavior", target), S_OK);
  const double profile[4] = {0., 1., 2., 3.};
  // Given out of order: the journal lists them by number.
  EXPECT_EQ(item->AddObjectParameter(5, other), S_OK);
  EXPECT_EQ(item->AddArrayParameter(1, profile, 4), S_OK);
  EXPECT_EQ(item->AddStringParameter(2, QELUnicodeString("SectionView")), S_OK);
  EXPECT_EQ(item->AddDoubleParameter(3, 2.5), S_OK);
  EXPECT_EQ(item->AddIntegerParameter(4, 1), S_OK);
  EXPECT_EQ(_env->InsertLogItem(item), S_OK);
  // The first call keeps its five parameters after Clear, so inserting records the call apart from
  // the item, which can then be refilled.
  item->Clear();
  item->SetCall("DefineCircularDetailView", "QELIAGenerativeViewBehavior", other);
  EXPECT_EQ(_env->InsertLogItem(item), S_OK);

  const auto& calls = QELExecLogEnv::Calls();
  ASSERT_EQ(calls.size(), 2u);
  const QELJournalCall& first = calls[0];
  EXPECT_EQ(first.method, "DefineSectionView");
  EXPECT_EQ(first.interfaceName, "QELIAGenerativeViewBehavior");
  // The journal keeps the target's raw pointer, which is compared here against the pointer the
  // handle holds.
  EXPECT_EQ(first.target, target.operator->());
  ASSERT_EQ(first.parameters.size(), 5u);
  const Type types[] = {Type::Array, Type::String, Type::Double, Type::Integer, Type::Object};
  // Parameters sit in number order 1 to 5, not in the order they were added.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(first.parameters[n - 1].type, types[n - 1]) << n;
  EXPECT_EQ(first.Parameter(1)->array, std::vector<double>(profile, profile + 4));
  EXPECT_EQ(first.Parameter(2)->text, QELUnicodeString("SectionView"));
  EXPECT_EQ(first.Parameter(3)->real, 2.5);
  EXPECT_EQ(first.Parameter(4)->integer, 1);
  EXPECT_EQ(first.Parameter(5)->object, other.operator->());
  EXPECT_EQ(calls[1].method, "DefineCircularDetailView");
  EXPECT_TRUE(calls[1].parameters.empty());
}

TEST_F(ExecLogTest, ParameterNumberGivenTwiceKeepsTheLastValue) {
  QELICallTrac2_var item = TakeItem();
  item->SetCall("DefineAuxiliaryView", "QELIAGenerativeViewBehavior", nullptr);
  item->AddIntegerParameter(5, 0);
  // Giving number 5 again replaces its value rather than adding a second parameter.
  item->AddIntegerParameter(5, 1);
  _env->InsertLogItem(item);
  ASSERT_EQ(QELExecLogEnv::Calls().size(), 1u);
  ASSERT_EQ(QELExecLogEnv::Calls()[0].parameters.size(), 1u);
  EXPECT_EQ(QELExecLogEnv::Calls()[0].Parameter(5)->integer, 1);
}

TEST_F(ExecLogTest, BadItemsAndParametersAreRefused) {
  QELICallTrac2_var item = TakeItem();
  const double values[1] = {1.};
  // Parameters are refused until SetCall has named a method and an interface.
  EXPECT_EQ(item->AddDoubleParameter(1, 1.), E_FAIL);  // no call named yet
  EXPECT_EQ(item->SetCall(nullptr, "QELIAGenerativeViewBehavior", nullptr), E_INVALIDARG);
  EXPECT_EQ(item->SetCall("Update", "", nullptr), E_INVALIDARG);
  // S_FALSE means the item has no call, so nothing is recorded; this is unlike the errors below.
  EXPECT_EQ(_env->InsertLogItem(item), S_FALSE);  // nothing to journal
  ASSERT_EQ(item->SetCall("Update", "QELIAGenerativeViewBehavior", nullptr), S_OK);
  // Parameter numbers start at 1, and a null array with a count, or a negative count, is refused.
  EXPECT_EQ(item->AddIntegerParameter(0, 1), E_INVALIDARG);
  EXPECT_EQ(item->AddArrayParameter(1, nullptr, 2), E_INVALIDARG);
  EXPECT_EQ(item->AddArrayParameter(1, values, -1), E_INVALIDARG);
  EXPECT_EQ(_env->InsertLogItem(nullptr), E_INVALIDARG);
  EXPECT_EQ(_env->QueryActiveLog2(nullptr), E_INVALIDARG);
  EXPECT_TRUE(QELExecLogEnv::Calls().empty());
}

TEST_F(ExecLogTest, NoJournalGivesNoItemAndTakesNoCall) {
  QELICallTrac2_var item = TakeItem();
  item->SetCall("Update", "QELIAGenerativeViewBehavior", nullptr);
  // Once the journal is stopped, QueryActiveLog2 answers S_FALSE with a null item and
  // InsertLogItem fails.
  QELExecLogEnv::Stop();
  // A non-null sentinel shows that the output is cleared.
  QELICallTrac2* none = reinterpret_cast<QELICallTrac2*>(1);
  EXPECT_EQ(_env->QueryActiveLog2(&none), S_FALSE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(_env->InsertLogItem(item), E_FAIL);
  EXPECT_TRUE(QELExecLogEnv::Calls().empty());
  // A new journal starts empty.
  QELExecLogEnv::Start();
  // The item taken before Stop can still be inserted once a journal runs again.
  EXPECT_EQ(_env->InsertLogItem(item), S_OK);
  // Starting again while a journal runs discards the recorded call.
  QELExecLogEnv::Start();
  EXPECT_TRUE(QELExecLogEnv::Calls().empty());
}

// The application answers the active document only through that document's scripting
// face; without a frame naming one, or with a document that has none, it fails.
QELBaseUnknown*& ActiveObject() {
  // The object the test's document source returns. The test sets and clears it, while the object
  // itself is owned through a handle.
  static QELBaseUnknown* active = nullptr;
  return active;
}

TEST(ScriptingApplication, ActiveDocumentFailsWithoutOneOrWithoutScriptingFace) {
  QELIAApplication_var application(QELScriptingApplication::Get(), QELAdopt);
  ASSERT_TRUE(application);
  QELIADocument* document = nullptr;
  // With no source set, there is no active document.
  QELScriptingApplication::SetActiveDocumentSource(nullptr);
  EXPECT_EQ(application->GetActiveDocument(&document), E_FAIL);
  EXPECT_EQ(document, nullptr);
  QELBaseUnknown_var plain(new QELBaseUnknown, QELAdopt);
  // A plain base object offers no document scripting interface, so GetActiveDocument still fails.
  ActiveObject() = plain;
  QELScriptingApplication::SetActiveDocumentSource([] { return ActiveObject(); });
  EXPECT_EQ(application->GetActiveDocument(&document), E_FAIL);
  EXPECT_EQ(document, nullptr);
  EXPECT_EQ(application->GetActiveDocument(nullptr), E_INVALIDARG);
  // The source and the object are reset, so later tests see no active document.
  QELScriptingApplication::SetActiveDocumentSource(nullptr);
  ActiveObject() = nullptr;
}

}  // namespace
