// The display side of the Elder annotation engine: the current entity, the display
// lists of its texts and dimensions and of the display fixture, tessellation, reference
// codes, the output transformation, fonts and symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "QEL4x4Matrix.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDisplayFixture.h"
#include "QELElderRoutines.h"
#include "QELFont.h"
#include "QELIAEntity.h"

namespace {

// Pi for angles in radians: arcs, turned texts and the view rotation.
constexpr double Pi = 3.14159265358979323846;

// One element's values, as the representation reads them.
std::vector<double> Values(int kind, int index, int element) {
  int type = -1, count = -1, written = -1;
  tcvcog(&kind, &index, &element, &type, &count);
  std::vector<double> values(static_cast<std::size_t>(count));
  tcvcoi(&kind, &index, &element, &written, values.data());
  EXPECT_EQ(written, count);
  return values;
}

// tcvcod counts the current entity's graphics of one kind: 1 texts, 2 curves, 4 polygons, 5
// contours, as the fixture list test shows.
int Count(int kind) {
  int count = -1;
  tcvcod(&kind, &count);
  return count;
}

// tcvcoj gives the reference code of one graphic; bad kinds or indexes give 0.
int Code(int kind, int index) {
  int code = -1;
  tcvcoj(&kind, &index, &code);
  return code;
}

// Splits a code into subPart, subIndex, third and colour, read as decimal digits from the right:
// 21734 gives colour 4, third 3, subIndex 17 and subPart 2.
QELElderCodeAnswer Answer(int code) {
  int one = 1, a = -1, b = -1, c = -1, d = -1, work = -1;
  tcvakg(&one, &one, &code, &a, &b, &c, &d, &work);
  return {a, b, c, d};
}

// v2sco3 makes the entity current for the tcvco queries; the zeros fill its remaining arguments.
void MakeCurrent(int entity) {
  int zero = 0;
  v2sco3(&entity, &zero, &zero, &zero, &zero);
}

// The routine names from the engine log, in call order.
std::vector<std::string> Routines() {
  std::vector<std::string> names;
  for (const auto& call : QELElderAnnotationEngine::GetLog()) names.push_back(call.routine);
  return names;
}

// An Elder annotation container made current, its texts and dimensions shown.
class ElderDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    _data = QELElderAnnotationData::Create();
    _id = _data->GetEntity()->GetJele();
    int two = 2, one = 1;
    // Makes the container current before any text or dimension is made in it.
    tcbcx01(&two, &one, &_id);
    QELElderAnnotationEngine::ClearLog();
  }
  // v2sco4 ends any current entity and Clear drops the fixture lists and answers, so nothing
  // carries over between tests.
  void TearDown() override {
    v2sco4();
    QELElderDisplayFixture::Clear();
    QELElderAnnotationEngine::ClearFailures();
    _data->Release();
  }
  // Makes a text in the fixture's container at (x, y) and returns its number, or 0 if none was
  // made.
  int Text(double x, double y, const std::string& text) {
    int length = static_cast<int>(text.size()), entity = 0;
    cretext(&_id, &x, &y, &length, text.data(), &entity);
    return entity;
  }
  QELElderAnnotationData* _data = nullptr;
  int _id = 0;
};

TEST_F(ElderDisplay, AnEngineTextIsOneTextOfItsStringFontHeightPositionAndAngle) {
  int entity = Text(10, 20, "AB");
  ASSERT_NE(entity, 0);
  QELElderAnnotationEngine::ClearLog();
  int members = -1, c1 = -1, c2 = -1, category = -1, error = -1;
  // v2sco1 describes an entity without making it current: category 1 for a text, with no members.
  v2sco1(&entity, &members, &c1, &c2, &category, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(category, 1);
  EXPECT_EQ(members, 0);
  EXPECT_EQ(c1, _id);  // the container the text was made in
  EXPECT_EQ(c2, 0);    // the annotation display context
  int index = 0;
  // Only now do the count and value queries answer for this text.
  v2sco3(&entity, &index, &members, &c1, &c2);
  EXPECT_EQ(QELElderDisplayFixture::GetCurrentEntity(), entity);

  // A text is one text graphic, with no curves, polygons or contours.
  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(4), 0);
  EXPECT_EQ(Count(5), 0);
  // 11700 reads as subPart 1, subIndex 17, third 0, colour 0.
  EXPECT_EQ(Code(1, 1), 11700);
  const QELElderCodeAnswer simple = Answer(11700);
  EXPECT_EQ(simple.subPart, 1);
  EXPECT_EQ(simple.subIndex, 17);

  int one = 1, length = -1;
  char font[8];
  char bytes[QELElderDisplayTextBytes];
  // The font comes back blank-padded to 8 characters, and length counts the string's bytes.
  tcvcof(&one, font, &length, bytes);
  EXPECT_EQ(std::string(font, 8), "SSS1    ");
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(length)), "AB");

  double x = 0, y = 0, h = 0, angle = -1, r1 = 0, r2 = 0, r3 = -1;
  int s1 = 0, s2 = 0, s3 = -1, flag = -1;
  tcvcoz(&one, &x, &y, &h, &s1, &s2, &s3, &flag, &angle, &r1, &r2, &r3);
  // Without a standard the text height is 3.5.
  EXPECT_DOUBLE_EQ(h, 3.5);
  EXPECT_DOUBLE_EQ(x, 10.);
  EXPECT_DOUBLE_EQ(y, 20. + 3.5 / 2);  // the left end at mid-height
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 3);
  EXPECT_EQ(s3, 0);
  EXPECT_EQ(flag, 0);
  EXPECT_DOUBLE_EQ(angle, 0.);
  EXPECT_DOUBLE_EQ(r1, 1. / 7.);
  EXPECT_DOUBLE_EQ(r2, 1.);
  EXPECT_DOUBLE_EQ(r3, 0.);

  // The block is the text's box, as gygenc gives it.
  double block[8], box[8];
  // Each character counts as 0.8 h wide: two characters at h = 3.5 give 5.6, so the right edge is
  // at x = 15.6.
  tcvcop(block);
  gygenc(&entity, box, &error);
  for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(block[k], box[k]) << k;
  EXPECT_DOUBLE_EQ(block[2], 10. + 0.8 * 3.5 * 2);

  v2sco4();
  // After v2sco4 there is no current entity and every count falls to 0.
  EXPECT_EQ(QELElderDisplayFixture::GetCurrentEntity(), 0);
  EXPECT_EQ(Count(1), 0);
  // Every query is logged, including those that found nothing: the four Count calls give four
  // tcvcod entries, and the Count after v2sco4 gives one more.
  const std::vector<std::string> expected = {"v2sco1", "v2sco3", "tcvcod", "tcvcod", "tcvcod",
                                             "tcvcod", "tcvcoj", "tcvakg", "tcvcof", "tcvcoz",
                                             "tcvcop", "gygenc", "v2sco4", "tcvcod"};
  EXPECT_EQ(Routines(), expected);
}

