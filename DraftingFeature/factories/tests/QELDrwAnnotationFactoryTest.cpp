// The annotation factory of a view: each operation reaches the factory of its kind,
// made once per view and kept, with the view as context for that call only.
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "QELDocument.h"
#include "QELDrwAnnotationFactory.h"
#include "QELDrwAreaFillFactory.h"
#include "QELDrwArrowFactory.h"
#include "QELDrwAxisLineFactory.h"
#include "QELDrwBalloonFactory.h"
#include "QELDrwCenterLineFactory.h"
#include "QELDrwDatumFeatureFactory.h"
#include "QELDrwDatumTargetFactory.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwGDTFactory.h"
#include "QELDrwRoughnessFactory.h"
#include "QELDrwSimpleTextFactory.h"
#include "QELDrwDressUpTextFactory.h"
#include "QELDrwThreadFactory.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDimCst.h"
#include "QELIDimRepresentation.h"
#include "QELIDrwAnnotationFactory.h"
#include "QELIDrwAreaFill.h"
#include "QELIDrwArrow.h"
#include "QELIDrwBalloon.h"
#include "QELIDrwCoordDimension.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwDatumTarget.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwGDT.h"
#include "QELIDrwRough.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"

namespace {

using namespace drw_fact_test;

// Null-tolerant GetImpl: recorded arguments and contexts are compared by implementation identity,
// and a missing object is recorded as nullptr instead of crashing.
QELBaseUnknown* ImplOf(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// What the recording factories heard, in order: each call with its arguments, and the
// context each ran in.
struct Hearing {
  // calls and contexts are parallel: entry i of contexts is the context held while call i ran.
  std::vector<std::string> calls;
  std::vector<QELBaseUnknown*> contexts;
  // The comma operator clears both vectors in one statement.
  void Clear() { calls.clear(), contexts.clear(); }
};
// Shared by every recording factory and every dimension factory in this file; SetUp clears it, and
// each heard case clears it again before its call.
Hearing heard;

// Writes the operation name, then each argument preceded by a space, through a fold expression;
// doubles print as 1, 3.5 and so on, and pointers print as addresses, so an expected string
// matches only when the very same array or object was passed.
template <class... A>
std::string Call(const char* operation, const A&... arguments) {
  std::ostringstream out;
  out << operation;
  ((out << ' ' << arguments), ...);
  return out.str();
}

// A factory of kind F that counts how often one is made and how often it looks its
// start-up up, and shows its context.
template <class F>
class Probe : public F {
 public:
  using Kind = F;
  using F::F;
  using F::GetContext;
  // Clears last only when it still points at this probe, so a newer probe of the same kind stays
  // visible to FactoriesWithAContext and a destroyed one is never read.
  ~Probe() override {
    if (last == this) last = nullptr;
  }
  // Counts every start-up lookup before deferring to the kind's own, which is how the reuse test
  // shows the lookup happens once per factory.
  QELISpecObject_var GetStartup() override {
    ++lookups;
    return F::GetStartup();
  }
  // Records the call together with the context this factory holds at that moment; the tests expect
  // that context to be the view while the call runs.
  void Hear(const std::string& call) {
    heard.calls.push_back(call);
    heard.contexts.push_back(ImplOf(GetContext()));
  }
  // Zeroes this kind's counters and forgets its last probe; Register calls it at every SetUp.
  static void Reset() { made = lookups = 0, last = nullptr, constructedOn = nullptr; }

  // Static per kind Probe<F>, so HeardArrows and the other recording subclasses share the counters
  // of their kind; made is raised by MakeProbe, lookups by GetStartup.
  static inline int made = 0, lookups = 0;
  static inline Probe* last = nullptr;
  // Implementation of the context the last probe was made with, or nullptr when it was made
  // without one.
  static inline QELBaseUnknown* constructedOn = nullptr;
};

// Maker installed for a kind: counts the making, notes the context, builds the probe P by default
// construction and hands ownership to the caller as the kind's factory type.
template <class P>
std::unique_ptr<typename P::Kind> MakeProbe(const QELBaseUnknown_var& context) {
  using Base = Probe<typename P::Kind>;
  // The statics live on Probe<Kind>, not on P, so a subclass such as HeardSimpleTexts updates the
  // same counters as a plain probe would.
  ++Base::made;
  Base::constructedOn = ImplOf(context);
  auto probe = std::make_unique<P>();
  // A context is set only when one was given;
  // ViewTextFactoryIsMadeOnTheViewFeatureAndStillLetsItGo relies on constructedOn being nullptr on
  // a first use without one.
  if (context) probe->SetContext(context);
  Base::last = probe.get();
  return probe;
}

template <class P>
void Register() {
  // Reset comes before installing the maker, so counters from an earlier test never leak into this
  // one.
  Probe<typename P::Kind>::Reset();
  QELDrwAnnotationFactory::SetMaker<typename P::Kind>(&MakeProbe<P>);
}

// The factories of other kinds whose creation operations can be heard.
class HeardArrows : public Probe<QELDrwArrowFactory> {
 public:
  QELIDrwArrow_var CreateDrwArrow(int style, const double* bottom, QELBaseUnknown* bottomElement,
                                  const double* head, QELBaseUnknown* headElement) override {
    // Records the call, then delegates to the real arrow factory, so the answered arrow is a real
    // one the test captures through keep.
    Hear(Call("CreateDrwArrow", style, bottom, ImplOf(bottomElement), head, ImplOf(headElement)));
    return QELDrwArrowFactory::CreateDrwArrow(style, bottom, bottomElement, head, headElement);
  }
};

class HeardSimpleTexts : public Probe<QELDrwSimpleTextFactory> {
 public:
  QELIDrwSimpleText_var CreateFeatText(double x, double y, int justification, double height,
                                       int count, const QELUnicodeString* lines,
                                       const QELIView_var& view) override {
    // The lines array and the view are recorded as pointer and identity, so the expected string
    // also proves the same array and view were passed through.
    Hear(Call("CreateFeatText", x, y, justification, height, count, lines, ImplOf(view)));
    return QELDrwSimpleTextFactory::CreateFeatText(x, y, justification, height, count, lines, view);
  }
  QELIDrwSimpleText_var CreateSampleText(double x, double y, int justification, double height,
                                         int count, const QELUnicodeString* lines,
                                         const QELIView_var& view, int option,
                                         const QELIView_var& otherView) override {
    Hear(Call("CreateSampleText", x, y, justification, height, count, lines, ImplOf(view), option,
              ImplOf(otherView)));
    return QELDrwSimpleTextFactory::CreateSampleText(x, y, justification, height, count, lines,
                                                     view, option, otherView);
  }
  QELIDrwSimpleText_var CreateViewText(double x, double y, int justification, int horizontal,
                                       int vertical, double height, int count,
                                       const QELUnicodeString* formulas, const QELIView_var& view,
                                       QELListVal<QELISpecObject_var>& features) override {
    // The address of the features list is recorded, so the test can see the caller's own list
    // arrived by reference rather than as a copy.
    Hear(Call("CreateViewText", x, y, justification, horizontal, vertical, height, count, formulas,
              ImplOf(view), &features));
    return QELDrwSimpleTextFactory::CreateViewText(x, y, justification, horizontal, vertical,
                                                   height, count, formulas, view, features);
  }
};

class HeardRoughness : public Probe<QELDrwRoughnessFactory> {
 public:
  QELIDrwRough_var CreateDrwRoughness(double x, double y, double height,
                                      const QELUnicodeString* texts, int type, int contactArea,
                                      int mode) override {
    // Records the roughness call and then delegates, like the arrow and simple-text recorders.
    Hear(Call("CreateDrwRoughness", x, y, height, texts, type, contactArea, mode));
    return QELDrwRoughnessFactory::CreateDrwRoughness(x, y, height, texts, type, contactArea, mode);
  }
};

// The dimension model's factories as the view reaches them: each call heard, answering
// the dimensions and code the test sets.
class BareFactory : public QELDrwGenericFactory {
 public:
  using QELDrwGenericFactory::GetContext;
  // Looks up no start-up, and style and aggregation succeed without doing anything; it serves only
  // as a holder of the context the dimension recorders read.
  QELISpecObject_var GetStartup() override { return {}; }
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  HRESULT Aggregate(const QELISpecObject_var&) override { return S_OK; }
};

// What the dimension recorders answer and what they expose: the dimensions to return, the code for
// the out-parameter operations (S_FALSE unless a test sets one), how many were made, and the inner
// factories whose context FactoriesWithAContext checks.
struct DimensionAnswers {
  QELIDrwDimDimension_var dimension;
  QELIDrwCoordDimension_var coordDimension;
  HRESULT code = S_FALSE;
  int made = 0;
  BareFactory* lastDimensionFactory = nullptr;
  BareFactory* lastCoordFactory = nullptr;
};
// Reset to defaults in SetUp and TearDown, so a test's answers never reach another test.
DimensionAnswers answers;

// Same record as Probe::Hear, for the dimension recorders that hold a BareFactory instead of being
// one.
void Hear(BareFactory& factory, const std::string& call) {
  heard.calls.push_back(call);
  heard.contexts.push_back(ImplOf(factory.GetContext()));
}

// Recorder for the dimension kind; Factory() exposes _factory, and the context recorded with each
// call is whatever that inner factory holds while the call runs.
class HeardDimensions : public QELDrwAnnDimensionFactory {
 public:
  // Publishes the inner factory for the context check; the destructor withdraws it, so a destroyed
  // factory is never read.
  HeardDimensions() { answers.lastDimensionFactory = &_factory; }
  ~HeardDimensions() override { answers.lastDimensionFactory = nullptr; }
  QELDrwGenericFactory& Factory() override { return _factory; }
  HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var constraint, const double* position,
                          QELIDrwDimDimension_var& dimension) override {
    // The out-parameter's address is recorded, so the expected string proves the caller's own
    // variable was passed through.
    Hear(_factory, Call("CreateDimension", type, ImplOf(constraint), position, &dimension));
    // The out-parameter is set to the answer and the code is returned unchanged, so the caller
    // sees both exactly as the test arranged them.
    dimension = answers.dimension;
    return answers.code;
  }
  QELIDrwDimDimension_var CreateDimension(QELDrwDimType type,
                                          QELIDimRepresentation_var representation,
                                          QELBaseUnknown_var described, int representationIndex,
                                          const double* position, int mathIndex) override {
    Hear(_factory, Call("CreateDimension", type, ImplOf(representation), ImplOf(described),
                        representationIndex, position, mathIndex));
    return answers.dimension;
  }
  QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable** annotables, int count,
                                          QELDrwDimType type, const double* position,
                                          QELDrwDimRepresentation representation,
                                          const double* direction) override {
    // The four annotable-based operations share Answer, differing only in the operation name they
    // record.
    return Answer("CreateDimension", annotables, count, type, position, representation, direction);
  }
  QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                   QELDrwDimType type, const double* position,
                                                   QELDrwDimRepresentation representation,
                                                   const double* direction) override {
    return Answer("CreateDimensionOnGenItem", annotables, count, type, position, representation,
                  direction);
  }
  QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable** annotables, int count,
                                                  QELDrwDimType type, const double* position,
                                                  QELDrwDimRepresentation representation,
                                                  const double* direction) override {
    return Answer("CreateCumulateDimension", annotables, count, type, position, representation,
                  direction);
  }
  QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(QELAnnAnnotable** annotables, int count,
                                                           QELDrwDimType type,
                                                           const double* position,
                                                           QELDrwDimRepresentation representation,
                                                           const double* direction) override {
    return Answer("CreateCumulateDimensionOnGenItem", annotables, count, type, position,
                  representation, direction);
  }

 private:
  // Records the operation with every argument, then answers the test's dimension.
  QELIDrwDimDimension_var Answer(const char* operation, QELAnnAnnotable** annotables, int count,
                                 QELDrwDimType type, const double* position,
                                 QELDrwDimRepresentation representation, const double* direction) {
    Hear(_factory, Call(operation, annotables, count, type, position, representation, direction));
    return answers.dimension;
  }
  BareFactory _factory;
};

