// The shared value types: the associativity record, the style parameter and the
// generation context with its planes, views, identifiers and transformations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "QELAnnAssociativity.h"
#include "QELDftGenContext.h"
#include "QELIStringList.h"
#include "QELIStringListImpl.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "StyleParameter.h"

namespace {

TEST(QELAnnAssociativity, DefaultsAndCopies) {
  QELAnnAssociativity a;
  EXPECT_EQ(a.ElementSelector, 3);
  EXPECT_EQ(a.PointKind, 3);
  EXPECT_EQ(a.CircleSelector, 0);
  EXPECT_EQ(a.CellFlag, 1);
  // Summing checks in one comparison that all four reals start at zero.
  EXPECT_EQ(a.Real1 + a.Real2 + a.Real3 + a.CurveParameter, 0.0);
  EXPECT_EQ(a.Extremity, 4);
  EXPECT_EQ(a.AngleSector, -1);
  a.PointKind = 2;
  a.Real2 = 1.5;
  a.AngleSector = 3;
  QELAnnAssociativity b(a);
  QELAnnAssociativity c;
  c = b;
  // Self-assignment must leave the copied values intact, both those that were changed and those
  // left at their defaults.
  c = c;
  EXPECT_EQ(c.PointKind, 2);
  EXPECT_EQ(c.Real2, 1.5);
  EXPECT_EQ(c.AngleSector, 3);
  EXPECT_EQ(c.Extremity, 4);
}

TEST(StyleParameter, BuiltAndCopiedMemberByMember) {
  StyleParameter p("DimensionInstance", "AngleSector", 1, 4, 2);
  StyleParameter q(p);
  // Changing p after the copy shows that q kept its own name.
  p.name = "DimensionValue";
  EXPECT_EQ(q.block, QELString("DimensionInstance"));
  EXPECT_EQ(q.name, QELString("AngleSector"));
  EXPECT_EQ(q.kind, 1);
  EXPECT_EQ(q.index, 4);
  EXPECT_EQ(q.count, 2);
  q = p;
  EXPECT_EQ(q.name, QELString("DimensionValue"));
}

// Identifiers the fake views answer.
QEL_DEFINE_IID(KTViewMark, "0A0B0C0D-0001-0000-0000-000000000001");
// No fake answers this identifier, so lookups with it find no views.
QEL_DEFINE_IID(KTNeverAnswered, "0A0B0C0D-0002-0000-0000-000000000002");

// A view as the generation engine lists it: an object that answers the context's
// view interface and, when asked, the mark identifier.
class FakeView : public QELBaseUnknown, public QELDftGenContextView {
 public:
  FakeView(std::optional<QELMathPlane> plane, bool marked) : _plane(plane), _marked(marked) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Each success adds a reference for the caller; anything that is neither the view interface
    // nor the mark falls to the base class.
    if (!out) return E_POINTER;
    if (iid == IID_QELDftGenContextView) {
      AddRef();
      *out = static_cast<QELDftGenContextView*>(this);
      return S_OK;
    }
    // An unmarked view refuses the mark, which lets GetViews filter views by identifier.
    if (iid == IID_KTViewMark && _marked) {
      AddRef();
      *out = static_cast<QELBaseUnknown*>(this);
      return S_OK;
    }
    return QELBaseUnknown::QueryInterface(iid, out);
  }
  using QELBaseUnknown::QueryInterface;
  // Both bases' reference counting goes to the one QELBaseUnknown count.
  ULONG AddRef() override { return QELBaseUnknown::AddRef(); }
  ULONG Release() override { return QELBaseUnknown::Release(); }

