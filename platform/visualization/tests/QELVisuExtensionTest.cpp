// The visualisation adapter: an object answers QELI2DGeoVisu through its extension,
// which builds its rep once, rebuilds it on a change, and decodes picks.
#include <gtest/gtest.h>

#include "QEL2DBagRep.h"
#include "QEL2DLineRep.h"
#include "QELExtIVisu.h"
#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELPickRender.h"
#include "TIE_QELI2DGeoVisu.h"

// Classes with metaclasses live outside anonymous namespaces (their names are exported).
class VisuTestObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
};

class VisuTestExtension : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  static int builds;
  QEL2DRep* BuildRep() override {
    ++builds;
    return new QEL2DLineRep(QELMathPoint2D(0, 0), QELMathPoint2D(10, 0));
  }
};
int VisuTestExtension::builds = 0;

QEL_IMPLEMENT_CLASS(VisuTestObject, QELBaseUnknown, Implementation, "VisuTests", "VisuTestObject")
QEL_IMPLEMENT_CLASS(VisuTestExtension, QELExtIVisu, DataExtension, "VisuTests", "VisuTestObject")
QEL_TIE(QELI2DGeoVisu, VisuTestExtension, 6);

TEST(ExtIVisu, KeepsItsRepAndRebuildsOnChange) {
  auto* object = new VisuTestObject;
  {
    QELI2DGeoVisu_var visu(static_cast<QELBaseUnknown*>(object));
    ASSERT_TRUE(visu != nullptr);
    VisuTestExtension::builds = 0;
    EXPECT_EQ(visu->GetRep(), nullptr);
    QEL2DRep* rep = visu->GiveRep();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(visu->GiveRep(), rep);
    EXPECT_EQ(VisuTestExtension::builds, 1);

    QEL2DBagRep root;
    root.AddChild(rep);
    QELRepList reps;
    EXPECT_EQ(visu->BuildRepPath(nullptr, reps), S_OK);
    ASSERT_EQ(reps.size(), 2u);
    EXPECT_EQ(reps[0], &root);

    EXPECT_EQ(visu->ModifyRep(nullptr), 0);  // discarded (and taken out of the bag), built again
    EXPECT_EQ(VisuTestExtension::builds, 2);
    EXPECT_TRUE(root.GetChildren().empty());
    EXPECT_EQ(visu->BuildHighlightLook(1)->IsHighlighted(), 1);

    visu->UnreferenceRep();
    EXPECT_EQ(visu->GetRep(), nullptr);
  }
  object->Release();
}

TEST(ExtIVisu, DecodeGraphicPutsTheObjectInThePath) {
  auto* object = new VisuTestObject;
  {
    QELI2DGeoVisu_var visu(static_cast<QELBaseUnknown*>(object));
    QEL2DBagRep root;
    root.AddChild(visu->GiveRep());
    QELPickRender pick(QELMathPoint2D(5, 0.1), 0.5);
    pick.Draw(root);
    QELPickPath pickPath(pick);
    EXPECT_EQ(pickPath.GetCurrentRep(), visu->GetRep());
    auto* path = new QELPathElement;
    EXPECT_EQ(visu->DecodeGraphic(&pickPath, path), S_OK);
    ASSERT_EQ(path->GetSize(), 1);
    EXPECT_TRUE(path->GetLeaf()->IsEqual(object));
    EXPECT_EQ(visu->DecodeGraphic(&pickPath, nullptr), E_INVALIDARG);
    path->Release();
    root.RemoveChild(visu->GetRep(), 0);
  }
  object->Release();
}

TEST(ExtIVisu, AKeptRepBelongsToItsAdapterWhateverHappensToItsBag) {
  auto* object = new VisuTestObject;
  {
    QELI2DGeoVisu_var visu(static_cast<QELBaseUnknown*>(object));
    QEL2DRep* rep = visu->GiveRep();
    // A dying bag lets go of the kept rep: the adapter still has it, out of any bag.
    auto* bag = new QEL2DBagRep;
    bag->AddChild(rep);
    delete bag;
    ASSERT_EQ(visu->GetRep(), rep);
    EXPECT_EQ(rep->GetParent(), nullptr);
    // Destroyed through its bag, the rep is forgotten by its adapter (built anew next).
    QEL2DBagRep other;
    other.AddChild(rep);
    other.RemoveChild(rep, 1);
    EXPECT_EQ(visu->GetRep(), nullptr);
    // Unreferenced, it leaves its bag.
    other.AddChild(visu->GiveRep());
    visu->UnreferenceRep();
    EXPECT_TRUE(other.GetChildren().empty());
  }
  object->Release();
}
