// The engine's state, log and failures, the current container, the standard and its
// parameters.
#include "QELElderAnnotationEngine.h"

#include <cstdio>
#include <cstring>

#include "QELElderAnnotationData.h"
#include "QELElderEngineState.h"
#include "QELElderRoutines.h"
#include "QELIAModel.h"

using namespace QELElderEngine;

namespace {

// One name for the whole process, shared by every container; empty until SetCurrentStandard first
// runs.
std::string& CurrentStandardName() {
  static std::string standard;
  return standard;
}

// Containers and entities are both keyed by entity identifier; current is 0 when no container was
// chosen, since identifiers count from 1.
struct Engine {
  std::map<int, Container> containers;
  std::map<int, Entity> entities;
  std::vector<QELElderAnnotationEngine::Call> log;
  std::map<std::string, int> failures;
  int current = 0;
  Selection selected;
  QELIAModel* model = nullptr;  // where containers, texts and dimensions take identifiers
};

Engine& State() {
  static Engine* engine = new Engine;  // outlives every container of the process
  return *engine;
}

// Created on first use and held by the engine, so every container in the process draws its
// identifier from one counter: the first container gets 1, the next 2.
QELIAModel* AnnotationModel() {
  Engine& e = State();
  if (!e.model) e.model = new QELIAModel(QELUnicodeString("ElderAnnotations"));
  return e.model;
}

// The default standard: what crestd gives a container.
struct DefaultParameter {
  const char* code;
  // status 2 marks a writable parameter (writes to any other answer 5); a non-zero indexId makes
  // it reachable by tculxg and tcuwxg.
  int type, count, status, indexId;
  double values[3];
  const char* text;
};
// Only IUNITE has status 1, so writes to it fail with 5, and only UGRPRG has a non-zero index id,
// so ByIndex can find nothing else.
constexpr DefaultParameter Defaults[] = {
    {"IAFHAU  ", 8, 1, 2, 0, {3.5, 0}, nullptr}, {"UPACLN  ", 8, 1, 2, 0, {4.9, 0}, nullptr},
    {"UGRPRG  ", 4, 1, 2, 193, {1, 0}, nullptr}, {"SPGRAN  ", 4, 2, 2, 0, {1, 1}, nullptr},
    {"SJUSTE  ", 4, 1, 2, 0, {1, 0}, nullptr},   {"SPTACT  ", 4, 1, 2, 0, {1, 0}, nullptr},
    {"LTYPLM  ", 4, 1, 2, 0, {16, 0}, nullptr},  {"IUNITE  ", 4, 1, 1, 0, {1, 0}, nullptr},
    {"SFONTN  ", 18, 1, 2, 0, {0, 0}, "SSS1"},
    // Scoring code, frame count and frame codes of the text entities created next.
    {"USCWHO  ", 4, 1, 2, 0, {1, 0}, nullptr},   {"UNBWHO  ", 4, 1, 2, 0, {1, 0}, nullptr},
    {"UNMENC2 ", 4, 3, 2, 0, {0, 1, 1}, nullptr},
};

// Reals are copied as doubles, types 1 and 4 as truncated ints and other types as text padded to
// the element size: SFONTN (type 18) gives the 8 bytes "SSS1" plus four spaces, UNMENC2 gives the
// three ints 0, 1, 1 in 12 bytes.
Parameter Make(const DefaultParameter& d) {
  Parameter p{d.type, d.count, d.status, d.indexId, {}};
  p.bytes.assign(static_cast<std::size_t>(ElementSize(d.type) * d.count), 0);
  for (int k = 0; k < d.count; ++k) {
    unsigned char* at = p.bytes.data() + k * ElementSize(d.type);
    if (d.type == 8) {
      std::memcpy(at, &d.values[k], 8);
    } else if (d.type == 1 || d.type == 4) {
      int v = static_cast<int>(d.values[k]);
      std::memcpy(at, &v, 4);
    } else {
      std::string t = Text(d.text ? d.text : "", ElementSize(d.type));
      std::memcpy(at, t.data(), t.size());
    }
  }
  return p;
}

// The code is cut or padded to 8 characters, stopping at a zero byte, so "SPGRAN" and "SPGRAN  "
// reach the same parameter.
std::string Code(const char code[8]) { return Text(code, 8); }

// Copies a parameter into a caller's buffer: the parameter's own bytes, never more.
void Give(const Parameter& p, void* buffer, int* status) {
  // The whole parameter is copied, so the caller's buffer must hold at least its bytes; a null
  // buffer still gets the status filled in.
  if (buffer && !p.bytes.empty()) std::memcpy(buffer, p.bytes.data(), p.bytes.size());
  if (status) *status = p.status;
}

}  // namespace

