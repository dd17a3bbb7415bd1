// The engine's texts and dimensions, the project elements of containers and models,
// symbols and the binding of entities to the object model.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "LifeCycleObject.h"
#include "QELDictionary.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDimRecords.h"
#include "QELElderDisplayFixture.h"
#include "QELElderDisplayState.h"
#include "QELElderEngineState.h"
#include "QELElderRoutines.h"
#include "QELIAModel.h"
#include "QELIDuplicate.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QELIDuplicate.h"

using namespace QELElderEngine;

// The text and dimension entities of the engine, reached in the object model by their
// Elder kinds.
class QELElderTextEntity : public QELIAEntity {
  QEL_DECLARE_CLASS
 public:
  explicit QELElderTextEntity(QELIAModel* model) : QELIAEntity(model) {}
  QELBaseUnknown* Duplicate(QELBaseUnknown* target);
  // LifeCycleObject: the engine deletes the entity, whatever the mode.
  void remove(int mode);
};
class QELElderDimensionEntity : public QELIAEntity {
  QEL_DECLARE_CLASS
 public:
  explicit QELElderDimensionEntity(QELIAModel* model) : QELIAEntity(model) {}
  QELBaseUnknown* Duplicate(QELBaseUnknown* target);
  void remove(int mode);
};
QEL_IMPLEMENT_CLASS(QELElderTextEntity, QELIAEntity, Implementation, "ElderModeler", "QEL_98_1")
QEL_IMPLEMENT_CLASS(QELElderDimensionEntity, QELIAEntity, Implementation, "ElderModeler",
                    "QEL_98_2")
QEL_TIE(QELIDuplicate, QELElderTextEntity, 6);
QEL_TIE(QELIDuplicate, QELElderDimensionEntity, 6);
QEL_TIE(LifeCycleObject, QELElderTextEntity, 6);
QEL_TIE(LifeCycleObject, QELElderDimensionEntity, 6);

namespace {

// Byte offsets of the head, selection, value, geometry and visual records within Entity::records.
// Into and OutOf copy each record's R::Size bytes at its offset, so the gap to the next offset is
// the room each record has, e.g. 328 bytes for the geometry from 88 to 416.
constexpr std::size_t HeadAt = 0, SelAt = 32, ValAt = 56, GeoAt = 88, VisuAt = 416;

// A new entity of the current container's model; 0 without a current container.
int NewEntity(int* container, int kind) {
  // A null container pointer is handled like an unknown identifier, so no entity is made.
  auto c = container ? Containers().find(*container) : Containers().end();
  // A container without annotation data has no model to give, so the result is 0.
  if (c == Containers().end() || !c->second.data) return 0;
  QELIAModel* model = c->second.data->GetEntity()->GetModel();
  // Kind 1 makes a text object; any other kind makes a dimension object.
  QELIAEntity* made = kind == 1 ? static_cast<QELIAEntity*>(new QELElderTextEntity(model))
                                : static_cast<QELIAEntity*>(new QELElderDimensionEntity(model));
  // The object's Jele is both the key of the entity table and the handle returned to callers;
  // operator[] makes the Entity record with its defaults.
  Entity& e = Entities()[made->GetJele()];
  e.entity = made;  // the engine keeps it for the process
  e.container = *container;
  e.kind = kind;
  return made->GetJele();
}

// Narrows EntityAt to texts (kind 1), so a dimension or container handle gives null and text
// routines report failure for it.
Entity* Text(int* header) {
  Entity* e = EntityAt(header);
  return e && e->kind == 1 ? e : nullptr;
}

// Narrows EntityAt to dimensions (kind 2) in the same way.
Entity* Dimension(int* identifier) {
  Entity* e = EntityAt(identifier);
  return e && e->kind == 2 ? e : nullptr;
}

// Copies at most 132 characters of a counted string, e.g. length 200 keeps the first 132. With no
// text or a length of 0 or less, the run is a single space rather than an empty string.
std::string Run(const int* length, const char* text) {
  if (!length || !text || *length <= 0) return " ";
  return std::string(text, static_cast<std::size_t>(std::min(*length, 132)));
}

// These read optional arguments as 0 when the pointer is null, so routines can log and store
// arguments the caller left out.
int I(const int* p) { return p ? *p : 0; }
double D(const double* p) { return p ? *p : 0.; }

// Writes an integer-valued parameter, made when the text has none of that code.
void Put(Parameters& params, const char code[8], int* type, int* count, const void* value) {
  // The write is dropped on any missing argument, on a count outside 1 to 64, or on a type for
  // which ElementSize gives 0.
  if (!code || !type || !count || !value || *count < 1 || *count > 64 || !ElementSize(*type))
    return;
  Parameter& p = params[QELElderEngine::Text(code, 8)];
  // A parameter whose type or count changes is reset to status 2 and index 0. One with the same
  // shape keeps its status and index, and only its bytes are replaced.
  if (p.type != *type || p.count != *count) p = Parameter{*type, *count, 2, 0, {}};
  // The size is element size times count, e.g. an element size of 4 and a count of 3 copy 12 bytes
  // from value.
  p.bytes.assign(static_cast<std::size_t>(ElementSize(*type) * *count), 0);
  std::memcpy(p.bytes.data(), value, p.bytes.size());
}

// Refreshes the cached fields after the records change. The first two head bytes give the value
// kind and direction, with a zero byte meaning 1, and the six doubles at GeoAt become linePoints.
void Dimensions(Entity& e) {
  e.valueKind = e.records[HeadAt] ? e.records[HeadAt] : 1;
  e.direction = e.records[HeadAt + 1] ? e.records[HeadAt + 1] : 1;
  std::memcpy(e.linePoints.data(), e.records.data() + GeoAt, sizeof(double) * 6);
}

// Copies a record's raw bytes into the entity at the given offset. A null record leaves that part
// unchanged, so callers may pass only the records they update.
template <typename R>
void Into(Entity& e, std::size_t at, const R* record) {
  if (record) std::memcpy(e.records.data() + at, record->bytes.data(), R::Size);
}
// Copies the stored bytes back out into the caller's record; a null record is skipped.
template <typename R>
void OutOf(const Entity& e, std::size_t at, R* record) {
  if (record) std::memcpy(record->bytes.data(), e.records.data() + at, R::Size);
}

// Project elements opened for reading: their two data, by element word.
std::map<int, std::pair<std::vector<double>, std::vector<double>>>& Opened() {
  // Allocated once and never deleted, so the table stays usable however late in the process it is
  // reached.
  static auto* opened = new std::map<int, std::pair<std::vector<double>, std::vector<double>>>;
  return *opened;
}
// One slot is shared by every model element that has no engine container, so reading another such
// model's element replaces the previous one.
constexpr int OtherModelElement = -1;

}  // namespace

