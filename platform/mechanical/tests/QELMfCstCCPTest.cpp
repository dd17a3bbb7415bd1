/*
 * Tests the mechanical constraint's behaviours on constraints built in code: its elements, its
 * parents as seen from a container, cut-copy-paste, and the mechanical copy questions. The fixture
 * makes two documents with the mechanical, wireframe and test catalogs loaded. It builds points
 * and constraints from their startups and reads elements back through QELICst. Copy tests call
 * BoundaryExtract, Extract, Paste and Update in that order, and teardown clears the clipboard
 * before the documents close.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LifeCycleObject.h"
#include "ObjectCCP_SPEC.h"
#include "QELCatalog.h"
#include "QELClipboard.h"
#include "QELDocument.h"
#include "QELICatalogManager.h"
#include "QELICst.h"
#include "QELIDimCst.h"
#include "QELICutAndPastable.h"
#include "QELIContainer.h"
#include "QELIMechanicalCCP.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"

namespace {

// The drawing's constraint type, here with elements that are outside objects.
struct Registration {
  Registration() {
    // Registration runs at static initialization, so the test catalog is already known when SetUp
    // loads it by name.
    QELCatalogRegistry::Register("MechanicalCstTests.feat", [](QELCatalogDefinition& c) {
      c.AddStartUp("ConstraintDRW").AddAttribute("elts", QELAttrKind::List, QELAttrKind::External);
    });
  }
} registration;

class CstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("MechanicalCstDocument");
    _other = QELDocument::Create("MechanicalCstDocument");
    // Both documents load every catalog, since constraints and points in _other are made from the
    // same startups.
    for (QELDocument* d : {_document, _other})
      for (const char* catalog : {"MechMod.feat", "WF3D.feat", "MechanicalCstTests.feat"}) {
        void* loaded = nullptr;
        ASSERT_EQ(
            QELICatalogManager_var(d->GetRoot())->LoadCatalog(catalog, "QELIContainer", &loaded),
            S_OK);
        // Only the load matters here, so the container reference it hands back is released at
        // once.
        static_cast<QELBaseUnknown*>(loaded)->Release();
      }
  }
  void TearDown() override {
    // The clipboard is cleared before the documents close, since it may still hold objects copied
    // from them.
    QELClipboard::Get().Clear(nullptr);
    for (QELDocument* d : {_document, _other}) {
      d->Close();
      d->Release();
    }
  }

  // Instantiates the startup of the given type in the root container of where, which defaults to
  // the main document.
  QELSpecObject* Make(const char* type, QELDocument* where = nullptr) {
    where = where ? where : _document;
    void* found = nullptr;
    EXPECT_EQ(QELFindStartUp("QELISpecObject", QELUnicodeString(type), QELUnicodeString(),
                             where->GetRoot(), &found),
              S_OK);
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(), where->GetRoot(), 0),
                            QELAdopt);
    return QELSpecObject::FromObject(made);  // the container holds it
  }
  QELSpecObject* Point(double x, double y, double z) {
    QELSpecObject* p = Make("Point");
    const char* names[3] = {"X", "Y", "Z"};
    const double values[3] = {x, y, z};
    // Each coordinate is written at position 0 of its own attribute.
    for (int i = 0; i < 3; ++i)
      p->SetDouble(QELISpecAttrKey_var(p->GetAttrKey(names[i]), QELAdopt), values[i], 0);
    return p;
  }
  // A constraint on the features, in order.
  QELSpecObject* Constraint(std::initializer_list<QELSpecObject*> elements,
                            QELDocument* where = nullptr) {
    QELSpecObject* c = Make("Constraint", where);
    QELISpecAttrKey_var elts(c->GetAttrKey("elts"), QELAdopt);
    // Each element is appended, so order and repeats are kept. The copy test depends on a repeated
    // element.
    for (QELSpecObject* e : elements)
      EXPECT_EQ(c->SetSpecObject(elts, QELISpecObject_var(e), 0), S_OK);
    return c;
  }
  // GetElements gives at most three elements. position picks one of them, from 1 to 3, and a
  // missing one comes back null.
  static QELBaseUnknown_var Element(QELSpecObject* constraint, int position) {
    QELBaseUnknown_var first, second, third;
    QELICst_var(constraint)->GetElements(first, second, third);
    QELBaseUnknown_var all[3] = {first, second, third};
    return all[position - 1];
  }

  QELDocument* _document = nullptr;
  QELDocument* _other = nullptr;
};

bool Same(const QELBaseUnknown_var& a, const QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

}  // namespace

TEST_F(CstTest, AConstraintGivesItsFirstThreeElements) {
  // Four elements are set, but only the first three are ever given.
  QELSpecObject *a = Point(0, 0, 0), *b = Point(1, 0, 0), *c = Point(2, 0, 0), *d = Point(3, 0, 0);
  QELSpecObject* cst = Constraint({a, b, c, d});
  EXPECT_TRUE(Same(Element(cst, 1), a));
  EXPECT_TRUE(Same(Element(cst, 2), b));
  EXPECT_TRUE(Same(Element(cst, 3), c));
  QELSpecObject* two = Constraint({a, b});
  EXPECT_TRUE(Same(Element(two, 2), b));
  EXPECT_FALSE(Element(two, 3));
  EXPECT_FALSE(QELICst_var(a));  // a point is no constraint
  // The interface is held across removal. Afterwards GetElements fails with E_FAIL and leaves its
  // outputs null.
  QELICst_var held(two);
  LifeCycleObject_var(two)->remove(0);
  QELBaseUnknown_var first, second, third;
  EXPECT_EQ(held->GetElements(first, second, third), E_FAIL);
  EXPECT_FALSE(first);
}

TEST_F(CstTest, TheDrawingConstraintIsAConstraintOnAnyObject) {
  QELSpecObject* cst = Make("ConstraintDRW");
  auto* outside = new QELBaseUnknown();
  cst->SetExternalObject(QELISpecAttrKey_var(cst->GetAttrKey("elts"), QELAdopt), outside, 0);
  // An object that is no feature still counts as the first element, and the second is null.
  EXPECT_TRUE(Same(Element(cst, 1), outside));
  EXPECT_FALSE(Element(cst, 2));
  outside->Release();
}

// Seen from a container, a constraint's parents are its elements that lie there: a
// feature of another document or an outside object leaves its place empty.
TEST_F(CstTest, ParentsAreTheElementsInTheAskedContainer) {
  QELSpecObject *a = Point(0, 0, 0), *elsewhere = Point(1, 0, 0);
  QELSpecObject* far = Make("Point", _other);
  QELSpecObject* cst = Make("ConstraintDRW");
  QELISpecAttrKey_var elts(cst->GetAttrKey("elts"), QELAdopt);
  auto* outside = new QELBaseUnknown();
  // The element order is: a local point, a point in _other, an outside object, then another local
  // point.
  for (QELBaseUnknown* e : {static_cast<QELBaseUnknown*>(a), static_cast<QELBaseUnknown*>(far),
                            outside, static_cast<QELBaseUnknown*>(elsewhere)})
    cst->SetExternalObject(elts, e, 0);
  outside->Release();
  QELIDimCst_var dimCst(cst);
  ASSERT_TRUE(dimCst);
  QELBaseUnknown_var first, second, third;
  QELIContainer_var root(static_cast<QELBaseUnknown*>(_document->GetRoot()));
  ASSERT_EQ(dimCst->GetParents(root, first, second, third), S_OK);
  EXPECT_TRUE(Same(first, a));
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);  // the fourth element is never a parent
  QELIContainer_var otherRoot(static_cast<QELBaseUnknown*>(_other->GetRoot()));
  // From _other's root the slots swap. The first is empty and the second is far.
  ASSERT_EQ(dimCst->GetParents(otherRoot, first, second, third), S_OK);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Same(second, far));
  // A null container fails and clears the outputs that the previous call filled.
  EXPECT_EQ(dimCst->GetParents(nullptr, first, second, third), E_FAIL);
  EXPECT_FALSE(second);
}

TEST_F(CstTest, ACopyCarriesTheElementsAndThePasteFollowsThem) {
  QELSpecObject *a = Point(0, 0, 0), *b = Point(5, 0, 0);
  Point(9, 9, 9);  // not constrained: stays behind
  QELSpecObject* cst = Constraint({a, b, a});
  QELICutAndPastable_var ccp(cst);
  QELListValQELBaseUnknown_var boundary;
  // BoundaryExtract returns 1 and lists the constraint first. Each element follows once in
  // first-seen order, so a is not listed twice and the point at (9, 9, 9) is left out.
  ASSERT_EQ(ccp->BoundaryExtract(boundary, nullptr, nullptr), 1);
  ASSERT_EQ(boundary.Size(), 3);  // each once
  EXPECT_TRUE(Same(boundary[1], cst));
  EXPECT_TRUE(Same(boundary[2], a));
  EXPECT_TRUE(Same(boundary[3], b));

  // Extract fills the clipboard. Paste then copies its objects into _other's root, copy first, as
  // the container check shows.
  ccp->Extract(boundary, nullptr);
  QELListValQELBaseUnknown_var objects = QELClipboard::Get().GetObjects();
  QELListValQELBaseUnknown_var targets;
  targets.Append(QELBaseUnknown_var(_other->GetRoot()));
  QELListValQELBaseUnknown_var pasted = ccp->Paste(objects, &targets, nullptr);
  ASSERT_EQ(pasted.Size(), 3);
  QELSpecObject* copy = QELSpecObject::FromObject(pasted[1]);
  ASSERT_EQ(copy->Container(), _other->GetRoot());
  // Update applies the last paste's associations, so both occurrences of a map to the same pasted
  // point.
  ccp->Update(ObjectCCP_SPEC::LastPasteAssociations(), nullptr, pasted);
  EXPECT_TRUE(Same(Element(copy, 1), pasted[2]));
  EXPECT_TRUE(Same(Element(copy, 2), pasted[3]));
  EXPECT_TRUE(Same(Element(copy, 3), pasted[2]));
}

// The two constraints name each other, forming a cycle. The boundary still lists each of the three
// objects once.
TEST_F(CstTest, ConstraintsOnEachOtherAreCarriedOnce) {
  QELSpecObject* a = Point(0, 0, 0);
  QELSpecObject* first = Make("Constraint");
  QELSpecObject* second = Constraint({first, a});
  QELISpecAttrKey_var elts(first->GetAttrKey("elts"), QELAdopt);
  first->SetSpecObject(elts, QELISpecObject_var(second), 0);
  QELListValQELBaseUnknown_var boundary;
  ASSERT_EQ(QELICutAndPastable_var(first)->BoundaryExtract(boundary, nullptr, nullptr), 1);
  ASSERT_EQ(boundary.Size(), 3);
  EXPECT_TRUE(Same(boundary[1], first));
  EXPECT_TRUE(Same(boundary[2], second));
  EXPECT_TRUE(Same(boundary[3], a));
}

TEST_F(CstTest, UpdateRepointsTheCopyOnly) {
  QELSpecObject *a = Point(0, 0, 0), *b = Point(1, 0, 0);
  QELSpecObject* source = Constraint({a, b});
  // A copy made elsewhere that still points at the source's elements, of which only
  // the first was copied.
  QELSpecObject* copy = Constraint({a, b}, _other);
  QELSpecObject* copyOfA = Make("Point", _other);
  QELSpecObject* bystander = Constraint({a});
  QELBaseUnknown_Associations table;
  // The table maps source to copy and a to copyOfA, but has no entry for b. So the copy's second
  // element stays b.
  table.AddAssociation(source, copy);
  table.AddAssociation(a, copyOfA);
  QELListValQELBaseUnknown_var none;
  // Asked on the source, as on the copy, it is the copy that moves.
  EXPECT_EQ(QELICutAndPastable_var(source)->Update(table, nullptr, none), 1);
  EXPECT_TRUE(Same(Element(copy, 1), copyOfA));
  EXPECT_TRUE(Same(Element(copy, 2), b));
  EXPECT_TRUE(Same(Element(source, 1), a));
  // Asked again on the copy, Update still answers 1 and leaves copyOfA in place.
  EXPECT_EQ(QELICutAndPastable_var(copy)->Update(table, nullptr, none), 1);
  EXPECT_TRUE(Same(Element(copy, 1), copyOfA));
  QELICutAndPastable_var(bystander)->Update(table, nullptr, none);
  EXPECT_TRUE(Same(Element(bystander, 1), a));  // not in the table: left alone
}

TEST_F(CstTest, MechanicalQuestionsOnAConstraint) {
  QELSpecObject *a = Point(0, 0, 0), *b = Point(2, 0, 0), *c = Point(4, 0, 0), *d = Point(0, 2, 0);
  QELSpecObject* cst = Constraint({a, b, c, d});
  QELIMechanicalCCP_var mech(cst);
  ASSERT_TRUE(mech);
  QELListValQELBaseUnknown_var specs;
  ASSERT_EQ(mech->GiveMeYourFavoriteSpecifications(specs), S_OK);
  ASSERT_EQ(specs.Size(), 4);
  EXPECT_TRUE(Same(specs[4], d));
  EXPECT_EQ(mech->IsElementValidForPaste(a), 1);
  EXPECT_EQ(mech->IsElementValidForPaste(nullptr), 0);

  double point[3] = {-1, -1, -1};
  ASSERT_EQ(mech->GetAnchorPoint(point), S_OK);
  // The anchor is the mean of the four points: x = (0 + 2 + 4 + 0) / 4 = 1.5 and y = (0 + 0 + 0 +
  // 2) / 4 = 0.5.
  EXPECT_DOUBLE_EQ(point[0], 1.5);
  EXPECT_DOUBLE_EQ(point[1], 0.5);
  EXPECT_EQ(mech->GetAnchorPoint(nullptr), E_INVALIDARG);
  // a, b, c are on one line: the normal comes from d.
  double normal[3];
  ASSERT_EQ(mech->GetReferenceNormal(normal), S_OK);
  // All four points lie in the z = 0 plane, so the normal is ±z.
  EXPECT_NEAR(std::fabs(normal[2]), 1, 1e-12);
  EXPECT_EQ(mech->CanBeDeleted(), 1);
  EXPECT_EQ(mech->CanBeCopied(), 1);

  QELIMechanicalCCP_var line(Constraint({a, b, c}));
  normal[0] = 7;
  EXPECT_EQ(line->GetReferenceNormal(normal), E_FAIL);
  // On E_FAIL the output array is left untouched.
  EXPECT_EQ(normal[0], 7);
  QELIMechanicalCCP_var empty(Make("Constraint"));
  // A constraint with no elements has no anchor point.
  EXPECT_EQ(empty->GetAnchorPoint(point), E_FAIL);

  LifeCycleObject_var(b)->remove(0);
  EXPECT_EQ(mech->CanBeCopied(), 0);  // an element is gone
  // Once the constraint itself is removed, the held interface refuses deletion and gives no
  // specifications.
  LifeCycleObject_var(cst)->remove(0);
  EXPECT_EQ(mech->CanBeDeleted(), 0);
  EXPECT_EQ(mech->GiveMeYourFavoriteSpecifications(specs), E_FAIL);
}