namespace QELElderEngine {

std::map<int, Container>& Containers() { return State().containers; }
std::map<int, Entity>& Entities() { return State().entities; }
// With no current container, the engine works in the container of the element it
// visits: a text visited in another model answers with that model's standard.
int CurrentId() {
  Engine& e = State();
  if (e.current || !e.selected.entity) return e.current;
  auto visited = e.entities.find(e.selected.entity);
  return visited == e.entities.end() ? 0 : visited->second.container;
}
Selection& Selected() { return State().selected; }

Container* Current() {
  auto it = State().containers.find(CurrentId());
  return it == State().containers.end() ? nullptr : &it->second;
}

// Pads with spaces to width and copies up to the first zero byte; Text("ab", 4) gives "ab  " and a
// null text gives only spaces.
std::string Text(const char* text, int width) {
  std::string out(static_cast<std::size_t>(width), ' ');
  if (!text) return out;
  for (int i = 0; i < width && text[i]; ++i) out[static_cast<std::size_t>(i)] = text[i];
  return out;
}

// Ten significant digits: 3.5 logs as "3.5" and 193 as "193".
std::string Num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

// Every routine logs before checking for a failure, so failing calls appear in the log too; only
// ClearLog empties it.
void Log(const char* routine, std::vector<std::string> arguments) {
  State().log.push_back({routine, std::move(arguments)});
}

// Answers the error word given to SetFailure for that routine, or 0 when none was set.
int Failing(const char* routine) {
  auto it = State().failures.find(routine);
  return it == State().failures.end() ? 0 : it->second;
}

// Unknown types have size 0, so Make gives them no bytes and reads copy nothing.
int ElementSize(int type) {
  switch (type) {
    case 1:
    case 4:
    case 14:
      return 4;
    case 8:
    case 18:
      return 8;
    case 26:
      return 16;
    default:
      return 0;
  }
}

void SetUpStandard(Container& container) {
  // The defaults are filled once; only tcbrzi clears ready, so values written since are kept until
  // then.
  if (container.ready) return;
  container.ready = true;
  for (const DefaultParameter& d : Defaults) container.parameters[Text(d.code, 8)] = Make(d);
}

Parameters& ElementParameters(Entity& entity, int line, int subText) {
  // A line and sub-text both at most 0 address the entity's own parameters; any other pair gets
  // its own map, created on first access.
  if (line <= 0 && subText <= 0) return entity.own;
  Parameters& found = entity.subTexts[{line, subText}];
  // When the container is unknown the map stays empty and the copy is tried again on the next
  // access.
  if (found.empty()) {
    // A sub-text starts with the standard's values of the sub-text parameters.
    auto c = Containers().find(entity.container);
    if (c != Containers().end()) {
      SetUpStandard(c->second);
      for (const char* code : {"SPGRAN  ", "SJUSTE  ", "SPTACT  "})
        found[code] = c->second.parameters[code];
    }
  }
  return found;
}

}  // namespace QELElderEngine