class HeardCoordDimensions : public QELDrwAnnCoordDimensionFactory {
 public:
  HeardCoordDimensions() { answers.lastCoordFactory = &_factory; }
  ~HeardCoordDimensions() override { answers.lastCoordFactory = nullptr; }
  QELDrwGenericFactory& Factory() override { return _factory; }
  HRESULT CreateDrwCoordDimension(const double* position, QELBaseUnknown_var element,
                                  const double* point,
                                  QELIDrwCoordDimension_var& coordDimension) override {
    Hear(_factory,
         Call("CreateDrwCoordDimension", position, ImplOf(element), point, &coordDimension));
    coordDimension = answers.coordDimension;
    return answers.code;
  }

 private:
  BareFactory _factory;
};

// Ignores the context it is given and counts each making in answers.made.
template <class F, class Made>
std::unique_ptr<F> MakeHeard(const QELBaseUnknown_var&) {
  ++answers.made;
  return std::make_unique<Made>();
}

// Shaped as the dimension model's factories, for the adapters they register through.
class ModelDimensionFactory : public BareFactory {
 public:
  // These members are not overrides: the adapter templates reach them by name. Each records only a
  // short call string, such as "CreateDimension 1 0" for count 1 and type 0.
  HRESULT CreateDimension(QELDrwDimType type, QELIDimCst_var, const double*,
                          QELIDrwDimDimension_var&) {
    // The comma operator records the call, discards the dimension Heard returns, and answers
    // S_FALSE.
    return Heard(Call("CreateDimension on a constraint", type)), S_FALSE;
  }
  QELIDrwDimDimension_var CreateDimension(QELDrwDimType type, QELIDimRepresentation_var,
                                          QELBaseUnknown_var, int, const double*, int) {
    return Heard(Call("CreateDimension on a representation", type));
  }
  QELIDrwDimDimension_var CreateDimension(QELAnnAnnotable**, int count, QELDrwDimType type,
                                          const double*, QELDrwDimRepresentation, const double*) {
    return Heard(Call("CreateDimension", count, type));
  }
  QELIDrwDimDimension_var CreateDimensionOnGenItem(QELAnnAnnotable**, int count, QELDrwDimType type,
                                                   const double*, QELDrwDimRepresentation,
                                                   const double*) {
    return Heard(Call("CreateDimensionOnGenItem", count, type));
  }
  QELIDrwDimDimension_var CreateCumulateDimension(QELAnnAnnotable**, int count, QELDrwDimType type,
                                                  const double*, QELDrwDimRepresentation,
                                                  const double*) {
    return Heard(Call("CreateCumulateDimension", count, type));
  }
  QELIDrwDimDimension_var CreateCumulateDimensionOnGenItem(QELAnnAnnotable**, int count,
                                                           QELDrwDimType type, const double*,
                                                           QELDrwDimRepresentation, const double*) {
    return Heard(Call("CreateCumulateDimensionOnGenItem", count, type));
  }
  HRESULT CreateDrwCoordDimension(const double*, QELBaseUnknown_var element, const double*,
                                  QELIDrwCoordDimension_var&) {
    return Heard(Call("CreateDrwCoordDimension", ImplOf(element))), S_FALSE;
  }