  // Only GetProjectionPlane gives a result; every other slot returns E_NOTIMPL.
  HRESULT Slot00() override { return E_NOTIMPL; }
  HRESULT Slot01() override { return E_NOTIMPL; }
  HRESULT Slot02() override { return E_NOTIMPL; }
  HRESULT Slot03() override { return E_NOTIMPL; }
  HRESULT Slot04() override { return E_NOTIMPL; }
  HRESULT Slot05() override { return E_NOTIMPL; }
  HRESULT Slot06() override { return E_NOTIMPL; }
  HRESULT Slot07() override { return E_NOTIMPL; }
  HRESULT Slot08() override { return E_NOTIMPL; }
  HRESULT GetProjectionPlane(QELMathPlane** plane) override {
    *plane = nullptr;
    // A view without a plane fails with null output; otherwise the caller receives a new copy.
    if (!_plane) return E_FAIL;
    *plane = new QELMathPlane(*_plane);
    return S_OK;
  }

 private:
  std::optional<QELMathPlane> _plane;
  bool _marked;
};

// Builds a plane through n times offset, with u and v perpendicular to n. For normal (0,0,1) the
// seed is (1,0,0), giving u = (1,0,0) and v = n×u = (0,1,0); for (1,0,0) the seed is (0,1,0),
// giving u = (0,1,0) and v = (0,0,1).
QELMathPlane PlaneWithNormal(double x, double y, double z, double offset = 0.0) {
  QELMathDirection n(x, y, z);
  // Any direction not along n gives the first axis.
  QELMathVector seed = std::fabs(n.GetX()) < 0.9 ? QELMathVector(1, 0, 0) : QELMathVector(0, 1, 0);
  // Removing the seed's part along n leaves a vector perpendicular to n.
  QELMathDirection u(seed - n.AsVector() * n.Dot(seed));
  QELMathDirection v(n.Cross(u));
  return QELMathPlane(QELMathPoint() + n.AsVector() * offset, u, v);
}

// Owns the test's references: the views, the list and the contexts it makes.
class GenContextTest : public ::testing::Test {
 protected:
  // Each view, list and context made by the helpers is released once, when the test ends.
  ~GenContextTest() override {
    for (QELBaseUnknown* object : _objects) object->Release();
  }

  FakeView* View(std::optional<QELMathPlane> plane, bool marked = true) {
    auto* view = new FakeView(plane, marked);
    _objects.push_back(view);
    return view;
  }

  // The query adds a reference and the creation reference is then dropped, leaving list the only
  // holder. Each item is added at the current count, so items keep their order and null entries
  // are added too.
  QELIUnknownList* List(const std::vector<QELBaseUnknown*>& items) {
    auto* impl = new QELIUnknownListImpl;
    QELIUnknownList* list = nullptr;
    impl->QueryInterface(IID_QELIUnknownList, reinterpret_cast<void**>(&list));
    impl->Release();
    for (QELBaseUnknown* item : items) {
      unsigned int n = 0;
      list->Count(&n);
      list->Add(n, item);
    }
    _objects.push_back(list);
    return list;
  }

  QELDftGenContext* Context() {
    auto* context = new QELDftGenContext(nullptr);
    _objects.push_back(context);
    return context;
  }

  static std::vector<QELMathPlane> Planes(QELDftGenContext* context, bool initial = false) {
    QELListPtrQELMathPlane* planes = nullptr;
    HRESULT hr = initial ? context->GetInitialPlanes(&planes) : context->GetPlanes(&planes);
    std::vector<QELMathPlane> values;
    // A failed call must leave the output null.
    if (FAILED(hr)) {
      EXPECT_EQ(planes, nullptr);
      return values;
    }
    for (QELMathPlane* plane : *planes) values.push_back(*plane);
    delete planes;  // the list only: the planes stay the context's
    return values;
  }

  // The pointers stay valid only while the list holds the objects.
  static std::vector<QELBaseUnknown*> Items(QELIUnknownList* list) {
    std::vector<QELBaseUnknown*> items;
    unsigned int n = 0;
    list->Count(&n);
    for (unsigned int i = 0; i < n; ++i) {
      QELBaseUnknown* item = nullptr;
      list->Item(i, &item);
      items.push_back(item);
      if (item) item->Release();  // still held by the list
    }
    return items;
  }

  std::vector<QELBaseUnknown*> _objects;
};

