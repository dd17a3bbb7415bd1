// The Elder display fixture: a test API that gives an entity of the Elder annotation
// engine a display list of the test's own, so that a representation test builds exactly
// the case it needs and reads it back through the display routines
// (QELElderDisplayRoutines.h: v2sco1 .. v2sco4, tcvco*, tcvakg, tcgltl).
//
// Format: plain values, every list in the order the engine hands it out (index 1 is the
// first). A display list (QELElderDisplayList) holds
//   category      1 text, 2 dimension, 3 dimension system (v2sco1)
//   context       v2sco1's two context numbers; {0, 0} asks for the engine's (the
//                 entity's container; the current annotation display context)
//   members       the member entities of a dimension system (v2sco2)
//   texts         kind 1: QELElderDisplayText
//   curves        kind 2, polygons kind 4, contours kind 5: QELElderDisplayGraphic
//   block         the text block's corners x0 y0 .. x3 y3 (tcvcop)
//   answers       tcvakg answers by reference code (QELElderCodeAnswer), taken into the
//                 process-wide table of answers when the list is given
//   lineCount     tcgltl's count
// A graphic (curve, polygon or contour) holds its reference code, its attributes
// (QELElderDisplayAttributes: thickness mm, line type, not-pickable, flag B, hidden,
// colour index: tcvcob), its clippable flag (tcvcoe), its visibility pair (tcvcov) and
// its elements (QELElderDisplayElement: type 1 polyline x y pairs, 2 arc centre x, y,
// radius, start, end in radians, 4 sampled curve control points x y pairs: tcvcog,
// tcvcoi; the values are handed out as given, unchecked, so a test may give a
// malformed element too). A text holds its code, attributes, engine font name (8
// characters; shorter names are blank-padded, longer cut), bytes and placement
// (QELElderTextPlacement: tcvcoz).
//
// Example: a polyline of three points and an arc from 0 to pi/2, one hidden polygon.
//   QELElderDisplayList list;
//   list.curves.push_back({12, {}, 0, {1, 1}, {{1, {0, 0, 10, 0, 10, 5}},
//                                              {2, {0, 0, 5, 0, M_PI / 2}}}});
//   QELElderDisplayGraphic polygon;
//   polygon.code = 20; polygon.attributes.hidden = 1;
//   polygon.elements = {{1, {0, 0, 4, 0, 4, 4, 0, 0}}};
//   list.polygons.push_back(polygon);
//   int entity = QELElderDisplayFixture::Define(list);
//   int zero = 0; v2sco3(&entity, &zero, &zero, &zero, &zero); ... v2sco4();
//
// A representation reads the attributes of polygon i from contour i (tcvcob (5, i)):
// a list whose polygons should be hidden or coloured gives contour i those
// attributes (visibility 0, 0 keeps it from being drawn as a contour).
//
// v2sco3 takes a copy of the entity's list: a change made while the entity is current
// shows from its next v2sco3 on.
//
// Fixture entities have numbers of their own, from QELElderDisplayFixture::FirstEntity
// on; Set gives an engine text or dimension (or any number) a list that replaces the
// one the engine lays out. Lists live until Remove or Clear.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

struct QELElderDisplayAttributes {
  double thickness = 0.13;  // millimetres
  int lineType = 1;
  int notPickable = 0;
  int flagB = 0;
  int hidden = 0;
  int colour = 1;  // the engine's colour index
};

struct QELElderDisplayElement {
  int type = 1;  // 1 polyline, 2 circle arc, 4 sampled curve
  std::vector<double> values;
};

struct QELElderDisplayGraphic {
  int code = 0;
  QELElderDisplayAttributes attributes;
  int clippable = 0;
  std::array<int, 2> visibility{1, 1};  // drawn as polygon, drawn as contour
  std::vector<QELElderDisplayElement> elements;
};

struct QELElderTextPlacement {
  double x = 0., y = 0.;
  double height = 3.5;
  std::array<int, 3> settings{1, 3, 0};
  int flag = 0;
  double angle = 0.;                             // degrees
  std::array<double, 3> reals{1. / 7., 1., 0.};  // the last one the slant, degrees
};

struct QELElderDisplayText {
  int code = 0;
  QELElderDisplayAttributes attributes;
  std::string font = "SSS1    ";  // engine font name, 8 characters
  std::string bytes;
  QELElderTextPlacement placement;
  int clippable = 0;
  std::array<int, 2> visibility{1, 1};
};

// tcvakg's outputs for one reference code: arguments 4 to 7.
struct QELElderCodeAnswer {
  int subPart = 0;
  int subIndex = 0;
  int third = 0;
  int colour = 0;  // which colour of a two-colour line (1 the first, 2 the second)
};

struct QELElderDisplayList {
  int category = 1;
  std::array<int, 2> context{0, 0};
  std::vector<int> members;
  std::vector<QELElderDisplayText> texts;        // kind 1
  std::vector<QELElderDisplayGraphic> curves;    // kind 2
  std::vector<QELElderDisplayGraphic> polygons;  // kind 4
  std::vector<QELElderDisplayGraphic> contours;  // kind 5
  std::array<double, 8> block{};
  std::map<int, QELElderCodeAnswer> answers;
  int lineCount = 0;
};

// What tcvcor and tcvco3 last recorded for the current entity.
struct QELElderOutputTransformation {
  double viewScale = 1., factor = 1.;
  std::array<double, 9> matrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
  double referenceWidth = 0., referenceHeight = 0.;
  std::array<int, 6> ranges{};
  std::array<int, 2> flags{};
  int set = 0;  // 1 after tcvcor, 0 after v2sco4
};
struct QELElderPlacement {
  int mode = 0, flag = 0;
  std::array<double, 12> values{};
};

class QELElderDisplayFixture {
 public:
  static constexpr int FirstEntity = 1000001;

  // A new fixture entity showing the list; its number.
  static int Define(const QELElderDisplayList& list);
  // The entity (an engine entity or a fixture one) shows the list from now on.
  static void Set(int entity, const QELElderDisplayList& list);
  // The entity goes back to the engine's own list (a fixture entity: it is forgotten).
  static void Remove(int entity);
  // Every list and every code answer is forgotten; no current entity; the display
  // context back to 0.
  static void Clear();

  // The list the entity shows: the fixture's, or the one the engine lays out for its
  // text or dimension. False for an unknown entity.
  static bool GetList(int entity, QELElderDisplayList& list);

  // tcvakg's answer for a code, process-wide, until Clear.
  static void SetCodeAnswer(int code, const QELElderCodeAnswer& answer);
  // tcvakg's answer for a code: the table's, else the decimal reading.
  static QELElderCodeAnswer GetCodeAnswer(int code);

  // The current entity (0 when none), what tcvcor and tcvco3 recorded.
  static int GetCurrentEntity();
  static QELElderOutputTransformation GetOutputTransformation();
  static QELElderPlacement GetPlacement();
};