QELIAEntity* QELElderEngineNewContainerEntity(QELElderAnnotationData* data) {
  QELIAEntity* entity = new QELIAEntity(AnnotationModel());
  // The container and its entity share one identifier as key, and the entity counts as lying in
  // its own container.
  Container& c = State().containers[entity->GetJele()];
  // The data is not owned here; its destructor removes this entry.
  c.data = data;
  Entity& e = State().entities[entity->GetJele()];
  e.entity = entity;  // the data holds it
  e.container = entity->GetJele();
  return entity;
}

void QELElderEngineForgetContainer(int identifier) {
  Engine& e = State();
  e.containers.erase(identifier);
  e.entities.erase(identifier);
  // The selection is kept, so a selected entity of a forgotten container no longer reaches
  // parameters through CurrentId.
  if (e.current == identifier) e.current = 0;
}

// --- The engine's C++ face -------------------------------------------------------------

void QELElderAnnotationEngine::SetCurrentStandard(const std::string& name) {
  // Cut or padded to 16 characters.
  CurrentStandardName() = Text(name.c_str(), 16);
}

const std::string& QELElderAnnotationEngine::GetCurrentStandard() { return CurrentStandardName(); }

QELElderAnnotationData* QELElderAnnotationEngine::DataOf(QELBaseUnknown* container) {
  if (!container) return nullptr;
  // Only the Elder annotation container's own extension hands its data out as the
  // persistent content, so the handle is that data (the container keeps it alive).
  QELIPersistentContent_var content(container);
  // Any other persistent content casts to null, which answers as no Elder data.
  return dynamic_cast<QELElderAnnotationData*>(static_cast<QELIPersistentContent*>(content));
}

const std::vector<QELElderAnnotationEngine::Call>& QELElderAnnotationEngine::GetLog() {
  return State().log;
}
void QELElderAnnotationEngine::ClearLog() { State().log.clear(); }

void QELElderAnnotationEngine::SetFailure(const std::string& routine, int errorWord) {
  // An error word of 0 means the routine succeeds again.
  if (errorWord == 0)
    State().failures.erase(routine);
  else
    State().failures[routine] = errorWord;
}

void QELElderAnnotationEngine::ClearFailures() { State().failures.clear(); }
int QELElderAnnotationEngine::GetCurrentContainer() { return State().current; }

int QELElderAnnotationEngine::ContainerOf(int identifier) {
  auto it = State().entities.find(identifier);
  // 0 for an identifier the engine does not know.
  return it == State().entities.end() ? 0 : it->second.container;
}

QELIAEntity* QELElderAnnotationEngine::EntityOf(int identifier) {
  auto it = State().entities.find(identifier);
  return it == State().entities.end() ? nullptr : it->second.entity;
}

// Answers the object when it is an entity; for an annotation container it answers the container's
// entity, registering the container with the engine on first call.
QELIAEntity* GetQELIAEntity(QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl) return nullptr;
  if (auto* entity = dynamic_cast<QELIAEntity*>(impl)) return entity;
  QELElderAnnotationData* data = QELElderAnnotationEngine::DataOf(impl);
  return data ? data->GetEntity() : nullptr;
}

// The inverse of GetQELIAEntity: a container's entity gives back its container, any other entity
// answers itself; no reference is added.
QELBaseUnknown* GetPlug(QELIAEntity* entity) {
  if (!entity) return nullptr;
  auto c = State().containers.find(entity->GetJele());
  if (c != State().containers.end() && c->second.data && c->second.data->GetEntity() == entity)
    return c->second.data->GetContainer();
  return entity;
}

// --- Current container and sessions -----------------------------------------------------

void tcvcor2(int* mode, int* flag) {
  // Only logged; it changes no state.
  Log("tcvcor2", {Num(mode ? *mode : 0), Num(flag ? *flag : 0)});
}

void tcbcx01(int* mode, int* kind, int* container) {
  if (!mode || !kind || !container) return;
  Log("tcbcx01", {Num(*mode), Num(*kind), Num(*container)});
  if (Failing("tcbcx01")) return;
  // Mode 1 reads the current container, mode 2 sets it, and an unknown identifier then leaves no
  // container current; other modes are only logged.
  if (*mode == 1)
    *container = State().current;
  else if (*mode == 2)
    State().current = State().containers.count(*container) ? *container : 0;
}