 private:
  // Records on this object and answers answers.dimension, which is empty in the test that uses
  // this class since SetUp reset it.
  QELIDrwDimDimension_var Heard(const std::string& call) {
    Hear(*this, call);
    return answers.dimension;
  }
};

// Both makers wrap ModelDimensionFactory in the matching adapter, as the dimension model registers
// its own factories.
std::unique_ptr<QELDrwAnnDimensionFactory> MakeModelDimensions(const QELBaseUnknown_var&) {
  return std::make_unique<QELDrwAnnDimensionFactoryOf<ModelDimensionFactory>>();
}
std::unique_ptr<QELDrwAnnCoordDimensionFactory> MakeModelCoordDimensions(
    const QELBaseUnknown_var&) {
  return std::make_unique<QELDrwAnnCoordDimensionFactoryOf<ModelDimensionFactory>>();
}

// A constraint is only ever compared by identity.
class TestConstraint : public QELIDimCst {
 public:
  // Answers IID_QELIDimCst itself with an added reference; any other interface, or a null out
  // pointer, goes to the base implementation.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out || iid != IID_QELIDimCst) return QELIDimCst::QueryInterface(iid, out);
    AddRef();
    *out = static_cast<QELIDimCst*>(this);
    return S_OK;
  }
  HRESULT GetParents(QELIContainer*, QELBaseUnknown_var&, QELBaseUnknown_var&,
                     QELBaseUnknown_var&) override {
    return E_FAIL;  // a constraint on nothing
  }
};

