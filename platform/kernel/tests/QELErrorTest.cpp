/*
 * Checks platform errors end to end. An error built with a message key, a catalog and parameters
 * is thrown through Throw and reaches the catch site as a QELException. It carries its class
 * lineage, raising place, history and catalog text. A fixture writes its own message catalog into
 * a temporary folder, points QEL_RESOURCE_PATH at it and reloads the catalogs, restoring both
 * afterwards. Other tests cover update errors, clones that outlive the exception, rethrow and
 * Flush, and fallback texts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QELException.h"
#include "QELMfErrUpdate.h"
#include "QELMsgCatalog.h"

namespace fs = std::filesystem;

// A library's own error kind, as drafting code derives one: a table of known errors
// and a clone of its own class.
class KTLibError : public QELError {
  QEL_DECLARE_CLASS
 public:
  using QELError::QELError;
  // CloneSelf copies the derived class, so a kept clone stays a KTLibError.
  QELError* CloneSelf() const override { return new KTLibError(*this); }
  void GetErrorTable(int* count, const QELErrDsc** table) const override {
    // One entry, id 12, whose text takes parameter {1}; ids not in the table fall back to the
    // class name and id.
    static const QELErrDsc known[] = {{12, "TestLib.Twelve", "twelve went wrong: {1}"}};
    *count = 1;
    *table = known;
  }
};

QEL_IMPLEMENT_CLASS(KTLibError, QELError, Implementation, "KernelTests", "QELNull")

namespace {

// A catalog folder of the test's own, searched first.
class ErrorTest : public ::testing::Test {
 protected:
  // The process id keeps the folder apart from other test processes sharing the temporary folder,
  // and Reload makes the catalog search read the new path.
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("qel_error_test_" + std::to_string(::getpid()));
    fs::create_directories(folder / "msgcatalog");
    std::ofstream(folder / "msgcatalog" / "TestLibCatalog.msg")
        << "TestLib.NoView = \"View {1} not found in sheet {2}\";\n";
    const char* old = std::getenv("QEL_RESOURCE_PATH");
    saved = old ? old : "";
    setenv("QEL_RESOURCE_PATH", folder.string().c_str(), 1);
    QELMsgCatalog::Reload();
  }
  void TearDown() override {
    setenv("QEL_RESOURCE_PATH", saved.c_str(), 1);
    QELMsgCatalog::Reload();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::string saved;
};

}  // namespace

TEST_F(ErrorTest, ThrownErrorReachesTheCatchSiteWithItsPlaceAndKind) {
  try {
    auto* error = new KTLibError(0, "TestLib.NoView", "TestLibCatalog");
    QELUnicodeString params[] = {"Front", "Sheet.1"};
    error->SetNLSParameters(2, params);
    error->Throw("QELDrwView.cpp", 42, nullptr);
    FAIL() << "Throw returned";
  } catch (const QELException& e) {
    QELError* error = e.Error();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->IsAKindOf("QELError"));
    EXPECT_TRUE(error->IsAKindOf("KTLibError"));
    EXPECT_FALSE(error->IsAKindOf("QELMfErrUpdate"));
    EXPECT_FALSE(QELMfErrUpdate::IsAnUpdateError(error));
    EXPECT_STREQ(error->GetSourceFile(), "QELDrwView.cpp");
    EXPECT_EQ(error->GetSourceLine(), 42);
    EXPECT_STREQ(error->GetMessageId(), "TestLib.NoView");
    EXPECT_STREQ(error->GetMessageCatalog(), "TestLibCatalog");
    // {1} and {2} take the two parameters in order, from the catalog file written in SetUp.
    EXPECT_EQ(error->GetNLSMessage().ToUTF8(), "View Front not found in sheet Sheet.1");
    EXPECT_STREQ(e.what(), "View Front not found in sheet Sheet.1");
    ASSERT_EQ(error->GetHistory().Size(), 1);
    // Throw records the raising place as the first history entry.
    EXPECT_EQ(error->GetHistory()[1].ToUTF8(), "raised at QELDrwView.cpp:42");
  }
}

TEST_F(ErrorTest, UpdateErrorIsToldApartFromOtherErrors) {
  for (bool update : {true, false}) {
    try {
      QELError* error = update ? new QELMfErrUpdate(3) : new QELError(3);
      error->Throw(__FILE__, __LINE__, nullptr);
    } catch (const QELException& e) {
      EXPECT_EQ(QELMfErrUpdate::IsAnUpdateError(e.Error()), update ? 1 : 0);
      EXPECT_STREQ(e.Error()->IsA(), update ? "QELMfErrUpdate" : "QELError");
      EXPECT_EQ(e.Error()->GetId(), 3);
    }
  }
  EXPECT_FALSE(QELMfErrUpdate::IsAnUpdateError(nullptr));
}

TEST_F(ErrorTest, CloneKeptByTheCatchSiteOutlivesTheException) {
  QELError* kept = nullptr;
  try {
    auto* error = new QELMfErrUpdate(7, "Upd.Failed", nullptr);
    QELUnicodeString param("Pad.1");
    error->SetNLSParameters(1, &param);
    error->Throw("update.cpp", 9, nullptr);
  } catch (const QELException& e) {
    // The clone is taken inside the catch block, while the exception still holds the original.
    kept = e.Error()->CloneSelf();
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(QELMfErrUpdate::IsAnUpdateError(kept));
  // The clone starts with a single reference, which Release gives back below.
  EXPECT_EQ(kept->GetRefCount(), 1u);
  EXPECT_EQ(kept->GetId(), 7);
  EXPECT_EQ(kept->GetSourceLine(), 9);
  EXPECT_EQ(kept->GetNLSParameters().Size(), 1);
  // No catalog: the key itself, with its parameter, is the text.
  EXPECT_EQ(kept->GetNLSMessage().ToUTF8(), "Upd.Failed Pad.1");
  kept->Release();
}

TEST_F(ErrorTest, RethrownErrorStaysAliveAndFlushLetsGo) {
  try {
    try {
      (new QELError(1, "Inner", nullptr))->Throw("a.cpp", 1, nullptr);
    } catch (QELException& e) {
      // throw; rethrows the same exception object, so the added line reaches the outer handler
      // along with the original error.
      e.Error()->AddToHistory("passed through b.cpp");
      throw;
    }
  } catch (QELException& e) {
    ASSERT_NE(e.Error(), nullptr);
    EXPECT_EQ(e.Error()->GetHistory().Size(), 2);
    // Flush lets go of the error and leaves Error() returning nullptr, so a second Flush has
    // nothing to release.
    e.Flush();
    EXPECT_EQ(e.Error(), nullptr);
    e.Flush();  // harmless twice
  }
}

TEST_F(ErrorTest, MessageWithoutKeyComesFromTheErrorTableOrTheClassName) {
  KTLibError known(12);
  QELUnicodeString param("x");
  known.SetNLSParameters(1, &param);
  EXPECT_EQ(known.GetNLSMessage().ToUTF8(), "twelve went wrong: x");
  // Id 5 is not in KTLibError's table, so the text is the class name and the id.
  EXPECT_EQ(KTLibError(5).GetNLSMessage().ToUTF8(), "KTLibError 5");

  int count = -1;
  const QELErrDsc* table = nullptr;
  QELError(0).GetErrorTable(&count, &table);
  EXPECT_EQ(count, 0);
  // The base class reports an empty table but still returns a non-null pointer.
  EXPECT_NE(table, nullptr);
}

TEST_F(ErrorTest, SetupReplacesTheKeyAndNullStringsAreEmpty) {
  // A null key and a null catalog are kept as empty strings, not null pointers.
  QELError error(0, nullptr, nullptr);
  EXPECT_STREQ(error.GetMessageId(), "");
  EXPECT_STREQ(error.GetMessageCatalog(), "");
  EXPECT_EQ(error.Setup("TestLib.Other", 4), &error);
  EXPECT_STREQ(error.GetMessageId(), "TestLib.Other");
  EXPECT_EQ(error.GetId(), 4);
  EXPECT_STREQ(error.GetSourceFile(), "");
  EXPECT_STREQ(QELError::MetaObject()->GetLateType(), "");
}
