// What the Elder annotation engine keeps, shared by the files of its routines. Private
// to the engine.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "QELIAEntity.h"

class QELElderAnnotationData;

namespace QELElderEngine {

struct Parameter {
  int type = 0;
  int count = 0;
  int status = 2;
  int indexId = 0;
  std::vector<unsigned char> bytes;  // count elements of the type's size
};
using Parameters = std::map<std::string, Parameter>;  // by 8-character code

struct Description {
  int number = 0;
  std::string name;  // 16 characters
  std::vector<double> reals;
  std::vector<int> integers;
  std::string text;  // separators of a numerical display, font name of a graphism
  std::array<int, 2> flags{1, 1};
};

struct Container {
  QELElderAnnotationData* data = nullptr;
  bool ready = false;  // parameters set up from the default standard
  Parameters parameters;
  std::map<int, std::vector<Description>> descriptions;  // by class
  int projectElement = 0;
};

struct Leader {
  std::vector<double> points;  // (x, y) pairs, the marker point included
  std::array<double, 2> anchor{};
  int anchorCode = 0;
  std::array<int, 16> symbolWords{};
  int endSymbol = 0;
};

struct Entity {
  QELIAEntity* entity = nullptr;  // with a reference for texts and dimensions
  int container = 0;
  int kind = 0;  // 1 text, 2 dimension, 0 container
  int headerType = 0;
  double x = 0., y = 0., angle = 0.;
  std::vector<std::vector<std::string>> lines;         // runs by line
  std::map<std::pair<int, int>, Parameters> subTexts;  // by (line, sub-text)
  Parameters own;                                      // the text's own parameters
  std::map<int, Leader> leaders;
  std::vector<std::array<int, 8>> boxes;
  std::array<double, 2> offsets{};
  std::array<unsigned char, 24 + 32 + 24 + 32 + 328 + 72> records{};
  std::array<double, 6> linePoints{};
  int valueKind = 1, direction = 1, code = 0, symbol = 0, frame = 0;
  bool open = false;
};

// The state; every routine reaches it through these.
std::map<int, Container>& Containers();
std::map<int, Entity>& Entities();
Container* Current();
int CurrentId();
// The selected element: an entity, with a sub-text when one is selected (0, 0 when not).
struct Selection {
  int entity = 0, line = 0, subText = 0;
};
Selection& Selected();

// Log and failures.
std::string Text(const char* text, int width);
void Log(const char* routine, std::vector<std::string> arguments);
int Failing(const char* routine);
std::string Num(double value);
inline std::string Num(int value) { return std::to_string(value); }

// The entity a header block or identifier names; null when none.
Entity* EntityAt(const int* identifier);

// Parameters.
int ElementSize(int type);
void SetUpStandard(Container& container);
Parameters& ElementParameters(Entity& entity, int line, int subText);

}  // namespace QELElderEngine

// Kept by QELElderAnnotationData.
QELIAEntity* QELElderEngineNewContainerEntity(QELElderAnnotationData* data);
void QELElderEngineForgetContainer(int identifier);