void ExpectSamePlane(const QELMathPlane& a, const QELMathPlane& b) {
  EXPECT_TRUE(a.GetOrigin().IsEqual(b.GetOrigin(), 1e-9));
  EXPECT_TRUE(a.GetFirstDirection().IsEqual(b.GetFirstDirection(), 1e-9));
  EXPECT_TRUE(a.GetSecondDirection().IsEqual(b.GetSecondDirection(), 1e-9));
}

TEST_F(GenContextTest, SetViewsKeepsOnePlanePerOrientation) {
  QELMathPlane z = PlaneWithNormal(0, 0, 1);
  QELDftGenContext* context = Context();
  // Two views face +z, at origin 0 and 50; one faces -z; one has no plane; there is a null entry;
  // one is tilted by 0.0005; and one faces +x.
  QELIUnknownList* views = List({View(z), View(PlaneWithNormal(0, 0, 1, 50.0)),
                                 View(PlaneWithNormal(0, 0, -1)), View(std::nullopt), nullptr,
                                 View(PlaneWithNormal(0.0005, 0, 1)), View(PlaneWithNormal(1, 0, 0))});
  ASSERT_EQ(context->SetViews(views), S_OK);
  std::vector<QELMathPlane> planes = Planes(context);
  // Same normal (even far apart, or 0.0005 off) gives one plane; the opposite
  // normal its own; views without a plane and absent items are skipped.
  ASSERT_EQ(planes.size(), 3u);
  ExpectSamePlane(planes[0], z);
  EXPECT_TRUE(planes[1].IsOpposite(z));
  EXPECT_TRUE(planes[2].GetNormal().IsEqual(QELMathDirection(1, 0, 0), 1e-12));
  // With no transformation applied, the initial set has the same three planes.
  EXPECT_EQ(Planes(context, true).size(), 3u);

  // The planes are made once: other views replace the list, not the planes.
  QELIUnknownList* others = List({View(PlaneWithNormal(0, 1, 0))});
  EXPECT_EQ(context->SetViews(others), S_OK);
  EXPECT_EQ(Planes(context).size(), 3u);
  QELIUnknownList* found = nullptr;
  ASSERT_EQ(context->GetViews(IID_KTViewMark, &found), S_OK);
  // Only the replacing list is searched, and it holds one marked view.
  EXPECT_EQ(Items(found).size(), 1u);
  found->Release();
}