class AnnotationFactoryTest : public DrwFactoryTest {
 protected:
  // Every kind gets a recording or counting maker before the view's annotation factory is asked
  // for, so any factory the view makes during a test is one the test can see.
  void SetUp() override {
    DrwFactoryTest::SetUp();
    heard.Clear();
    answers = DimensionAnswers();
    Register<HeardArrows>();
    Register<Probe<QELDrwAreaFillFactory>>();
    Register<Probe<QELDrwDressUpTextFactory>>();
    Register<Probe<QELDrwAxisLineFactory>>();
    Register<Probe<QELDrwCenterLineFactory>>();
    Register<Probe<QELDrwThreadFactory>>();
    Register<HeardSimpleTexts>();
    Register<Probe<QELDrwBalloonFactory>>();
    Register<Probe<QELDrwDatumFeatureFactory>>();
    Register<Probe<QELDrwDatumTargetFactory>>();
    Register<Probe<QELDrwGDTFactory>>();
    Register<HeardRoughness>();
    RegisterDimensions(true);
    // The view itself answers the annotation factory interface; the ASSERT stops the test when it
    // does not.
    annotations = QELIDrwAnnotationFactory_var(view);
    ASSERT_TRUE(annotations);
  }
  void TearDown() override {
    // Drops the test's reference first; then every maker is set back to null, so no other test
    // picks up these recorders.
    annotations = QELIDrwAnnotationFactory_var();
    QELDrwAnnotationFactory::SetMaker<QELDrwArrowFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwAreaFillFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwDressUpTextFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwAxisLineFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwCenterLineFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwThreadFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwSimpleTextFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwBalloonFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwDatumFeatureFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwDatumTargetFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwGDTFactory>(nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwRoughnessFactory>(nullptr);
    RegisterDimensions(false);
    answers = DimensionAnswers();
    DrwFactoryTest::TearDown();
  }
  static void RegisterDimensions(bool on) {
    QELDrwAnnotationFactory::SetMaker<QELDrwAnnDimensionFactory>(
        on ? &MakeHeard<QELDrwAnnDimensionFactory, HeardDimensions> : nullptr);
    QELDrwAnnotationFactory::SetMaker<QELDrwAnnCoordDimensionFactory>(
        on ? &MakeHeard<QELDrwAnnCoordDimensionFactory, HeardCoordDimensions> : nullptr);
  }

  // Every factory the view has made holds no context.
  static std::vector<const char*> FactoriesWithAContext() {
    // Lists the kinds whose most recent factory still holds a context; the tests expect the list
    // to be empty after every call.
    std::vector<const char*> holding;
    auto check = [&](const char* kind, auto* factory) {
      // A kind that was never made has a null last pointer and is skipped.
      if (factory && factory->GetContext()) holding.push_back(kind);
    };
    check("arrow", Probe<QELDrwArrowFactory>::last);
    check("area fill", Probe<QELDrwAreaFillFactory>::last);
    check("dimension", answers.lastDimensionFactory);
    check("coordinate dimension", answers.lastCoordFactory);
    check("text", Probe<QELDrwDressUpTextFactory>::last);
    check("axis line", Probe<QELDrwAxisLineFactory>::last);
    check("centre line", Probe<QELDrwCenterLineFactory>::last);
    check("thread", Probe<QELDrwThreadFactory>::last);
    check("simple text", Probe<QELDrwSimpleTextFactory>::last);
    check("balloon", Probe<QELDrwBalloonFactory>::last);
    check("datum feature", Probe<QELDrwDatumFeatureFactory>::last);
    check("datum target", Probe<QELDrwDatumTargetFactory>::last);
    check("tolerance frame", Probe<QELDrwGDTFactory>::last);
    check("roughness", Probe<QELDrwRoughnessFactory>::last);
    return holding;
  }
  std::vector<QELBaseUnknown*> Texts() { return Objects(dressUp->GetTextList()); }
  std::vector<QELBaseUnknown*> Lines() { return Objects(dressUp->GetCenterLineList()); }
  // nullptr when the list is empty, so a check against a made object fails instead of reading past
  // the end.
  QELBaseUnknown* LastText() { return Texts().empty() ? nullptr : Texts().back(); }
  QELBaseUnknown* LastLine() { return Lines().empty() ? nullptr : Lines().back(); }
  // The characters a complex text shows.
  static QELUnicodeString Shown(const QELBaseUnknown_var& text) {
    QELUnicodeString shown;
    QELIDrwText_var(text)->GetString(shown, 0, 0);
    return shown;
  }
  static QELUnicodeString SubText(const QELBaseUnknown_var& annotation, int index) {
    return QELIDrwSimpleText_var(annotation)->GetSubText(index)->GetText(0);
  }
  static double LeaderX(const QELBaseUnknown_var& annotation) {
    QELIDrwLeader_var leader;
    QELIDrwEltWithLeader_var(annotation)->GetLeader(leader, 1);
    // X of the first leader's first point, or -1 when there is no leader.
    return leader ? RealAt(leader, "XList", 1) : -1.;
  }

  QELIDrwAnnotationFactory_var annotations;
};

// Each case calls one operation and checks that what it passed arrived and what came
// back is what the forwarded operation made or answered.
TEST_F(AnnotationFactoryTest, EveryOperationIsForwardedWithItsArgumentsAndAnswersItsResult) {
  // Features made only to be answered by the dimension recorders, so the test knows in advance
  // which object each dimension operation must return.
  QELISpecObject_var dimension = Make(DfDimension), coordDimension = Make(DfDrwCoordDimension);
  answers.dimension = QELIDrwDimDimension_var(dimension);
  answers.coordDimension = QELIDrwCoordDimension_var(coordDimension);
  // A distinctive code, checked below to come back unchanged from both out-parameter operations.
  answers.code = 0x40202;
  ASSERT_TRUE(answers.dimension && answers.coordDimension);
  // The constraint is adopted, so its one reference is owned by constraint.
  QELIDimCst_var constraint(new TestConstraint, QELAdopt);
  const double point[2] = {11., 12.}, other[2] = {13., 14.};
  // Two null entries: only the array's address has to arrive, as the recorders print it.
  QELAnnAnnotable* annotables[2] = {};
  // Printed as 9 and 4 in the expected call strings.
  const auto type = static_cast<QELDrwDimType>(9);
  const auto along = static_cast<QELDrwDimRepresentation>(4);
  QELISpecObject_var first = Element(), second = Element(), source = Make(DfDrwText);
  QELIDrwText_var(source)->SetString(QELUnicodeString("Source"), 0, 0);
  QELBaseUnknown* viewImpl = Impl(view);
  const QELUnicodeString lines[6] = {QELUnicodeString("a"), QELUnicodeString("b"),
                                     QELUnicodeString("c"), QELUnicodeString("d"),
                                     QELUnicodeString("e"), QELUnicodeString("f")};
  // A second view, so operations that take a view argument can be told apart from the view whose
  // factory runs them.
  QELIView_var otherView = drawing.AddView(1, 300., 100.);
  QELListVal<QELISpecObject_var> features, copyOption;
  features.Append(first);

  // Operations whose call is heard: the call as made, and the result it answers.
  struct HeardCase {
    const char* operation;
    std::function<QELBaseUnknown_var()> call;
    std::string expected;
    std::function<QELBaseUnknown*()> answered;
  };
  QELIDrwDimDimension_var out;
  QELIDrwCoordDimension_var coordOut;
  QELBaseUnknown* lastResult = nullptr;
  // For the operations that delegate to real factories the result is not known in advance, so keep
  // notes it and answered reads it back.
  auto keep = [&](const QELBaseUnknown_var& result) {
    lastResult = Impl(result);
    return result;
  };
  const HeardCase heardCases[] = {
      {"0 CreateDrwArrow",
       [&] {
         return keep(QELBaseUnknown_var(annotations->CreateDrwArrow(
             2, point, QELBaseUnknown_var(first), other, QELBaseUnknown_var(second))));
       },
       Call("CreateDrwArrow", 2, point, Impl(first), other, Impl(second)),
       [&] { return lastResult; }},
      {"2 CreateDimension on a constraint",
       [&] {
         // The code set above must pass through unchanged, as well as the dimension in out.
         EXPECT_EQ(annotations->CreateDimension(type, constraint, point, out), 0x40202);
         return QELBaseUnknown_var(out);
       },
       Call("CreateDimension", 9, Impl(constraint), point, &out), [&] { return Impl(dimension); }},
      {"3 CreateDimension on a representation",
       [&] {
         return QELBaseUnknown_var(annotations->CreateDimension(
             type, QELIDimRepresentation_var(), QELBaseUnknown_var(first), 2, point, 3));
       },
       Call("CreateDimension", 9, static_cast<QELBaseUnknown*>(nullptr), Impl(first), 2, point, 3),
       [&] { return Impl(dimension); }},
      {"4 CreateDimension on annotables",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDimension(annotables, 2, type, point, along, other));
       },
       Call("CreateDimension", annotables, 2, 9, point, 4, other), [&] { return Impl(dimension); }},
      {"5 CreateDimensionOnGenItem",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDimensionOnGenItem(annotables, 2, type, point, along, other));
       },
       Call("CreateDimensionOnGenItem", annotables, 2, 9, point, 4, other),
       [&] { return Impl(dimension); }},
      {"6 CreateDrwCoordDimension",
       [&] {
         EXPECT_EQ(annotations->CreateDrwCoordDimension(point, QELBaseUnknown_var(first), other,
                                                        coordOut),
                   0x40202);
         return QELBaseUnknown_var(coordOut);
       },
       Call("CreateDrwCoordDimension", point, Impl(first), other, &coordOut),
       [&] { return Impl(coordDimension); }},
      {"13 CreateFeatText",
       [&] {
         return keep(
             QELBaseUnknown_var(annotations->CreateFeatText(1., 2., 3, 4., 2, lines, otherView)));
       },
       Call("CreateFeatText", 1., 2., 3, 4., 2, lines, Impl(otherView)),
       [&] { return lastResult; }},
      {"14 CreateSampleText",
       [&] {
         return keep(QELBaseUnknown_var(
             annotations->CreateSampleText(1., 2., 3, 4., 2, lines, view, 7, otherView)));
       },
       Call("CreateSampleText", 1., 2., 3, 4., 2, lines, viewImpl, 7, Impl(otherView)),
       [&] { return lastResult; }},
      {"15 CreateViewText",
       [&] {
         return keep(QELBaseUnknown_var(
             annotations->CreateViewText(1., 2., 3, 4, 5, 6., 1, lines, otherView, features)));
       },
       Call("CreateViewText", 1., 2., 3, 4, 5, 6., 1, lines, Impl(otherView), &features),
       [&] { return lastResult; }},
      {"20 CreateDrwRoughness",
       [&] {
         return keep(
             QELBaseUnknown_var(annotations->CreateDrwRoughness(1., 2., 3.5, lines, 4, 5, 6)));
       },
       Call("CreateDrwRoughness", 1., 2., 3.5, lines, 4, 5, 6), [&] { return lastResult; }},
      {"21 CreateCumulateDimension",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateCumulateDimension(annotables, 2, type, point, along, other));
       },
       Call("CreateCumulateDimension", annotables, 2, 9, point, 4, other),
       [&] { return Impl(dimension); }},
      {"22 CreateCumulateDimensionOnGenItem",
       [&] {
         return QELBaseUnknown_var(annotations->CreateCumulateDimensionOnGenItem(
             annotables, 2, type, point, along, other));
       },
       Call("CreateCumulateDimensionOnGenItem", annotables, 2, 9, point, 4, other),
       [&] { return Impl(dimension); }},
  };
  // Each case clears the record first, so exactly one call must be heard, with the view as its
  // context even when the arguments name otherView; afterwards no factory may still hold a
  // context.
  for (const HeardCase& c : heardCases) {
    heard.Clear();
    lastResult = nullptr;
    QELBaseUnknown_var result = c.call();
    EXPECT_TRUE(result) << c.operation;
    EXPECT_EQ(heard.calls, std::vector<std::string>{c.expected}) << c.operation;
    EXPECT_EQ(heard.contexts, std::vector<QELBaseUnknown*>{viewImpl})
        << c.operation << ": runs in the view";
    // Compares implementation identities, since the result comes back through another interface
    // than the one the factory answered.
    EXPECT_EQ(Impl(result), c.answered()) << c.operation;
    EXPECT_EQ(FactoriesWithAContext(), std::vector<const char*>{}) << c.operation;
  }
  EXPECT_TRUE(answers.dimension) << "the dimensions were made";

  // Operations of the factories that keep no record: what they made from the arguments.
  struct Made {
    const char* operation;
    std::function<QELBaseUnknown_var()> call;
    std::function<void(const QELBaseUnknown_var&)> check;
  };
  // These kinds record no calls, so each case checks the effects of its arguments on the made
  // feature and where it was placed.
  const Made madeCases[] = {
      {"1 CreateDrwAreaFill",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDrwAreaFill(features, QELISpecObject_var(), QELUnicodeString("c")));
       },
       [&](const QELBaseUnknown_var& fill) {
         EXPECT_EQ(Objects(QELIDrwAreaFill_var(fill)->GetExternalContour()), Objects(features));
         EXPECT_EQ(StringAt(fill, "Comment"), QELUnicodeString("c"));
       }},
      {"7 CreateDrwText copying a text",
       [&] { return QELBaseUnknown_var(annotations->CreateDrwText(source, point, &copyOption)); },
       [&](const QELBaseUnknown_var& copy) {
         EXPECT_EQ(Shown(copy), QELUnicodeString("Source"));
         // Position X 11 comes from point, passed as the copy's position.
         EXPECT_EQ(RealAt(copy, "AnnPositionX"), 11.);
         EXPECT_EQ(LastText(), Impl(copy));
       }},
      {"8 CreateDrwText at a position",
       [&] {
         return QELBaseUnknown_var(annotations->CreateDrwText(5., 6., QELUnicodeString("T")));
       },
       [&](const QELBaseUnknown_var& text) {
         EXPECT_EQ(Shown(text), QELUnicodeString("T"));
         EXPECT_EQ(RealAt(text, "AnnPositionY"), 6.);
         EXPECT_EQ(LastText(), Impl(text));
       }},
      {"9 CreateDrwText empty", [&] { return QELBaseUnknown_var(annotations->CreateDrwText()); },
       [&](const QELBaseUnknown_var& text) { EXPECT_EQ(LastText(), Impl(text)); }},
      {"10 CreateDrwAxisLine",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDrwAxisLine(QELBaseUnknown_var(first), QELBaseUnknown_var(second)));
       },
       [&](const QELBaseUnknown_var& line) {
         EXPECT_EQ(Impl(FeatureAt(line, "EltList", 1)), Impl(first));
         EXPECT_EQ(Impl(FeatureAt(line, "EltList", 2)), Impl(second));
         EXPECT_EQ(LastLine(), Impl(line));
       }},
      {"11 CreateDrwCenterLine",
       [&] {
         return QELBaseUnknown_var(annotations->CreateDrwCenterLine(QELBaseUnknown_var(first),
                                                                    QELBaseUnknown_var(second)));
       },
       [&](const QELBaseUnknown_var& line) {
         EXPECT_EQ(Impl(FeatureAt(line, "EltList", 1)), Impl(first));
         EXPECT_EQ(Impl(FeatureAt(line, "DirectionRefElt")), Impl(second));
         EXPECT_EQ(LastLine(), Impl(line));
       }},
      {"12 CreateDrwThread",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDrwThread(QELBaseUnknown_var(first), {}, 2, 3));
       },
       [&](const QELBaseUnknown_var& thread) {
         EXPECT_EQ(IntAt(thread, "Quadrant"), 2);
         EXPECT_EQ(IntAt(thread, "ThreadType"), 3);
         EXPECT_EQ(LastLine(), Impl(thread));
       }},
      {"16 CreateDrwBalloon",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDrwBalloon(1., 2., 3., 4., QELUnicodeString("12")));
       },
       [&](const QELBaseUnknown_var& balloon) {
         EXPECT_EQ(SubText(balloon, 1), QELUnicodeString("12"));
         // The first two arguments place the leader's anchor and the next two the position, as in
         // the symbol tests of the per-kind factories.
         EXPECT_EQ(LeaderX(balloon), 1.);
         EXPECT_EQ(RealAt(balloon, "AnnPositionX"), 3.);
         EXPECT_EQ(LastText(), Impl(balloon));
       }},
      {"17 CreateDrwDatumFeature",
       [&] {
         return QELBaseUnknown_var(
             annotations->CreateDrwDatumFeature(5., 6., 7., 8., QELUnicodeString("A")));
       },
       [&](const QELBaseUnknown_var& datum) {
         EXPECT_EQ(SubText(datum, 1), QELUnicodeString("A"));
         EXPECT_EQ(LeaderX(datum), 5.);
         EXPECT_EQ(RealAt(datum, "AnnPositionX"), 7.);
         EXPECT_EQ(LastText(), Impl(datum));
       }},
      {"18 CreateDrwDatumTarget",
       [&] {
         return QELBaseUnknown_var(annotations->CreateDrwDatumTarget(
             1., 2., 3., 4., QELUnicodeString("U"), QELUnicodeString("L"), 1));
       },
       [&](const QELBaseUnknown_var& target) {
         EXPECT_EQ(SubText(target, 1), QELUnicodeString("U"));
         EXPECT_EQ(SubText(target, 2), QELUnicodeString("L"));
         EXPECT_EQ(IntAt(target, "HasDiameter"), 1);
         EXPECT_EQ(LastText(), Impl(target));
       }},
      {"19 CreateDrwGDT", [&] { return QELBaseUnknown_var(annotations->CreateDrwGDT()); },
       [&](const QELBaseUnknown_var& frame) { EXPECT_EQ(LastText(), Impl(frame)); }},
  };
  for (const Made& c : madeCases) {
    QELBaseUnknown_var result = c.call();
    ASSERT_TRUE(result) << c.operation;
    c.check(result);
    // Every creation must release the view's context afterwards, as every heard case must.
    EXPECT_EQ(FactoriesWithAContext(), std::vector<const char*>{}) << c.operation;
  }
}