void SwapContainer(int* container) {
  if (!container) return;
  Log("SwapContainer", {Num(*container)});
  if (Failing("SwapContainer")) return;
  // Same as tcbcx01 mode 2, but the previous container is not handed back.
  State().current = State().containers.count(*container) ? *container : 0;
}

void ResetDraftingPRJ(int* mode) { Log("ResetDraftingPRJ", {Num(mode ? *mode : 0)}); }
void BeginPRJSession() { Log("BeginPRJSession", {}); }
void EndPRJSession() { Log("EndPRJSession", {}); }

void giunum(int* mode, int* error) {
  Log("giunum", {Num(mode ? *mode : 0)});
  int f = Failing("giunum");
  if (error) *error = f;
  // Unless failing, the selection is cleared, so element reads fall back to the current
  // container's standard.
  if (!f) State().selected = Selection{};
}

// --- Standard ------------------------------------------------------------------------------

int crestd(int* container) {
  Log("crestd", {Num(container ? *container : 0)});
  if (int f = Failing("crestd")) return f;
  auto it = container ? State().containers.find(*container) : State().containers.end();
  // An unknown container, or one without data, answers 1.
  if (it == State().containers.end() || !it->second.data) return 1;
  it->second.data->CreateStandard();
  SetUpStandard(it->second);
  return 0;
}

void tcbaec(int* flag) {
  Log("tcbaec", {});
  if (!flag) return;
  Container* c = Current();
  *flag = Failing("tcbaec") ? Failing("tcbaec") : (c && c->data && c->data->HasStandard() ? 0 : 1);
}

void tcbcus(const char name[16], int* error) {
  std::string standard = Text(name, 16);
  Log("tcbcus", {standard});
  int f = Failing("tcbcus");
  Container* c = Current();
  // Fails with 1 when there is no current container or its standard was never created.
  if (!f && (!c || !c->data || FAILED(c->data->SetStandard(standard)))) f = 1;
  if (error) *error = f;
}

int tcbrzi(int* mode) {
  Log("tcbrzi", {Num(mode ? *mode : 0)});
  if (int f = Failing("tcbrzi")) return f;
  // The standard goes back to its defaults; it keeps its name and descriptions.
  if (Container* c = Current()) {
    // Clearing ready makes the next access refill every default; sub-text parameters already
    // copied into entities stay.
    c->ready = false;
    c->parameters.clear();
  }
  return 0;
}

int tctpji() {
  Log("tctpji", {});
  return Failing("tctpji");
}

void tctini(int* work) {
  Log("tctini", {});
  if (work) *work = Failing("tctini");
}

void tctrea(int* work) {
  Log("tctrea", {});
  int f = Failing("tctrea");
  if (work) *work = f;
  Container* c = Current();
  // The defaults are filled only when the container already has a standard.
  if (!f && c && c->data && c->data->HasStandard()) SetUpStandard(*c);
}

// --- Parameters --------------------------------------------------------------------------------

