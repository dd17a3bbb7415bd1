// Selection paths: brothers beside the leaf, removal of elements, and the search that
// sees both.
#include <gtest/gtest.h>

#include "QELObjectModelTestObjects.h"
#include "QELPathElement.h"

namespace {

// Plain objects held by the test; the path's references show in their counts.
struct PathObjects {
  PathObjects() {
    for (auto*& o : objects) o = new QELBaseUnknown;
  }
  ~PathObjects() {
    for (auto* o : objects) o->Release();
  }
  QELBaseUnknown* objects[5];
};

TEST(QELPathElement, BrothersStandBesideTheLeafTheyWereAddedTo) {
  PathObjects o;
  auto* path = new QELPathElement;
  EXPECT_EQ(path->AddBrotherElement(o.objects[0]), E_FAIL);  // no leaf yet
  path->AddChildElement(o.objects[0]);
  path->AddChildElement(o.objects[1]);
  EXPECT_EQ(path->AddBrotherElement(o.objects[2]), S_OK);
  EXPECT_EQ(path->AddBrotherElement(nullptr), E_INVALIDARG);
  path->AddChildElement(o.objects[3]);
  EXPECT_EQ(path->AddBrotherElement(o.objects[4]), S_OK);
  path->AddFatherElement(o.objects[4]);

  // The brothers are not elements: the path's size and leaf are the elements'.
  ASSERT_EQ(path->GetSize(), 4);
  EXPECT_EQ(path->GetLeaf(), o.objects[3]);
  struct Level {
    int position, brothers;
    QELBaseUnknown* first;
  };
  const Level levels[] = {{0, 0, nullptr},      {1, 0, nullptr}, {2, 1, o.objects[2]},
                          {3, 1, o.objects[4]}, {4, 0, nullptr}, {-1, 0, nullptr}};
  for (const Level& l : levels) {
    EXPECT_EQ(path->GetBrotherSize(l.position), l.brothers) << l.position;
    EXPECT_EQ(path->GetBrother(l.position, 0), l.first) << l.position;
  }
  EXPECT_EQ(path->GetBrother(2, 1), nullptr);
  EXPECT_EQ(path->GetBrother(2, -1), nullptr);
  EXPECT_EQ(o.objects[4]->GetRefCount(), 3u);  // held as the top and as a brother
  path->Release();
  for (auto* object : o.objects) EXPECT_EQ(object->GetRefCount(), 1u);
}

TEST(QELPathElement, RemovingAnElementTakesItsBrothersAndMovesTheRestUp) {
  PathObjects o;
  auto* path = new QELPathElement(o.objects[0]);
  path->AddChildElement(o.objects[1]);
  path->AddBrotherElement(o.objects[2]);
  path->AddChildElement(o.objects[3]);
  EXPECT_EQ(path->RemoveElement(3), E_INVALIDARG);
  EXPECT_EQ(path->RemoveElement(-1), E_INVALIDARG);
  EXPECT_EQ(path->RemoveElement(1), S_OK);
  ASSERT_EQ(path->GetSize(), 2);
  EXPECT_EQ((*path)[1], o.objects[3]);
  EXPECT_EQ(path->GetBrotherSize(1), 0);
  EXPECT_EQ(o.objects[1]->GetRefCount(), 1u);
  EXPECT_EQ(o.objects[2]->GetRefCount(), 1u);
  // Emptied one by one from the leaf.
  EXPECT_EQ(path->RemoveLeafElement(), S_OK);
  EXPECT_EQ(path->GetLeaf(), o.objects[0]);
  EXPECT_EQ(path->RemoveLeafElement(), S_OK);
  EXPECT_EQ(path->GetSize(), 0);
  EXPECT_EQ(path->GetLeaf(), nullptr);
  EXPECT_EQ(path->RemoveLeafElement(), E_FAIL);
  path->Release();
}

TEST(QELPathElement, SearchSeesALevelsElementBeforeItsBrothers) {
  OMTestDocument t;
  QELISpecObject_var top = OMInstance(t.drawing, "OMTestItem", "Top");
  QELISpecObject_var beside = OMInstance(t.drawing, "OMTestItem", "Beside");
  auto* plain = new QELBaseUnknown;
  auto* path = new QELPathElement(top);
  path->AddChildElement(plain);
  path->AddBrotherElement(beside);
  void* found = nullptr;
  ASSERT_EQ(path->Search(IID_QELISpecObject, &found), S_OK);
  auto* feature = static_cast<QELISpecObject*>(found);
  EXPECT_TRUE(feature->IsEqual(beside));  // the leaf's brother, nearer than the top
  feature->Release();
  path->Release();
  plain->Release();
}

}  // namespace