TEST_F(AnnotationFactoryTest, FirstTextOfAViewMakesItsTextFactoryAndLaterOnesReuseIt) {
  using TextFactories = Probe<QELDrwDressUpTextFactory>;
  // Nothing is made before it is needed: installing the maker in SetUp made no factory.
  EXPECT_EQ(TextFactories::made, 0) << "nothing is made before it is needed";
  ASSERT_TRUE(annotations->CreateDrwText(1., 1., QELUnicodeString("one")));
  EXPECT_EQ(TextFactories::made, 1);
  // The start-up is looked up once, at the first creation.
  EXPECT_EQ(TextFactories::lookups, 1);
  ASSERT_TRUE(annotations->CreateDrwText());
  // A fresh interface on the same view reaches the same factory, so made stays 1.
  ASSERT_TRUE(QELIDrwAnnotationFactory_var(view)->CreateDrwText(2., 2., QELUnicodeString("two")));
  EXPECT_EQ(TextFactories::made, 1) << "one text factory per view";
  EXPECT_EQ(TextFactories::lookups, 1) << "its start-up is looked up once";
  EXPECT_EQ(Texts().size(), 3u);

  // A second view makes its own text factory, and the text lands in that view's dress-up, leaving
  // this view's list at 3.
  QELIView_var other = drawing.AddView(1, 300., 100.);
  ASSERT_TRUE(QELIDrwAnnotationFactory_var(other)->CreateDrwText());
  EXPECT_EQ(TextFactories::made, 2) << "another view makes its own";
  EXPECT_EQ(Texts().size(), 3u) << "and keeps its texts";
}

