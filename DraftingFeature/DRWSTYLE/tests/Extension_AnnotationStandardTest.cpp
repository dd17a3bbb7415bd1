// The drafting standard of the sample drawing's Elder annotation container as the
// Elder annotation engine keeps it: what reaches the engine, the parameter cache, the
// descriptions and the project element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "QELContainer.h"
#include "QELDrwNumDispDescr.h"
#include "QELDrwSTDParameter.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTolerDescr.h"
#include "QELElderAnnotationEngine.h"
#include "QELIAEntity.h"
#include "QELIAModel.h"
#include "QELIAView.h"
#include "QELIAnnotationStandard.h"
#include "QELIDrwAccessContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELTrace.h"

namespace {

using Engine = QELElderAnnotationEngine;
using Calls = std::vector<Engine::Call>;

// Tests that the standard interface of the sample drawing's Elder annotation container drives the
// Elder annotation engine as expected, for names, parameters, descriptions and project elements.
// The checks use the engine's call log, its current standard and injected failures. Each test
// starts with an empty log. The fixture destructor clears injected failures and resets the
// IDANNCONT trace sink and level, so no test leaves state behind for the next. Parameter reads go
// through a cache: a first read or a reread with flag 1 asks the engine, and a plain repeat read
// does not. Containers made through the drawing's factory have no standard until CreateStandard is
// called on them.
constexpr QELDrwSTDParameter Height{"IAFHAU  ", 8, 1, 8, 1, -1, -1};
constexpr QELDrwSTDParameter Unit{"IUNITE  ", 4, 1, 4, 1, -1, -1};
constexpr QELDrwSTDParameter Graphisms{"SPGRAN  ", 4, 2, 8, 1, 0, -1};
constexpr QELDrwSTDParameter Graphism{"UGRPRG  ", 4, 1, 4, 2, -1, 193};

class AnnotationStandard : public ::testing::Test {
 protected:
  // If the drawing gives no access interface, found stays null and elder, standard and id are all
  // built from it, so every test relies on the sample drawing having an Elder container.
  AnnotationStandard() {
    QELIDrwAccessContainer_var access(sample.Container());
    void* found = nullptr;
    if (access) access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    elder = QELIContainer_var(static_cast<QELIContainer*>(found), QELAdopt);
    standard = QELIAnnotationStandard_var(elder);
    // id is the container's engine number, which later appears as a logged argument of tcbcx01.
    id = GetQELIAEntity(elder)->GetJele();
    // The log is cleared last, so calls made while finding the container are not counted by any
    // test.
    Engine::ClearLog();
  }
  // Undoes what single tests may set up: injected engine failures, the trace sink and the enabled
  // trace level.
  ~AnnotationStandard() override {
    Engine::ClearFailures();
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("IDANNCONT", 0);
  }

  // The routines called since the log was last cleared, by name only.
  static std::vector<std::string> Routines() {
    std::vector<std::string> names;
    for (const auto& call : Engine::GetLog()) names.push_back(call.routine);
    return names;
  }
  // Counts the entries for one routine since the log was last cleared; after one cached read and
  // one reread, gyrcpn and gyrepn each count 1.
  static int Called(const std::string& routine) {
    auto names = Routines();
    return static_cast<int>(std::count(names.begin(), names.end(), routine));
  }
  // The status is thrown away here; reread 1 asks the engine instead of the cache.
  double ReadHeight(int reread = 0) {
    double value = 0.;
    int status = 0;
    standard->GetParameter(Height, &value, status, reread);
    return value;
  }

  // Another Elder annotation container of the drawing: it has no standard until one is
  // created in it.
  QELIContainer_var OtherElderContainer() {
    void* made = nullptr;
    // If creation fails, made stays null and the returned handle is empty.
    QELIFactoryOfContainers_var(sample.Container())
        ->CreateContainer("ElderAnndCont", "QELIContainer", "QELFeatCont", &made);
    return QELIContainer_var(static_cast<QELIContainer*>(made), QELAdopt);
  }