TEST_F(ElderDisplay, AnEngineTextFollowsItsStandardAndTheAngleTcgmrfWrites) {
  // The standard's IAFHAU value of 7 becomes the height of texts made afterwards.
  ASSERT_EQ(crestd(&_id), 0);
  int mode = 1, type = 8, count = 1, error = -1;
  double seven = 7.;
  gymcpn(&mode, "IAFHAU  ", &type, &count, &seven, &error);
  ASSERT_EQ(error, 0);
  int entity = Text(10, 20, "A");
  int header[QELElderTextHeaderWords], work = -1, zero = 0;
  // giucnz gives the text's header words, which tcgmrf rewrites with the angle pi/2; work 0
  // reports success.
  giucnz(&entity, header, &work);
  double quarter = Pi / 2;
  tcgmrf(header, &zero, &zero, &zero, &zero, &zero, &zero, &quarter, &work);
  EXPECT_EQ(work, 0);

  MakeCurrent(entity);
  int one = 1, s = 0, flag = 0;
  double x = 0, y = 0, h = 0, angle = 0, r = 0;
  tcvcoz(&one, &x, &y, &h, &s, &s, &s, &flag, &angle, &r, &r, &r);
  EXPECT_DOUBLE_EQ(h, 7.);
  // The angle is read back in degrees.
  EXPECT_NEAR(angle, 90., 1e-12);
  // Mid-height of a text turned a quarter: 3.5 to the left of its corner.
  EXPECT_NEAR(x, 10. - 3.5, 1e-12);
  // Turned a quarter, the text keeps its y at the corner's 20.
  EXPECT_NEAR(y, 20., 1e-12);
}

