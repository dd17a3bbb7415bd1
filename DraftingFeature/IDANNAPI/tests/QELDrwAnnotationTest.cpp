// The annotation base and the annotation component of the draft catalog: position and
// angle, associative positions and the loops they must not close, leaders, alias,
// style and frame links, and the anchor points of the Elder entity.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDrwAnnotation.h"
#include "QELDrwAnnotationComponent.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwTextUtilities.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderRoutines.h"
#include "QELIAEntity.h"
#include "QELIAlias.h"
#include "QELICatalogManager.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIElderText.h"
#include "QELIMove2D.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELMathPoint2D.h"
#include "QELSktEditorToolbox.h"
#include "QELSpecObject.h"
#include "QELSpecTransaction.h"
#include "QELTextFactory.h"
#include "QELTrace.h"
#include "QELTie.h"
#include "QELIDftTextProperties.h"
#include "TIE_QELIDftTextProperties.h"
#include "TIE_QELIDrwDatumFeature.h"
#include "TIE_QELIDrwEltWithLeader.h"

// A datum feature whose placement and leaders are the annotation component's own; its
// text operations are not what these tests look at.
class AnnTestDatum : public QELDrwAnnotationComponent {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetHVPosition(int&, int&) { return E_NOTIMPL; }
  HRESULT SetHVPosition(int, int) { return E_NOTIMPL; }
  int ReservedGetA() { return 0; }
  HRESULT ReservedSetA(int) { return E_NOTIMPL; }
  int ReservedGetB() { return 0; }
  HRESULT ReservedSetB(int) { return E_NOTIMPL; }
  int GetJustification() { return 0; }
  HRESULT SetJustification(int) { return E_NOTIMPL; }
  double GetLineSpacing() { return 0.; }
  HRESULT SetLineSpacing(double) { return E_NOTIMPL; }
  QELISpecAttribute_var GetSubTextAttribute() { return {}; }
  QELIDrwSubText_var GetSubText(int) { return {}; }
  HRESULT AddSubText(QELIDrwSubText_var) { return E_NOTIMPL; }
  HRESULT ModifySubText(int, QELIDrwSubText_var) { return E_NOTIMPL; }
  HRESULT RemoveSubText(int) { return E_NOTIMPL; }
  int GetGlobalScoring() { return 0; }
  HRESULT SetGlobalScoring(int) { return E_NOTIMPL; }
  HRESULT SetText(const QELUnicodeString&) { return E_NOTIMPL; }
};
QEL_IMPLEMENT_CLASS(AnnTestDatum, QELDrwAnnotationComponent, DataExtension, "DraftingFeatureTests",
                    "AnnTestDatum")
QEL_TIE(QELIDrwDatumFeature, AnnTestDatum, 6);
QEL_TIE(QELIDrwEltWithLeader, AnnTestDatum, 6);

// The font size of a whole text as programs outside see it, kept by the test annotation
// type "AnnTestSized" itself.
class AnnTestTextProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT Refresh(int) { return S_OK; }
  HRESULT Slot01() { return E_NOTIMPL; }
  HRESULT Slot02() { return E_NOTIMPL; }
  HRESULT GetFontSize(double& size) {
    size = _size;
    return S_OK;
  }
  HRESULT SetFontSize(double size) {
    _size = size;
    return S_OK;
  }

 private:
  double _size = 3.5;
};
QEL_IMPLEMENT_CLASS(AnnTestTextProperties, QELBaseUnknown, DataExtension, "DraftingFeatureTests",
                    "AnnTestSized")
QEL_TIE(QELIDftTextProperties, AnnTestTextProperties, 6);