TEST_F(AnnotationFactoryTest, ViewTextFactoryIsMadeOnTheViewFeatureAndStillLetsItGo) {
  using SimpleTexts = Probe<QELDrwSimpleTextFactory>;
  const QELUnicodeString line("x");
  QELListVal<QELISpecObject_var> features;
  annotations->CreateViewText(1., 2., 0, 0, 0, 3., 1, &line, view, features);
  EXPECT_EQ(SimpleTexts::made, 1);
  // Made through a view text, the factory receives the view as its context when it is constructed,
  // yet the check below shows it keeps none afterwards.
  EXPECT_EQ(SimpleTexts::constructedOn, Impl(view));
  EXPECT_EQ(FactoriesWithAContext(), std::vector<const char*>{});
  annotations->CreateFeatText(1., 2., 0, 3., 1, &line, view);
  EXPECT_EQ(SimpleTexts::made, 1) << "the feature text reuses it";

  QELIView_var other = drawing.AddView(1, 300., 100.);
  // In the other view the first use is a feature text, which makes its factory with no context.
  QELIDrwAnnotationFactory_var(other)->CreateFeatText(1., 2., 0, 3., 1, &line, other);
  EXPECT_EQ(SimpleTexts::made, 2);
  EXPECT_EQ(SimpleTexts::constructedOn, nullptr) << "any other first use: default construction";
}

