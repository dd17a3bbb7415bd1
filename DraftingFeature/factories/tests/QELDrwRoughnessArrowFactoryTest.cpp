// The dress-up symbols of a view: roughness symbols and arrows.
#include "QELDrwArrowFactory.h"
#include "QELDrwFactoryTest.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwRoughnessFactory.h"
#include "QELIDrwArrow.h"
#include "QELIDrwRough.h"
#include "QELILineicGraphicProperties.h"

namespace {

using namespace drw_fact_test;

// Tests the roughness and arrow factories. Their context is the view, and what they make is
// checked in the dress-up's text and arrow lists.
class DressUpSymbolFactoryTest : public DrwFactoryTest {
 protected:
  QELBaseUnknown_var Context() const { return QELBaseUnknown_var(view); }
  std::vector<QELBaseUnknown*> Texts() { return Objects(dressUp->GetTextList()); }
  std::vector<QELBaseUnknown*> Arrows() { return Objects(dressUp->GetDrwArrowList()); }
  // The result is the bottom point, then the head point, each as x then y.
  static std::vector<double> Ends(const QELBaseUnknown_var& arrow) {
    return {RealAt(arrow, "XBottom"), RealAt(arrow, "YBottom"), RealAt(arrow, "XHead"),
            RealAt(arrow, "YHead")};
  }
  // An element of the view standing for the horizontal line y = lineY.
  QELISpecObject_var LineInView(double lineY) {
    QELISpecObject_var element = Element();
    // Tagging the element with the view and a line height lets a position on that line be
    // computed. An untagged element lies in no view.
    SetFeature(element, "DrwFactTestView", QELBaseUnknown_var(view));
    SetReal(element, "DrwFactTestLineY", lineY);
    return element;
  }
};

// The height ends in the style's CharHeight. The build counter shows the symbol was built exactly
// once, before it was placed among the dress-up's texts.
TEST_F(DressUpSymbolFactoryTest, RoughnessFromTheBareStartUpGetsItsTextsCodesAndHeightBuiltFirst) {
  const QELUnicodeString texts[6] = {QELUnicodeString("Ra 3.2"), QELUnicodeString("b"),
                                     QELUnicodeString("c"),      QELUnicodeString("d"),
                                     QELUnicodeString("e"),      QELUnicodeString("f")};
  QELDrwRoughnessFactory factory(Context());
  // The arguments are position (10, 20), height 2.5, the six texts, then type 2, contact area 3
  // and mode 5.
  QELIDrwRough_var rough = factory.CreateDrwRoughness(10., 20., 2.5, texts, 2, 3, 5);
  ASSERT_TRUE(rough);
  ASSERT_EQ(CountOf(rough, "SubtextList"), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(rough->GetSubText(i)->GetText(0), texts[i - 1]) << i;
  EXPECT_EQ(std::vector<int>({IntAt(rough, "RoughType"), IntAt(rough, "RoughContactArea"),
                              IntAt(rough, "RoughMode")}),
            std::vector<int>({2, 3, 5}));
  EXPECT_EQ(RealAt(rough, "AnnPositionX"), 10.);
  EXPECT_EQ(RealAt(rough, "AnnPositionY"), 20.);
  EXPECT_EQ(RealAt(FeatureAt(rough, "TextStyle"), "CharHeight"), 2.5);
  EXPECT_EQ(IntAt(rough, "DrwFactTestBuilds"), 1);
  EXPECT_EQ(IntAt(rough, "DrwFactTestPlacedAtBuild"), 0) << "built before it is placed";
  EXPECT_EQ(Texts(), std::vector<QELBaseUnknown*>{Impl(rough)}) << "among the dress-up's texts";
}

TEST_F(DressUpSymbolFactoryTest, FreeArrowHoldsExactlyTheGivenPointsAndTheNewArrowLook) {
  const double bottom[2] = {1.25, -2.5}, head[2] = {30., 40.};
  QELDrwArrowFactory factory(Context());
  // The two nulls are the elements for the bottom and the head. With none given, the points stay
  // as passed and no associative position is made.
  QELIDrwArrow_var arrow = factory.CreateDrwArrow(2, bottom, nullptr, head, nullptr);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(Ends(arrow), (std::vector<double>{1.25, -2.5, 30., 40.}));
  EXPECT_FALSE(arrow->GetBottomAssocPos());
  EXPECT_FALSE(arrow->GetHeadAssocPos());
  EXPECT_EQ(IntAt(arrow, "ArrowStyle"), 2);
  // Length 3.0, thickness 1, line type 1 and black are the look a new arrow gets here. Only style
  // 2 comes from the argument.
  EXPECT_EQ(RealAt(arrow, "ArrowLength"), 3.0);
  QELILineicGraphicProperties_var line(arrow);
  std::vector<int> look(5, -1);
  line->GetThickness(look[0]);
  line->GetLineType(look[1]);
  line->GetColor(look[2], look[3], look[4]);
  EXPECT_EQ(look, (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_EQ(Arrows(), std::vector<QELBaseUnknown*>{Impl(arrow)});
  EXPECT_TRUE(Texts().empty()) << "not among the texts";
}

TEST_F(DressUpSymbolFactoryTest, AttachedEndHoldsTheComputedPointAndAFailedOneTheGivenPoint) {
  const double bottom[2] = {4., 1.}, head[2] = {30., 40.};
  QELDrwArrowFactory factory(Context());
  // The bottom is attached to the line y = 6, so its point is projected: (4, 1) becomes (4, 6),
  // while the head stays as given.
  QELIDrwArrow_var attached =
      factory.CreateDrwArrow(1, bottom, LineInView(6.), head, nullptr);
  ASSERT_TRUE(attached);
  QELIDrwAssociativePosition_var position = attached->GetBottomAssocPos();
  ASSERT_TRUE(position) << "linked as the bottom's position";
  EXPECT_EQ(Impl(position), Impl(FeatureAt(attached, "BottomAssocPos")));
  EXPECT_EQ(Impl(position->GetReferenceElement()) != nullptr, true);
  EXPECT_EQ(Ends(attached), (std::vector<double>{4., 6., 30., 40.})) << "projected, not given";
  EXPECT_FALSE(attached->GetHeadAssocPos());

  struct Case {
    const char* name;
    QELISpecObject_var element;
    HRESULT compute;
  } failures[] = {{"the position cannot be computed", LineInView(6.), E_FAIL},
                  {"the element lies in no view", Element(), S_OK}};
  for (const Case& c : failures) {
    // Each failure still makes the arrow, but without a head position and keeping the given
    // points.
    SetComputeResult(c.compute);
    QELIDrwArrow_var arrow = factory.CreateDrwArrow(1, bottom, nullptr, head, c.element);
    ASSERT_TRUE(arrow) << c.name;
    EXPECT_FALSE(arrow->GetHeadAssocPos()) << c.name;
    EXPECT_EQ(Ends(arrow), (std::vector<double>{4., 1., 30., 40.})) << c.name;
  }
  // The compute result is restored for later creations. There are three arrows now: the attached
  // one and the two failures.
  SetComputeResult(S_OK);
  EXPECT_EQ(Arrows().size(), 3u);
}

}  // namespace