namespace {

using namespace drw_fact_test;

// A datum type declaring the annotation's attributes with the draft catalog's kinds.
void DefineAnnotationTestCatalog(QELCatalogDefinition& catalog) {
  using K = QELAttrKind;
  catalog.AddStartUp("AnnTestSized", "DrwAnnotation")
      .AddAttribute("AnnPositionX", K::Real)
      .AddAttribute("AnnPositionY", K::Real)
      .AddAttribute("AnnAngle", K::Real)
      .AddAttribute("AssocPos", K::Component)
      .AddAttribute("LeaderList", K::List, K::Component);
  catalog.AddStartUp("AnnTestDatum", "DrwAnnotationComponent")
      .AddAttribute("AnnPositionX", K::Real)
      .AddAttribute("AnnPositionY", K::Real)
      .AddAttribute("AnnAngle", K::Real)
      .AddAttribute("AssocPos", K::Component)
      .AddAttribute("LeaderList", K::List, K::Component)
      .AddAttribute("ShowLeaders", K::Integer)
      .AddAttribute("JeleElderElt", K::External);
}
const bool annotationCatalogRegistered =
    (QELCatalogRegistry::Register("AnnTestCatalog.feat", &DefineAnnotationTestCatalog), true);

class AnnotationTest : public DrwFactoryTest {
 protected:
  // A feature of the draft catalog's annotation base types, in the drawing container.
  QELISpecObject_var New(const char* type, const char* name = "Annotation") {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(),
                              container, &found)) ||
        !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(name), container, 0), QELAdopt);
  }
  // Annotations lie in the fixture's view, so that others can be placed on them.
  QELIDrwAnnotation_var Annotation(double x = 0., double y = 0.) {
    QELIDrwAnnotation_var annotation(New("DrwAnnotation"));
    if (!annotation) return {};
    annotation->InitPosition(x, y, 0.);
    view->AddText(QELISpecObject_var(annotation));
    return annotation;
  }
  QELIDrwAnnotationComponent_var Component() {
    QELIDrwAnnotationComponent_var component(New("DrwAnnotationComponent"));
    if (component) view->AddText(QELISpecObject_var(component));
    return component;
  }
  // A new Elder text in the drawing's Elder container, linked as the annotation's
  // JeleElderElt; its identifier in the engine, 0 on failure.
  int LinkElderText(QELBaseUnknown* annotation, double x = 20., double y = 30.) {
    QELIDrwAccessContainer_var access(container);
    void* found = nullptr;
    if (!access) return 0;
    access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    QELIContainer_var elder(static_cast<QELIContainer*>(found), QELAdopt);
    if (!elder) return 0;
    int model = GetQELIAEntity(elder)->GetJele(), entity = 0, one = 1, length = 1;
    cretext(&model, &x, &y, &length, "A", &entity);
    QELIElderText_var text(
        static_cast<QELIElderText*>(QELIABindInterface(&entity, "QELIElderText", &one)), QELAdopt);
    QELISpecAttrAccess_var attributes(annotation);
    QELISpecAttrKey_var key(attributes ? attributes->GetAttrKey("JeleElderElt") : nullptr,
                            QELAdopt);
    if (!text || !key || FAILED(attributes->SetExternalObject(key, text, 0))) return 0;
    return entity;
  }
  // A feature of that kind to remove: "plain", "component", "elder" (a component with
  // an Elder text) or "leader".
  QELISpecObject_var ForRemoval(const std::string& kind) {
    if (kind == "plain") return QELISpecObject_var(Annotation());
    if (kind == "leader") return QELISpecObject_var(QELTextFactory::CreateLeader(container));
    QELISpecObject_var component(Component());
    return kind == "component" || LinkElderText(component) ? component : QELISpecObject_var();
  }
  // A reference element standing for the horizontal line y = lineY.
  QELISpecObject_var Line(double lineY) {
    QELISpecObject_var element = Element();
    SetReal(element, "DrwFactTestLineY", lineY);
    SetFeature(element, "DrwFactTestView", QELBaseUnknown_var(view));
    return element;
  }
};

TEST_F(AnnotationTest, BothBaseTypesAnswerTheirInterfaces) {
  QELISpecObject_var plain = New("DrwAnnotation"), component = New("DrwAnnotationComponent");
  EXPECT_TRUE(QELIDrwAnnotation_var(plain));
  EXPECT_TRUE(QELIAlias_var(plain));
  EXPECT_FALSE(QELIDrwAnnotationComponent_var(plain));
  EXPECT_TRUE(QELIDrwAnnotationComponent_var(component));
  EXPECT_TRUE(QELIDrwAnnotation_var(component));
  EXPECT_TRUE(QELIDrwEltWithLeader_var(component));
  EXPECT_EQ(QELIDrwAnnotationComponent_var(component)->ReservedQuery(), 0);
}

TEST_F(AnnotationTest, FreePositionAndAngleLiveInTheAttributes) {
  QELIDrwAnnotation_var annotation = Annotation(1., 2.);
  ASSERT_TRUE(annotation);
  annotation->SetOrientation(20.);
  annotation->Rotate(10.);
  EXPECT_DOUBLE_EQ(RealAt(annotation, "AnnAngle"), 30.);
  annotation->Move(3., 4.);
  double x = 0., y = 0.;
  annotation->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 4.);
  EXPECT_DOUBLE_EQ(y, 6.);
  EXPECT_DOUBLE_EQ(RealAt(annotation, "AnnPositionX"), 4.);
  EXPECT_DOUBLE_EQ(RealAt(annotation, "AnnPositionY"), 6.);
}