namespace {

// A copy of the entity's engine record in the target container, as a new entity.
QELBaseUnknown* Copy(QELIAEntity* entity, QELBaseUnknown* target) {
  // The target must be an entity that is also an engine container; otherwise nothing is copied and
  // null is returned.
  QELIAEntity* container = GetQELIAEntity(target);
  auto source = entity ? Entities().find(entity->GetJele()) : Entities().end();
  if (!container || source == Entities().end() || !Containers().count(container->GetJele()))
    return nullptr;
  int into = container->GetJele();
  // The new object is made in the model of the target container's data.
  int made = NewEntity(&into, source->second.kind);
  Entity* copy = EntityAt(&made);
  if (!copy) return nullptr;
  // The whole source record is copied, including lines, parameters, leaders and raw records. The
  // object pointer and the container are then set to the new ones, so the copy does not share the
  // source's object.
  Entity kept = source->second;
  kept.entity = copy->entity;
  kept.container = into;
  *copy = std::move(kept);
  Log("Duplicate", {Num(entity->GetJele()), Num(into), Num(made)});
  // Adds a reference for the caller. The reference made at creation stays with the entity table,
  // which delent releases.
  copy->entity->AddRef();
  return copy->entity;
}

}  // namespace

QELBaseUnknown* QELElderTextEntity::Duplicate(QELBaseUnknown* target) { return Copy(this, target); }
QELBaseUnknown* QELElderDimensionEntity::Duplicate(QELBaseUnknown* target) {
  return Copy(this, target);
}

namespace {

// Any error from delent is dropped, since remove returns nothing.
void Delete(QELIAEntity* entity) {
  int identifier = entity->GetJele(), error = 0;
  delent(&identifier, &error);
}

}  // namespace

// The mode argument is ignored for both kinds.
void QELElderTextEntity::remove(int) { Delete(this); }
void QELElderDimensionEntity::remove(int) { Delete(this); }

// Finds an entity of any kind, container records included. A null pointer or an unknown identifier
// gives null; for a header block, this reads its first word.
Entity* QELElderEngine::EntityAt(const int* identifier) {
  if (!identifier) return nullptr;
  auto it = Entities().find(*identifier);
  return it == Entities().end() ? nullptr : &it->second;
}

// --- Texts ----------------------------------------------------------------------------------

void cretext(int* container, double* x, double* y, int* length, const char* text, int* entity) {
  // Logging comes before any check, so calls that fail still appear in the log.
  Log("cretext", {Num(I(container)), Num(D(x)), Num(D(y)), Num(I(length)), Run(length, text)});
  if (!entity) return;
  *entity = Failing("cretext") ? 0 : NewEntity(container, 1);
  // Position and text are set only when an entity was made, and the text starts as one line
  // holding one run.
  if (Entity* e = EntityAt(entity)) {
    e->x = D(x), e->y = D(y);
    e->lines = {{Run(length, text)}};
  }
}

void cretxhd(int* container, int* type, int* header, int* entity) {
  Log("cretxhd", {Num(I(container)), Num(I(type))});
  if (!entity) return;
  *entity = Failing("cretxhd") ? 0 : NewEntity(container, 1);
  if (Entity* e = EntityAt(entity)) e->headerType = I(type);
  // The header block is zeroed over QELElderTextHeaderWords words, and its first word holds the
  // entity. This is how Text and EntityAt later find the entity from a header; a failed call
  // leaves 0 there.
  if (header) std::fill(header, header + QELElderTextHeaderWords, 0), header[0] = *entity;
}

// Fills a header for an existing entity and selects it whole. Work is 0 when the entity is found
// and 1 otherwise; an unknown entity leaves the header zeroed and the selection as it was.
void giucnz(int* entity, int* header, int* work) {
  Log("giucnz", {Num(I(entity))});
  bool known = !Failing("giucnz") && EntityAt(entity);
  if (header)
    std::fill(header, header + QELElderTextHeaderWords, 0), header[0] = known ? *entity : 0;
  if (known) Selected() = Selection{*entity, 0, 0};
  if (work) *work = known ? 0 : 1;
}

// Selects the entity as a whole, clearing any sub-text. An unknown entity leaves the selection
// untouched.
void tcvisu(int* entity) {
  Log("tcvisu", {Num(I(entity))});
  if (!Failing("tcvisu") && EntityAt(entity)) Selected() = Selection{*entity, 0, 0};
}

