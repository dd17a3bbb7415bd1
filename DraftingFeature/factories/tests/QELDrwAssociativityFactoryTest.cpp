// The associativity factory of a drawing: where it finds the view of a reference, what
// it hands back and what it leaves in the drawing when a creation fails.
#include <functional>
#include <sstream>
#include <string>

#include "LifeCycleObject.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELIDrwAssociativityFactory.h"
#include "QELIDrwLeader.h"
#include "QELTextFactory.h"
#include "QELTrace.h"

namespace {

using namespace drw_fact_test;

// Drives the drawing's associativity factory through its four creation operations and checks what
// each one returns, which view it records on the new position or orientation, what it traces on
// the "DRWASSOC" channel and how many such features remain in the container. The DrwFactoryTest
// fixture supplies the container, the view and the attribute helpers. SetUp takes the factory from
// the container and routes traces into an in-memory stream that Traced searches. TearDown detaches
// that stream before the base fixture tears down. Each test builds a reference with SubTextInView
// or Element, calls the factory, then reads back the test attributes the associative classes
// write, such as "DrwFactTestView" and "DrwFactTestUpdateShift".
class AssociativityFactoryTest : public DrwFactoryTest {
 protected:
  void SetUp() override {
    DrwFactoryTest::SetUp();
    // The factory interface is queried from the container itself, and the ASSERT ends the test at
    // once if the container does not expose it.
    factory = QELIDrwAssociativityFactory_var(container);
    ASSERT_TRUE(factory);
    // Level 9 turns on the detailed lines that the tests match with Traced, and the sink sends
    // them into the traces member.
    QELTrace::Enable("DRWASSOC", 9);
    QELTrace::SetSink(&traces);
  }
  void TearDown() override {
    // The sink is cleared before the traces member is destroyed with the fixture, and the level
    // goes back to 0 so that code run after this fixture is not traced.
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("DRWASSOC", 0);
    DrwFactoryTest::TearDown();
  }
  // A sub-text of a balloon of the view: it does not say which view it lies in, its
  // fathers do.
  QELISpecObject_var SubTextInView() {
    // The balloon is added to the view as a text, and its first "SubtextList" entry is returned
    // (positions count from 1). That entry carries no view of its own, so the factory has to find
    // the view through its fathers.
    QELIDrwBalloon_var balloon = QELTextFactory::CreateBalloon(container);
    view->AddText(QELISpecObject_var(balloon));
    return FeatureAt(balloon, "SubtextList", 1);
  }
  // Counts both associative feature types in the container. The tests expect 0 after a failed
  // creation, which shows that a failure leaves no feature behind.
  int Made() {
    return CountOfType("DrwAssociativePosition") + CountOfType("DrwAssociativeOrientation");
  }
  // A substring search over everything traced since SetUp or since the last clear, so a match may
  // come from any earlier call in the same test.
  bool Traced(const std::string& text) const {
    return traces.str().find(text) != std::string::npos;
  }
  // The handle adopts the pointer the factory wrote into out rather than adding a reference, so
  // the factory's reference is released when the handle goes away.
  QELIDrwAssociativePosition_var Adopt(void* out) {
    return QELIDrwAssociativePosition_var(static_cast<QELIDrwAssociativePosition*>(out), QELAdopt);
  }