// The associative position decides: it overrides the stored position, and what it
// accepts of a new position is what gets stored.
TEST_F(AnnotationTest, AssociativePositionOverridesAndStoresItsAnswer) {
  QELIDrwAnnotation_var annotation = Annotation(5., 5.);
  ASSERT_EQ(annotation->SetAssociativePosition(QELBaseUnknown_var(Line(50.)), 0., 1, 0, 0), S_OK);
  QELIDrwAssociativePosition_var position;
  annotation->GetAssociativePosition(position);
  ASSERT_TRUE(position);
  SetReal(annotation, "AnnPositionY", -1.);
  double x = 0., y = 0.;
  annotation->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 5.);
  EXPECT_DOUBLE_EQ(y, 50.);

  annotation->SetPosition(7., 8.);
  EXPECT_DOUBLE_EQ(RealAt(annotation, "AnnPositionX"), 7.);
  EXPECT_DOUBLE_EQ(RealAt(annotation, "AnnPositionY"), 50.);
}

// A failing factory links nothing and its failure comes back as is.
TEST_F(AnnotationTest, FactoryFailureLinksNothing) {
  QELIDrwAnnotation_var annotation = Annotation();
  SetComputeResult(E_FAIL);
  int rc = annotation->SetAssociativePosition(QELBaseUnknown_var(Line(1.)), 0., 1, 0, 0);
  SetComputeResult(S_OK);
  EXPECT_NE(rc, S_OK);
  EXPECT_NE(rc, 1);
  QELIDrwAssociativePosition_var position;
  annotation->GetAssociativePosition(position);
  EXPECT_FALSE(position);
}

// A placed on C, C placed on B: placing B on A, or A on B again, would close a loop or
// double a link; it answers 1 and creates nothing.
TEST_F(AnnotationTest, PlacingOnAnAlreadyLinkedAnnotationCreatesNothing) {
  QELIDrwAnnotation_var a = Annotation(), b = Annotation(), c = Annotation();
  ASSERT_EQ(a->SetAssociativePosition(QELBaseUnknown_var(c), 0., 1, 0, 0), S_OK);
  ASSERT_EQ(c->SetAssociativePosition(QELBaseUnknown_var(b), 0., 1, 0, 0), S_OK);
  EXPECT_EQ(IsLinkedWithAssocElt(a, b, 1), 1);
  EXPECT_EQ(IsLinkedWithAssocElt(b, a, 1), 2);
  EXPECT_EQ(IsLinkedWithAssocElt(a, b, 2), 0);
  const int made = CountOfType("DrwAssociativePosition");
  EXPECT_EQ(a->SetAssociativePosition(QELBaseUnknown_var(b), 0., 1, 0, 0), 1);
  EXPECT_EQ(b->SetAssociativePosition(QELBaseUnknown_var(a), 0., 1, 0, 0), 1);
  EXPECT_EQ(CountOfType("DrwAssociativePosition"), made);
  QELIDrwAssociativePosition_var position;
  b->GetAssociativePosition(position);
  EXPECT_FALSE(position);
}

// Two annotations placed on each other (through the link itself, which checks
// nothing) make a chain that never ends; the search stops where it repeats.
TEST_F(AnnotationTest, LoopingChainEnds) {
  QELIDrwAnnotation_var a = Annotation(), b = Annotation(), outsider = Annotation();
  ASSERT_EQ(a->SetAssociativePosition(QELBaseUnknown_var(b), 0., 1, 0, 0), S_OK);
  QELIDrwAssociativePosition_var back;
  {
    QELIDrwAnnotation_var helper = Annotation();
    ASSERT_EQ(helper->SetAssociativePosition(QELBaseUnknown_var(a), 0., 1, 0, 0), S_OK);
    helper->GetAssociativePosition(back);
  }
  ASSERT_TRUE(back);
  ASSERT_EQ(b->SetAssociativePosition(back), S_OK);
  QELISpecObject_var reference;
  GetRealAssocElt(b, reference, 1);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->GetImpl(), a->GetImpl());
  EXPECT_EQ(IsLinkedWithAssocElt(a, outsider, 3), 0);
  EXPECT_EQ(IsLinkedWithAssocElt(outsider, a, 3), 0);
  GetRealAssocElt(b, reference, 2);
  EXPECT_FALSE(reference);
}