TEST_F(AnnotationFactoryTest, WithoutTheDimensionModelDimensionsAreNotMade) {
  RegisterDimensions(false);
  const double point[2] = {1., 2.};
  QELAnnAnnotable* annotables[1] = {};
  const auto type = static_cast<QELDrwDimType>(0);
  const auto mode = static_cast<QELDrwDimRepresentation>(4);
  QELIDrwDimDimension_var dimension;
  QELIDrwCoordDimension_var coordDimension;
  // With no dimension makers installed, the code-answering operations answer E_NOTIMPL and leave
  // their out-parameters empty; the others answer null.
  EXPECT_EQ(annotations->CreateDimension(type, QELIDimCst_var(), point, dimension), E_NOTIMPL);
  EXPECT_EQ(annotations->CreateDrwCoordDimension(point, {}, point, coordDimension), E_NOTIMPL);
  EXPECT_FALSE(dimension || coordDimension);
  EXPECT_FALSE(annotations->CreateDimension(type, QELIDimRepresentation_var(), {}, 0, point, 0));
  EXPECT_FALSE(annotations->CreateDimension(annotables, 1, type, point, mode, point));
  EXPECT_FALSE(annotations->CreateDimensionOnGenItem(annotables, 1, type, point, mode, point));
  EXPECT_FALSE(annotations->CreateCumulateDimension(annotables, 1, type, point, mode, point));
  EXPECT_FALSE(
      annotations->CreateCumulateDimensionOnGenItem(annotables, 1, type, point, mode, point));

  // The dimension model registers its factories as it loads; views find them from then on.
  QELDrwAnnotationFactory::SetMaker<QELDrwAnnDimensionFactory>(&MakeModelDimensions);
  QELDrwAnnotationFactory::SetMaker<QELDrwAnnCoordDimensionFactory>(&MakeModelCoordDimensions);
  // Once the adapters are installed they reach ModelDimensionFactory, whose constraint variant
  // answers S_FALSE.
  EXPECT_EQ(annotations->CreateDimension(type, QELIDimCst_var(), point, dimension), S_FALSE);
  annotations->CreateDimension(type, QELIDimRepresentation_var(), {}, 0, point, 0);
  annotations->CreateDimension(annotables, 1, type, point, mode, point);
  annotations->CreateDimensionOnGenItem(annotables, 1, type, point, mode, point);
  annotations->CreateCumulateDimension(annotables, 1, type, point, mode, point);
  annotations->CreateCumulateDimensionOnGenItem(annotables, 1, type, point, mode, point);
  EXPECT_EQ(
      annotations->CreateDrwCoordDimension(point, QELBaseUnknown_var(view), point, coordDimension),
      S_FALSE);
  EXPECT_EQ(
      heard.calls,
      (std::vector<std::string>{
          "CreateDimension on a constraint 0", "CreateDimension on a representation 0",
          "CreateDimension 1 0", "CreateDimensionOnGenItem 1 0", "CreateCumulateDimension 1 0",
          "CreateCumulateDimensionOnGenItem 1 0", Call("CreateDrwCoordDimension", Impl(view))}));
  // All seven calls, in the order made, each ran with the view as its context.
  EXPECT_EQ(heard.contexts, std::vector<QELBaseUnknown*>(7, Impl(view)));
}

