// Damaged, cut, foreign and newer files are refused with their own message and leave
// nothing behind; saves that fail halfway, or whose process dies, leave the last good
// file readable, and the next save removes what they left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "QELDocumentTestSupport.h"
#include "QELException.h"
#include "QELObjectModelTestObjects.h"

namespace {

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The offsets of each record's head in a good file.
std::vector<std::size_t> RecordOffsets(const std::string& bytes) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 16; at + 8 <= bytes.size(); at += 8 + U32At(bytes, at)) offsets.push_back(at);
  return offsets;
}

class QELDocumentDamage : public ::testing::Test {
 protected:
  QELDocumentDamage() {
    QELISpecObject_var a = OMInstance(document.drawing, "OMTestItem", "A");
    QELISpecAttrAccess_var(a)->SetString(OMKey(a, "Label"), QELUnicodeString("label"), 0);
    OMInstance(document.drawing, "OMTestItem", "B");
    document.document->Save(QELUnicodeString(good));
    document.document->Close();
    bytes = OMReadBytes(good);
  }
  // Writes the bytes as another file and answers the message of reading it.
  std::string ReadAs(const std::string& content) {
    OMWriteBytes(bad, content);
    return OMReadError(bad);
  }
  OMScratchFolder folder;
  std::string good = folder.File("good.qel"), bad = folder.File("bad.qel");
  OMTestDocument document;
  std::string bytes;
};

TEST_F(QELDocumentDamage, EachDamageHasItsMessageAndListsNothing) {
  std::string newer = bytes;
  newer[8] = 3, newer[12] = 2;  // format 3, readable from format 2 on
  struct Case {
    std::string content, expected;
  } cases[] = {
      {"", "is not a document file"},
      {"%PDF-1.7 something else", "is not a document file"},
      {bytes.substr(0, 16), "is truncated: it holds no record"},
      {bytes.substr(0, 12), "is truncated: the header is cut"},
      {newer, "is written in format 3 and needs a reader of format 2 or later; this program reads format 1"},
  };
  for (const Case& c : cases) {
    std::string message = ReadAs(c.content);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find(bad), std::string::npos) << message;
  }
  EXPECT_EQ(OMReadError(good), "");
}

TEST_F(QELDocumentDamage, CutsAndFlippedBytesAreFoundInEveryRecord) {
  std::vector<std::size_t> offsets = RecordOffsets(bytes);
  ASSERT_GE(offsets.size(), 6u);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    std::size_t size = U32At(bytes, offsets[i]);
    // Cut at the record's start (after the ones before it) and inside it.
    for (std::size_t cut : {offsets[i], offsets[i] + 8 + size / 2}) {
      std::string message = ReadAs(bytes.substr(0, cut));
      EXPECT_NE(message.find("is truncated"), std::string::npos) << "cut at " << cut << ": " << message;
    }
    std::string flipped = bytes;
    flipped[offsets[i] + 8 + size / 2] ^= 0x20;
    std::string message = ReadAs(flipped);
    EXPECT_NE(message.find("is damaged: record " + std::to_string(i + 1)), std::string::npos) << message;
  }
}

TEST_F(QELDocumentDamage, UnknownStartUpsAndLateTypesAreNamed) {
  // Same length, so the records stay well framed but name what no catalog defines.
  struct Case {
    std::string from, to, expected;
  } cases[] = {
      {"OMTestItem", "OMTestXtem", "needs the start-up OMTestXtem"},
      {"OMTest.feat", "OMTest.faat", "needs the catalog OMTest.faat"},
  };
  for (const Case& c : cases) {
    std::string changed = bytes;
    for (std::size_t at = 0; (at = changed.find(c.from, at)) != std::string::npos; at += c.to.size())
      changed.replace(at, c.from.size(), c.to);
    // Re-seal every record so that only the names differ.
    std::string sealed = changed.substr(0, 16);
    for (std::size_t at : RecordOffsets(changed)) {
      std::string payload = changed.substr(at + 8, U32At(changed, at));
      std::uint32_t crc = 0xFFFFFFFFu;
      for (unsigned char b : payload) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
      }
      crc ^= 0xFFFFFFFFu;
      sealed += changed.substr(at, 4);
      for (int k = 0; k < 4; ++k) sealed.push_back(static_cast<char>((crc >> (8 * k)) & 0xFF));
      sealed += payload;
    }
    std::string message = ReadAs(sealed);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

TEST_F(QELDocumentDamage, AFailedSaveLeavesTheLastGoodFile) {
  QELDocument* read = QELDocument::Read(QELUnicodeString(good));
  OMInstance(QELBaseUnknown_var(read->GetRoot()), "OMTestItem", "Late");
  QELDocument::SetSaveFailureAfter(static_cast<long>(bytes.size() / 2));
  EXPECT_THROW(read->Save(QELUnicodeString(good)), QELException);
  QELDocument::SetSaveFailureAfter(-1);
  EXPECT_EQ(OMReadBytes(good), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
  OMDrop(read);
}

TEST_F(QELDocumentDamage, AProcessKilledWhileSavingLeavesTheLastGoodFile) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    QELDocument* read = QELDocument::Read(QELUnicodeString(good));
    write(pipeEnds[1], "r", 1);
    for (;;) read->Save(QELUnicodeString(good));  // killed at some point of a save
  }
  close(pipeEnds[1]);
  char ready = 0;
  ASSERT_EQ(read(pipeEnds[0], &ready, 1), 1);
  usleep(20000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(pipeEnds[0]);
  EXPECT_EQ(OMReadError(good), "");
  EXPECT_EQ(OMReadBytes(good), bytes);

  // The next save removes the temporary file the killed one may have left, and one
  // planted for sure; that of a running process (this one) is its own to finish.
  const std::string dead = folder.File((".good.qel.tmp" + std::to_string(child) + ".1").c_str());
  const std::string running =
      folder.File((".good.qel.tmp" + std::to_string(getpid()) + ".1").c_str());
  OMWriteBytes(dead, "cut");
  OMWriteBytes(running, "being written");
  QELDocument* read = QELDocument::Read(QELUnicodeString(good));
  read->Save(QELUnicodeString(good));
  OMDrop(read);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".good.qel.tmp" + std::to_string(getpid()) + ".1",
                                            "good.qel"}));
}

}  // namespace