// Clears the selection, so routines that read it afterwards see entity 0.
void tcvend() {
  Log("tcvend", {});
  Selected() = Selection{};
}

// Sets the text's position and angle; a missing coordinate or angle becomes 0 through D.
void tcgmta(int* header, double* x, double* y, double* angle, int* work) {
  Log("tcgmta", {Num(I(header)), Num(D(x)), Num(D(y)), Num(D(angle))});
  Entity* e = Failing("tcgmta") ? nullptr : Text(header);
  if (e) e->x = D(x), e->y = D(y), e->angle = D(angle);
  if (work) *work = e ? 0 : 1;
}

// The outputs are written only when all three pointers are given, while work still reports whether
// the text exists.
void tcgltr(int* header, double* x, double* y, double* angle, int* work) {
  Log("tcgltr", {Num(I(header))});
  Entity* e = Failing("tcgltr") ? nullptr : Text(header);
  if (e && x && y && angle) *x = e->x, *y = e->y, *angle = e->angle;
  if (work) *work = e ? 0 : 1;
}

// The frame is stored only for texts.
void tcgmrf(int* header, int* frame, int* a, int* b, int* c, int* d, int* f, double* angle,
            int* work) {
  Log("tcgmrf", {Num(I(header)), Num(I(frame)), Num(I(a)), Num(I(b)), Num(I(c)), Num(I(d)),
                 Num(I(f)), Num(D(angle))});
  Entity* e = Failing("tcgmrf") ? nullptr : Text(header);
  if (e) e->frame = I(frame);
  // The angle (radians) rewrites a text's angle, or the angle of a dimension's value.
  if (e && angle) e->angle = *angle;
  // Only a header that is not a text is tried as a dimension. A dimension's angle goes to the
  // display side rather than to the entity record.
  Entity* dimension = e || Failing("tcgmrf") ? nullptr : Dimension(header);
  if (dimension && angle) SetDimensionValueAngle(*header, *angle);
  // Work is 0 when either kind was found.
  if (work) *work = e || dimension ? 0 : 1;
}

// Replaces all the text's lines with a single line holding one run.
void tcgctx(int* header, int*, int*, int*, int* length, const char* text, int*, int* work) {
  Log("tcgctx", {Num(I(header)), Num(I(length)), Run(length, text)});
  Entity* e = Failing("tcgctx") ? nullptr : Text(header);
  if (e) e->lines = {{Run(length, text)}};
  if (work) *work = e ? 0 : 1;
}

void tcgatx(int* header, int*, int* line, int* run, int* word, int* newLine, int*, int*,
            int* length, const char* text, int*, int*, int*, int* work) {
  Log("tcgatx", {Num(I(header)), Num(I(line)), Num(I(run)), Num(I(word)), Num(I(newLine)),
                 Num(I(length)), Run(length, text)});
  Entity* e = Failing("tcgatx") ? nullptr : Text(header);
  int at = I(line);
  // The line number is 1-based and must name an existing line.
  bool fits = e && at >= 1 && at <= static_cast<int>(e->lines.size());
  // A newLine of 1 inserts a new line after line at, e.g. at 2 on a three-line text makes the new
  // line number 3.
  if (fits && I(newLine) == 1) {
    e->lines.insert(e->lines.begin() + at, std::vector<std::string>{Run(length, text)});
  } else if (fits) {
    auto& runs = e->lines[static_cast<std::size_t>(at - 1)];
    // The run argument counts the runs the new one follows: 0 puts it first, and a larger value is
    // clamped so the run goes last.
    int after = std::clamp(I(run), 0, static_cast<int>(runs.size()));
    runs.insert(runs.begin() + after, Run(length, text));
  }
  if (work) *work = fits ? 0 : 1;
}

void tcgctr(int* header, int*, int* lineCount, int* lengths, int*, const char font[16], int*, int*,
            int*, int* longest, const char* lines, int* work) {
  Log("tcgctr",
      {Num(I(header)), Num(I(lineCount)), QELElderEngine::Text(font, 16), Num(I(longest))});
  Entity* e = Failing("tcgctr") ? nullptr : Text(header);
  // Negative counts or a missing array reject the whole call and leave the lines unchanged.
  bool fits = e && lengths && lines && I(lineCount) >= 0 && I(longest) >= 0;
  if (fits) {
    // Existing lines are cleared first, so a lineCount of 0 leaves an empty text.
    e->lines.clear();
    for (int k = 0; k < *lineCount; ++k) {
      int size = std::clamp(lengths[k], 0, *longest);
      e->lines.push_back({Run(&size, lines + static_cast<std::ptrdiff_t>(k) * *longest)});
    }
  }
  if (work) *work = fits ? 0 : 1;
}

// Only logs its arguments; nothing is stored.
void tcglrh(int* two, int* c1, int* c2, int* c3, int* c4, double offset[2], int*) {
  Log("tcglrh", {Num(I(two)), Num(I(c1)), Num(I(c2)), Num(I(c3)), Num(I(c4)),
                 Num(offset ? offset[0] : 0.), Num(offset ? offset[1] : 0.)});
}