// Once its reference is gone the annotation stops following it and keeps its place.
TEST_F(AnnotationTest, BuildDropsAWobblyPosition) {
  QELIDrwAnnotation_var annotation = Annotation(2., 3.);
  auto* extension =
      QELSpecObjectExt::ExtensionOf<QELDrwAnnotation>(annotation, IID_QELIDrwAnnotation);
  ASSERT_NE(extension, nullptr);
  ASSERT_EQ(annotation->SetAssociativePosition(QELBaseUnknown_var(Line(9.)), 0., 1, 0, 0), S_OK);
  EXPECT_EQ(extension->Build(), 0);
  QELIDrwAssociativePosition_var position;
  annotation->GetAssociativePosition(position);
  ASSERT_TRUE(position);
  SetInt(position, "DrwFactTestWobbly", 1);
  EXPECT_EQ(extension->Build(), 0);
  annotation->GetAssociativePosition(position);
  EXPECT_FALSE(position);
  double x = 0., y = 0.;
  annotation->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 2.);
  EXPECT_DOUBLE_EQ(y, 3.);
}

TEST_F(AnnotationTest, AliasOfPlainAnnotationAndOfComponent) {
  QELIAlias_var plain(New("DrwAnnotation", "Note.1"));
  EXPECT_EQ(plain->GetAlias(), QELUnicodeString("Note.1"));
  plain->SetAlias(QELUnicodeString("Shown"));
  EXPECT_EQ(plain->GetAlias(), QELUnicodeString("Shown"));
  EXPECT_EQ(StringAt(plain, "DrwAliasName"), QELUnicodeString("Shown"));

  QELISpecObject_var feature = New("DrwAnnotationComponent", "Part.2");
  QELIAlias_var component(feature);
  EXPECT_EQ(component->GetAlias(), QELUnicodeString("Part.2"));
  component->SetAlias(QELUnicodeString("Shown"));
  EXPECT_EQ(component->GetAlias(), QELUnicodeString("Shown"));
  EXPECT_EQ(feature->GetName(), QELUnicodeString("Shown"));
  EXPECT_FALSE(HasValue(feature, "DrwAliasName"));
}

TEST_F(AnnotationTest, StyleFrameAndOrientationReferenceLinks) {
  QELIDrwAnnotationComponent_var component = Component();
  EXPECT_FALSE(component->GetTextStyle());
  EXPECT_FALSE(component->GetGlobalframe());
  QELIDrwTextStyle_var style = QELTextFactory::CreateTextStyle(container);
  QELIDrwAnnFrame_var frame = QELTextFactory::CreateFrame(container);
  ASSERT_TRUE(style && frame);
  component->SetTextStyle(style);
  component->SetGlobalframe(frame);
  component->SetOrientationReference(4);
  EXPECT_EQ(component->GetTextStyle()->GetImpl(), style->GetImpl());
  EXPECT_EQ(component->GetGlobalframe()->GetImpl(), frame->GetImpl());
  EXPECT_EQ(component->GetOrientationReference(), 4);
  component->SetGlobalframe(QELIDrwAnnFrame_var());
  EXPECT_FALSE(component->GetGlobalframe());
}

// A plane transformation moves a free annotation and turns it by a rotation; an
// associative one stays where its reference puts it.
TEST_F(AnnotationTest, TransformationMovesAndTurnsFreeAnnotations) {
  const QELMathTransformation2D shift(1., 0., 0., 1., QELMathVector2D(3., -2.));
  const QELMathTransformation2D quarterTurn(0., -1., 1., 0., QELMathVector2D(0., 0.));
  const struct {
    const char* label;
    QELMathTransformation2D transformation;
    double x, y, angle;
  } cases[] = {{"translation", shift, 13., 0., 20.},
               {"quarter turn about the origin", quarterTurn, -2., 10., 110.}};
  for (const auto& c : cases) {
    QELIDrwAnnotation_var annotation = Annotation(10., 2.);
    annotation->SetOrientation(20.);
    ASSERT_EQ(QELIMove2D_var(annotation)->ApplyTransformation(c.transformation), S_OK) << c.label;
    double x = 0., y = 0.;
    annotation->GetPosition(x, y);
    EXPECT_NEAR(x, c.x, 1e-9) << c.label;
    EXPECT_NEAR(y, c.y, 1e-9) << c.label;
    EXPECT_NEAR(annotation->GetOrientation(), c.angle, 1e-9) << c.label;
    EXPECT_EQ(QELIMove2D_var(annotation)->ListDependentElements().Size(), 0);
  }

  QELIDrwAnnotation_var placed = Annotation(4., 4.);
  ASSERT_EQ(placed->SetAssociativePosition(QELBaseUnknown_var(Line(7.)), 0., 1, 0, 0), S_OK);
  QELIMove2D_var(placed)->ApplyTransformation(shift);
  EXPECT_DOUBLE_EQ(RealAt(placed, "AnnPositionX"), 4.);
}