namespace {

// The parameters a read or write by code reaches: the selected element's, or the
// current container's standard.
Parameters* Reached(bool element) {
  // Element reads prefer the selected entity's own or sub-text parameters, falling back to the
  // standard when nothing is selected or the selected entity is unknown.
  if (element && State().selected.entity) {
    auto it = State().entities.find(State().selected.entity);
    if (it != State().entities.end())
      return &ElementParameters(it->second, State().selected.line, State().selected.subText);
  }
  Container* c = Current();
  if (!c || !c->data || !c->data->HasStandard()) return nullptr;
  SetUpStandard(*c);
  return &c->parameters;
}

// Answers 1 when nothing is reached, 2 for an unknown code, 3 for another type (a type of 0
// accepts any) and 4 for another count; 0 copies the value out.
int Read(bool element, const char code[8], int* type, int* count, void* buffer, int* status) {
  Parameters* params = code ? Reached(element) : nullptr;
  if (!params) return 1;
  auto it = params->find(Code(code));
  if (it == params->end()) return 2;
  if (type && *type != 0 && *type != it->second.type) return 3;
  if (count && *count != it->second.count) return 4;
  Give(it->second, buffer, status);
  return 0;
}

// Here a type of 0 is not a wildcard; exactly the parameter's own byte count is taken from buffer.
int Write(bool element, const char code[8], int* type, int* count, const void* buffer) {
  Parameters* params = code && buffer ? Reached(element) : nullptr;
  if (!params) return 1;
  auto it = params->find(Code(code));
  if (it == params->end()) return 2;
  if ((type && *type != it->second.type) || (count && *count != it->second.count)) return 3;
  if (it->second.status != 2) return 5;
  std::memcpy(it->second.bytes.data(), buffer, it->second.bytes.size());
  return 0;
}

// Parameters are searched in code order, and an index id of 0 never matches.
Parameter* ByIndex(int indexId) {
  Container* c = Current();
  if (!c || !c->data || !c->data->HasStandard()) return nullptr;
  SetUpStandard(*c);
  for (auto& [code, p] : c->parameters)
    if (p.indexId != 0 && p.indexId == indexId) return &p;
  return nullptr;
}

}  // namespace

void gyrepn(int* mode, int* zero, const char code[8], int* type, int* count, void* buffer,
            int* status, int* error) {
  Log("gyrepn", {Num(mode ? *mode : 0), Num(zero ? *zero : 0), Text(code, 8), Num(type ? *type : 0),
                 Num(count ? *count : 0)});
  int f = Failing("gyrepn");
  // The zero argument is only logged.
  if (!f) f = Read(true, code, type, count, buffer, status);
  if (error) *error = f;
}

void gyrcpn(int* mode, const char code[8], int* type, int* count, void* buffer, int* status,
            int* error) {
  Log("gyrcpn",
      {Num(mode ? *mode : 0), Text(code, 8), Num(type ? *type : 0), Num(count ? *count : 0)});
  int f = Failing("gyrcpn");
  if (!f) f = Read(false, code, type, count, buffer, status);
  if (error) *error = f;
}

void gymcpn(int* mode, const char code[8], int* type, int* count, const void* buffer, int* error) {
  Log("gymcpn",
      {Num(mode ? *mode : 0), Text(code, 8), Num(type ? *type : 0), Num(count ? *count : 0)});
  int f = Failing("gymcpn");
  // Writes reach only the current container's standard, never an element's parameters.
  if (!f) f = Write(false, code, type, count, buffer);
  if (error) *error = f;
}

// The last two arguments are ignored; a missing index id answers 2.
void tculxg(int* mode, int* kind, int* indexId, int* error, void* buffer, int* status, int*, int*) {
  Log("tculxg", {Num(mode ? *mode : 0), Num(kind ? *kind : 0), Num(indexId ? *indexId : 0)});
  int f = Failing("tculxg");
  Parameter* p = !f && indexId ? ByIndex(*indexId) : nullptr;
  if (!f && !p) f = 2;
  if (p) Give(*p, buffer, status);
  if (error) *error = f;
}

void tcuwxg(int* mode, int* kind, int* indexId, int* two, int* error, const void* buffer) {
  Log("tcuwxg", {Num(mode ? *mode : 0), Num(kind ? *kind : 0), Num(indexId ? *indexId : 0),
                 Num(two ? *two : 0)});
  int f = Failing("tcuwxg");
  Parameter* p = !f && indexId ? ByIndex(*indexId) : nullptr;
  // Answers 2 when the index id finds nothing or no buffer is given, and 5 when the parameter is
  // not writable.
  if (!f && (!p || !buffer)) f = 2;
  if (!f && p->status != 2) f = 5;
  if (!f) std::memcpy(p->bytes.data(), buffer, p->bytes.size());
  if (error) *error = f;
}