void tcgmli(int* header, int* a, int* b, int* c, int*, int*, int*, int* length, const char* text,
            int*, int* error) {
  Log("tcgmli",
      {Num(I(header)), Num(I(a)), Num(I(b)), Num(I(c)), Num(I(length)), Run(length, text)});
  int f = Failing("tcgmli");
  Entity* e = f ? nullptr : EntityAt(header);
  int line = I(a) == 0 ? I(b) : I(a), sub = I(a) == 0 ? I(c) : I(b);
  bool fits = e && line >= 1 && line <= static_cast<int>(e->lines.size()) && sub >= 1 &&
              sub <= static_cast<int>(e->lines[static_cast<std::size_t>(line - 1)].size());
  if (fits)
    e->lines[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(sub - 1)] =
        Run(length, text);
  // The error is the Failing value when that is nonzero; otherwise it is 0 for a hit and 1 for a
  // miss.
  if (error) *error = f ? f : (fits ? 0 : 1);
}

void tcgmty(int* header, int* two, const char code[8], int* type, int* count, void* value,
            int* work) {
  Log("tcgmty", {Num(I(header)), Num(I(two)), QELElderEngine::Text(code, 8), Num(I(type)),
                 Num(I(count)), Num(value && I(type) == 4 ? *static_cast<int*>(value) : 0)});
  Entity* e = Failing("tcgmty") ? nullptr : Text(header);
  // Writes into the text's own parameters, not those of a selected sub-text.
  if (e) Put(e->own, code, type, count, value);
  if (work) *work = e ? 0 : 1;
}

void tcbmte(int* header, const char code[8], int* type, int* count, void* value, int*, int* work) {
  Log("tcbmte", {Num(I(header)), QELElderEngine::Text(code, 8), Num(I(type)), Num(I(count)),
                 Num(value && I(type) == 4 ? *static_cast<int*>(value) : 0)});
  Entity* e = Failing("tcbmte") ? nullptr : Text(header);
  // Stores into the same own parameters as tcgmty.
  if (e) Put(e->own, code, type, count, value);
  if (work) *work = e ? 0 : 1;
}

void tcbmtu(int* two, const char code[8], int* type, int* count, void* value, int* work) {
  Log("tcbmtu", {Num(I(two)), QELElderEngine::Text(code, 8), Num(I(type)), Num(I(count)),
                 Num(value && I(type) == 4 ? *static_cast<int*>(value) : 0)});
  // Works on the current selection. ElementParameters gets the selected line and sub-text, which
  // are 0, 0 when a whole entity is selected.
  Selection s = Selected();
  Entity* e = Failing("tcbmtu") ? nullptr : EntityAt(&s.entity);
  if (e) Put(ElementParameters(*e, s.line, s.subText), code, type, count, value);
  if (work) *work = e ? 0 : 1;
}

void tcgmlg(int* work) {
  Log("tcgmlg", {});
  // Work is the Failing value itself, so it is 0 unless a failure is set for this routine.
  if (work) *work = Failing("tcgmlg");
}

void tcgltn(int* count) {
  Log("tcgltn", {});
  Entity* e = Failing("tcgltn") ? nullptr : EntityAt(&Selected().entity);
  // Counts the lines of the selected entity; the count is 0 when the selection names no known
  // entity.
  if (count) *count = e ? static_cast<int>(e->lines.size()) : 0;
}

void tcglts(int* line, int* count) {
  Log("tcglts", {Num(I(line))});
  Entity* e = Failing("tcglts") ? nullptr : EntityAt(&Selected().entity);
  int at = I(line);
  // Gives the run count of a 1-based line of the selected entity; an out-of-range line gives 0.
  if (count)
    *count = e && at >= 1 && at <= static_cast<int>(e->lines.size())
                 ? static_cast<int>(e->lines[static_cast<std::size_t>(at - 1)].size())
                 : 0;
}

void tcgte1(int* line, int* subText, int* error) {
  Log("tcgte1", {Num(I(line)), Num(I(subText))});
  Selection& s = Selected();
  Entity* e = Failing("tcgte1") ? nullptr : EntityAt(&s.entity);
  int l = I(line), k = I(subText);
  bool fits = e && l >= 1 && l <= static_cast<int>(e->lines.size()) && k >= 1 &&
              k <= static_cast<int>(e->lines[static_cast<std::size_t>(l - 1)].size());
  // Narrows the selection to line l, sub-text k only when both name an existing run. A miss keeps
  // the old selection and sets error 1.
  if (fits) s.line = l, s.subText = k;
  if (error) *error = fits ? 0 : 1;
}

void gygenc(int* entity, double corners[8], int* error) {
  Log("gygenc", {Num(I(entity))});
  Entity* e = Failing("gygenc") ? nullptr : EntityAt(entity);
  // The error reports only whether the entity exists, even when corners is null.
  if (error) *error = e ? 0 : 1;
  if (!e || !corners) return;
  // The box of the runs in the standard's character height, turned by the text's angle.
  std::size_t longest = 1;
  // The width follows the line with the most characters summed over its runs, and is never below
  // 1.
  for (const auto& runs : e->lines) {
    std::size_t size = 0;
    for (const auto& run : runs) size += run.size();
    longest = std::max(longest, size);
  }
  const double h = 3.5, w = 0.8 * h * static_cast<double>(longest);
  const double t = 1.4 * h * static_cast<double>(std::max<std::size_t>(1, e->lines.size()));
  const double c = std::cos(e->angle), s = std::sin(e->angle);
  // The corners in the text's own frame are the anchor, the end of the baseline, the far corner
  // and the top left.
  const double local[8] = {0, 0, w, 0, w, t, 0, t};
  for (int k = 0; k < 4; ++k) {
    // Each corner is turned by the angle about the origin and moved to (x, y); at angle 0 the box
    // is axis-aligned from the anchor.
    corners[2 * k] = e->x + c * local[2 * k] - s * local[2 * k + 1];
    corners[2 * k + 1] = e->y + s * local[2 * k] + c * local[2 * k + 1];
  }
}

