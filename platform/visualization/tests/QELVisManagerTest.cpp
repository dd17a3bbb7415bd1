// The visualisation manager: a root object attached to a viewpoint shows the tree of
// its children's reps, follows what the objects dispatch, decodes picks, and lets go
// when detached.
#include <gtest/gtest.h>

#include <vector>

#include "QEL2DBagRep.h"
#include "QEL2DCustomRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DViewer.h"
#include "QEL3x3Matrix.h"
#include "QELExtIModelEvents.h"
#include "QELExtIVisu.h"
#include "QELIModelEvents.h"
#include "QELModifyGeometry.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELVisManager.h"
#include "TIE_QELI2DGeoVisu.h"
#include "TIE_QELIModelEvents.h"

// Classes with metaclasses live outside anonymous namespaces (their names are exported).

// A shown element: one horizontal line at its height, picked with its code.
class VisManagerItem : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  VisManagerItem(double height, int code) : y(height), referenceCode(code) {}
  // The adapter reads this on every build, and a move notification shifts it in place, so it gives
  // the height of the line last drawn for the item.
  double y;
  // Tags the item's line primitive, and a pick reports it as the pick path's current sub-element.
  int referenceCode;
};

// The object whose tree is shown: its rep is a bag of its items' reps.
class VisManagerRoot : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The root's bag is built from these in this order, so the position of a child rep in the bag
  // follows the item's index here.
  std::vector<QELBaseUnknown_var> items;
};

class VisManagerItemVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  // Counts BuildRep calls over all items. The fixture resets it, so 3 after attach means one build
  // per item, and any higher count means a rebuild.
  static int builds;
  static int decodedCode;       // the pick path's sub-element seen by the last decoding
  static QEL2DRep* decodedRep;  // the pick path's current rep then
  QEL2DRep* BuildRep() override {
    ++builds;
    auto* rep = new QEL2DCustomRep;
    AddLine(*rep, Item()->y);
    return rep;
  }
  // A move (QELModifyGeometry) shifts the line in place; anything else rebuilds.
  int ModifyRep(QELNotification* notification) override {
    auto* move = dynamic_cast<QELModifyGeometry*>(notification);
    auto* rep = dynamic_cast<QEL2DCustomRep*>(GetRep());
    // Anything that is not a move, or a rep that is not a custom rep, goes to the base class. Per
    // the extension tests, the base discards the kept rep and builds a new one.
    if (!move || !rep) return QELExtIVisu::ModifyRep(notification);
    // GetCoef(2,3) is taken as the vertical shift. In AnInPlaceModifyKeepsTheRep the third column
    // is (0,5,1), so the item at 20 moves to 25.
    Item()->y += move->GetTransformation()->GetCoef(2, 3);
    // The old primitive goes before the new one is added, so the rep still holds a single line and
    // LineHeight's GetGP(1) finds it.
    rep->RemoveAllGP();
    AddLine(*rep, Item()->y);
    return 1;
  }
  HRESULT DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) override {
    // These record what the pick path points at when decoding reaches this adapter, before the
    // base class adds the object to the path.
    decodedCode = pickPath->GetCurrentSubElement();
    decodedRep = pickPath->GetCurrentRep();
    return QELExtIVisu::DecodeGraphic(pickPath, pathElement);
  }

 private:
  VisManagerItem* Item() const { return static_cast<VisManagerItem*>(GetImpl()); }
  void AddLine(QEL2DCustomRep& rep, double y) const {
    // The points are (0,y) and (10,y), a horizontal segment from x 0 to x 10, so picks at x 2 or x
    // 5 fall on it.
    float points[] = {0.0f, static_cast<float>(y), 10.0f, static_cast<float>(y)};
    rep.AddGP(new QEL2DLineGP(points, 2, 1, 0), QELGraphicAttributeSet(), Item()->referenceCode);
  }
};
int VisManagerItemVisu::builds = 0;
int VisManagerItemVisu::decodedCode = 0;
QEL2DRep* VisManagerItemVisu::decodedRep = nullptr;

class VisManagerRootVisu : public QELExtIVisu {
  QEL_DECLARE_CLASS
 public:
  QEL2DRep* BuildRep() override {
    auto* bag = new QEL2DBagRep;
    for (QELBaseUnknown* item : static_cast<VisManagerRoot*>(GetImpl())->items)
      if (QEL2DRep* rep = QELI2DGeoVisu_var(item)->GiveRep(); rep && !rep->GetParent())
        bag->AddChild(rep);
    return bag;
  }
};