  QELDrwSampleDrawing sample;
  QELIContainer_var elder;
  QELIAnnotationStandard_var standard;
  int id = 0;
};

// Each name reaches tcbcus as a 16-character field: shorter names are padded with spaces and
// longer ones are cut, so the 20-letter name keeps ABCDEFGHIJKLMNOP. ANSI is turned into ASME
// before padding. The four calls come in the same order for every name.
TEST_F(AnnotationStandard, TheParentStandardReachesTheEngineAsSixteenCharacters) {
  const struct {
    const char* given;
    const char* engine;
  } cases[] = {{"ANSI", "ASME            "},
               {"JIS", "JIS             "},
               {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"}};
  for (const auto& c : cases) {
    Engine::ClearLog();
    standard->SetParentStandard(QELUnicodeString(c.given));
    const Calls& log = Engine::GetLog();
    // An assert rather than an expect, so that the indexes into log below are in range when they
    // are used.
    ASSERT_EQ(Routines(), (std::vector<std::string>{"tcvcor2", "tcbcx01", "tcbaec", "tcbcus"}))
        << c.given;
    EXPECT_EQ(log[0].arguments, (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(log[1].arguments, (std::vector<std::string>{"2", "1", std::to_string(id)}));
    EXPECT_EQ(log[3].arguments[0], c.engine) << c.given;
    EXPECT_EQ(Engine::GetCurrentStandard(), c.engine);
  }
}

// Without a standard the sequence ends after tcbaec, tcbcus is never called and the engine's
// current standard is left alone. Once CreateStandard returns 0, the same name goes through and is
// padded to 16 characters.
TEST_F(AnnotationStandard, AContainerWithoutStandardStopsAtTheQuestion) {
  QELIAnnotationStandard_var other(OtherElderContainer());
  ASSERT_TRUE(other);
  Engine::ClearLog();
  other->SetParentStandard(QELUnicodeString("ISO"));
  EXPECT_EQ(Routines(), (std::vector<std::string>{"tcvcor2", "tcbcx01", "tcbaec"}));
  // Created, it takes the name.
  EXPECT_EQ(other->CreateStandard(), 0);
  other->SetParentStandard(QELUnicodeString("ISO"));
  EXPECT_EQ(Engine::GetCurrentStandard(), "ISO             ");
}

// Each LoadStandard logs the same eight calls, so loading twice repeats the whole sequence.
// Removing the container still runs tcbrzi and tctpji only once each, with tcbrzi given the single
// argument 1.
TEST_F(AnnotationStandard, TheStandardIsResetOnceWhenItsContainerGoes) {
  QELIContainer_var other = OtherElderContainer();
  QELIAnnotationStandard_var otherStandard(other);
  ASSERT_EQ(otherStandard->CreateStandard(), 0);
  otherStandard->LoadStandard();
  otherStandard->LoadStandard();  // registers nothing more
  const std::vector<std::string> load = {"tcvcor2", "tcbcx01", "tcvcor2", "tcbcx01",
                                         "tcbrzi",  "tctpji",  "tctini",  "tctrea"};
  std::vector<std::string> twice = load;
  twice.insert(twice.end(), load.begin(), load.end());
  auto names = Routines();
  names.erase(names.begin(), names.begin() + 3);  // the creation
  // The names list compared here holds the two full load sequences, one after the other.
  EXPECT_EQ(names, twice);

  Engine::ClearLog();
  QELContainer::FromObject(other)->remove(0);
  EXPECT_EQ(Called("tcbrzi"), 1);
  EXPECT_EQ(Called("tctpji"), 1);
  ASSERT_FALSE(Engine::GetLog().empty());
  auto reset = std::find_if(Engine::GetLog().begin(), Engine::GetLog().end(),
                            [](const Engine::Call& c) { return c.routine == "tcbrzi"; });
  EXPECT_EQ(reset->arguments, (std::vector<std::string>{"1"}));
}

// Three outcomes of SetParameter are checked in turn. An unchanged value returns 1 with no gymcpn
// write. A parameter read back with status 1 is refused with 1, gets no write and logs a trace
// line. A changed, modifiable value returns 0, is written once, and both the engine and the cache
// then hold it.
TEST_F(AnnotationStandard, AParameterIsWrittenOnlyWhenItChangesAndIsModifiable) {
  std::ostringstream trace;
  // The trace has to be enabled and given a sink before the refused write, so that its message can
  // be searched for afterwards.
  QELTrace::Enable("IDANNCONT", 1);
  QELTrace::SetSink(&trace);
  double height = ReadHeight();
  EXPECT_EQ(standard->SetParameter(Height, &height, 0), 1);  // the same value
  EXPECT_EQ(Called("gymcpn"), 0);

  int unit = 0, status = 0;
  standard->GetParameter(Unit, &unit, status, 0);
  EXPECT_EQ(status, 1);
  // Adding one makes sure the refusal is not just the same-value case.
  int other = unit + 1;
  EXPECT_EQ(standard->SetParameter(Unit, &other, 0), 1);
  EXPECT_EQ(Called("gymcpn"), 0);
  EXPECT_NE(trace.str().find("======> Parametre DRW_GENERAL, on ne peut pas le modifier !!"),
            std::string::npos);

  double bigger = height + 1.5;
  EXPECT_EQ(standard->SetParameter(Height, &bigger, 0), 0);
  EXPECT_EQ(Called("gymcpn"), 1);
  EXPECT_EQ(ReadHeight(1), bigger);  // the engine holds it
  EXPECT_EQ(ReadHeight(), bigger);   // and so does the cache
}

// Writing 7 to element 0 of Graphisms sets both of its elements. Writing 9 to element 2 then
// changes only the second, leaving 7 and 9. Reading with reread 1 fills both slots of the two-int
// array. The Graphism record is read back with status 2.
TEST_F(AnnotationStandard, ElementZeroWritesEveryElementAndOtherElementsOneEach) {
  int seven = 7;
  EXPECT_EQ(standard->SetParameter(Graphisms, &seven, 0), 0);
  int both[2] = {};
  int status = 0;
  standard->GetParameter(Graphisms, both, status, 1);
  EXPECT_EQ(both[0], 7);
  EXPECT_EQ(both[1], 7);
  // The constexpr records cannot be changed, so a copy is made to pick an element.
  QELDrwSTDParameter second = Graphisms;
  second.element = 2;
  int nine = 9;
  EXPECT_EQ(standard->SetParameter(second, &nine, 0), 0);
  standard->GetParameter(Graphisms, both, status, 1);
  EXPECT_EQ(both[0], 7);
  EXPECT_EQ(both[1], 9);
  // Through the index id.
  QELDrwSTDParameter graphism = Graphism;
  EXPECT_EQ(standard->SetParameter(graphism, &nine, 0), 0);
  int read = 0;
  Engine::ClearLog();
  standard->GetParameter(graphism, &read, status, 0);
  EXPECT_EQ(read, 9);
  EXPECT_EQ(status, 2);
}

// Elements -2, 3 and 1000 all lie outside the two elements of Graphisms. Each write returns 1
// without any engine call, and a later reread gives the values read before the writes.
TEST_F(AnnotationStandard, AnElementOutsideTheParameterIsRefusedUntouched) {
  int both[2] = {};
  int status = 0;
  standard->GetParameter(Graphisms, both, status, 1);
  for (int element : {-2, 3, 1000}) {
    QELDrwSTDParameter outside = Graphisms;
    outside.element = element;
    int value = 5;
    Engine::ClearLog();
    EXPECT_EQ(standard->SetParameter(outside, &value, 0), 1) << element;
    EXPECT_TRUE(Engine::GetLog().empty()) << element;
  }
  int after[2] = {};
  standard->GetParameter(Graphisms, after, status, 1);
  EXPECT_EQ(after[0], both[0]);
  EXPECT_EQ(after[1], both[1]);
}

// Only the first plain read calls gyrcpn. The repeat is served from the cache, and reread 1 calls
// gyrepn instead, never gyrcpn again.
TEST_F(AnnotationStandard, ASecondReadComesFromTheCacheAndARereadFromTheEngine) {
  double first = ReadHeight();
  EXPECT_EQ(Called("gyrcpn"), 1);
  EXPECT_EQ(ReadHeight(), first);
  EXPECT_EQ(Called("gyrcpn"), 1);
  EXPECT_EQ(Called("gyrepn"), 0);
  ReadHeight(1);
  EXPECT_EQ(Called("gyrepn"), 1);
  EXPECT_EQ(Called("gyrcpn"), 1);
}

// With gymcpn made to fail with 3, the write returns 1. Neither the cache nor the engine then
// holds the new value. Failures are cleared before the reads so that the reads themselves can
// succeed.
TEST_F(AnnotationStandard, AWriteTheEngineRefusesLeavesTheCachedValue) {
  double before = ReadHeight();
  Engine::SetFailure("gymcpn", 3);
  double changed = before + 2.;
  EXPECT_EQ(standard->SetParameter(Height, &changed, 0), 1);
  Engine::ClearFailures();
  EXPECT_EQ(ReadHeight(), before);
  EXPECT_EQ(ReadHeight(1), before);
}

// A consistent tolerance of the given type, named.
std::unique_ptr<QELDrwTolerDescr> Tolerance(const char* name, const char* type) {
  // Every field the description tests read back is filled, so the tolerance is complete when it is
  // added. Valuate takes each value as a string.
  auto t = std::make_unique<QELDrwTolerDescr>();
  const char* values[][2] = {
      {"TolName", name},      {"TolType", type},      {"TolSepar_1", "1"},  {"TolSepar_2", "2"},
      {"TolSymbolH", "2.5"},  {"TolSepTo_1", "1"},    {"TolSepTo_2", "2"},  {"TolSepTo_3", "3"},
      {"TolTrailing", "YES"}, {"TolMergeSame", "NO"}, {"TolShowNull", "1"}, {"TolFractLine", "1"},
      {"TolPtOnValue", "2"},  {"TolAnchorPt", "4"},   {"TolIntY", "0.5"},   {"TolIntX", "-0.5"},
      {"TolExtY", "1.25"},    {"TolExtX", "3"},       {"TolScale", "0.7"}};
  for (const auto& v : values) t->Valuate(v[0], v[1]);
  return t;
}

// Counts are kept per kind: adding two tolerances raises TOLERANCE by 2 and leaves FRAME and
// NUMERICAL_DISPLAY at 0. CheckDescription returns 1 for a kind that has descriptions and sets
// flag to the name's 1-based position, or to 0 if the name is absent. With 3 earlier tolerances,
// TOL_FIVE is at 5. For FRAME, with no descriptions, it returns 0. Names come back padded to 16
// characters.
TEST_F(AnnotationStandard, DescriptionsAreCountedByKindAndReadBackByName) {
  const int tolerances = standard->GetDescriptionCount("TOLERANCE");
  EXPECT_EQ(standard->GetDescriptionCount("FRAME"), 0);
  auto first = Tolerance("TOL_ONE", "1");    // engine class 4
  auto second = Tolerance("TOL_FIVE", "5");  // engine class 5
  EXPECT_EQ(standard->AddDescription(first.get()), 1);
  EXPECT_EQ(standard->AddDescription(second.get()), 1);
  EXPECT_EQ(standard->GetDescriptionCount("TOLERANCE"), tolerances + 2);
  EXPECT_EQ(standard->GetDescriptionCount("NUMERICAL_DISPLAY"), 0);

  std::unique_ptr<QELDrwSTDDescr> read(
      standard->GetDescription("TOLERANCE", QELUnicodeString("TOL_FIVE")));
  ASSERT_TRUE(read);
  // The description found by name must really be a tolerance before its fields are compared.
  auto* back = dynamic_cast<QELDrwTolerDescr*>(read.get());
  ASSERT_NE(back, nullptr);
  for (const char* name :
       {"TolType", "TolSepar_2", "TolSepTo_3", "TolPtOnValue", "TolAnchorPt", "TolTrailing"}) {
    // The two sides start from different values, -1 and -2, so a field that fails to read cannot
    // pass as equal.
    int a = -1, b = -2;
    second->GetValue(name)->AsInteger(a);
    back->GetValue(name)->AsInteger(b);
    EXPECT_EQ(a, b) << name;
  }
  for (const char* name : {"TolSymbolH", "TolIntY", "TolIntX", "TolExtY", "TolExtX", "TolScale"}) {
    double a = -1., b = -2.;
    second->GetValue(name)->AsDouble(a);
    back->GetValue(name)->AsDouble(b);
    EXPECT_EQ(a, b) << name;
  }

  int flag = -1;
  EXPECT_EQ(standard->CheckDescription("TOLERANCE", QELUnicodeString("TOL_FIVE"), flag), 1);
  EXPECT_EQ(flag, tolerances + 2);
  EXPECT_EQ(standard->CheckDescription("TOLERANCE", QELUnicodeString("NONE"), flag), 1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(standard->CheckDescription("FRAME", QELUnicodeString("TOL_ONE"), flag), 0);
  QELUnicodeString name;
  EXPECT_EQ(standard->GetDescriptionName("TOLERANCE", tolerances + 1, name), 1);
  EXPECT_EQ(name, QELUnicodeString("TOL_ONE         "));
  std::unique_ptr<QELDrwSTDDescr> byIndex(
      standard->GetDescriptionByIndex("TOLERANCE", tolerances + 2));
  ASSERT_TRUE(byIndex);
  EXPECT_EQ(standard->GetDescription("TOLERANCE", QELUnicodeString("NONE")), nullptr);
  EXPECT_EQ(standard->GetDescription("FRAME", QELUnicodeString("TOL_ONE")), nullptr);
}

// A tolerance with only a name and a type is refused with 0, and so is a null pointer; the count
// does not change.
TEST_F(AnnotationStandard, AnInconsistentDescriptionIsNotAdded) {
  const int before = standard->GetDescriptionCount("TOLERANCE");
  auto partial = std::make_unique<QELDrwTolerDescr>();
  partial->Valuate("TolName", "HALF");
  partial->Valuate("TolType", "1");
  EXPECT_EQ(standard->AddDescription(partial.get()), 0);
  EXPECT_EQ(standard->AddDescription(nullptr), 0);
  EXPECT_EQ(standard->GetDescriptionCount("TOLERANCE"), before);
}

// CopyProjectElement takes each count before its array, while CompareProjectElement takes it
// after. Comparing gives 1 only when both arrays and both counts match, so a different value (43)
// or a shorter first count (2) gives 0. A negative count is refused with E_INVALIDARG. The tiny
// 1e-300 entry must come back exactly equal.
TEST_F(AnnotationStandard, TheProjectElementIsCopiedComparedAndReadBack) {
  const double first[] = {1.5, -2.25, 1e-300}, second[] = {42.}, other[] = {43.};
  EXPECT_EQ(standard->CopyProjectElement(3, first, 1, second), S_OK);
  EXPECT_EQ(standard->CompareProjectElement(first, 3, second, 1), 1);
  EXPECT_EQ(standard->CompareProjectElement(first, 3, other, 1), 0);
  EXPECT_EQ(standard->CompareProjectElement(first, 2, second, 1), 0);
  EXPECT_EQ(standard->CopyProjectElement(-1, first, 1, second), E_INVALIDARG);

  const double* a = nullptr;
  const double* b = nullptr;
  int na = 0, nb = 0;
  ASSERT_EQ(standard->GetProjectElement(GetQELIAEntity(elder), &a, &b, na, nb), S_OK);
  ASSERT_EQ(na, 3);
  ASSERT_EQ(nb, 1);
  EXPECT_EQ(std::vector<double>(a, a + 3), std::vector<double>(first, first + 3));
  EXPECT_EQ(b[0], 42.);
  // A container with no project element answers E_FAIL.
  QELIContainer_var plain = OtherElderContainer();
  // The plain container never had CopyProjectElement called on it.
  EXPECT_EQ(standard->GetProjectElement(GetQELIAEntity(plain), &a, &b, na, nb), E_FAIL);
}

// CollectGarbage runs exactly one collector on the model that holds the container, in mode 1.
TEST_F(AnnotationStandard, GarbageIsCollectedInTheContainersModel) {
  QELIAModel* model = GetQELIAEntity(elder)->GetModel();
  const int before = model->GetCollectorCount();
  standard->CollectGarbage();
  EXPECT_EQ(model->GetCollectorCount(), before + 1);
  EXPECT_EQ(model->GetLastCollectorMode(), 1);
}

// Two views of one model that has a project element get the same import container, and its
// standard holds the model's arrays {10, 20} and {1}.
TEST_F(AnnotationStandard, AnElderModelsEntitiesShareOneImportContainerByProjectElement) {
  QELIAModel* model = new QELIAModel(QELUnicodeString("bracket.model"));
  model->SetProjectElement({10., 20.}, {1.});
  QELIAView* view = new QELIAView(model);
  QELIAView* other = new QELIAView(model);
  QELIDrwAccessContainer_var access(sample.Container());
  QELBaseUnknown* first = nullptr;
  QELBaseUnknown* again = nullptr;
  ASSERT_EQ(access->GetImportAnnotationContainer(view, &first), S_OK);
  ASSERT_EQ(access->GetImportAnnotationContainer(other, &again), S_OK);
  EXPECT_TRUE(first->IsEqual(again));
  const double a[] = {10., 20.}, b[] = {1.};
  EXPECT_EQ(QELIAnnotationStandard_var(first)->CompareProjectElement(a, 2, b, 1), 1);
  // A model without a project element has no import container.
  QELIAModel* bare = new QELIAModel(QELUnicodeString("bare.model"));
  QELIAView* lone = new QELIAView(bare);
  // The out pointer starts at a non-null value, so the test can see that the failing call writes
  // null into it.
  QELBaseUnknown* none = reinterpret_cast<QELBaseUnknown*>(1);
  EXPECT_EQ(access->GetImportAnnotationContainer(lone, &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  // Each object made here with new, and each of the two containers returned, is released once at
  // the end.
  for (QELBaseUnknown* object :
       {static_cast<QELBaseUnknown*>(lone), static_cast<QELBaseUnknown*>(bare),
        static_cast<QELBaseUnknown*>(other), static_cast<QELBaseUnknown*>(view),
        static_cast<QELBaseUnknown*>(model), first, again})
    object->Release();
}

// A tolerance is added to a freshly created source standard and copied by CopyDescription with the
// arguments 4 and 1. The copy raises this standard's count by one and can be found by its name.
TEST_F(AnnotationStandard, ADescriptionIsCopiedFromAnotherContainersStandard) {
  QELIContainer_var source = OtherElderContainer();
  QELIAnnotationStandard_var sourceStandard(source);
  ASSERT_EQ(sourceStandard->CreateStandard(), 0);
  auto tolerance = Tolerance("COPIED", "2");
  ASSERT_EQ(sourceStandard->AddDescription(tolerance.get()), 1);
  const int before = standard->GetDescriptionCount("TOLERANCE");
  EXPECT_EQ(standard->CopyDescription(GetQELIAEntity(source), 4, 1), 1);
  EXPECT_EQ(standard->GetDescriptionCount("TOLERANCE"), before + 1);
  std::unique_ptr<QELDrwSTDDescr> copied(
      standard->GetDescription("TOLERANCE", QELUnicodeString("COPIED")));
  EXPECT_TRUE(copied);
  // Nothing to copy: the engine's word is 0 and nothing is added.
  EXPECT_EQ(standard->CopyDescription(GetQELIAEntity(source), 4, 7), 0);
  EXPECT_EQ(standard->GetDescriptionCount("TOLERANCE"), before + 1);
}

}  // namespace