TEST_F(ElderDisplay, AnEngineDimensionShowsItsLinesArrowsAndValue) {
  double a = 0, b = 0, c = 10, d = 0;
  int entity = 0;
  // A distance dimension measuring from (0, 0) to (10, 0).
  credist(&_id, &a, &b, &c, &d, &entity);
  ASSERT_NE(entity, 0);
  int members = -1, c1 = -1, c2 = -1, category = -1, error = -1;
  v2sco1(&entity, &members, &c1, &c2, &category, &error);
  // Category 2 marks a dimension; its first context is the container it was made in.
  EXPECT_EQ(category, 2);
  EXPECT_EQ(c1, _id);
  MakeCurrent(entity);

  // Three curves (the dimension line and two extension lines), three polygons (two arrows and the
  // frame), three contours and one text (the value).
  ASSERT_EQ(Count(2), 3);
  ASSERT_EQ(Count(4), 3);
  ASSERT_EQ(Count(5), 3);
  ASSERT_EQ(Count(1), 1);

  // The dimension line, 2 h above the measured points: clippable, code (2, 0).
  int two = 2, four = 4, five = 5, index = 1, flag = -1, first = -1, second = -1;
  // Curve values are x1, y1, x2, y2; y = 7 is 2 h for h = 3.5.
  EXPECT_EQ(Values(2, 1, 1), (std::vector<double>{0, 7, 10, 7}));
  tcvcoe(&two, &index, &flag);
  EXPECT_EQ(flag, 1);
  // 2001 reads as subPart 2, subIndex 0, third 0, colour 1.
  EXPECT_EQ(Code(2, 1), 2001);
  EXPECT_EQ(Answer(2001).subPart, 2);
  EXPECT_EQ(Answer(2001).subIndex, 0);
  EXPECT_EQ(Answer(2001).colour, 1);
  // The extension lines: (3, 1) and (3, 2), not clippable.
  EXPECT_EQ(Values(2, 2, 1), (std::vector<double>{0, 1.75, 0, 8.75}));
  // Each extension line runs from h/2 = 1.75 to 2.5 h = 8.75 above its measured point.
  EXPECT_EQ(Values(2, 3, 1), (std::vector<double>{10, 1.75, 10, 8.75}));
  index = 2;
  tcvcoe(&two, &index, &flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Answer(Code(2, 2)).subPart, 3);
  EXPECT_EQ(Answer(Code(2, 2)).subIndex, 1);
  EXPECT_EQ(Answer(Code(2, 3)).subPart, 3);
  EXPECT_EQ(Answer(Code(2, 3)).subIndex, 2);

  // Arrow heads: filled triangles with the tip on the line's end, drawn as polygons.
  const std::vector<double> arrow = Values(4, 1, 1);
  ASSERT_EQ(arrow.size(), 8u);
  // The tip is at (0, 7), a corner lies h = 3.5 along the line and h/6 above it, and the fourth
  // point's x returns to the tip.
  EXPECT_DOUBLE_EQ(arrow[0], 0.);
  EXPECT_DOUBLE_EQ(arrow[1], 7.);
  EXPECT_DOUBLE_EQ(arrow[2], 3.5);
  EXPECT_NEAR(arrow[3], 7. + 3.5 / 6, 1e-12);
  EXPECT_DOUBLE_EQ(arrow[6], 0.);
  index = 1;
  // tcvcov gives two visibility flags: polygon 1 answers (1, 0) and contour 1 answers (0, 1).
  tcvcov(&four, &index, &first, &second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  tcvcov(&five, &index, &first, &second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Each contour carries the same points as the polygon of the same index.
  EXPECT_EQ(Values(5, 2, 1), Values(4, 2, 1));
  // The value's frame: a hidden polygon round the value.
  index = 3;
  double thickness = 0;
  int lineType = 0, notPickable = -1, flagB = -1, hidden = -1, colour = 0;
  tcvcob(&four, &index, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  EXPECT_EQ(hidden, 1);
  // The frame's attributes: thickness 0.13, line type 1, colour 1.
  EXPECT_DOUBLE_EQ(thickness, 0.13);
  EXPECT_EQ(lineType, 1);
  EXPECT_EQ(colour, 1);
  // Ten values are five points, a closed outline round the value.
  EXPECT_EQ(Values(4, 3, 1).size(), 10u);
  // Contour 3 gives polygon 3 its attributes: hidden too, and never drawn as a contour.
  hidden = -1;
  tcvcob(&five, &index, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  EXPECT_EQ(hidden, 1);
  tcvcov(&five, &index, &first, &second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Values(5, 3, 1), Values(4, 3, 1));

  // The value: "10.00", (1, 1), centred on the dimension line.
  int one = 1, length = 0;
  char font[8], bytes[QELElderDisplayTextBytes];
  tcvcof(&one, font, &length, bytes);
  // The measured length of 10 is written with two decimals.
  EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(length)), "10.00");
  EXPECT_EQ(Code(1, 1), 1100);
  EXPECT_EQ(Answer(1100).subPart, 1);
  EXPECT_EQ(Answer(1100).subIndex, 1);
  double x = 0, y = 0, h = 0, angle = -1, r = 0;
  int s = 0;
  tcvcoz(&one, &x, &y, &h, &s, &s, &s, &flag, &angle, &r, &r, &r);
  // w is the value's width: 5 characters at 0.8 h each, 14, so the text starts w/2 left of the
  // middle x = 5.
  const double w = 0.8 * 3.5 * 5;
  EXPECT_DOUBLE_EQ(x, 5. - w / 2);
  EXPECT_DOUBLE_EQ(y, 7.);
  EXPECT_DOUBLE_EQ(angle, 0.);
  double block[8];
  tcvcop(block);
  // The block spans y from 7 - h/2 = 5.25 to 7 + h/2 = 8.75 around the line.
  const double expected[8] = {5 - w / 2, 5.25, 5 + w / 2, 5.25, 5 + w / 2, 8.75, 5 - w / 2, 8.75};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(block[k], expected[k], 1e-12) << k;
}

TEST_F(ElderDisplay, AFixtureListIsReadBackWhole) {
  // A display list built by hand and given to the fixture, bypassing the engine.
  QELElderDisplayList list;
  list.category = 2;
  // The context comes back from v2sco1 as c1 and c2.
  list.context = {7, 9};
  // A polyline of three points, an arc from 0 to pi/2 and a sampled curve.
  QELElderDisplayGraphic curve;
  curve.code = 12;
  // Attributes in order: thickness, line type, notPickable, flagB, hidden, colour, as tcvcob reads
  // them back below.
  curve.attributes = {0.3499, 64, 1, 1, 0, 255};
  curve.elements = {{1, {0, 0, 10, 0, 10, 5}}, {2, {1, 2, 5, 0, Pi / 2}}, {4, {0, 0, 1, 2, 2, 0}}};
  QELElderDisplayGraphic clipped;
  clipped.code = 13;
  clipped.clippable = 1;
  // Only the thickness is set; the colour read back is 1, the default.
  clipped.attributes.thickness = 0.35;
  clipped.elements = {{1, {-5, 2, 15, 2}}};
  list.curves = {curve, clipped};
  QELElderDisplayGraphic polygon;
  polygon.code = 20;
  polygon.attributes.hidden = 1;
  polygon.attributes.thickness = 1.75;
  polygon.visibility = {1, 0};
  polygon.elements = {{1, {0, 0, 4, 0, 4, 4, 0, 0}}};
  list.polygons = {polygon};
  QELElderDisplayGraphic contour = polygon;
  contour.code = 21;
  contour.visibility = {0, 1};
  contour.attributes.hidden = 0;
  list.contours = {contour};
  QELElderDisplayText text;
  text.code = 30;
  text.font = "QVFT";
  // A single non-ASCII byte, which must come back unchanged.
  text.bytes = "\xEF";
  text.placement.x = 3;
  text.placement.y = 4;
  text.placement.height = 5;
  text.placement.settings = {2, 4, 6};
  text.placement.flag = 1;
  text.placement.angle = 30;
  text.placement.reals = {0.5, 2, 15};
  list.texts = {text};
  list.block = {0, 0, 8, 0, 8, 2, 0, 2};
  list.answers[30] = {1, 17, 0, 0};
  list.answers[12] = {4, 0, 0, 2};
  int entity = QELElderDisplayFixture::Define(list);
  // Fixture entities are numbered from FirstEntity upward.
  EXPECT_GE(entity, QELElderDisplayFixture::FirstEntity);

  int members = -1, c1 = -1, c2 = -1, category = -1, error = -1;
  v2sco1(&entity, &members, &c1, &c2, &category, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(category, 2);
  EXPECT_EQ(c1, 7);
  EXPECT_EQ(c2, 9);
  EXPECT_EQ(members, 0);
  int index = 0;
  v2sco3(&entity, &index, &members, &c1, &c2);

  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(Count(4), 1);
  EXPECT_EQ(Count(5), 1);
  EXPECT_EQ(Code(2, 1), 12);
  EXPECT_EQ(Code(2, 2), 13);
  EXPECT_EQ(Code(4, 1), 20);
  EXPECT_EQ(Code(5, 1), 21);
  EXPECT_EQ(Code(1, 1), 30);

  int two = 2, one = 1, elements = -1, type = -1, count = -1;
  // tcvcoh gives the number of elements of one graphic.
  tcvcoh(&two, &one, &elements);
  EXPECT_EQ(elements, 3);
  for (int element = 1; element <= 3; ++element) {
    tcvcog(&two, &one, &element, &type, &count);
    EXPECT_EQ(type, curve.elements[static_cast<std::size_t>(element - 1)].type);
    EXPECT_EQ(Values(2, 1, element), curve.elements[static_cast<std::size_t>(element - 1)].values);
  }
  int flag = -1;
  // Only the second curve was marked clippable.
  tcvcoe(&two, &one, &flag);
  EXPECT_EQ(flag, 0);
  tcvcoe(&two, &two, &flag);
  EXPECT_EQ(flag, 1);

  double thickness = 0;
  int lineType = 0, notPickable = 0, flagB = 0, hidden = -1, colour = 0;
  tcvcob(&two, &one, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  EXPECT_DOUBLE_EQ(thickness, 0.3499);
  EXPECT_EQ(lineType, 64);
  EXPECT_EQ(notPickable, 1);
  EXPECT_EQ(flagB, 1);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(colour, 255);
  tcvcob(&two, &two, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  EXPECT_DOUBLE_EQ(thickness, 0.35);
  EXPECT_EQ(colour, 1);
  int four = 4, five = 5, first = -1, second = -1;
  tcvcob(&four, &one, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
  EXPECT_DOUBLE_EQ(thickness, 1.75);
  EXPECT_EQ(hidden, 1);
  tcvcov(&four, &one, &first, &second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  tcvcov(&five, &one, &first, &second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  char font[8], bytes[QELElderDisplayTextBytes];
  int length = 0;
  tcvcof(&one, font, &length, bytes);
  // The font comes back blank-padded to 8 characters.
  EXPECT_EQ(std::string(font, 8), "QVFT    ");
  ASSERT_EQ(length, 1);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xEF);
  double x = 0, y = 0, h = 0, angle = 0, r1 = 0, r2 = 0, r3 = 0;
  int s1 = 0, s2 = 0, s3 = 0;
  tcvcoz(&one, &x, &y, &h, &s1, &s2, &s3, &flag, &angle, &r1, &r2, &r3);
  EXPECT_EQ((std::vector<double>{x, y, h, angle, r1, r2, r3}),
            (std::vector<double>{3, 4, 5, 30, 0.5, 2, 15}));
  EXPECT_EQ((std::vector<int>{s1, s2, s3, flag}), (std::vector<int>{2, 4, 6, 1}));
  double block[8];
  tcvcop(block);
  // The block comes back exactly as it was given.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(block[k], list.block[static_cast<std::size_t>(k)]);

  EXPECT_EQ(Answer(30).subIndex, 17);
  EXPECT_EQ(Answer(12).subPart, 4);
  EXPECT_EQ(Answer(12).colour, 2);

  // The list read back as the fixture keeps it.
  QELElderDisplayList kept;
  ASSERT_TRUE(QELElderDisplayFixture::GetList(entity, kept));
  // The fixture stores the font already padded, not as it was given.
  EXPECT_EQ(kept.texts[0].font, "QVFT    ");
  EXPECT_EQ(kept.curves.size(), 2u);

  // Removed, the entity is unknown; Clear forgets the answers.
  v2sco4();
  QELElderDisplayFixture::Remove(entity);
  v2sco1(&entity, &members, &c1, &c2, &category, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(category, 0);
  QELElderDisplayFixture::Clear();
  EXPECT_EQ(Answer(30).subPart, 0);  // decimal: 30 is (0, 0, 3, 0)
  EXPECT_EQ(Answer(30).third, 3);
}

TEST_F(ElderDisplay, AFixtureListReplacesAnEngineEntitysOwn) {
  int entity = Text(0, 0, "X");
  QELElderDisplayList list;
  list.curves.push_back({5, {}, 0, {1, 1}, {{1, {0, 0, 1, 1}}}});
  // Set attaches a list to an existing engine entity; while attached, the list is shown instead of
  // the entity's own text.
  QELElderDisplayFixture::Set(entity, list);
  MakeCurrent(entity);
  EXPECT_EQ(Count(1), 0);
  EXPECT_EQ(Count(2), 1);
  v2sco4();
  QELElderDisplayFixture::Remove(entity);
  MakeCurrent(entity);
  EXPECT_EQ(Count(1), 1);  // the engine's own again
  EXPECT_EQ(Count(2), 0);
}

TEST_F(ElderDisplay, ADimensionSystemListsItsMembers) {
  QELElderDisplayList list;
  // Category 3 with members, as a dimension system is described.
  list.category = 3;
  list.members = {101, 102, 103};
  int entity = QELElderDisplayFixture::Define(list);
  int members = -1, c1 = -1, c2 = -1, category = -1, error = -1;
  // The display context set here is answered as c2 for a fixture entity.
  SetCurrentAnndVisuContext(1);
  v2sco1(&entity, &members, &c1, &c2, &category, &error);
  EXPECT_EQ(members, 3);
  EXPECT_EQ(category, 3);
  EXPECT_EQ(c1, 0);
  EXPECT_EQ(c2, 1);  // the display context
  EXPECT_EQ(GetCurrentAnndVisuContext(), 1);
  SetCurrentAnndVisuContext(0);
  int room = 2, listed[3] = {0, 0, -7}, count = -1;
  // room caps how many members v2sco2 writes, and count is the number actually written.
  v2sco2(&entity, &room, listed, &count, &error);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(listed[0], 101);
  EXPECT_EQ(listed[1], 102);
  EXPECT_EQ(listed[2], -7);  // never past the room given
  room = 3;
  v2sco2(&entity, &room, listed, &count, &error);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(listed[2], 103);
}

TEST_F(ElderDisplay, BadKindsIndexesAndElementsGiveZeroCountsAndLeaveOutputsAlone) {
  QELElderDisplayList list;
  // A clippable curve and one text, so that kinds 2 and 1 hold exactly one entry each.
  list.curves.push_back({5, {}, 1, {1, 1}, {{1, {0, 0, 1, 1}}}});
  list.texts.push_back({});
  list.texts[0].bytes = "T";
  list.block = {1, 2, 3, 4, 5, 6, 7, 8};
  int entity = QELElderDisplayFixture::Define(list);

  // No current entity yet: nothing.
  EXPECT_EQ(Count(2), 0);
  // Prefilled so that an untouched output can be recognised.
  double block[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  tcvcop(block);
  EXPECT_EQ(block[0], -1);

  MakeCurrent(entity);
  // Kinds 0, 3 and 6 are unknown and count 0.
  EXPECT_EQ(Count(3), 0);
  EXPECT_EQ(Count(0), 0);
  EXPECT_EQ(Count(6), 0);
  // Indexes 0, past the end and negative, the unknown kind 3, kind 4 with no polygons, and text
  // indexes 0 and 2 when only one text exists.
  for (auto [kind, index] : {std::pair{2, 0}, std::pair{2, 2}, std::pair{2, -1}, std::pair{3, 1},
                             std::pair{4, 1}, std::pair{1, 2}, std::pair{1, 0}}) {
    EXPECT_EQ(Code(kind, index), 0) << kind << " " << index;
    int count = -1, flag = -1, first = -1, second = -1;
    tcvcoh(&kind, &index, &count);
    EXPECT_EQ(count, 0);
    tcvcoe(&kind, &index, &flag);
    EXPECT_EQ(flag, 0);
    tcvcov(&kind, &index, &first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    double thickness = -1;
    int lineType = -1, notPickable = -1, flagB = -1, hidden = -1, colour = -1;
    tcvcob(&kind, &index, &thickness, &lineType, &notPickable, &flagB, &hidden, &colour);
    EXPECT_EQ(thickness, -1);
    EXPECT_EQ(colour, -1);
  }
  int two = 2, one = 1, type = -1, count = -1, written = -1;
  // Element 0, one past the only element, and a negative element.
  for (int element : {0, 2, -3}) {
    tcvcog(&two, &one, &element, &type, &count);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(count, 0);
    double untouched = -1;
    tcvcoi(&two, &one, &element, &written, &untouched);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(untouched, -1);
  }
  int bad = 2, length = -1;
  char font[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'}, bytes[4] = {'z', 'z', 'z', 'z'};
  // A bad text index blanks the font and sets the length to 0, yet leaves the bytes untouched.
  tcvcof(&bad, font, &length, bytes);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(std::string(font, 8), "        ");
  EXPECT_EQ(bytes[0], 'z');
  double x = -1, h = -1, angle = -1, r = -1;
  int s = -1, flag = -1;
  // tcvcoz with a bad index leaves every output as it was.
  tcvcoz(&bad, &x, &x, &h, &s, &s, &s, &flag, &angle, &r, &r, &r);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(s, -1);

  // An unknown entity: errors, and no current entity after v2sco3.
  int unknown = 999999, members = -1, c = -1, category = -1, error = -1;
  v2sco1(&unknown, &members, &c, &c, &category, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(members, 0);
  int room = 4, listed[4], listedCount = -1;
  v2sco2(&unknown, &room, listed, &listedCount, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(listedCount, 0);
  // Making an unknown entity current leaves no current entity at all.
  MakeCurrent(unknown);
  EXPECT_EQ(QELElderDisplayFixture::GetCurrentEntity(), 0);
  EXPECT_EQ(Count(2), 0);
  int lines = -1, longest = -1;
  // tcgltl also reports error 1 and no lines for an unknown entity.
  tcgltl(&unknown, &lines, &longest, &error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(lines, 0);

  // A failing routine answers as for a bad index.
  MakeCurrent(entity);
  // An injected tcvcod failure makes Count answer 0, as for a bad index; an injected v2sco1
  // failure comes back as its error code.
  QELElderAnnotationEngine::SetFailure("tcvcod", 3);
  EXPECT_EQ(Count(2), 0);
  QELElderAnnotationEngine::SetFailure("v2sco1", 5);
  v2sco1(&entity, &members, &c, &c, &category, &error);
  EXPECT_EQ(error, 5);
}

TEST_F(ElderDisplay, TcvcosGivesTheCountFirstThenThePointsAndTheirBox) {
  // A quadratic Bezier curve (0, 0), (1, 2), (2, 0): five samples per span.
  double values[6] = {0, 0, 1, 2, 2, 0};
  int valueCount = 6, mode = 5, count = 0;
  double box[4] = {-1, -1, -1, -1};
  // A null points buffer only asks for the count: 11 points for these three control points, and
  // the box is not written.
  tcvcos(&valueCount, values, &mode, &count, nullptr, box);
  ASSERT_EQ(count, 11);
  EXPECT_EQ(box[0], -1);  // nothing written for the count
  std::vector<double> points(22, -1.);
  int room = 10;
  // room is both the space given and, on return, the count needed; with too little room nothing is
  // written.
  tcvcos(&valueCount, values, &mode, &room, points.data(), box);
  EXPECT_EQ(room, 11);  // too little room: the count needed, nothing written
  EXPECT_EQ(points[0], -1.);
  tcvcos(&valueCount, values, &mode, &count, points.data(), box);
  EXPECT_EQ(count, 11);
  EXPECT_DOUBLE_EQ(points[0], 0.);
  EXPECT_DOUBLE_EQ(points[1], 0.);
  // Samples fall at t = k/10; point 5 is t = 1/2, where x = 0.25*0 + 0.5*1 + 0.25*2 = 1 and y =
  // 0.5*2 = 1.
  EXPECT_DOUBLE_EQ(points[10], 1.);  // t = 1/2: (1, 1)
  EXPECT_DOUBLE_EQ(points[11], 1.);
  EXPECT_DOUBLE_EQ(points[20], 2.);
  EXPECT_DOUBLE_EQ(points[21], 0.);
  // The box is min x, max x, min y, max y: 0, 2, 0 and 1.
  EXPECT_DOUBLE_EQ(box[0], 0.);
  EXPECT_DOUBLE_EQ(box[1], 2.);
  EXPECT_DOUBLE_EQ(box[2], 0.);
  EXPECT_DOUBLE_EQ(box[3], 1.);
  // One control point, or none: no points.
  valueCount = 2, count = 5;
  tcvcos(&valueCount, values, &mode, &count, points.data(), box);
  EXPECT_EQ(count, 0);
  valueCount = 6, count = 5;
  tcvcos(&valueCount, nullptr, &mode, &count, points.data(), box);
  EXPECT_EQ(count, 0);
}

TEST_F(ElderDisplay, TcvakgReadsCodesAsDecimalWordsUnlessTheFixtureAnswers) {
  // 2002 reads as subPart 2 with colour 2.
  EXPECT_EQ(Answer(2002).subPart, 2);
  EXPECT_EQ(Answer(2002).colour, 2);
  EXPECT_EQ(Answer(3100).subIndex, 1);
  const QELElderCodeAnswer five = Answer(21734);
  EXPECT_EQ(five.subPart, 2);
  EXPECT_EQ(five.subIndex, 17);
  EXPECT_EQ(five.third, 3);
  EXPECT_EQ(five.colour, 4);
  // A negative code is read by its absolute value.
  EXPECT_EQ(Answer(-1100).subPart, 1);
  // A fixture answer for code 77 overrides the decimal reading.
  QELElderDisplayFixture::SetCodeAnswer(77, {4, 3, 2, 1});
  const QELElderCodeAnswer fixed = Answer(77);
  EXPECT_EQ((std::vector<int>{fixed.subPart, fixed.subIndex, fixed.third, fixed.colour}),
            (std::vector<int>{4, 3, 2, 1}));
  // A failing tcvakg zeroes the parts and returns the failure code in work.
  QELElderAnnotationEngine::SetFailure("tcvakg", 2);
  int one = 1, code = 77, a = -1, b = -1, c = -1, d = -1, work = -1;
  tcvakg(&one, &one, &code, &a, &b, &c, &d, &work);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(work, 2);
}

TEST_F(ElderDisplay, ThePointTransformAppliesTheTransformationOfTcvcor) {
  // A view turned a quarter at scale 2, as the representation gives it.
  const double s = 2, a = Pi / 2;
  // A 3x3 row-major rotation by a quarter turn, scaled by 2.
  double matrix[9] = {
      std::cos(a) * s, -std::sin(a) * s, 0, std::sin(a) * s, std::cos(a) * s, 0, 0, 0, 0};
  double one = 1, width = 2458.5, height = 1808, scale = s;
  int low = -32767, high = 32767, f1 = 1, f0 = 0;
  // tcvcor stores the output transformation, which stays in force until v2sco4.
  tcvcor(&scale, &one, matrix, &width, &height, &low, &high, &low, &high, &low, &high, &f1, &f0);
  double values[12];
  QEL4x4Matrix placement(QELMathVector(1, 0, 0), QELMathVector(0, 0, 1), QELMathVector(0, -1, 0),
                         QELMathPoint(5, 6, 7));
  // The twelve values are three axes and the origin: index 5 is the second axis's z (1) and index
  // 9 the origin's x (5).
  placement.GetValues(values);
  int two = 2, flag = 1;
  // tcvco3 stores the placement with its flag, as GetPlacement reads it back.
  tcvco3(&two, &flag, values);
  const QELElderPlacement kept = QELElderDisplayFixture::GetPlacement();
  EXPECT_EQ(kept.flag, 1);
  EXPECT_EQ(kept.values[9], 5.);
  EXPECT_EQ(kept.values[5], 1.);

  QELElderDisplayList list;
  int entity = QELElderDisplayFixture::Define(list);
  MakeCurrent(entity);
  const QELElderOutputTransformation t = QELElderDisplayFixture::GetOutputTransformation();
  EXPECT_EQ(t.set, 1);
  EXPECT_EQ(t.viewScale, 2.);
  EXPECT_EQ(t.referenceWidth, 2458.5);
  EXPECT_EQ(t.ranges[5], 32767);
  EXPECT_EQ(t.flags[0], 1);

  QELDrwPtTransform transform;
  double x = 1, y = 0;
  // (1, 0) turned a quarter and scaled by 2 gives (0, 2).
  transform.ApplyToPoint(x, y);
  EXPECT_NEAR(x, 0., 1e-12);
  EXPECT_NEAR(y, 2., 1e-12);
  float fx = 0.f, fy = 3.f;
  // (0, 3) gives (-6, 0).
  transform.ApplyToPoint(fx, fy);
  EXPECT_NEAR(fx, -6.f, 1e-6f);
  EXPECT_NEAR(fy, 0.f, 1e-6f);
  double angle = 0;
  // Angles turn by the view rotation, here pi/2.
  transform.ApplyToAngle(angle);
  EXPECT_NEAR(angle, Pi / 2, 1e-12);
  float polyline[4] = {1, 0, 1, 1};
  // The pairs (1, 0) and (1, 1) become (0, 2) and (-2, 2).
  transform.ApplyToPolyLine(2, polyline);
  EXPECT_NEAR(polyline[1], 2.f, 1e-6f);
  EXPECT_NEAR(polyline[2], -2.f, 1e-6f);
  EXPECT_NEAR(polyline[3], 2.f, 1e-6f);
  double arc[5] = {1, 0, 1, 0, Pi / 2};
  // Arc values are centre x, centre y, radius, start angle and end angle: the centre (1, 0) moves
  // to (0, 2), the radius doubles and both angles gain pi/2.
  transform.ApplyToCircle(arc);
  EXPECT_NEAR(arc[0], 0., 1e-12);
  EXPECT_NEAR(arc[1], 2., 1e-12);
  EXPECT_NEAR(arc[2], 2., 1e-12);
  EXPECT_NEAR(arc[3], Pi / 2, 1e-12);
  EXPECT_NEAR(arc[4], Pi, 1e-12);
  EXPECT_NEAR(transform.GetScale(), 2., 1e-12);

  // v2sco4 ends the entity and its transformation: the identity again.
  v2sco4();
  // Both the output transformation and the placement are cleared.
  EXPECT_EQ(QELElderDisplayFixture::GetOutputTransformation().set, 0);
  EXPECT_EQ(QELElderDisplayFixture::GetPlacement().flag, 0);
  QELDrwPtTransform identity;
  x = 1, y = 0;
  identity.ApplyToPoint(x, y);
  EXPECT_EQ(x, 1.);
  EXPECT_EQ(y, 0.);

  // A mirroring matrix turns an arc round: it still runs counter-clockwise.
  const double mirror[9] = {1, 0, 0, 0, -1, 0, 0, 0, 0};
  // A transform built from a scale and a matrix; here the matrix flips y.
  QELDrwPtTransform mirrored(1., mirror);
  EXPECT_EQ(mirrored.IsMirroring(), 1);
  double quarter[5] = {0, 0, 1, 0, Pi / 2};
  mirrored.ApplyToCircle(quarter);
  // The arc from 0 to pi/2 becomes -pi/2 to 0: each angle is negated and start and end are
  // swapped.
  EXPECT_NEAR(quarter[3], -Pi / 2, 1e-12);
  EXPECT_NEAR(quarter[4], 0., 1e-12);
}

TEST(ElderFonts, FindPoliceNamesFontsThePlatformKnows) {
  // The names of every font the platform reports, to check that each mapping names a known font.
  std::set<std::string> known;
  for (int k = 0; k < QELFont::sGetFontCount(); ++k) {
    const char* name = nullptr;
    int type = 0;
    ASSERT_EQ(QELFont::sGetFontGeneralInformation(k, name, type), S_OK);
    known.insert(name);
  }
  // Engine names are eight blank-padded characters. Unknown and blank names fall back to
  // SSS1.font, a lower-case name is matched, and a short name is padded first.
  const std::pair<const char*, const char*> cases[] = {
      {"SSS1    ", "SSS1.font"}, {"SSS3    ", "SSS3.font"},     {"QVFT    ", "SYM1.font"},
      {"QVIS    ", "SYM1.font"}, {"QVUS    ", "SYM2.font"},     {"sym2    ", "SYM2.font"},
      {"MONO    ", "Monos.pfb"}, {"KORVI   ", "KORVI Symbols"}, {"NOSUCH  ", "SSS1.font"},
      {"        ", "SSS1.font"}, {"SSS2", "SSS2.font"}};
  for (auto [engine, platform] : cases) {
    EXPECT_STREQ(FindPolice(engine), platform) << engine;
    EXPECT_TRUE(known.count(FindPolice(engine))) << engine;
  }
  // Nine characters: only the first eight count.
  EXPECT_STREQ(FindPolice("SSS1    X"), "SSS1.font");
  // A null name also falls back to SSS1.font.
  EXPECT_STREQ(FindPolice(nullptr), "SSS1.font");
  // The name returned finds a platform font through sGetFont.
  EXPECT_EQ(QELFont::sGetFont(FindPolice("QVFT    "))->GetName(), std::string("SYM1.font"));
}

TEST(ElderFonts, SymbolToStringReadsSymbolFontsThroughTheTable) {
  const char all[] = "\xEF";
  EXPECT_EQ(SymbolToString("QVFT    ", 1, all).ToCodePoints(), std::u32string(U"\u25EF"));
  EXPECT_EQ(SymbolToString("QVIS    ", 3, "nop").ToCodePoints(),
            std::u32string(U"\u2300\u00B0\u00B1"));
  // A byte the symbol table does not map reads as U+FFFD.
  EXPECT_EQ(SymbolToString("QVFT    ", 2, "1\x01").ToCodePoints(), std::u32string(U"1\uFFFD"));
  // Every drafting symbol the engine codes reads back as itself.
  for (wchar_t c : {L'\u2300', L'\u00B0', L'\u00B1', L'\u25A1', L'\u2312', L'\u2313', L'\u232D',
                    L'\u2316', L'\u25CE', L'\u2225', L'\u22A5', L'\u2220', L'\u2197', L'\u2330'}) {
    unsigned char code = 0;
    // UnicarToSymbol gives each symbol a nonzero one-byte code, and QELElderSymbolCharacter maps
    // that code back.
    UnicarToSymbol(&c, &code);
    ASSERT_NE(code, 0);
    EXPECT_EQ(QELElderSymbolCharacter(code), static_cast<char32_t>(c));
  }
  // Other fonts: UTF-8 when well formed, else Latin-1. A shorter name is blank-padded.
  EXPECT_EQ(SymbolToString("SSS1    ", 2, "\xC3\x98").ToCodePoints(), std::u32string(U"\u00D8"));
  // This byte pair is not well-formed UTF-8, so each byte reads as Latin-1.
  EXPECT_EQ(SymbolToString("SSS1    ", 2,
                           "\xD8"
                           "1")
                .ToCodePoints(),
            std::u32string(U"\u00D81"));
  EXPECT_EQ(SymbolToString("QVUS    ", 1, "@").ToCodePoints(), std::u32string(U"@"));
  // The four-letter name is padded and matched as the symbol font.
  EXPECT_EQ(SymbolToString("QVFT", 1, "n").ToCodePoints(), std::u32string(U"\u2300"));
  // A zero length or a null string gives a null result.
  EXPECT_TRUE(SymbolToString("QVFT    ", 0, "n").IsNull());
  EXPECT_TRUE(SymbolToString("QVFT    ", 1, nullptr).IsNull());
}

}  // namespace