// Both kinds of object dispatch through the platform's model-events adapter.
class VisManagerEvents : public QELExtIModelEvents {
  QEL_DECLARE_CLASS
};

QEL_IMPLEMENT_CLASS(VisManagerItem, QELBaseUnknown, Implementation, "VisuTests", "VisManagerItem")
QEL_IMPLEMENT_CLASS(VisManagerRoot, QELBaseUnknown, Implementation, "VisuTests", "VisManagerRoot")
QEL_IMPLEMENT_CLASS(VisManagerItemVisu, QELExtIVisu, DataExtension, "VisuTests", "VisManagerItem")
QEL_IMPLEMENT_CLASS(VisManagerRootVisu, QELExtIVisu, DataExtension, "VisuTests", "VisManagerRoot")
QEL_IMPLEMENT_CLASS(VisManagerEvents, QELExtIModelEvents, DataExtension, "VisuTests",
                    "VisManagerItem", "VisManagerRoot")
QEL_TIE(QELI2DGeoVisu, VisManagerItemVisu, 6);
QEL_TIE(QELI2DGeoVisu, VisManagerRootVisu, 6);
QEL_TIE(QELIModelEvents, VisManagerEvents, 6);

namespace {

// A root with three items at heights 0, 10 and 20 (codes 100, 101, 102), each connected
// to the root so that what an item dispatches reaches the root's subscribers.
class VisManagerTest : public ::testing::Test {
 protected:
  VisManagerTest() {
    // The counter is static and shared by every test, so it is reset here to count from zero.
    VisManagerItemVisu::builds = 0;
    for (int i = 0; i < 3; ++i) AddItem(10.0 * i, 100 + i);
    path = new QELPathElement(root);
  }
  ~VisManagerTest() override {
    // The manager is a process-wide singleton. Without this detach it would keep an attachment and
    // a callback for a path and viewpoint that die with the fixture.
    if (manager->IsAttached(path, viewpoint)) manager->DetachFrom(path, viewpoint);
    path->Release();
    // The root's adapter drops its kept bag before the root itself is released.
    QELI2DGeoVisu_var(root)->UnreferenceRep();
    root->Release();
  }

  QELBaseUnknown* AddItem(double y, int code) {
    auto* item = new VisManagerItem(y, code);
    root->items.emplace_back(item);
    // From here on, the item lives only through its entry in items.
    item->Release();
    // Items added after attach are connected the same way, which
    // CreateAddsTheNewChildsRepUnderItsFather relies on.
    QELIModelEvents_var(root)->ConnectTo(item);
    return item;
  }
  QELBaseUnknown* Item(int i) const { return root->items[static_cast<size_t>(i)]; }
  // Uses GetRep, not GiveRep, so nothing is built. It returns null for an object that was never
  // shown or whose rep was dropped.
  static QEL2DRep* RepOf(QELBaseUnknown* object) { return QELI2DGeoVisu_var(object)->GetRep(); }
  QEL2DBagRep* RootBag() const { return dynamic_cast<QEL2DBagRep*>(RepOf(root)); }
  // Sends a notification from its object, as the object's own code would.
  static void Send(QELBaseUnknown* from, QELNotification* notification) {
    QELIModelEvents_var(from)->Dispatch(notification);
    // Send consumes the caller's creation reference, so callers pass a fresh notification and do
    // not touch it afterwards.
    notification->Release();
  }
  static double LineHeight(QEL2DRep* rep) {
    // Primitive indices start at 1, as the attribute tests' loop shows. The reference cast throws
    // std::bad_cast if the rep is not a custom rep.
    auto* line = dynamic_cast<QEL2DLineGP*>(dynamic_cast<QEL2DCustomRep&>(*rep).GetGP(1));
    return line->GetPoints().front().GetY();
  }
  // The bag shows exactly the items' current reps, in the items' order.
  void ExpectTreeOfItems() const {
    ASSERT_NE(RootBag(), nullptr);
    QELRepList expected;
    for (QELBaseUnknown* item : root->items) expected.push_back(RepOf(item));
    // Compares both the order and the identity of the reps, so a new rep put at the wrong index
    // fails here.
    EXPECT_EQ(RootBag()->GetChildren(), expected);
  }