void tcvptn(double* points, int* count, int* words) {
  Log("tcvptn", {Num(I(count))});
  Entity* e = Failing("tcvptn") ? nullptr : EntityAt(&Selected().entity);
  // On entry count is the capacity of the arrays, and on return it is the number of points
  // written.
  int capacity = I(count), given = 0;
  if (e && points && words) {
    // The text's own anchor, then each leader's.
    auto give = [&](double x, double y, int word) {
      // Points beyond the capacity are dropped without any error.
      if (given >= capacity) return;
      points[2 * given] = x, points[2 * given + 1] = y, words[given] = word;
      ++given;
    };
    give(e->x, e->y, 0);
    // Leaders follow in ascending number, each tagged with its number, while the text's own anchor
    // is tagged 0.
    for (const auto& [number, leader] : e->leaders)
      give(leader.anchor[0], leader.anchor[1], number);
  }
  if (count) *count = given;
}

void tcgdts(int* header, int*, int* second, int* first, int*, int* result, int* work) {
  Log("tcgdts", {Num(I(header)), Num(I(second)), Num(I(first))});
  Entity* e = Failing("tcgdts") ? nullptr : Text(header);
  int line = I(first);
  // When first names an existing line, the result is that line's run count; any other value gives
  // the number of lines, e.g. 0 on a three-line text gives 3.
  if (result)
    *result = !e ? 0
              : line >= 1 && line <= static_cast<int>(e->lines.size())
                  ? static_cast<int>(e->lines[static_cast<std::size_t>(line - 1)].size())
                  : static_cast<int>(e->lines.size());
  if (work) *work = e ? 0 : 1;
}

void addbox(int* entity, int* kind, int* w1, int* w2, int* w3, int* w4, int* length,
            const char* text) {
  Log("addbox", {Num(I(entity)), Num(I(kind)), Num(I(w1)), Num(I(w2)), Num(I(w3)), Num(I(w4)),
                 Num(I(length)), text && I(length) > 0 ? Run(length, text) : std::string()});
  Entity* e = Failing("addbox") ? nullptr : EntityAt(entity);
  // A box keeps kind, the four words and the length, followed by two zeros; the text itself is
  // logged but not kept.
  if (e) e->boxes.push_back({I(kind), I(w1), I(w2), I(w3), I(w4), I(length), 0, 0});
}

void tcgclt(int* header, int* leader, int* second, int* count, double* points, int*, int* anchor,
            int* work) {
  std::vector<std::string> arguments{Num(I(header)), Num(I(leader)), Num(I(second)), Num(I(count)),
                                     Num(I(anchor))};
  // The points follow, (x, y) each.
  for (int k = 0; points && k < I(count) && k <= 1024; ++k)
    arguments.insert(arguments.end(), {Num(points[2 * k]), Num(points[2 * k + 1])});
  Log("tcgclt", std::move(arguments));
  Entity* e = Failing("tcgclt") ? nullptr : Text(header);
  // Only between 1 and 1024 points are accepted.
  bool fits = e && points && I(count) >= 1 && I(count) <= 1024;
  if (fits) {
    // A leader number already in use gets new points, anchor, code and symbol words, but keeps its
    // end symbol.
    Leader& l = e->leaders[I(leader)];
    l.points.assign(points, points + 2 * *count);
    // The first point is taken as the anchor.
    l.anchor = {points[0], points[1]};
    l.anchorCode = I(anchor);
    // All sixteen symbol words start at 2.
    l.symbolWords.fill(2);
  }
  if (work) *work = fits ? 0 : 1;
}

void tcglas(int* header, int* leader, int words[QELElderLeaderSymbolWords], int* work) {
  Log("tcglas", {Num(I(header)), Num(I(leader))});
  Entity* e = Failing("tcglas") ? nullptr : Text(header);
  auto it = e ? e->leaders.find(I(leader)) : std::map<int, Leader>::iterator();
  bool found = e && it != e->leaders.end();
  // Copies the leader's sixteen symbol words into words.
  if (found && words)
    std::copy(it->second.symbolWords.begin(), it->second.symbolWords.end(), words);
  if (work) *work = found ? 0 : 1;
}

void tcgmse(int* header, int* leader, int* code, int*, int* work) {
  Log("tcgmse", {Num(I(header)), Num(I(leader)), Num(I(code))});
  Entity* e = Failing("tcgmse") ? nullptr : Text(header);
  auto it = e ? e->leaders.find(I(leader)) : std::map<int, Leader>::iterator();
  bool found = e && it != e->leaders.end();
  // Sets the end symbol only for an existing leader; a missing leader gives work 1.
  if (found) it->second.endSymbol = I(code);
  if (work) *work = found ? 0 : 1;
}

void gyumod(int* one, int* entity, const char code[8], int*, int* error) {
  Log("gyumod", {Num(I(one)), Num(I(entity)), QELElderEngine::Text(code, 8)});
  int f = Failing("gyumod");
  Entity* e = f ? nullptr : EntityAt(entity);
  // Any known entity, of any kind, is marked open; the code is only logged.
  if (e) e->open = true;
  if (error) *error = f ? f : (e ? 0 : 1);
}

void tcgte2(int* entity, int* one, int* error) {
  Log("tcgte2", {Num(I(entity)), Num(I(one))});
  int f = Failing("tcgte2");
  // Only checks that the entity exists.
  if (error) *error = f ? f : (EntityAt(entity) ? 0 : 1);
}