TEST_F(GenContextTest, SetViewsFailures) {
  QELDftGenContext* context = Context();
  QELIUnknownList* views = List({View(PlaneWithNormal(0, 0, 1))});
  ASSERT_EQ(context->SetViews(views), S_OK);
  EXPECT_EQ(context->SetViews(nullptr), E_INVALIDARG);
  // An empty list is refused, but still replaces the views.
  QELIUnknownList* empty = List({});
  QELIUnknownList* found = nullptr;
  QELDftGenContext* fresh = Context();
  EXPECT_EQ(fresh->SetViews(empty), E_INVALIDARG);
  EXPECT_EQ(fresh->GetViews(IID_KTViewMark, &found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  // With planes already made, the empty list is taken without complaint.
  EXPECT_EQ(context->SetViews(empty), S_OK);
  EXPECT_EQ(context->GetViews(IID_KTViewMark, &found), E_FAIL);
  // Planes from the first list survive both the empty list and the refusal.
  EXPECT_EQ(Planes(context).size(), 1u);

  // Views that give no plane leave the context without planes; later views may.
  QELDftGenContext* late = Context();
  EXPECT_EQ(late->SetViews(List({View(std::nullopt)})), S_OK);
  EXPECT_TRUE(Planes(late).empty());
  EXPECT_EQ(late->SetViews(List({View(PlaneWithNormal(0, 1, 0))})), S_OK);
  EXPECT_EQ(Planes(late).size(), 1u);

  QELListPtrQELMathPlane* none = nullptr;
  // A context never given views has no planes to give, and a null output pointer gives E_FAIL
  // rather than E_INVALIDARG.
  EXPECT_EQ(Context()->GetPlanes(&none), E_FAIL);
  EXPECT_EQ(context->GetPlanes(nullptr), E_FAIL);
  EXPECT_EQ(context->GetInitialPlanes(nullptr), E_FAIL);
}

TEST_F(GenContextTest, TransformMovesCurrentPlanesOnly) {
  QELDftGenContext* context = Context();
  QELMathPlane z = PlaneWithNormal(0, 0, 1);
  context->SetViews(List({View(z)}));
  // The output starts as an arbitrary non-null pointer so that its clearing on failure can be
  // seen.
  QELMathTransformation* none = reinterpret_cast<QELMathTransformation*>(context);
  EXPECT_EQ(context->GetTransformation(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(context->Transform(nullptr), E_INVALIDARG);

  QELMathTransformation turn =
      QELMathTransformation::RotationInDegrees(QELMathPoint(), QELMathDirection(1, 0, 0), 90.0);
  QELMathTransformation shift(QELMathVector(0, 0, 5));
  ASSERT_EQ(context->Transform(&turn), S_OK);
  // Current planes follow the transformation, while the initial planes stay as the views gave
  // them.
  ExpectSamePlane(Planes(context)[0], turn * z);
  ExpectSamePlane(Planes(context, true)[0], z);

  // The second transformation moves the moved planes by itself only.
  ASSERT_EQ(context->Transform(&shift), S_OK);
  ExpectSamePlane(Planes(context)[0], shift * (turn * z));
  ExpectSamePlane(Planes(context, true)[0], z);
  // The accumulated transformation is the one the planes went through.
  QELMathTransformation* accumulated = nullptr;
  ASSERT_EQ(context->GetTransformation(&accumulated), S_OK);
  ExpectSamePlane(*accumulated * z, Planes(context)[0]);
  // The turn fixes the origin, so the accumulated translation is the shift's (0,0,5) alone.
  EXPECT_TRUE(accumulated->GetVector().IsEqual(QELMathVector(0, 0, 5), 1e-12));
  delete accumulated;

  // A flattening transformation is refused and changes nothing.
  QELMathTransformation flat(QELMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), QELMathVector(1, 1, 1));
  // The matrix zeroes z and is therefore singular; the planes and the accumulated transformation
  // stay as they were.
  EXPECT_EQ(context->Transform(&flat), E_INVALIDARG);
  ExpectSamePlane(Planes(context)[0], shift * (turn * z));
  ASSERT_EQ(context->GetTransformation(&accumulated), S_OK);
  EXPECT_TRUE(accumulated->GetVector().IsEqual(QELMathVector(0, 0, 5), 1e-12));
  delete accumulated;
}

TEST_F(GenContextTest, TransformedBeforeItsViewsGivesMovedPlanes) {
  QELDftGenContext* context = Context();
  QELMathTransformation shift(QELMathVector(0, 0, 5));
  ASSERT_EQ(context->Transform(&shift), S_OK);  // no planes yet: only accumulated
  EXPECT_TRUE(Planes(context).empty());
  QELMathPlane z = PlaneWithNormal(0, 0, 1);
  context->SetViews(List({View(z)}));
  // Planes made after a transformation start out already moved by it.
  ExpectSamePlane(Planes(context)[0], shift * z);
  ExpectSamePlane(Planes(context, true)[0], z);
  ASSERT_EQ(context->Transform(&shift), S_OK);
  // Two shifts of 5 take the origin from z = 0 to 5, then to 10.
  EXPECT_NEAR(Planes(context)[0].GetOrigin().GetZ(), 10.0, 1e-12);
}

TEST_F(GenContextTest, GetViewsByIdentifierAndByPlane) {
  QELDftGenContext* context = Context();
  FakeView* front = View(PlaneWithNormal(0, 0, 1));
  FakeView* unmarked = View(PlaneWithNormal(0, 0, 1), false);
  FakeView* back = View(PlaneWithNormal(0, 0, -1));
  FakeView* front2 = View(PlaneWithNormal(0, 0, 1, 9.0));
  // Views: a marked front, an unmarked front, a marked back, a null gap, and a marked front 9
  // units along +z.
  context->SetViews(List({front, unmarked, back, nullptr, front2}));

  QELIUnknownList* found = nullptr;
  ASSERT_EQ(context->GetViews(IID_KTViewMark, &found), S_OK);
  std::vector<QELBaseUnknown*> items = Items(found);
  // Positions with gaps close up in the views' order.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], front);
  EXPECT_EQ(items[1], back);
  EXPECT_EQ(items[2], front2);
  found->Release();
  // An identifier no view answers gives success with an empty list, not failure.
  ASSERT_EQ(context->GetViews(IID_KTNeverAnswered, &found), S_OK);
  EXPECT_TRUE(Items(found).empty());
  found->Release();

  QELMathPlane z = PlaneWithNormal(0, 0, 1);
  // Views match on normal regardless of offset, but only among those answering the mark, so the
  // unmarked front and the back view are left out.
  ASSERT_EQ(context->GetViews(&z, IID_KTViewMark, &found), S_OK);
  items = Items(found);
  ASSERT_EQ(items.size(), 2u);  // each found view goes to the front
  EXPECT_EQ(items[0], front2);
  EXPECT_EQ(items[1], front);
  found->Release();

  // Turned half round, the context sees the back view facing the given plane.
  QELMathTransformation half =
      QELMathTransformation::RotationInDegrees(QELMathPoint(), QELMathDirection(1, 0, 0), 180.0);
  // A half turn about x takes the back view's normal (0,0,-1) to (0,0,1), and the front views'
  // normals to -z.
  context->Transform(&half);
  ASSERT_EQ(context->GetViews(&z, IID_KTViewMark, &found), S_OK);
  items = Items(found);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0], back);
  found->Release();

  // A null plane is refused, and a context without views fails.
  EXPECT_EQ(context->GetViews(nullptr, IID_KTViewMark, &found), E_INVALIDARG);
  EXPECT_EQ(Context()->GetViews(&z, IID_KTViewMark, &found), E_FAIL);
  // Results released by the test leave no extra references on the views.
  EXPECT_EQ(front->GetRefCount(), 2u);  // the test and the views list
}

TEST_F(GenContextTest, IdentifierCursor) {
  static const IID first = IID::FromString("00000001-0000-0000-0000-000000000000");
  static const IID second = IID::FromString("00000002-0000-0000-0000-000000000000");
  QELDftGenContext* context = Context();
  // got starts non-null so that its clearing on failure can be seen.
  const IID* got = &first;
  EXPECT_EQ(context->GetFirstIID(&got), E_FAIL);
  EXPECT_EQ(got, nullptr);
  got = &first;
  EXPECT_EQ(context->NextIID(&got), E_FAIL);
  EXPECT_EQ(got, nullptr);

  // The context hands back the very addresses it is given, as got == &first shows, so the
  // identifiers are static and outlive it.
  context->AddIID(first);
  context->AddIID(second);
  // Without GetFirstIID the cursor starts on the first identifier.
  EXPECT_EQ(context->NextIID(&got), S_OK);
  EXPECT_EQ(got, &first);
  EXPECT_EQ(context->NextIID(&got), S_OK);
  EXPECT_EQ(got, &second);
  // Past the last identifier the cursor fails and clears got.
  EXPECT_EQ(context->NextIID(&got), E_FAIL);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(context->GetFirstIID(&got), S_OK);
  EXPECT_EQ(got, &first);
  EXPECT_EQ(context->NextIID(&got), S_OK);
  EXPECT_EQ(got, &second);

  // A copy shares the identifiers and starts its cursor again.
  auto* copy = new QELDftGenContext(*context);
  _objects.push_back(copy);
  EXPECT_EQ(copy->NextIID(&got), S_OK);
  EXPECT_EQ(got, &first);
  // The original's cursor, already past second, is not moved by the copy.
  EXPECT_EQ(context->NextIID(&got), E_FAIL);
}

TEST_F(GenContextTest, DescriptionIsShared) {
  auto* impl = new QELIStringListImpl;
  // The handle holds its own reference; dropping the creation reference leaves the handle the only
  // holder.
  QELIStringList_var description(impl);
  impl->Release();
  QELIStringList* raw = description;
  ULONG before = raw->GetRefCount();
  auto* context = new QELDftGenContext(raw);
  auto* copy = new QELDftGenContext(*context);
  // The original and the copy each add one reference to the shared description.
  EXPECT_EQ(raw->GetRefCount(), before + 2);
  QELIStringList* got = nullptr;
  ASSERT_EQ(copy->GetDescription(&got), S_OK);
  EXPECT_EQ(got, raw);
  // GetDescription adds a reference for the caller, released here at once.
  got->Release();
  context->Release();
  copy->Release();
  // Releasing both contexts returns the count to where it started.
  EXPECT_EQ(raw->GetRefCount(), before);
  // A context made with a null description fails to give one and clears the output.
  EXPECT_EQ(Context()->GetDescription(&got), E_FAIL);
  EXPECT_EQ(got, nullptr);
}

// Each copy owns its planes: destroying one first, either way, leaves the other whole.
class GenContextCopyTest : public GenContextTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GenContextCopyTest, CopiesDieInEitherOrder) {
  QELMathPlane z = PlaneWithNormal(0, 0, 1);
  QELMathPlane x = PlaneWithNormal(1, 0, 0);
  // The given list holds z, a null, the same z pointer again, and x.
  auto* given = new QELListPtrQELMathPlane;
  auto* shared = new QELMathPlane(z);
  given->Append(shared);
  given->Append(nullptr);
  given->Append(shared);  // the same plane twice is deleted once
  given->Append(new QELMathPlane(x));
  // The result has two planes, so the null and the repeated pointer do not become planes of their
  // own.
  auto* original = new QELDftGenContext(given, nullptr);
  QELMathTransformation shift(QELMathVector(0, 0, 5));
  // Transformed before its views, so the current planes are already shifted.
  original->Transform(&shift);
  QELIUnknownList* views = List({View(z)});
  original->SetViews(views);
  auto* copy = new QELDftGenContext(*original);
  EXPECT_EQ(views->GetRefCount(), 3u);  // the test, the original, the copy