  // This instance is shared by every test, so each test must leave it with nothing attached.
  QELVisManager* manager = QELVisManager::GetVisManager();
  VisManagerRoot* root = new VisManagerRoot;
  QELPathElement* path = nullptr;
  QEL2DViewer viewer;
  QEL2DViewpoint* viewpoint = viewer.GetMain2DViewpoint();
};

TEST_F(VisManagerTest, AttachShowsTheRootsTreeOfItsChildrensReps) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  EXPECT_EQ(manager->IsAttached(path, viewpoint), 1);
  // Only the root's bag is a viewpoint rep. The items' reps are its children.
  ASSERT_EQ(viewpoint->GetReps(), std::vector<QEL2DRep*>{RepOf(root)});
  ExpectTreeOfItems();
  EXPECT_EQ(RootBag()->GetChildren().size(), 3u);
  // That is one build per item, triggered by the root adapter's BuildRep calling GiveRep on each.
  EXPECT_EQ(VisManagerItemVisu::builds, 3);
  for (QELBaseUnknown* item : root->items)
    EXPECT_EQ(QELVisManager::GetObjectOf(RepOf(item)), item->GetImpl());
  EXPECT_EQ(QELVisManager::GetObjectOf(RepOf(root)), root->GetImpl());

  // Refusals: attached already, another interface, missing arguments, nothing to show.
  auto* again = new QELPathElement(root);
  // A different path with the same leaf counts as attached, because Find also matches on leaf
  // equality.
  EXPECT_EQ(manager->AttachTo(again, viewpoint), E_FAIL);
  again->Release();
  QEL2DViewpoint other;
  // The interface check comes before the lookup, so a viewpoint with nothing attached still gets
  // E_NOTIMPL.
  EXPECT_EQ(manager->AttachTo(path, &other, IID_QELIModelEvents), E_NOTIMPL);
  EXPECT_EQ(manager->AttachTo(nullptr, &other), E_INVALIDARG);
  EXPECT_EQ(manager->AttachTo(path, nullptr), E_INVALIDARG);
  auto* empty = new QELPathElement;
  // A path with no leaf is an invalid argument rather than a failure.
  EXPECT_EQ(manager->AttachTo(empty, &other), E_INVALIDARG);
  empty->Release();
  auto* plain = new QELBaseUnknown;  // answers no visualisation
  auto* notShown = new QELPathElement(plain);
  plain->Release();
  // With no QELI2DGeoVisu, there is no rep to give, so AttachTo returns E_FAIL before the
  // viewpoint is touched.
  EXPECT_EQ(manager->AttachTo(notShown, &other), E_FAIL);
  notShown->Release();
  // None of the refused calls put a rep into other.
  EXPECT_TRUE(other.GetReps().empty());
}

TEST_F(VisManagerTest, ModifyOfAChildPutsItsNewRepInTheOldOnesPlace) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  static_cast<VisManagerItem*>(Item(1))->y = 50.0;
  // A plain QELModify is not a move, so the item is built again, 3 to 4, at its new height 50.
  Send(Item(1), new QELModify(Item(1)));
  EXPECT_EQ(VisManagerItemVisu::builds, 4);  // the one item built again
  // The old rep was still in the bag, so Modify took it out and put the new one back at index 1.
  ExpectTreeOfItems();
  EXPECT_EQ(RootBag()->GetChildren().size(), 3u);
  EXPECT_DOUBLE_EQ(LineHeight(RootBag()->GetChildren()[1]), 50.0);
  EXPECT_EQ(RepOf(Item(1))->GetParent(), RootBag());
}

TEST_F(VisManagerTest, AnInPlaceModifyKeepsTheRep) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  QEL2DRep* before = RepOf(Item(2));
  const float c1[] = {1, 0, 0}, c2[] = {0, 1, 0}, c3[] = {0, 5, 1};
  auto* up = new QEL3x3Matrix(c1, c2, c3);
  // The third column (0,5,1) gives GetCoef(2,3) = 5, so item 2 moves from 20 to 25 without being
  // built again.
  Send(Item(2), new QELModifyGeometry(Item(2), *up));
  up->Release();
  EXPECT_EQ(VisManagerItemVisu::builds, 3);
  // The adapter returned the same rep, so Modify neither removes nor adds anything and the rep
  // stays at index 2.
  EXPECT_EQ(RootBag()->GetChildren()[2], before);
  EXPECT_DOUBLE_EQ(LineHeight(before), 25.0);
}

