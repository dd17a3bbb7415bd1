/*
 * Drives the Elder annotation engine through its routine-style entry points, which take every
 * argument by pointer, against one data object per test. The fixture creates the data, makes its
 * container current with tcbcx01 and clears the engine log, so each test sees only its own calls.
 * TearDown clears the failures injected with SetFailure before releasing the data. The tests cover
 * creating and naming a standard, reading and writing parameters, walking graphism descriptions,
 * forgetting a released current container, duplicating and deleting texts and dimensions, and the
 * word bounds of dimension records.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "LifeCycleObject.h"
#include "QELContainer.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDimRecords.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIDuplicate.h"

namespace {

// A container's Elder data as the engine sees it, made current.
class ElderEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    _data = QELElderAnnotationData::Create();
    // The container's number for the routines is its entity's jele.
    _id = _data->GetEntity()->GetJele();
    int two = 2, one = 1;
    tcbcx01(&two, &one, &_id);
    // Clearing after setup keeps setup's own calls out of the log checks.
    QELElderAnnotationEngine::ClearLog();
  }
  void TearDown() override {
    // Failures a test injects are cleared so they do not reach the next test.
    QELElderAnnotationEngine::ClearFailures();
    _data->Release();
  }
  QELElderAnnotationData* _data = nullptr;
  int _id = 0;
};

TEST_F(ElderEngine, TheStandardExistsOnceCreatedAndTakesItsName) {
  int flag = 0, error = -1;
  // tcbaec sets a nonzero flag while the current container has no standard.
  tcbaec(&flag);
  EXPECT_NE(flag, 0);
  // Names are passed blank-padded to 16 characters.
  tcbcus("ASME            ", &error);
  EXPECT_NE(error, 0);  // nothing to name yet
  // crestd answers 0 once the standard is created.
  EXPECT_EQ(crestd(&_id), 0);
  tcbaec(&flag);
  EXPECT_EQ(flag, 0);
  tcbcus("ASME            ", &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(_data->GetStandard(), "ASME            ");
  const auto& log = QELElderAnnotationEngine::GetLog();
  ASSERT_FALSE(log.empty());
  // The last logged call is the naming, with the name as its first argument.
  EXPECT_EQ(log.back().routine, "tcbcus");
  EXPECT_EQ(log.back().arguments[0], "ASME            ");
}

TEST_F(ElderEngine, ParametersAreReadAndWrittenByCodeAndByIndexAndGeneralOnesRefused) {
  ASSERT_EQ(crestd(&_id), 0);
  int mode = 1, type = 8, count = 1, status = 0, error = -1;
  double height = 0;
  // Mode 1 with IAFHAU; type 8 goes with a double argument here and type 4 with an int below, each
  // with a count of one value.
  gyrcpn(&mode, "IAFHAU  ", &type, &count, &height, &status, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(status, 2);
  double bigger = 7.;
  // A successful write shows in the next read: 7 comes back.
  gymcpn(&mode, "IAFHAU  ", &type, &count, &bigger, &error);
  EXPECT_EQ(error, 0);
  gyrcpn(&mode, "IAFHAU  ", &type, &count, &height, &status, &error);
  EXPECT_EQ(height, 7.);

  int itype = 4, unit = 0, changed = 3;
  gyrcpn(&mode, "IUNITE  ", &itype, &count, &unit, &status, &error);
  EXPECT_EQ(status, 1);
  // As the test name has it, a general parameter such as IUNITE can be read but a write to it is
  // refused with a nonzero error.
  gymcpn(&mode, "IUNITE  ", &itype, &count, &changed, &error);
  EXPECT_NE(error, 0);

  int kind = 1, index = 193, graphism = 0, work = 0, two = 2, nine = 9;
  // Writes 9 into index 193 of kind 1 with tcuwxg, and tculxg reads it back.
  tcuwxg(&mode, &kind, &index, &two, &error, &nine);
  EXPECT_EQ(error, 0);
  tculxg(&mode, &kind, &index, &error, &graphism, &status, &work, &work);
  EXPECT_EQ(graphism, 9);

  // gymcpn is made to fail with error 4.
  QELElderAnnotationEngine::SetFailure("gymcpn", 4);
  gymcpn(&mode, "IAFHAU  ", &type, &count, &height, &error);
  EXPECT_EQ(error, 4);
  gyrcpn(&mode, "IAFHAU  ", &type, &count, &height, &status, &error);
  EXPECT_EQ(height, 7.);  // a failed write changes nothing
}

TEST_F(ElderEngine, GraphismDescriptionsAreWalkedByNumberAndReadBack) {
  ASSERT_EQ(crestd(&_id), 0);
  int cls = 3, count = -1;
  // Class 3 holds no descriptions before any are made.
  tcbnbd(&cls, &count);
  EXPECT_EQ(count, 0);
  double r[6] = {3.5, 1., 0., .2, 1., 1.};
  int i1 = 2, i2 = 1, f1 = 1, f2 = 0, error = -1;
  for (const char* name : {"AAAAAAAA        ", "BBBBBBBB        "}) {
    // The same buffer is both the description name and, through its first eight characters, its
    // font, which tculsg later reads back as AAAAAAAA.
    tcucsg(name, name, &r[0], &r[1], &r[2], &r[3], &i1, &r[4], &r[5], &i2, &f1, &f2, &error);
    EXPECT_EQ(error, 0);
  }
  int current = 0, next = 0, end = 0, walked = 0;
  char name[16];
  // gyspn1 gives the number after current and sets end when none follows. Starting from 0 the loop
  // sees both descriptions, so the last name read is the second one.
  for (gyspn1(&cls, &current, &next, &end); !end;
       current = next, gyspn1(&cls, &current, &next, &end)) {
    ++walked;
    gyrpn1(&cls, &next, name);
  }
  EXPECT_EQ(walked, 2);
  // The name buffer is not null-terminated, so exactly 16 characters are taken.
  EXPECT_EQ(std::string(name, 16), "BBBBBBBB        ");
  char font[8];
  double s[6] = {};
  int j1 = 0, j2 = 0, flags[2] = {};
  tculsg("AAAAAAAA        ", font, &s[0], &s[1], &s[2], &s[3], &j1, &s[4], &s[5], &j2, flags);
  EXPECT_EQ(std::string(font, 8), "AAAAAAAA");
  // The fourth real (.2), the first integer (2) and the second flag (0) come back where they were
  // passed.
  EXPECT_EQ(s[3], .2);
  EXPECT_EQ(j1, 2);
  EXPECT_EQ(flags[1], 0);
  char converted[QELElderFontNameBuffer];
  // Trailing blanks of the 8-character engine name are dropped: "SSS1" plus four blanks gives
  // "SSS1".
  sConvertFontlibNameToFontName("SSS1    ", converted);
  EXPECT_STREQ(converted, "SSS1");
}

TEST_F(ElderEngine, ACurrentContainerThatGoesIsForgotten) {
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentContainer(), _id);
  QELElderAnnotationData* other = QELElderAnnotationData::Create();
  // A second data object gets a different entity number from the fixture's.
  int id = other->GetEntity()->GetJele();
  EXPECT_NE(id, _id);
  SwapContainer(&id);
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentContainer(), id);
  // Releasing the current container's data resets the current container to 0, after which tcbaec
  // again reports no standard.
  other->Release();
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentContainer(), 0);
  int flag = 0;
  tcbaec(&flag);
  EXPECT_NE(flag, 0);
}

}  // namespace

namespace {

TEST_F(ElderEngine, ATextIsDuplicatedIntoAnotherContainerWithItsRuns) {
  QELElderAnnotationData* other = QELElderAnnotationData::Create();
  double x = 1., y = 2.;
  int length = 5, entity = 0;
  // Makes a five-character text in the fixture's container; entity receives its number, with 0
  // meaning none was made.
  cretext(&_id, &x, &y, &length, "HELLO", &entity);
  ASSERT_NE(entity, 0);
  QELIDuplicate_var duplicate(
      static_cast<QELBaseUnknown*>(QELElderAnnotationEngine::EntityOf(entity)));
  ASSERT_TRUE(duplicate);
  // A null target yields no copy.
  EXPECT_EQ(duplicate->Duplicate(nullptr), nullptr);
  // Without a container object, the container's entity names the target.
  QELIAEntity* copy = dynamic_cast<QELIAEntity*>(duplicate->Duplicate(other->GetEntity()));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetJele(), entity);
  // The copy belongs to the target container, not to the container of the text it was copied from.
  EXPECT_EQ(QELElderAnnotationEngine::ContainerOf(copy->GetJele()), other->GetEntity()->GetJele());
  int copied = copy->GetJele(), lines = 0;
  // tcvisu selects the copy and tcgltn gives the line count of the selection: one for HELLO.
  tcvisu(&copied);
  tcgltn(&lines);
  EXPECT_EQ(lines, 1);
  copy->Release();
  other->Release();
}

// A text or dimension goes through its LifeCycleObject (delent); once gone, the engine
// no longer knows it and binds nothing to it, while a container entity cannot go that way.
TEST_F(ElderEngine, TextsAndDimensionsAreDeletedOnceAndContainersNot) {
  double x = 1., y = 2., a = 0., b = 0., c = 10., d = 0.;
  int length = 1, text = 0, dimension = 0, one = 1, error = -1;
  cretext(&_id, &x, &y, &length, "A", &text);
  credist(&_id, &a, &b, &c, &d, &dimension);
  for (int entity : {text, dimension}) {
    SCOPED_TRACE(entity);
    ASSERT_NE(entity, 0);
    QELIAEntity* object = QELElderAnnotationEngine::EntityOf(entity);
    LifeCycleObject_var life(static_cast<QELBaseUnknown*>(object));
    ASSERT_TRUE(life);
    tcvisu(&entity);
    // The log is cleared so that remove(0) is seen to make exactly one engine call, delent.
    QELElderAnnotationEngine::ClearLog();
    life->remove(0);
    ASSERT_EQ(QELElderAnnotationEngine::GetLog().size(), 1u);
    EXPECT_EQ(QELElderAnnotationEngine::GetLog()[0].routine, "delent");
    EXPECT_EQ(QELElderAnnotationEngine::EntityOf(entity), nullptr);
    // Binding an interface to the number of a deleted entity answers null.
    EXPECT_EQ(QELIABindInterface(&entity, "QELIDuplicate", &one), nullptr);
    int lines = -1;
    tcgltn(&lines);  // the selection went with it
    EXPECT_EQ(lines, 0);
    // A second delent on the same number reports error 1.
    delent(&entity, &error);
    EXPECT_EQ(error, 1);
  }
  // delent on the container's own number also reports 1 and leaves its entity in place.
  delent(&_id, &error);
  EXPECT_EQ(error, 1);
  EXPECT_NE(QELElderAnnotationEngine::EntityOf(_id), nullptr);
}

}  // namespace

// The words of a dimension record are read and written where the engine lays them, and
// never across the record's end.
TEST(ElderDimRecords, WordsStayInsideTheirRecord) {
  // Writes past a record's last word are ignored and reads there answer 0. Word 28 lies inside the
  // head record and 30 lies past it; for the geometry record, 320 lies inside and 324 past.
  // Writing word 30 leaves word 28 unchanged.
  ElderDimHead head;
  head.SetInt(28, 7);
  EXPECT_EQ(head.GetInt(28), 7);
  head.SetInt(30, 9);
  EXPECT_EQ(head.GetInt(30), 0);
  EXPECT_EQ(head.GetInt(28), 7);
  ElderDimGeo geo;
  geo.SetReal(320, 1.5);
  EXPECT_EQ(geo.GetReal(320), 1.5);
  geo.SetReal(324, 2.5);
  EXPECT_EQ(geo.GetReal(324), 0);
  // A huge index from a wrapped -1 also answers 0 rather than wrapping into the record.
  EXPECT_EQ(geo.GetInt(static_cast<std::size_t>(-1)), 0);
}