  QELIDrwAssociativityFactory_var factory;
  std::ostringstream traces;
  // SubElementFindsItsViewThroughItsFathers reads this point back as (3, 4).
  const double point[2] = {3., 4.};
};

// Each of the four operations, on a point and a reference, asking for the position's
// or orientation's own interface.
using Operation = std::function<HRESULT(QELIDrwAssociativityFactory_var&, const double*,
                                        QELBaseUnknown*, void**)>;
// Each entry pairs a label, streamed with any failed expectation, with a lambda that calls one
// factory overload. The secondary form passes no secondary. The flag form passes 0., flag 1 and
// behaviour and mode 0. The modes form passes behaviour and mode 0.
const struct {
  const char* name;
  Operation call;
} Operations[] = {
    {"secondary reference",
     [](auto& f, const double* p, QELBaseUnknown* r, void** out) {
       return f->CreateDrwAssociativePosition(p, r, nullptr, IID_QELIDrwAssociativePosition, out);
     }},
    {"flag",
     [](auto& f, const double* p, QELBaseUnknown* r, void** out) {
       return f->CreateDrwAssociativePosition(p, r, 0., 1, 0, 0, IID_QELIDrwAssociativePosition,
                                              out);
     }},
    {"modes",
     [](auto& f, const double* p, QELBaseUnknown* r, void** out) {
       return f->CreateDrwAssociativePosition(p, r, 0, 0, IID_QELIDrwAssociativePosition, out);
     }},
    {"orientation",
     [](auto& f, const double* p, QELBaseUnknown* r, void** out) {
       return f->CreateDrwAssociativeOrientation(p, r, IID_QELIDrwAssociativeOrientation, out);
     }},
};

// A null point is refused with E_INVALIDARG by every overload, and no feature is created in the
// container.
TEST_F(AssociativityFactoryTest, EveryOperationRefusesAMissingPoint) {
  QELISpecObject_var reference = SubTextInView();
  for (const auto& operation : Operations) {
    void* out = nullptr;
    EXPECT_EQ(operation.call(factory, nullptr, reference, &out), E_INVALIDARG) << operation.name;
    EXPECT_EQ(Made(), 0) << operation.name;
  }
}

// Once the start-ups of both feature types are removed, every operation returns E_FAIL, leaves out
// null and creates nothing.
TEST_F(AssociativityFactoryTest, EveryOperationFailsWithoutItsStartUp) {
  for (const QELUnicodeString* type : {&DfDrwAssociativePosition, &DfDrwAssociativeOrientation}) {
    void* found = nullptr;
    // The start-up is returned through found and adopted, then remove(0) is called on its
    // life-cycle interface, so the factory has no start-up to instantiate from.
    ASSERT_EQ(QELFindStartUp("QELISpecObject", *type, *type, container, &found), S_OK);
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    LifeCycleObject_var(startUp)->remove(0);
  }
  QELISpecObject_var reference = SubTextInView();
  for (const auto& operation : Operations) {
    void* out = nullptr;
    EXPECT_EQ(operation.call(factory, point, reference, &out), E_FAIL) << operation.name;
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(Made(), 0);
}

// The new position keeps the point it was given and the view reached through the sub-text's
// fathers. It also keeps the reference and the secondary as given, update shift 0, and the same
// container as the fixture.
TEST_F(AssociativityFactoryTest, SubElementFindsItsViewThroughItsFathers) {
  QELISpecObject_var reference = SubTextInView();
  QELISpecObject_var secondary = Element();
  void* out = nullptr;
  ASSERT_EQ(factory->CreateDrwAssociativePosition(point, reference, secondary,
                                                  IID_QELIDrwAssociativePosition, &out),
            S_OK);
  QELIDrwAssociativePosition_var position = Adopt(out);
  ASSERT_TRUE(position);
  double x = 0., y = 0.;
  position->GetPosition(x, y);
  EXPECT_EQ(x, 3.);
  EXPECT_EQ(y, 4.);
  EXPECT_EQ(Impl(FeatureAt(position, "DrwFactTestView")), Impl(view));
  EXPECT_EQ(Impl(FeatureAt(position, "DrwFactTestReference")), Impl(reference));
  EXPECT_EQ(Impl(FeatureAt(position, "DrwFactTestSecondary")), Impl(secondary));
  EXPECT_EQ(IntAt(position, "DrwFactTestUpdateShift"), 0);
  EXPECT_EQ(Impl(QELIContainer_var(QELISpecObject_var(position)->GetFeatContainer(), QELAdopt)),
            Impl(container));
  // The text is matched only up to the opening bracket, because what follows it in the trace
  // varies from run to run.
  EXPECT_TRUE(Traced("[DRWASSOC] F-AR_TRAX :     View associee ["));
}

// The element from Element() gives the factory no view. Each operation returns E_FAIL with out
// still null, the two matched lines record where the view search stopped, and a null reference
// fails as well.
TEST_F(AssociativityFactoryTest, ReferenceWithoutViewFailsAndLeavesNothingBehind) {
  for (const auto& operation : Operations) {
    // The stream is cleared for each operation, so each trace check sees only that operation's
    // lines.
    traces.str("");
    void* out = nullptr;
    EXPECT_EQ(operation.call(factory, point, Element(), &out), E_FAIL) << operation.name;
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(Traced("F-AR_TRAX :     GetFather rend NULL.\n")) << operation.name;
    EXPECT_TRUE(Traced("F-AP_TRAX :     Probleme initialisation vue mere - FAILED."));
    EXPECT_EQ(operation.call(factory, point, nullptr, &out), E_FAIL) << "no reference at all";
  }
  EXPECT_EQ(Made(), 0);
}

// The modes form given (2, 1) and the flag form given 7.5, flag 1, 2, 1 produce the same behaviour
// (2) and mode (1) and no secondary. Only the update shift differs: 0 for the modes form and 1 for
// the flag form.
TEST_F(AssociativityFactoryTest, ModesFormIsTheFlagFormWithFlagZero) {
  QELISpecObject_var reference = SubTextInView();
  void* out = nullptr;
  ASSERT_EQ(factory->CreateDrwAssociativePosition(point, reference, 2, 1,
                                                  IID_QELIDrwAssociativePosition, &out),
            S_OK);
  QELIDrwAssociativePosition_var modes = Adopt(out);
  ASSERT_EQ(factory->CreateDrwAssociativePosition(point, reference, 7.5, 1, 2, 1,
                                                  IID_QELIDrwAssociativePosition, &out),
            S_OK);
  QELIDrwAssociativePosition_var flag = Adopt(out);
  for (const QELIDrwAssociativePosition_var& position : {modes, flag}) {
    EXPECT_EQ(position->GetPositioningBehavior(), 2);
    EXPECT_EQ(position->GetProjectingMode(), 1);
    EXPECT_FALSE(FeatureAt(position, "DrwFactTestSecondary"));
  }
  EXPECT_EQ(IntAt(modes, "DrwFactTestUpdateShift"), 0);
  EXPECT_EQ(IntAt(flag, "DrwFactTestUpdateShift"), 1);
  EXPECT_TRUE(
      Traced("F-AP_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativePosition( 1 ) ["));
  EXPECT_TRUE(Traced("F-AP_TRAX :     ProjectingMode initialise a [1].\n"));
  EXPECT_TRUE(Traced("F-AP_TRAX :     PositioningBehavior initialise a [2].\n"));
}

// The entry traces of position and orientation creation both carry a hexadecimal address after
// "[0x". The orientation also records the fixture's view and update shift 0.
TEST_F(AssociativityFactoryTest, EntryTracesCarryTheFactory) {
  QELISpecObject_var reference = SubTextInView();
  void* out = nullptr;
  ASSERT_EQ(factory->CreateDrwAssociativePosition(point, reference, 0., 0, 0, 0,
                                                  IID_QELIDrwAssociativePosition, &out),
            S_OK);
  // The position is adopted and dropped at once, which releases the returned reference; only the
  // traces of this call are checked.
  Adopt(out);
  ASSERT_EQ(factory->CreateDrwAssociativeOrientation(point, reference,
                                                     IID_QELIDrwAssociativeOrientation, &out),
            S_OK);
  QELIDrwAssociativeOrientation_var orientation(static_cast<QELIDrwAssociativeOrientation*>(out),
                                                QELAdopt);
  EXPECT_EQ(Impl(FeatureAt(orientation, "DrwFactTestView")), Impl(view));
  EXPECT_EQ(IntAt(orientation, "DrwFactTestUpdateShift"), 0);
  EXPECT_TRUE(Traced(
      "[DRWASSOC] F-AP_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativePosition( 2 ) [0x"));
  EXPECT_TRUE(Traced(
      "[DRWASSOC] F-AO_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativeOrientation() [0x"));
  EXPECT_TRUE(Traced("F-AO_TRAX :     Assocorient instanciee [0x"));
  EXPECT_TRUE(Traced("F-AO_TRAX :     ReferenceView initialisee a [ 0x"));
}

// SetComputeResult fixes what ComputeProcess returns. With S_OK or the positive 1 and the position
// interface, the feature is handed out and the computed value is returned. Asking for the leader
// interface returns E_NOINTERFACE after S_OK but E_FAIL after 1. E_NOTIMPL comes back unchanged
// and nothing is handed out.
TEST_F(AssociativityFactoryTest, ComputationAndAskedInterfaceDecideTheResult) {
  const struct {
    HRESULT computed;
    const IID* asked;
    HRESULT expected;
    bool handedOut;
  } cases[] = {
      {S_OK, &IID_QELIDrwAssociativePosition, S_OK, true},
      {S_OK, &IID_QELIDrwLeader, E_NOINTERFACE, false},
      {1, &IID_QELIDrwAssociativePosition, 1, true},
      {1, &IID_QELIDrwLeader, E_FAIL, false},
      {E_NOTIMPL, &IID_QELIDrwAssociativePosition, E_NOTIMPL, false},
  };
  QELISpecObject_var reference = SubTextInView();
  for (const auto& c : cases) {
    SetComputeResult(c.computed);
    void* out = nullptr;
    EXPECT_EQ(factory->CreateDrwAssociativePosition(point, reference, nullptr, *c.asked, &out),
              c.expected)
        << c.computed;
    EXPECT_EQ(out != nullptr, c.handedOut) << c.computed;
    // Whatever is not handed out is no longer in the container.
    EXPECT_EQ(Made(), c.handedOut ? 1 : 0) << "what is not handed out is not kept";
    // A handed-out position is removed after the checks, so the next case counts from 0 again.
    if (out) {
      QELIDrwAssociativePosition_var made = Adopt(out);
      LifeCycleObject_var(made)->remove(0);
    }
  }
}

}  // namespace