void delent(int* entity, int* error) {
  Log("delent", {Num(I(entity))});
  int f = Failing("delent");
  Entity* e = f ? nullptr : EntityAt(entity);
  // Containers (kind 0) are not deleted here and report error 1.
  if (error) *error = f ? f : (e && e->kind != 0 ? 0 : 1);
  if (!e || e->kind == 0) return;
  // Clears a selection that points at this entity, so no later routine reaches the erased record
  // through it.
  if (Selected().entity == *entity) Selected() = Selection{};
  // The display-side data go before the entity record.
  ForgetDisplay(*entity);
  // Taken out of the table first: letting go of the object may reach the engine again.
  QELIAEntity* object = e->entity;
  Entities().erase(*entity);
  // Releases the reference taken when the object was made.
  if (object) object->Release();
}

void tcgte3(int* entity, int* error) {
  Log("tcgte3", {Num(I(entity))});
  int f = Failing("tcgte3");
  // Only checks that the entity exists.
  if (error) *error = f ? f : (EntityAt(entity) ? 0 : 1);
}

// --- Dimensions
// -------------------------------------------------------------------------------------

void credist(int* container, double* a, double* b, double* c, double* d, int* entity) {
  Log("credist", {Num(I(container)), Num(D(a)), Num(D(b)), Num(D(c)), Num(D(d))});
  if (!entity) return;
  *entity = Failing("credist") ? 0 : NewEntity(container, 2);
  if (Entity* e = EntityAt(entity)) {
    // A distance between (a, b) and (c, d), its value in the middle.
    e->linePoints = {D(a), D(b), D(c), D(d), (D(a) + D(c)) / 2, (D(b) + D(d)) / 2};
    // The same points are also written to the geometry record, so tczrdi returns them and
    // Dimensions keeps them on later updates. The head bytes stay 0, so kind and direction remain
    // 1.
    std::memcpy(e->records.data() + GeoAt, e->linePoints.data(), sizeof(double) * 6);
  }
}

void tcbect(int* work) {
  Log("tcbect", {});
  // Work is the Failing value.
  if (work) *work = Failing("tcbect");
}

void tczcot(ElderDimHead* head, ElderDimSel* sel, ElderDimVal* val, ElderDimGeo* geo,
            ElderDimVisu* visu, int* entity) {
  Log("tczcot", {});
  if (!entity) return;
  // The dimension is made in the current container, since no container is passed; with none
  // current, the entity is 0.
  int current = CurrentId();
  *entity = Failing("tczcot") ? 0 : NewEntity(&current, 2);
  Entity* e = EntityAt(entity);
  if (!e) return;
  // Null records leave zero bytes, after which Dimensions reads the value kind and direction as 1.
  Into(*e, HeadAt, head), Into(*e, SelAt, sel), Into(*e, ValAt, val), Into(*e, GeoAt, geo);
  Into(*e, VisuAt, visu);
  Dimensions(*e);
}

void tczrdi(int* entity, ElderDimHead* head, ElderDimSel* sel, ElderDimVal* val, ElderDimGeo* geo,
            ElderDimVisu* visu) {
  Log("tczrdi", {Num(I(entity))});
  Entity* e = Failing("tczrdi") ? nullptr : Dimension(entity);
  if (!e) return;
  // Copies out each record asked for; for a handle that is not a dimension, the caller's records
  // stay untouched.
  OutOf(*e, HeadAt, head), OutOf(*e, SelAt, sel), OutOf(*e, ValAt, val), OutOf(*e, GeoAt, geo);
  OutOf(*e, VisuAt, visu);
}

void tczmdi(int* entity, ElderDimActions*, ElderDimHead* head, ElderDimSel* sel, ElderDimVal* val,
            ElderDimGeo* geo, ElderDimVisu* visu) {
  Log("tczmdi", {Num(I(entity))});
  Entity* e = Failing("tczmdi") ? nullptr : Dimension(entity);
  if (!e) return;
  // The actions argument is ignored. The records given replace the stored ones, and the cached
  // fields are then refreshed.
  Into(*e, HeadAt, head), Into(*e, SelAt, sel), Into(*e, ValAt, val), Into(*e, GeoAt, geo);
  Into(*e, VisuAt, visu);
  Dimensions(*e);
}

int tcgmcf(int* entity, int* code, int* two, int* zero) {
  Log("tcgmcf", {Num(I(entity)), Num(I(code)), Num(I(two)), Num(I(zero))});
  // Returns the Failing value when nonzero, 1 for a handle that is not a dimension, and 0 after
  // storing the code.
  if (int f = Failing("tcgmcf")) return f;
  Entity* e = Dimension(entity);
  if (!e) return 1;
  e->code = I(code);
  return 0;
}

int tcgucf(int* entity, int* code, int* zero) {
  Log("tcgucf", {Num(I(entity)), Num(I(code)), Num(I(zero))});
  if (int f = Failing("tcgucf")) return f;
  // Only validates the handle; the code is logged but not stored.
  return Dimension(entity) ? 0 : 1;
}

int tcgmvc(int* entity, int* three, double* value, int* w1, int* w2, int* zero) {
  Log("tcgmvc",
      {Num(I(entity)), Num(I(three)), Num(D(value)), Num(I(w1)), Num(I(w2)), Num(I(zero))});
  if (int f = Failing("tcgmvc")) return f;
  // Only validates the handle; the value is logged but not stored.
  return Dimension(entity) ? 0 : 1;
}

