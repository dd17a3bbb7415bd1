/*
 * Tests message catalog lookups. A catalog is a "<name>.msg" file in the msgcatalog folder of a
 * resource folder, with one key = "text" entry per line; {n} in a text is replaced by the n-th
 * parameter, and faulty lines are noted in per-catalog diagnostics instead of failing the lookup.
 * The fixture points QEL_RESOURCE_PATH at two fresh temporary folders and reloads the catalog, so
 * no test sees catalogs cached by another; TearDown restores the variable and reloads again. Each
 * test writes its files before its first lookup, because a catalog once read stays cached until
 * Reload.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QELMsgCatalog.h"

namespace fs = std::filesystem;

namespace {

// Two resource folders searched in order, each with a catalog folder the test writes.
class MsgCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps this folder apart from other runs that share the temporary directory,
    // and remove_all clears anything an aborted earlier run left behind.
    root = fs::path(::testing::TempDir()) / ("qel_msgcatalog_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "first" / "msgcatalog");
    fs::create_directories(root / "second" / "msgcatalog");
    // The old value is kept so TearDown can put it back; an unset variable is restored as an empty
    // string.
    const char* old = std::getenv("QEL_RESOURCE_PATH");
    saved = old ? old : "";
    // The first folder is listed ahead of the second, which is the search order
    // FirstFolderWinsAndCatalogsAreReadOnce relies on.
    std::string path = (root / "first").string() + "::" + (root / "second").string();
    setenv("QEL_RESOURCE_PATH", path.c_str(), 1);
    // This drops catalogs cached under the previous path, so lookups search the new folders.
    QELMsgCatalog::Reload();
  }
  void TearDown() override {
    setenv("QEL_RESOURCE_PATH", saved.c_str(), 1);
    QELMsgCatalog::Reload();
    fs::remove_all(root);
  }
  // Binary mode lets the "\r\n" and stray bytes in the test texts reach the parser unchanged.
  void Write(const char* folder, const char* catalog, const std::string& text) {
    std::ofstream(root / folder / "msgcatalog" / (std::string(catalog) + ".msg"), std::ios::binary)
        << text;
  }
  static std::string Message(const char* catalog, const char* key,
                             std::vector<QELUnicodeString> params = {},
                             const char* defaultText = "") {
    // The vector's data and size are passed as the parameter pointer and count that BuildMessage
    // takes, and the result is compared as UTF-8.
    return QELMsgCatalog::BuildMessage(catalog, key, params.data(), static_cast<int>(params.size()),
                                       defaultText)
        .ToUTF8();
  }
  fs::path root;
  std::string saved;
};

}  // namespace

TEST_F(MsgCatalogTest, KeysGiveTheirTextWithParametersPutIn) {
  Write("first", "QELDrwError",
        "# titles\n"
        "QELDrwError.PanelTitleWarning = \"Drawing Warning\";\n"
        "  Section.NoCut=\"View {1} has no cut in {2}; {1} again, {3} kept\" ;\r\n"
        "Escapes = \"say \\\"hi\\\" \\\\ tab\\tend\";\n"
        "Accents = \"caf\xC3\xA9 {1}\";\n");
  EXPECT_EQ(Message("QELDrwError", "QELDrwError.PanelTitleWarning"), "Drawing Warning");
  // Parameters count from one and may be used more than once; {3} has no parameter here and stays
  // as written. Leading spaces, a space before ';' and a trailing '\r' are all accepted.
  EXPECT_EQ(Message("QELDrwError", "Section.NoCut", {"A", "Sheet.1"}),
            "View A has no cut in Sheet.1; A again, {3} kept");
  // Backslash escapes for a quote, a backslash and a tab become those characters.
  EXPECT_EQ(Message("QELDrwError", "Escapes"), "say \"hi\" \\ tab\tend");
  EXPECT_EQ(Message("QELDrwError", "Accents", {"\xC3\xA9t\xC3\xA9"}),
            "caf\xC3\xA9 \xC3\xA9t\xC3\xA9");
  EXPECT_TRUE(QELMsgCatalog::GetDiagnostics("QELDrwError").empty());
}

TEST_F(MsgCatalogTest, MissingCatalogOrKeyGivesTheDefaultWithParameters) {
  Write("first", "Known", "Present = \"here\";\n");
  // Parameters are put into the default text just as they would be into a catalog text.
  EXPECT_EQ(Message("Known", "Absent", {"7"}, "Default {1}"), "Default 7");
  EXPECT_EQ(Message("NoSuchCatalog", "Present", {}, "Drawing Error"), "Drawing Error");
  // With no default, the result is empty.
  EXPECT_EQ(Message("NoSuchCatalog", "Present"), "");
  EXPECT_EQ(Message(nullptr, nullptr, {}, "fallback"), "fallback");
  // The two lookups in the missing catalog leave a single report.
  EXPECT_EQ(QELMsgCatalog::GetDiagnostics("NoSuchCatalog").size(), 1u);
}

TEST_F(MsgCatalogTest, MalformedLinesAreSkippedAndReported) {
  Write("first", "Broken",
        "Good1 = \"one\";\n"
        "= \"no key\";\n"
        "NoEquals \"x\";\n"
        "NoQuotes = plain;\n"
        "Unclosed = \"runs off the line;\n"
        "Trailing = \"t\"; junk\n"
        "Bad\xFF = \"key with a stray byte\";\n"
        "BadText = \"a\xC3(b\";\n"
        "Good2 = \"two\";\n"
        "Good1 = \"one again\";\n"
        "\"Key With Spaces\" = \"quoted key\";\n"
        "\"\" = \"empty key\";\n"
        "\"Open key = \"x\";\n");
  EXPECT_EQ(Message("Broken", "Good2"), "two");
  EXPECT_EQ(Message("Broken", "Key With Spaces"), "quoted key");
  // A repeated key takes the text from its last line.
  EXPECT_EQ(Message("Broken", "Good1"), "one again");
  // A malformed byte sequence inside a text does not drop the line; the text is kept with that
  // sequence replaced by the bytes expected here.
  EXPECT_EQ(Message("Broken", "BadText"), "a\xEF\xBF\xBD(b");
  for (const char* key : {"NoEquals", "NoQuotes", "Unclosed", "Trailing"})
    EXPECT_FALSE(QELMsgCatalog::HasKey("Broken", key)) << key;
  std::vector<std::string> diagnostics = QELMsgCatalog::GetDiagnostics("Broken");
  ASSERT_EQ(diagnostics.size(), 10u);
  EXPECT_NE(diagnostics[0].find("Broken.msg:2: expected a key"), std::string::npos);
  EXPECT_NE(diagnostics[3].find(":5: the text has no closing quote"), std::string::npos);
}

TEST_F(MsgCatalogTest, FirstFolderWinsAndCatalogsAreReadOnce) {
  Write("second", "Shared", "Key = \"from second\";\n");
  // At first only the second folder has this catalog, so it is read from there and cached.
  EXPECT_EQ(Message("Shared", "Key"), "from second");
  Write("first", "Shared", "Key = \"from first\";\n");
  EXPECT_EQ(Message("Shared", "Key"), "from second");  // cached
  QELMsgCatalog::Reload();
  EXPECT_EQ(Message("Shared", "Key"), "from first");
}

TEST_F(MsgCatalogTest, EmptyAndBinaryFilesDoNotBreakLookups) {
  Write("first", "Empty", "");
  // The explicit length of 11 keeps the leading NUL byte, which would otherwise end the string.
  Write("first", "Binary", std::string("\0\x01\xFE\xFF\n\"\"\"=;\n", 11));
  EXPECT_EQ(Message("Empty", "Any", {}, "d"), "d");
  EXPECT_EQ(Message("Binary", "Any", {}, "d"), "d");
  // Binary content produces reports rather than silently giving an empty catalog.
  EXPECT_FALSE(QELMsgCatalog::GetDiagnostics("Binary").empty());
}