// A scaling resizes the text of an annotation that tells its font size; one that does not
// is only moved.
TEST_F(AnnotationTest, ScalingResizesTheTextThatTellsItsSize) {
  const QELMathTransformation2D doubling(2., 0., 0., 2., QELMathVector2D(0., 0.));
  QELICatalogManager_var manager(container);
  void* catalog = nullptr;
  ASSERT_EQ(manager->LoadCatalog("AnnTestCatalog.feat", "QELIContainer", &catalog), S_OK);
  static_cast<QELBaseUnknown*>(catalog)->Release();
  QELIDrwAnnotation_var sized(New("AnnTestSized"));
  ASSERT_TRUE(sized);
  sized->InitPosition(1., 2., 0.);
  view->AddText(QELISpecObject_var(sized));
  ASSERT_EQ(QELIMove2D_var(sized)->ApplyTransformation(doubling), S_OK);
  double size = 0.;
  ASSERT_EQ(QELIDftTextProperties_var(sized)->GetFontSize(size), S_OK);
  EXPECT_DOUBLE_EQ(size, 7.);
  double x = 0., y = 0.;
  sized->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 2.);
  EXPECT_DOUBLE_EQ(y, 4.);

  QELIDrwAnnotation_var plain = Annotation(1., 2.);
  ASSERT_FALSE(QELIDftTextProperties_var(plain));
  ASSERT_EQ(QELIMove2D_var(plain)->ApplyTransformation(doubling), S_OK);
  plain->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 2.);
}

class AnnotationLeaders : public AnnotationTest {
 protected:
  void SetUp() override {
    AnnotationTest::SetUp();
    component = QELIDrwEltWithLeader_var(Component());
    ASSERT_TRUE(component);
    for (int i = 0; i < 3; ++i) {
      leaders[i] = QELTextFactory::CreateLeader(container);
      ASSERT_TRUE(leaders[i]);
      ASSERT_EQ(component->AddLeader(leaders[i]), S_OK);
    }
  }
  QELBaseUnknown* LeaderAt(int position) {
    QELIDrwLeader_var leader;
    component->GetLeader(leader, position);
    return leader ? leader->GetImpl() : nullptr;
  }

  QELIDrwEltWithLeader_var component;
  QELIDrwLeader_var leaders[3];
};

TEST_F(AnnotationLeaders, ListCountsFromOneAndRefusesOutsideIt) {
  EXPECT_EQ(component->GetNbLeaders(), 3);
  EXPECT_EQ(LeaderAt(1), leaders[0]->GetImpl());
  EXPECT_EQ(LeaderAt(3), leaders[2]->GetImpl());
  EXPECT_EQ(LeaderAt(0), nullptr);
  EXPECT_EQ(LeaderAt(4), nullptr);
  component->RemoveLeader(4);
  EXPECT_EQ(component->GetNbLeaders(), 3);
  component->RemoveLeader(leaders[1]);
  EXPECT_EQ(component->GetNbLeaders(), 2);
  EXPECT_EQ(LeaderAt(2), leaders[2]->GetImpl());
  component->RemoveLeader(2);
  EXPECT_EQ(component->GetNbLeaders(), 1);
  component->RemoveLeader(0);
  EXPECT_EQ(component->GetNbLeaders(), 0);
  EXPECT_EQ(LeaderAt(1), nullptr);
}

TEST_F(AnnotationLeaders, VisibilityStartsShownAndDeltasNeedAValue) {
  EXPECT_EQ(component->GetLeadersVisualization(), 1);
  component->SetLeadersVisualization(0);
  EXPECT_EQ(component->GetLeadersVisualization(), 0);
  QELRawColldouble deltas;
  EXPECT_EQ(component->GetAnchorLeaderDelta(deltas), E_FAIL);
  EXPECT_EQ(deltas.Size(), 0);
  SetReal(component, "AnchorLeaderDelta", 2.5);
  EXPECT_EQ(component->GetAnchorLeaderDelta(deltas), S_OK);
  ASSERT_EQ(deltas.Size(), 1);
  EXPECT_DOUBLE_EQ(deltas[1], 2.5);
  QELListPtr<QELMathVector2D> directions;
  EXPECT_EQ(component->GetAnchorLeaderDirections(deltas, directions), E_NOTIMPL);
}

