/*
 * Tests the named setting repositories. GetRepository returns one repository per name for the
 * whole process; it stores integers, reals and texts under keys, reads them back by type and
 * count, and loads key = value lines from files. Because a repository outlives each test, the
 * fixture clears it before and after every test and gives each run its own temporary folder for
 * files. A read fails, leaving the caller's variables untouched, when the key is absent or the
 * stored value does not fit the type or count asked for.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QELSettingRepository.h"

namespace fs = std::filesystem;

namespace {

// A repository of the test's own, emptied before and after, and a folder for files.
class SettingRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps this folder apart from other runs that share the temporary directory.
    folder = fs::path(::testing::TempDir()) / ("qel_settings_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "settings");
    // The same name always returns the same repository, so without the Clear, values left by
    // another test would show up here.
    repository = QELSettingRepository::GetRepository("SettingRepositoryTest");
    repository->Clear();
  }
  void TearDown() override {
    repository->Clear();
    fs::remove_all(folder);
  }
  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = folder / name;
    // Binary mode keeps the "\r\n" in the test text exactly as written.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  fs::path folder;
  QELSettingRepository* repository = nullptr;
};

}  // namespace

TEST_F(SettingRepositoryTest, OneRepositoryPerName) {
  EXPECT_EQ(QELSettingRepository::GetRepository("SettingRepositoryTest"), repository);
  EXPECT_NE(QELSettingRepository::GetRepository("DraftingOptions"), repository);
  EXPECT_STREQ(repository->GetName(), "SettingRepositoryTest");
  // A null name gives no repository.
  EXPECT_EQ(QELSettingRepository::GetRepository(nullptr), nullptr);
}

TEST_F(SettingRepositoryTest, AbsentKeyFailsAndLeavesTheValueUntouched) {
  int number = 42;
  double real = 4.5;
  QELUnicodeString text("kept");
  EXPECT_EQ(repository->ReadSetting("Missing", &number), E_FAIL);
  EXPECT_EQ(repository->ReadSetting("Missing", &real), E_FAIL);
  EXPECT_EQ(repository->ReadSetting("Missing", &text), E_FAIL);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(real, 4.5);
  // Every read type fails the same way on a missing key and keeps the caller's value.
  EXPECT_EQ(text, QELUnicodeString("kept"));
}

TEST_F(SettingRepositoryTest, WrittenValuesReadBackUntilRemoved) {
  const double scale[3] = {0.1, 2.0, -1e-9};
  ASSERT_EQ(repository->WriteSetting("GridSpacing", 10), S_OK);
  // The array form stores three doubles under a single key.
  ASSERT_EQ(repository->WriteSetting("Scale", scale, 3), S_OK);
  ASSERT_EQ(repository->WriteSetting("Font", QELUnicodeString("Mono caf\xC3\xA9")), S_OK);

  int spacing = 0;
  double read[3] = {};
  QELUnicodeString font;
  // A single integer can also be read with a count of one.
  EXPECT_EQ(repository->ReadSetting("GridSpacing", &spacing, 1), S_OK);
  EXPECT_EQ(spacing, 10);
  EXPECT_EQ(repository->ReadSetting("Scale", read, 3), S_OK);
  // The doubles are compared exactly, and they read back equal.
  EXPECT_EQ(read[0], 0.1);
  EXPECT_EQ(read[2], -1e-9);
  EXPECT_EQ(repository->ReadSetting("Font", &font), S_OK);
  EXPECT_EQ(font, QELUnicodeString("Mono caf\xC3\xA9"));

  // Asking more values than held, or a number of text, fails and writes nothing.
  double four[4] = {7, 7, 7, 7};
  // Asking for four values from a key that holds three fails, and four[0] keeps its 7.
  EXPECT_EQ(repository->ReadSetting("Scale", four, 4), E_FAIL);
  EXPECT_EQ(four[0], 7);
  EXPECT_EQ(repository->ReadSetting("Font", &spacing), E_FAIL);
  EXPECT_EQ(spacing, 10);

  EXPECT_EQ(repository->RemoveSetting("GridSpacing"), S_OK);
  // Removing the same key a second time fails.
  EXPECT_EQ(repository->RemoveSetting("GridSpacing"), E_FAIL);
  EXPECT_EQ(repository->ReadSetting("GridSpacing", &spacing), E_FAIL);
  repository->Clear();
  // Clear removes every key, texts included.
  EXPECT_EQ(repository->ReadSetting("Font", &font), E_FAIL);
}

TEST_F(SettingRepositoryTest, FileLoadKeepsGoodLinesAndReportsBadOnes) {
  std::string path = Write("options.txt",
                           "# drafting options\n"
                           "ViewAxis = 1\n"
                           "  Title   =  \"  padded  \"  \r\n"
                           "no equals sign here\n"
                           " = 5\n"
                           "Pair = 3 4\n"
                           "Ratio = 1.5e3\n"
                           "Empty =\n");
  ASSERT_EQ(repository->LoadFromFile(path.c_str()), S_OK);
  int axis = 0, pair[2] = {};
  double ratio = 0;
  QELUnicodeString title, empty("x");
  EXPECT_EQ(repository->ReadSetting("ViewAxis", &axis), S_OK);
  EXPECT_EQ(axis, 1);
  EXPECT_EQ(repository->ReadSetting("Title", &title), S_OK);
  // The quotes keep the inner spaces, while the spaces around them and the trailing '\r' are
  // dropped.
  EXPECT_EQ(title, QELUnicodeString("  padded  "));
  EXPECT_EQ(repository->ReadSetting("Pair", pair, 2), S_OK);
  // Two whitespace-separated numbers load as a setting with two values.
  EXPECT_EQ(pair[1], 4);
  EXPECT_EQ(repository->ReadSetting("Ratio", &ratio), S_OK);
  // The exponent form is read, so 1.5e3 gives 1500.
  EXPECT_EQ(ratio, 1500.0);
  EXPECT_EQ(repository->ReadSetting("Ratio", &axis), E_FAIL);  // not an integer
  EXPECT_EQ(repository->ReadSetting("Empty", &empty), S_OK);
  // A key with nothing after '=' loads as an empty text, which reads back as null.
  EXPECT_TRUE(empty.IsNull());
  ASSERT_EQ(repository->GetDiagnostics().size(), 2u);
  EXPECT_NE(repository->GetDiagnostics()[0].find("options.txt:4"), std::string::npos);

  EXPECT_EQ(repository->LoadFromFile((folder / "absent.txt").string().c_str()), E_FAIL);
  // A failed load keeps what earlier loads put in.
  EXPECT_EQ(repository->ReadSetting("ViewAxis", &axis), S_OK);  // nothing lost
}

TEST_F(SettingRepositoryTest, FirstUseReadsTheNamedFileFromTheResourceFolders) {
  // The file is placed under settings/ in the folder that becomes the resource path, with the
  // repository's name as its file name.
  Write("settings/FreshOptions.txt", "Startup = 3\n");
  const char* old = std::getenv("QEL_RESOURCE_PATH");
  std::string saved = old ? old : "";
  setenv("QEL_RESOURCE_PATH", folder.string().c_str(), 1);
  QELSettingRepository* fresh = QELSettingRepository::GetRepository("FreshOptions");
  // The variable is restored before the read below, and the read still succeeds, so the file was
  // loaded when GetRepository made the repository.
  setenv("QEL_RESOURCE_PATH", saved.c_str(), 1);
  int startup = 0;
  EXPECT_EQ(fresh->ReadSetting("Startup", &startup), S_OK);
  EXPECT_EQ(startup, 3);
}