int tcgmvp(int* entity, int* mode, double offsets[2], int* zero) {
  Log("tcgmvp", {Num(I(entity)), Num(I(mode)), Num(offsets && I(mode) == 1 ? offsets[0] : 0.),
                 Num(offsets && I(mode) == 1 ? offsets[1] : 0.), Num(I(zero))});
  if (int f = Failing("tcgmvp")) return f;
  Entity* e = Dimension(entity);
  // Mode 1 needs offsets; any other mode resets the offsets to zero.
  if (!e || (I(mode) == 1 && !offsets)) return 1;
  e->offsets =
      I(mode) == 1 ? std::array<double, 2>{offsets[0], offsets[1]} : std::array<double, 2>{};
  return 0;
}

int tcbmsy(int* entity, int* w1, int* w2, int* zero) {
  Log("tcbmsy", {Num(I(entity)), Num(I(w1)), Num(I(w2)), Num(I(zero))});
  if (int f = Failing("tcbmsy")) return f;
  Entity* e = Dimension(entity);
  if (!e) return 1;
  // Only the first word is stored as the symbol; w2 is only logged.
  e->symbol = I(w1);
  return 0;
}

void tcvapi(int* entity, int ints[2], double reals[10]) {
  Log("tcvapi", {Num(I(entity))});
  Entity* e = Failing("tcvapi") ? nullptr : Dimension(entity);
  if (!e || !ints || !reals) return;
  ints[0] = e->valueKind, ints[1] = e->direction;
  const auto& p = e->linePoints;
  // Value frame: along the line, across it, and the sheet's x, none of unit length.
  double dx = p[2] - p[0], dy = p[3] - p[1];
  // Ten reals: the offsets, the value point, an along vector, an across vector, then 5 and 0. For
  // example, a line from (0, 0) to (10, 0) gives along (20, 0) and across (0, 30).
  const double frame[10] = {e->offsets[0], e->offsets[1], p[4],   p[5], 2 * dx,
                            2 * dy,        -3 * dy,       3 * dx, 5.,   0.};
  std::copy(frame, frame + 10, reals);
}

void tcglcl(int* entity, int* three, double points[6], int* first, int* flag, int* second,
            int* error) {
  Log("tcglcl", {Num(I(entity)), Num(I(three)), Num(I(first)), Num(I(second))});
  int f = Failing("tcglcl");
  Entity* e = f ? nullptr : Dimension(entity);
  if (e && points) std::copy(e->linePoints.begin(), e->linePoints.end(), points);
  // The flag is 1 only when the direction is 1.
  if (e && flag) *flag = e->direction == 1 ? 1 : 0;
  if (error) *error = f ? f : (e ? 0 : 1);
}

// Only logs.
void tcbinl() { Log("tcbinl", {}); }

void tcglct(int* entity, int* kind, double work1[2], double work2[2], double centre[2], int* work) {
  Log("tcglct", {Num(I(entity))});
  Entity* e = Failing("tcglct") ? nullptr : Dimension(entity);
  // Work is set before the other outputs, which stay untouched for a handle that is not a
  // dimension.
  if (work) *work = e ? 0 : 1;
  if (!e) return;
  if (kind) *kind = e->valueKind;
  if (work1) work1[0] = e->linePoints[0], work1[1] = e->linePoints[1];
  if (work2) work2[0] = e->linePoints[2], work2[1] = e->linePoints[3];
  // An angle's centre is the third point of its line.
  if (centre) centre[0] = e->linePoints[4], centre[1] = e->linePoints[5];
}

void tcvakg(int* a, int* b, int* code, int* kind, int* second, int* third, int* fourth, int* work) {
  Log("tcvakg", {Num(I(a)), Num(I(b)), Num(I(code))});
  // A selection code is four decimal words: kind * 1000 + second * 100 + third * 10 + fourth
  // (a two-digit second word from 10000 on), unless the display fixture answers for it.
  int f = Failing("tcvakg");
  // On failure, a default-built answer is used instead of asking the fixture.
  QELElderCodeAnswer answer =
      f ? QELElderCodeAnswer{} : QELElderDisplayFixture::GetCodeAnswer(I(code));
  if (kind) *kind = answer.subPart;
  if (second) *second = answer.subIndex;
  if (third) *third = answer.third;
  if (fourth) *fourth = answer.colour;
  // Work is the Failing value; a and b are only logged.
  if (work) *work = f;
}

// --- Project elements
// -----------------------------------------------------------------------------

void reclin(QELIAEntity* source, int* type, int* element, int* error) {
  Log("reclin", {Num(source ? source->GetJele() : 0), Num(I(type))});
  int f = Failing("reclin");
  int found = 0;
  // Only the project element type is looked up.
  if (!f && source && I(type) == QELElderAnnotationData::ProjectElementType) {
    auto c = Containers().find(source->GetJele());
    std::vector<double> first, second;
    // When the source is the container's own entity, its identifier is the element, provided the
    // container's data hold one.
    if (c != Containers().end() && c->second.data && c->second.data->GetEntity() == source) {
      if (c->second.data->GetProjectElement(first, second)) found = source->GetJele();
    } else if (QELIAModel* model = source->GetModel(); model && model->HasProjectElement()) {
      Opened()[OtherModelElement] = {model->GetFirstData(), model->GetSecondData()};
      found = OtherModelElement;
    }
  }
  if (element) *element = found;
  if (error) *error = f ? f : (found ? 0 : 1);
}