// Without an Elder entity there are no anchor points: any index answers the origin
// instead of reading past an empty list.
TEST_F(AnnotationLeaders, AnchorPointOutsideTheListIsTheOrigin) {
  QELListPtr<QELMathPoint2D> points;
  QELRawCollint kinds;
  component->GetLeaderAnchorPoints(points, kinds);
  EXPECT_EQ(points.Size(), 0);
  for (int index : {0, 1, 5}) {
    QELMathPoint2D point = component->GetLeaderAnchorPoint(index);
    EXPECT_EQ(point.GetX(), 0.) << index;
    EXPECT_EQ(point.GetY(), 0.) << index;
  }
  // Without an entity the text box is the origin four times, and the annotation says
  // that its kind should have answered the box itself.
  std::ostringstream traced;
  QELTrace::Enable("IDANNAPI", 1);
  QELTrace::SetSink(&traced);
  QELMathPoint2D p1(1., 1.), p2(1., 1.), p3(1., 1.), p4(1., 1.);
  QELIDrwAnnotationComponent_var(component)->GetTextBox(p1, p2, p3, p4);
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  for (const QELMathPoint2D& p : {p1, p2, p3, p4}) {
    EXPECT_EQ(p.GetX(), 0.);
    EXPECT_EQ(p.GetY(), 0.);
  }
  EXPECT_EQ(traced.str(),
            "[IDANNAPI] QELDrwAnnotationComponent::GetTextBox ERREUR IL FAUT SURCHARGER CETTE "
            "FONCTION\n"
            "[IDANNAPI] QELDrwAnnotationComponent::GetTextBox Je renvoie 000000\n");
}

// The engine's box is that of the entity's last layout: the annotation has the entity
// laid out (a display of it made and dropped) before it asks for the box.
TEST_F(AnnotationTest, TextBoxOfAnElderTextIsAskedAfterItsLayout) {
  QELIDrwAnnotationComponent_var component = Component();
  const int entity = LinkElderText(component);
  ASSERT_NE(entity, 0);
  QELElderAnnotationEngine::ClearLog();
  QELMathPoint2D p1, p2, p3, p4;
  EXPECT_EQ(component->GetTextBox(p1, p2, p3, p4), S_OK);
  EXPECT_NE(p1, p3);
  int madeCurrent = -1, boxAsked = -1, position = 0;
  for (const QELElderAnnotationEngine::Call& call : QELElderAnnotationEngine::GetLog()) {
    if (call.routine == "v2sco3" && !call.arguments.empty() &&
        call.arguments[0] == std::to_string(entity) && madeCurrent < 0)
      madeCurrent = position;
    if (call.routine == "gygenc") boxAsked = position;
    ++position;
  }
  EXPECT_GE(madeCurrent, 0);
  EXPECT_GT(boxAsked, madeCurrent);
}

// An Elder text linked to the annotation: its anchor points are the annotation's, one
// more per leader handed to it; an index past them answers the origin.
TEST_F(AnnotationLeaders, AnchorPointsComeFromTheElderText) {
  ASSERT_NE(LinkElderText(component, 20., 30.), 0);

  QELMathPoint2D anchor = component->GetLeaderAnchorPoint(1);
  EXPECT_EQ(anchor, QELMathPoint2D(20., 30.));
  for (int outside : {0, 2, -1})
    EXPECT_EQ(component->GetLeaderAnchorPoint(outside), QELMathPoint2D(0., 0.));

  // Hidden leaders are not handed over; shown ones are, one anchor each.
  auto* annotation =
      QELSpecObjectExt::ExtensionOf<QELDrwAnnotationComponent>(component, IID_QELIDrwEltWithLeader);
  ASSERT_NE(annotation, nullptr);
  component->SetLeadersVisualization(0);
  EXPECT_EQ(annotation->BuildElderLeader(), 0);
  QELListPtr<QELMathPoint2D> points;
  QELRawCollint kinds;
  component->GetLeaderAnchorPoints(points, kinds);
  EXPECT_EQ(points.Size(), 1);
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
  component->SetLeadersVisualization(1);
  EXPECT_EQ(annotation->BuildElderLeader(), 0);
  points.RemoveAll();
  kinds.RemoveAll();
  component->GetLeaderAnchorPoints(points, kinds);
  EXPECT_EQ(points.Size(), 4);
  EXPECT_EQ(kinds.Size(), 4);
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
}