TEST_F(VisManagerTest, ModifyOfTheRootReplacesItInTheViewpointAndKeepsTheChildrensReps) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  QEL2DRep* itemRep = RepOf(Item(0));
  // The root's adapter builds a new bag. Modify swaps it into the viewpoint with ReplaceRep and
  // keeps it as the attachment's root rep for later events.
  Send(root, new QELModify(root));
  ASSERT_EQ(viewpoint->GetReps(), std::vector<QEL2DRep*>{RepOf(root)});
  ExpectTreeOfItems();
  EXPECT_EQ(RepOf(Item(0)), itemRep);  // kept by its adapter through the old bag's death
  // The new bag takes the items' kept reps through GiveRep, so the count stays at 3.
  EXPECT_EQ(VisManagerItemVisu::builds, 3);
}

TEST_F(VisManagerTest, DeleteTakesTheChildsRepOut) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  QEL2DRep* first = RepOf(Item(0));
  QEL2DRep* last = RepOf(Item(2));
  // Delete notes the rep's place in the bag, has the item's adapter unreference the rep, and then
  // takes it out of the bag if it is still a child.
  Send(Item(1), new QELDelete(Item(1)));
  EXPECT_EQ(RepOf(Item(1)), nullptr);
  EXPECT_EQ(RootBag()->GetChildren(), (QELRepList{first, last}));
}

TEST_F(VisManagerTest, CreateAddsTheNewChildsRepUnderItsFather) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  QELBaseUnknown* added = AddItem(30.0, 103);
  // The notification comes from the root with the root as father. The root's rep is a bag in the
  // shown tree, so the new rep is appended at index 3.
  Send(root, new QELCreate(added, root));
  ExpectTreeOfItems();
  EXPECT_EQ(RootBag()->GetChildren().size(), 4u);
  EXPECT_DOUBLE_EQ(LineHeight(RootBag()->GetChildren()[3]), 30.0);

  // Under a father that is not shown (an item's rep is no bag): nothing is added.
  auto* stray = new VisManagerItem(40.0, 104);
  // Item(0)'s rep is a custom rep and not a bag, so Create returns before asking the stray's
  // adapter for a rep, and none is built.
  Send(root, new QELCreate(stray, Item(0)));
  EXPECT_EQ(RepOf(stray), nullptr);
  EXPECT_EQ(RootBag()->GetChildren().size(), 4u);
  stray->Release();
}

TEST_F(VisManagerTest, APickOnALineGivesItsObjectAndThePrimitivesCode) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  VisManagerItemVisu::decodedCode = 0;
  auto* picked = new QELPathElement;
  // (5, 10.2) lies 0.2 from the line at height 10, inside the 0.5 tolerance, and far from the
  // lines at 0 and 20.
  ASSERT_EQ(manager->Pick(viewpoint, QELMathPoint2D(5.0, 10.2), 0.5, picked), S_OK);
  ASSERT_EQ(picked->GetSize(), 2);
  // The path runs from the root down to the item, one element for each rep on the pick that has an
  // object with a visualisation.
  EXPECT_TRUE((*picked)[0]->IsEqual(root));
  EXPECT_TRUE(picked->GetLeaf()->IsEqual(Item(1)));
  EXPECT_EQ(VisManagerItemVisu::decodedCode, 101);
  EXPECT_EQ(VisManagerItemVisu::decodedRep, RepOf(Item(1)));
  picked->Release();

  auto* missed = new QELPathElement;
  // Height 5 is 5 away from the nearest lines, well beyond 0.5, so nothing is hit and the path
  // stays empty.
  EXPECT_EQ(manager->Pick(viewpoint, QELMathPoint2D(5.0, 5.0), 0.5, missed), E_FAIL);
  EXPECT_EQ(missed->GetSize(), 0);
  EXPECT_EQ(manager->Pick(viewpoint, QELMathPoint2D(5.0, 5.0), 0.5, nullptr), E_INVALIDARG);
  missed->Release();
}

