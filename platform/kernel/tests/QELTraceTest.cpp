/*
 * Tests of QELTrace channels. A channel is found by name and is active for levels up to the one it
 * is enabled at, whether that level comes from QELTrace::Enable or from the QEL_TRACE list. The
 * fixture clears both sources and captures output in a string stream, so each test starts silent
 * and leaves nothing behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QELTrace.h"

namespace {

// Captures every channel's output and leaves no enabling behind.
class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("QEL_TRACE");
    QELTrace::ResetEnabling();
    QELTrace::SetSink(&captured);
  }
  void TearDown() override {
    QELTrace::SetSink(nullptr);
    QELTrace::ResetEnabling();
    unsetenv("QEL_TRACE");
  }
  std::ostringstream captured;
};

}  // namespace

// Enabling at 5 opens levels up to 5. Enabling at 0 silences the channel again.
TEST_F(TraceTest, ChannelIsSilentUntilEnabled) {
  QELTrace trace("DRWFEAT", "[DRWFEAT] ");
  EXPECT_FALSE(trace.IsActive(0));
  trace.TraPrint(0, "hidden %d", 1);
  EXPECT_EQ(captured.str(), "");

  QELTrace::Enable("DRWFEAT", 5);
  EXPECT_TRUE(trace.IsActive(5));
  EXPECT_FALSE(trace.IsActive(6));
  trace.TraPrint(5, "shown %d %s", 2, "x");
  trace.TraPrint(8, "too detailed");
  EXPECT_EQ(captured.str(), "[DRWFEAT] shown 2 x\n");

  QELTrace::Enable("DRWFEAT", 0);
  trace.TraPrint(0, "silenced again");
  EXPECT_EQ(captured.str(), "[DRWFEAT] shown 2 x\n");
}

// A bare name gives the top level 8, and ":N" caps it. Names must match whole, so DRWFEATX misses.
// "*" matches any name, but a named entry wins over it. A non-numeric or zero level leaves the
// channel off, and empty items are skipped.
TEST_F(TraceTest, EnvironmentListEnablesByNameLevelOrStar) {
  struct Case {
    const char* env;
    const char* name;
    int level;
    bool active;
  };
  const std::vector<Case> cases = {
      {"DRWFEAT", "DRWFEAT", 8, true},      {"DRWFEAT:3", "DRWFEAT", 3, true},
      {"DRWFEAT:3", "DRWFEAT", 4, false},   {"A,DRWFEAT:7", "DRWFEAT", 7, true},
      {"DRWFEATX", "DRWFEAT", 0, false},    {"*", "IDPROP", 8, true},
      {"*:2,IDPROP:8", "IDPROP", 8, true},  {"*:2,IDPROP:8", "DIMKO", 3, false},
      {"DRWFEAT:abc", "DRWFEAT", 0, false}, {",,DRWFEAT:1,", "DRWFEAT", 1, true},
      {"DRWFEAT:0", "DRWFEAT", 0, false},
  };
  for (const Case& c : cases) {
    setenv("QEL_TRACE", c.env, 1);
    QELTrace trace(c.name, "");
    EXPECT_EQ(trace.IsActive(c.level), c.active ? 1 : 0) << c.env << " / " << c.name;
  }
}

// An explicit Enable wins over the environment. ResetEnabling drops it and falls back to
// QEL_TRACE.
TEST_F(TraceTest, EnableOverridesTheEnvironment) {
  setenv("QEL_TRACE", "DIMKO", 1);
  QELTrace trace("DIMKO", "[DIMKO] ");
  QELTrace::Enable("DIMKO", 0);
  EXPECT_FALSE(trace.IsActive(0));
  QELTrace::ResetEnabling();
  EXPECT_TRUE(trace.IsActive(8));
}

// Each line of a message gets the prefix, and an empty message still writes a prefixed empty line.
TEST_F(TraceTest, EveryLineOfAMessageCarriesThePrefix) {
  QELTrace::Enable("IDANNAPI", 8);
  QELTrace trace("IDANNAPI", "[IDANNAPI] ", 0, "STDERR", 1024);
  trace.TraPrint("first\nsecond\n");
  trace.TraPrint(1, "%s", "");
  EXPECT_EQ(captured.str(), "[IDANNAPI] first\n[IDANNAPI] second\n[IDANNAPI] \n");
}

// A 16-byte buffer keeps 15 characters plus the terminator, so 100 x's are cut to 15.
TEST_F(TraceTest, LongMessageIsCutToTheBuffer) {
  QELTrace::Enable("SMALL", 1);
  QELTrace trace("SMALL", "> ", "STDERR", 16);
  trace.TraPrint(1, "%s", std::string(100, 'x').c_str());
  EXPECT_EQ(captured.str(), "> " + std::string(15, 'x') + "\n");
}

// With no sink, messages are appended to the named file. The pid keeps the path distinct between
// runs, and removing it first makes the expected text exact.
TEST_F(TraceTest, FileDestinationAppendsWhenNoSinkIsSet) {
  QELTrace::SetSink(nullptr);
  std::string path = ::testing::TempDir() + "qel_trace_test_" + std::to_string(::getpid()) + ".txt";
  std::remove(path.c_str());
  QELTrace::Enable("TOFILE", 1);
  QELTrace trace("TOFILE", "[F] ", path.c_str());
  trace.TraPrint(1, "one");
  trace.TraPrint(1, "two");
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "[F] one\n[F] two\n");
  std::remove(path.c_str());
}