void jprjmdl(int* element, int* error) {
  Log("jprjmdl", {});
  int f = Failing("jprjmdl");
  Container* c = f ? nullptr : Current();
  bool has = c && c->data && c->data->HasProjectElement();
  // The element is the current container's identifier when its data hold a project element.
  if (element) *element = has ? CurrentId() : 0;
  if (error) *error = f ? f : (has ? 0 : 1);
}

void igraplus(int* element, int* error) {
  Log("igraplus", {Num(I(element))});
  int f = Failing("igraplus");
  bool open = false;
  if (!f && I(element) == OtherModelElement) {
    // The shared model slot must already have been filled by reclin.
    open = Opened().count(OtherModelElement) != 0;
  } else if (!f && element) {
    auto c = Containers().find(*element);
    std::vector<double> first, second;
    if (c != Containers().end() && c->second.data &&
        c->second.data->GetProjectElement(first, second)) {
      // A container's element is read afresh on each open, replacing the earlier copy.
      Opened()[*element] = {std::move(first), std::move(second)};
      open = true;
    }
  }
  if (error) *error = f ? f : (open ? 0 : 1);
}

void DataAccess(int* element, int* data, const double** values, int* count, int* error) {
  Log("DataAccess", {Num(I(element)), Num(I(data))});
  auto it = element ? Opened().find(*element) : Opened().end();
  // A failure set for this routine is reported as error 1, not as its own value.
  bool fits = !Failing("DataAccess") && it != Opened().end() &&
              (I(data) == QELElderAnnotationData::FirstData ||
               I(data) == QELElderAnnotationData::SecondData);
  const std::vector<double>* reals =
      fits ? (I(data) == QELElderAnnotationData::FirstData ? &it->second.first : &it->second.second)
           : nullptr;
  // The pointer refers to the copy in the opened table, so it may no longer be valid once that
  // element is opened again.
  if (values) *values = reals ? reals->data() : nullptr;
  if (count) *count = reals ? static_cast<int>(reals->size()) : 0;
  if (error) *error = fits ? 0 : 1;
}

void defele(int* type, int* data, int* count, const double* values, int* element, int* error) {
  Log("defele", {Num(I(type)), Num(I(data)), Num(I(count))});
  int f = Failing("defele");
  Container* c = f ? nullptr : Current();
  // Only the first datum of the project element type may be defined, and only on the current
  // container. A count of 0 with null values gives an empty datum.
  bool fits = c && c->data && I(type) == QELElderAnnotationData::ProjectElementType &&
              I(data) == QELElderAnnotationData::FirstData && I(count) >= 0 &&
              (values || I(count) == 0);
  // Defining the first datum empties the second.
  if (fits) c->data->SetProjectElement(std::vector<double>(values, values + *count), {});
  if (element) *element = fits ? CurrentId() : 0;
  if (error) *error = f ? f : (fits ? 0 : 1);
}

void ajodes(int* element, int* data, int* count, const double* values, int* error) {
  Log("ajodes", {Num(I(element)), Num(I(data)), Num(I(count))});
  int f = Failing("ajodes");
  auto c = !f && element ? Containers().find(*element) : Containers().end();
  std::vector<double> first, second;
  // The second datum can be added only to a container whose project element already exists, e.g.
  // after defele. The first datum is read back and kept.
  bool fits = c != Containers().end() && c->second.data &&
              c->second.data->GetProjectElement(first, second) &&
              I(data) == QELElderAnnotationData::SecondData && I(count) >= 0 &&
              (values || I(count) == 0);
  if (fits)
    c->second.data->SetProjectElement(std::move(first),
                                      std::vector<double>(values, values + *count));
  if (error) *error = f ? f : (fits ? 0 : 1);
}

// --- Symbols and binding
// ---------------------------------------------------------------------------

void UnicarToSymbol(const wchar_t* character, unsigned char* code) {
  Log("UnicarToSymbol", {Num(character ? static_cast<int>(*character) : 0)});
  if (!code) return;
  // The engine's symbol font places the drafting symbols at these codes.
  static const std::pair<wchar_t, unsigned char> Symbols[] = {
      {L'\u2300', 'n'}, {L'\u00D8', 'n'}, {L'\u00B0', 'o'}, {L'\u00B1', 'p'}, {L'\u25A1', 's'},
      {L'\u2312', 'r'}, {L'\u2313', 'q'}, {L'\u232D', 'g'}, {L'\u2316', 'j'}, {L'\u25CE', 'k'},
      {L'\u2225', 'f'}, {L'\u22A5', 'b'}, {L'\u2220', 'a'}, {L'\u2197', 'h'}, {L'\u2330', 't'}};
  *code = 0;
  // A character missing from the table leaves 0. Failing is consulted only on a match, and a
  // failure then also leaves 0.
  for (const auto& [c, s] : Symbols)
    if (character && c == *character && !Failing("UnicarToSymbol")) *code = s;
}

QELBaseUnknown* QELIABindInterface(int* entity, const char* interfaceName, int* one) {
  Log("QELIABindInterface", {Num(I(entity)), interfaceName ? interfaceName : "", Num(I(one))});
  Entity* e = Failing("QELIABindInterface") ? nullptr : EntityAt(entity);
  // Interface names are resolved through the dictionary, and an unknown name gives null.
  QELMetaClass* itf = interfaceName ? QELDictionary::FindInterface(interfaceName) : nullptr;
  void* answer = nullptr;
  // The result is null for a failure, an unknown entity, an entity without an object, an unknown
  // interface or a failed query.
  if (!e || !e->entity || !itf || FAILED(e->entity->QueryInterface(itf->GetClassId(), &answer)))
    return nullptr;
  return static_cast<QELBaseUnknown*>(answer);
}