TEST_F(VisManagerTest, DecodingGoesDownOnlyThroughRepsThatHaveAnObject) {
  // A bag of no object between the root and an item is passed over.
  auto* loose = new QEL2DBagRep;
  QEL2DRep* itemRep = QELI2DGeoVisu_var(Item(0))->GiveRep();
  loose->AddChild(itemRep);
  QEL2DBagRep top;
  top.AddChild(loose);
  QEL2DViewpoint shown;
  shown.AddRep(&top);
  auto* picked = new QELPathElement;
  // Decoding skips reps without an object, so only the item ends up in the path.
  EXPECT_EQ(manager->Pick(&shown, QELMathPoint2D(2.0, 0.0), 0.5, picked), S_OK);
  ASSERT_EQ(picked->GetSize(), 1);
  EXPECT_TRUE(picked->GetLeaf()->IsEqual(Item(0)));
  EXPECT_EQ(manager->DecodeNextGraphicElement(nullptr, picked), E_INVALIDARG);
  picked->Release();
  // Nothing picked has an object.
  loose->RemoveChild(itemRep, 0);
  float points[] = {0, 0, 10, 0};
  auto* plain = new QEL2DCustomRep;
  plain->AddGP(new QEL2DLineGP(points, 2, 1, 0));
  loose->AddChild(plain);
  auto* none = new QELPathElement;
  // The plain line is hit, but no rep on the pick has an object, so Pick returns E_FAIL without
  // decoding.
  EXPECT_EQ(manager->Pick(&shown, QELMathPoint2D(2.0, 0.0), 0.5, none), E_FAIL);
  none->Release();
}

TEST_F(VisManagerTest, DetachEmptiesTheViewpointAndLaterEventsChangeNothing) {
  ASSERT_EQ(manager->AttachTo(path, viewpoint), S_OK);
  // Another path on the same root stands for the one attached.
  auto* same = new QELPathElement(root);
  // Detaching also matches by leaf, so a second path on the root releases the first one's
  // attachment.
  EXPECT_EQ(manager->DetachFrom(same, viewpoint), S_OK);
  same->Release();
  EXPECT_TRUE(viewpoint->GetReps().empty());
  EXPECT_EQ(manager->IsAttached(path, viewpoint), 0);
  EXPECT_EQ(manager->DetachFrom(path, viewpoint), E_FAIL);

  QEL2DRep* kept = RepOf(Item(1));
  Send(Item(1), new QELDelete(Item(1)));
  Send(Item(0), new QELModify(Item(0)));
  // With the callback removed, neither event reaches the manager. The item keeps its rep, nothing
  // is rebuilt, and the bag, now out of the viewpoint, keeps its three children.
  EXPECT_EQ(RepOf(Item(1)), kept);
  EXPECT_EQ(VisManagerItemVisu::builds, 3);
  EXPECT_EQ(RootBag()->GetChildren().size(), 3u);
}

TEST(QELModifyGeometry, CarriesItsOwnCopyOfTheTransformation) {
  auto* object = new VisManagerItem(0.0, 0);
  const float c1[] = {0, 1, 0}, c2[] = {-1, 0, 0}, c3[] = {3, 4, 1};
  auto* given = new QEL3x3Matrix(c1, c2, c3);
  auto* move = new QELModifyGeometry(object, *given);
  // Released before any read, so every check below goes through the notification alone.
  given->Release();
  // The arrays are columns. The third column (3,4,1) gives 3 at (1,3) and 4 at (2,3), and the
  // first column (0,1,0) gives 1 at (2,1).
  EXPECT_FLOAT_EQ(move->GetTransformation()->GetCoef(1, 3), 3.0f);
  EXPECT_FLOAT_EQ(move->GetTransformation()->GetCoef(2, 1), 1.0f);
  EXPECT_TRUE(move->IsAKindOf("QELModify"));
  EXPECT_STREQ(move->GetNotificationName(), "QELModifyGeometry");
  QELNotification* clone = move->Clone();
  // The clone is checked after the original is released, so it cannot depend on the original's
  // lifetime.
  move->Release();
  auto* copy = dynamic_cast<QELModifyGeometry*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetTransformation()->GetCoef(2, 3), 4.0f);
  EXPECT_TRUE(copy->GetObject()->IsEqual(object));
  clone->Release();
  object->Release();
}

}  // namespace