// The Elder text receives each leader with its kind: 1 for a plain annotation, 3 for a
// datum feature, one more for a leader tied to a reference by an associative position
// or orientation.
TEST_F(AnnotationTest, ElderLeadersCarryTheAnnotationsKind) {
  QELICatalogManager_var manager(container);
  void* catalog = nullptr;
  ASSERT_EQ(manager->LoadCatalog("AnnTestCatalog.feat", "QELIContainer", &catalog), S_OK);
  static_cast<QELBaseUnknown*>(catalog)->Release();
  struct Case {
    const char* type;
    int kind;
  };
  for (const Case& c : {Case{"DrwAnnotationComponent", 1}, Case{"AnnTestDatum", 3}}) {
    QELISpecObject_var annotation = New(c.type);
    QELIDrwEltWithLeader_var leaders(annotation);
    ASSERT_TRUE(leaders) << c.type;
    QELIDrwLeader_var plain = QELTextFactory::CreateLeader(container);
    QELIDrwLeader_var positioned = QELTextFactory::CreateLeader(container);
    QELIDrwLeader_var oriented = QELTextFactory::CreateLeader(container);
    positioned->SetAssocPos(
        QELIDrwAssociativePosition_var(Make(QELUnicodeString("DrwAssociativePosition"))));
    oriented->SetAssocOrient(
        QELIDrwAssociativeOrientation_var(Make(QELUnicodeString("DrwAssociativeOrientation"))));
    ASSERT_TRUE(positioned->GetAssocPos() && oriented->GetAssocOrient()) << c.type;
    for (const QELIDrwLeader_var& leader : {plain, positioned, oriented})
      leaders->AddLeader(leader);
    ASSERT_NE(LinkElderText(annotation), 0) << c.type;
    auto* extension =
        QELSpecObjectExt::ExtensionOf<QELDrwAnnotationComponent>(annotation, IID_QELIDrwEltWithLeader);
    ASSERT_NE(extension, nullptr) << c.type;
    QELElderAnnotationEngine::ClearLog();
    EXPECT_EQ(extension->BuildElderLeader(), 0);
    std::vector<std::vector<std::string>> given;
    for (const auto& call : QELElderAnnotationEngine::GetLog())
      if (call.routine == "tcgclt") given.push_back({call.arguments[1], call.arguments[2]});
    const std::string base = std::to_string(c.kind), tied = std::to_string(c.kind + 1);
    EXPECT_EQ(given, (std::vector<std::vector<std::string>>{{"1", base}, {"2", tied}, {"3", tied}}))
        << c.type;
  }
}