  QELListPtrQELMathPlane* a = nullptr;
  QELListPtrQELMathPlane* b = nullptr;
  original->GetPlanes(&a);
  copy->GetPlanes(&b);
  ASSERT_EQ(a->Size(), 2);
  // The same position gives different pointers in the two contexts, because each holds its own
  // plane objects.
  EXPECT_NE((*a)[1], (*b)[1]);
  delete a;
  delete b;

  QELDftGenContext* first = GetParam() ? original : copy;
  QELDftGenContext* survivor = GetParam() ? copy : original;
  first->Release();
  std::vector<QELMathPlane> planes = Planes(survivor);
  ASSERT_EQ(planes.size(), 2u);
  // The survivor's current planes still carry the shift, and its initial second plane is still x.
  ExpectSamePlane(planes[0], shift * z);
  ExpectSamePlane(Planes(survivor, true)[1], x);
  QELMathTransformation* t = nullptr;
  ASSERT_EQ(survivor->GetTransformation(&t), S_OK);
  // The copy carries the accumulated transformation as well.
  EXPECT_EQ(*t, shift);
  delete t;
  survivor->Release();
  // With both contexts gone, only the test's reference on the views remains.
  EXPECT_EQ(views->GetRefCount(), 1u);
}

// Runs the test twice: true releases the original first, false releases the copy first.
INSTANTIATE_TEST_SUITE_P(OriginalFirstOrCopyFirst, GenContextCopyTest, ::testing::Bool());

}  // namespace