TEST_F(AnnotationFactoryTest, DetailTakesAnnotationsAsAViewDoes) {
  QELIDftViewMakeUp* makeUp = nullptr;
  // The detail is made through the drawing's factory with a make-up object, and GetView yields its
  // view.
  ASSERT_EQ(drawing.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp,
                                                      reinterpret_cast<void**>(&makeUp)),
            S_OK);
  QELIView* raw = nullptr;
  makeUp->GetView(raw);
  // The make-up is released after use; the detail's view reference is adopted by detail.
  makeUp->Release();
  QELIView_var detail(raw, QELAdopt);
  ASSERT_TRUE(detail);
  ASSERT_EQ(QELISpecObject_var(detail)->GetType(), DfDrwDetail);
  QELIDrwAnnotationFactory_var detailAnnotations(detail);
  ASSERT_TRUE(detailAnnotations);

  QELIDrwText_var text = detailAnnotations->CreateDrwText(1., 2., QELUnicodeString("D"));
  QELIDrwBalloon_var balloon =
      detailAnnotations->CreateDrwBalloon(1., 2., 3., 4., QELUnicodeString("7"));
  ASSERT_TRUE(text && balloon);
  EXPECT_EQ(Objects(detail->GetDressUp()->GetTextList()),
            (std::vector<QELBaseUnknown*>{Impl(text), Impl(balloon)}));
  QELISpecObject_var father(QELISpecObject_var(text)->GetFather(), QELAdopt);
  // The text's father is the detail itself: a detail takes annotations just as a view does.
  EXPECT_EQ(Impl(father), Impl(detail));
  EXPECT_TRUE(Texts().empty()) << "nothing in the other view";
  EXPECT_EQ(FactoriesWithAContext(), std::vector<const char*>{});
}

TEST_F(AnnotationFactoryTest, AreaFillTakesItsContourPatternCommentLayerAndPlace) {
  QELILayersAndFilters_var layers(static_cast<QELBaseUnknown*>(drawing.Document()));
  ASSERT_TRUE(layers);
  // Current layer 4 is set before creation, and the fill is expected to carry it.
  ASSERT_EQ(layers->SetCurrentLayer(4), S_OK);
  QELISpecObject_var pattern = Make(DfHatchingPattern);
  QELListVal<QELISpecObject_var> contour;
  contour.Append(Element());
  contour.Append(Element());
  contour.Append(Element());

  QELIDrwAreaFill_var fill =
      annotations->CreateDrwAreaFill(contour, pattern, QELUnicodeString("Steel"));
  ASSERT_TRUE(fill);
  EXPECT_EQ(QELISpecObject_var(fill)->GetType(), DfDrwAreaFill);
  EXPECT_EQ(Objects(fill->GetExternalContour()), Objects(contour));
  // Three elements form one contour.
  EXPECT_EQ(IntAt(fill, "DrwFactTestContours"), 1) << "one contour of three elements";
  EXPECT_EQ(Impl(FeatureAt(fill, "AreaFillPattern")), Impl(pattern));
  EXPECT_EQ(StringAt(fill, "Comment"), QELUnicodeString("Steel"));
  EXPECT_EQ(QELILayer_var(fill)->GetLayer(), 4);
  EXPECT_EQ(Objects(dressUp->GetAreaFillList()), std::vector<QELBaseUnknown*>{Impl(fill)});
  // An area fill goes only into the area-fill list, neither among texts nor lines.
  EXPECT_TRUE(Texts().empty() && Lines().empty()) << "only among the area fills";

  QELIDrwAreaFill_var plain =
      annotations->CreateDrwAreaFill(QELListVal<QELISpecObject_var>(), {}, QELUnicodeString());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(FeatureAt(plain, "AreaFillPattern")) << "no pattern given, none kept";
  // Both fills come from the one area-fill factory made for this view.
  EXPECT_EQ(Probe<QELDrwAreaFillFactory>::made, 1);
  EXPECT_EQ(dressUp->GetAreaFillList().Size(), 2);
}

TEST_F(AnnotationFactoryTest, FeatureThatCannotTakeAContourIsNotLeftBehind) {
  SetStandInsActive(false);  // the drawing's area fill without an implementation
  QELListVal<QELISpecObject_var> contour;
  EXPECT_FALSE(annotations->CreateDrwAreaFill(contour, {}, QELUnicodeString("c")));
  SetStandInsActive(true);
  // Checked after the drawing is restored: the failed area fill left no feature and no dress-up
  // entry.
  EXPECT_EQ(CountOfType("DrwAreaFill"), 0);
  EXPECT_EQ(dressUp->GetAreaFillList().Size(), 0);
  EXPECT_EQ(FactoriesWithAContext(), std::vector<const char*>{});
}

}  // namespace