// A datum placed on a reference hides its leader when the leader starts within
// 40 coarse tolerances at paper scale (4 mm at scale 1) and shows it farther away. It
// leaves the visibility alone without an active drawing or with a scale not above 0.
class DatumLeaderVisibility : public AnnotationTest {
 protected:
  void SetUp() override {
    AnnotationTest::SetUp();
    QELICatalogManager_var manager(container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("AnnTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    datum = QELIDrwAnnotation_var(New("AnnTestDatum"));
    ASSERT_TRUE(datum);
    ASSERT_TRUE(QELIDrwDatumFeature_var(datum));
    ASSERT_EQ(datum->SetAssociativePosition(QELBaseUnknown_var(Line(0.)), 0., 1, 0, 0), S_OK);
    QELIDrwLeader_var leader = QELTextFactory::CreateLeader(container);
    leader->AddPoint(0, 0., 0.);
    leaders = QELIDrwEltWithLeader_var(datum);
    leaders->AddLeader(leader);
    drawing.Sheet()->SetCurrentView(view);
  }
  void TearDown() override {
    QELSktEditorToolbox::SetUIActiveObject(nullptr);
    AnnotationTest::TearDown();
  }
  // Moves the datum along the reference line y = 0 from a known visibility.
  int VisibilityAfterMoveTo(double x) {
    leaders->SetLeadersVisualization(7);
    datum->SetPosition(x, 0.);
    return leaders->GetLeadersVisualization();
  }
  void SetScale(double scale) {
    QELIDftViewMakeUp* makeUp = drawing.MakeUpOf(view);
    ASSERT_NE(makeUp, nullptr);
    QELIWskParm_var(GetScaleAsLiteral(makeUp))->Valuate(scale);
    makeUp->Release();
  }

  QELIDrwAnnotation_var datum;
  QELIDrwEltWithLeader_var leaders;
};

TEST_F(DatumLeaderVisibility, CloseLeaderIsHiddenAndFarOneShown) {
  QELSktEditorToolbox::SetUIActiveObject(drawing.Drawing());
  EXPECT_EQ(VisibilityAfterMoveTo(3.), 0);
  EXPECT_EQ(VisibilityAfterMoveTo(5.), 1);
  SetScale(2.);
  EXPECT_EQ(VisibilityAfterMoveTo(3.), 1);
  EXPECT_EQ(VisibilityAfterMoveTo(1.5), 0);
}

// The points of a leader without associative position of its own follow the annotation.
TEST_F(DatumLeaderVisibility, FreeLeaderPointsFollowTheAnnotation) {
  QELIDrwLeader_var leader;
  leaders->GetLeader(leader, 1);
  ASSERT_TRUE(leader);
  leader->AddPoint(1, 6., 7.);
  auto* annotation =
      QELSpecObjectExt::ExtensionOf<QELDrwAnnotation>(datum, IID_QELIDrwEltWithLeader);
  ASSERT_NE(annotation, nullptr);
  EXPECT_EQ(annotation->MoveLeaderPoints(2., -1.), S_OK);
  ASSERT_EQ(leader->GetNbPoint(), 2);
  EXPECT_EQ(leader->GetPoint(1), QELMathPoint2D(2., -1.));
  EXPECT_EQ(leader->GetPoint(2), QELMathPoint2D(8., 6.));
}

TEST_F(DatumLeaderVisibility, WithoutActiveDrawingOrPositiveScaleNothingChanges) {
  EXPECT_EQ(VisibilityAfterMoveTo(1.), 7);  // no active drawing
  QELSktEditorToolbox::SetUIActiveObject(drawing.Drawing());
  for (double scale : {0., -1.}) {
    SetScale(scale);
    EXPECT_EQ(VisibilityAfterMoveTo(1.), 7) << scale;
  }
}

}  // namespace

// Removing an annotation component leaves its Elder entity to the transaction: taken
// back, the annotation and its entity are both there; standing when the transaction is
// let go of, the entity goes with it. Redone after an undo, the removal stands again.
TEST_F(AnnotationTest, ElderEntityGoesOnlyWithARemovalThatStands) {
  struct Case {
    const char* name;
    std::vector<int (QELSpecTransaction::*)()> replays;
    bool entityKept;
  };
  const Case cases[] = {
      {"stands", {}, false},
      {"taken back", {&QELSpecTransaction::Undo}, true},
      {"taken back and made again", {&QELSpecTransaction::Undo, &QELSpecTransaction::Redo}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELIDrwAnnotationComponent_var component = Component();
    const int entity = LinkElderText(component);
    ASSERT_NE(entity, 0);
    QELSpecObject* feature = QELSpecObject::FromObject(component);
    {
      QELSpecTransaction transaction;
      transaction.Open();
      LifeCycleObject_var(component)->remove(0);
      transaction.Close();
      EXPECT_TRUE(feature->IsRemoved());
      EXPECT_NE(QELElderAnnotationEngine::EntityOf(entity), nullptr);  // not before the end
      for (auto replay : c.replays) EXPECT_EQ((transaction.*replay)(), 1);
      EXPECT_EQ(feature->IsRemoved(), !c.entityKept);
    }
    EXPECT_EQ(QELElderAnnotationEngine::EntityOf(entity) != nullptr, c.entityKept);
    if (c.entityKept) {
      // The annotation that came back still draws through the same entity.
      QELMathPoint2D p1, p2, p3, p4;
      QELSpecObjectExt::ExtensionOf<QELDrwAnnotationComponent>(component,
                                                               IID_QELIDrwAnnotationComponent)
          ->GetTextBox(p1, p2, p3, p4);
      EXPECT_NE(p1, p3);
    }
  }
}

// Without a transaction, or while the document closes (mode 1), nothing is recorded:
// the entity is not removed with the annotation.
TEST_F(AnnotationTest, NoRecordWithoutTransactionOrWhileClosing) {
  for (int mode : {0, 1}) {
    for (bool inTransaction : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << ", transaction " << inTransaction);
      QELIDrwAnnotationComponent_var component = Component();
      const int entity = LinkElderText(component);
      if (mode == 0 && inTransaction) continue;  // the case above
      ASSERT_NE(entity, 0);
      {
        QELSpecTransaction transaction;
        if (inTransaction) transaction.Open();
        LifeCycleObject_var(component)->remove(mode);
        EXPECT_TRUE(QELSpecObject::FromObject(component)->IsRemoved());
      }
      EXPECT_NE(QELElderAnnotationEngine::EntityOf(entity), nullptr);
    }
  }
}

// Every removal is told once (and a closing one not at all), whether the feature
// modeler removes the feature or an annotation component takes its removal over:
// plain annotations, components with and without an Elder entity, and the features
// of types below the component such as leaders.
TEST_F(AnnotationTest, RemovalIsToldOnce) {
  for (const char* kind : {"plain", "component", "elder", "leader"}) {
    for (int mode : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << kind << ", mode " << mode);
      QELISpecObject_var feature = ForRemoval(kind);
      ASSERT_TRUE(feature);
      DrwFactTestListener listener;
      listener.Listen(feature, "QELDelete");
      QELSpecTransaction transaction;
      transaction.Open();
      LifeCycleObject_var(feature)->remove(mode);
      transaction.Close();
      EXPECT_TRUE(QELSpecObject::FromObject(feature)->IsRemoved());
      EXPECT_EQ(listener.heard.size(), mode == 0 ? 1u : 0u);
    }
  }
}
