/*
 * Checks the dress-up of a view that the drawing factory places on the sample drawing. One
 * table-driven test runs the same add, remove and read checks over the arrow, dimension, text,
 * centre-line and area-fill lists through member pointers. The other tests cover the remove trace,
 * the replacing and appending list getters, ListDimensions, GetComponents and removing a child
 * through the feature. The fixture loads a catalog whose dimension start-up gets the
 * DrwDressUpTestDimension extension, which answers QELIDrwDimDimensionMdl by reading its creation
 * type from the feature's "Kind" attribute.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwDressUp.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELICatalogManager.h"
#include "QELIContainer.h"
#include "QELIDrwDimDimensionMdl.h"
#include "QELIDrwDressUp.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELTrace.h"
#include "TIE_QELIDrwDimDimensionMdl.h"

// A dimension whose creation type is its "Kind" attribute, standing in for the
// dimension model's build extension, which is not built yet.
class DrwDressUpTestDimension : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // The integer is read from the feature this extends, reached through GetImpl, so the creation
  // type is whatever Dimension stored there.
  int GetCreationType() {
    QELISpecAttrAccess_var access(GetImpl());
    QELISpecAttrKey_var key(access->GetAttrKey("Kind"), QELAdopt);
    return access->GetInteger(key, 0);
  }
  HRESULT Slot01() { return E_NOTIMPL; }
  HRESULT Slot02() { return E_NOTIMPL; }
  HRESULT Slot03() { return E_NOTIMPL; }
  HRESULT Slot04() { return E_NOTIMPL; }
  HRESULT Slot05() { return E_NOTIMPL; }
  // Build answers -1 and the other slots answer E_NOTIMPL; the tests rely on GetCreationType
  // alone.
  int Build(int) { return -1; }
  HRESULT Slot07() { return E_NOTIMPL; }
  HRESULT Slot08() { return E_NOTIMPL; }
  HRESULT Slot09() { return E_NOTIMPL; }
  HRESULT Slot10() { return E_NOTIMPL; }
  HRESULT Slot11() { return E_NOTIMPL; }
  HRESULT Slot12() { return E_NOTIMPL; }
};

// The extension applies to features of type "DrwDressUpTestDimension".
QEL_IMPLEMENT_CLASS(DrwDressUpTestDimension, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwDressUpTestDimension")
QEL_TIE(QELIDrwDimDimensionMdl, DrwDressUpTestDimension, 5);

namespace {

using List = QELListVal<QELISpecObject_var>;

void DefineCatalog(QELCatalogDefinition& catalog) {
  // The "Kind" attribute declared here is the one that GetCreationType reads and Dimension writes.
  catalog.AddStartUp("DrwDressUpTestDimension", "Dimension").AddAttribute("Kind", QELAttrKind::Integer);
}
// Registered during static initialization; SetUp asserts on this flag before loading the catalog.
const bool registered = (QELCatalogRegistry::Register("DrwDressUpTestCatalog.feat", &DefineCatalog), true);

// Elements are compared by their implementation objects, so two handles on one feature match;
// empty elements show up as null.
std::vector<QELBaseUnknown*> Objects(const List& list) {
  std::vector<QELBaseUnknown*> objects;
  for (const QELISpecObject_var& element : list) objects.push_back(element ? element->GetImpl() : nullptr);
  return objects;
}

// Every feature passed must be non-empty, since none is checked.
std::vector<QELBaseUnknown*> Objects(std::initializer_list<QELISpecObject_var> features) {
  std::vector<QELBaseUnknown*> objects;
  for (const QELISpecObject_var& feature : features) objects.push_back(feature->GetImpl());
  return objects;
}

// The dress-up of a view the drawing factory made and placed on the sample drawing's
// sheet; its elements are features of the draft catalog.
class DrwDressUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    _container = _drawing.Container();
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    // The catalog reference handed back is released at once; only the loading into the container
    // counts.
    ASSERT_EQ(manager->LoadCatalog("DrwDressUpTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    QELIView_var view = _drawing.AddView(1, 100., 100.);
    ASSERT_TRUE(view);
    // The dress-up handle and _feature reach the same feature through two interfaces.
    _dressUp = view->GetDressUp();
    _feature = QELISpecObject_var(_dressUp);
    ASSERT_TRUE(_dressUp && _feature);
  }
  void TearDown() override {
    // The feature handles are dropped before the container handle.
    _dressUp = QELIDrwDressUp_var();
    _feature = QELISpecObject_var();
    _container = QELIContainer_var();
  }

  QELISpecObject_var Make(const QELUnicodeString& type) {
    // Makes features of the draft catalog, found by type name.
    return QELDrwInstanciate::Instanciate(type, nullptr, QELUnicodeString(), _container);
  }
  // The stand-in's start-up is in the test catalog loaded into the drawing's container,
  // not among the session's draft start-ups.
  QELISpecObject_var Dimension(int kind) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", "DrwDressUpTestDimension", "DrwDressUpTestDimension", _container,
                              &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    QELISpecObject_var dimension(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
    QELISpecAttrAccess_var access(dimension);
    QELISpecAttrKey_var key(access->GetAttrKey("Kind"), QELAdopt);
    // The kind is stored on the feature itself, where the extension reads it back.
    access->SetInteger(key, kind, 0);
    return dimension;
  }

  QELDrwSampleDrawing _drawing;
  QELIContainer_var _container;
  QELISpecObject_var _feature;
  QELIDrwDressUp_var _dressUp;
};

// One row per list of the dress-up: its add, its remove and how to read it.
struct ListCase {
  const char* name;
  // Points at the type-name constant so that the table can be built from the global names.
  const QELUnicodeString* type;
  HRESULT (QELIDrwDressUp::*add)(QELISpecObject_var);
  HRESULT (QELIDrwDressUp::*remove)(QELISpecObject_var);
  // A plain function pointer; the captureless lambdas in the table convert to it.
  List (*read)(QELIDrwDressUp&);
};

const ListCase ListCases[] = {
    {"arrows", &DfDrwArrow, &QELIDrwDressUp::AddDrwArrow, &QELIDrwDressUp::RemoveDrwArrow,
     [](QELIDrwDressUp& d) { return d.GetDrwArrowList(); }},
    {"dimensions", &DfDimension, &QELIDrwDressUp::AddDimension, &QELIDrwDressUp::RemoveDimension,
     [](QELIDrwDressUp& d) {
       // GetDimensionList fills an out-argument instead of returning a list, so it is wrapped to
       // fit the read column.
       List l;
       d.GetDimensionList(l);
       return l;
     }},
    {"texts", &DfDrwText, &QELIDrwDressUp::AddText, &QELIDrwDressUp::RemoveText,
     [](QELIDrwDressUp& d) { return d.GetTextList(); }},
    {"centre lines", &DfDrwCenterLine, &QELIDrwDressUp::AddCenterLine, &QELIDrwDressUp::RemoveCenterLine,
     [](QELIDrwDressUp& d) { return d.GetCenterLineList(); }},
    {"area fills", &DfDrwAreaFill, &QELIDrwDressUp::AddAreaFill, &QELIDrwDressUp::RemoveAreaFill,
     [](QELIDrwDressUp& d) { return d.GetAreaFillList(); }},
};

}  // namespace

TEST_F(DrwDressUpTest, EachListAddsInOrderAndRemovesByIdentity) {
  for (const ListCase& c : ListCases) {
    SCOPED_TRACE(c.name);
    // A plain reference lets the member pointers be applied with .*.
    QELIDrwDressUp& d = *_dressUp.operator->();
    // stranger is never added; it is used to check the removal of an element that is not there.
    QELISpecObject_var a = Make(*c.type), b = Make(*c.type), e = Make(*c.type), stranger = Make(*c.type);
    ASSERT_TRUE(a && b && e && stranger);
    EXPECT_TRUE(c.read(d).Size() == 0);
    for (const QELISpecObject_var& f : {a, b, e}) EXPECT_EQ((d.*c.add)(f), S_OK);
    // Elements come back in the order they were added.
    EXPECT_EQ(Objects(c.read(d)), Objects({a, b, e}));
    // The elements are the dress-up's components: they know it as their father.
    QELISpecObject_var father(a->GetFather(), QELAdopt);
    EXPECT_TRUE(father && father->IsEqual(_feature));

    // Empty handles and features not in the list change nothing.
    EXPECT_EQ((d.*c.add)(QELISpecObject_var()), S_OK);
    EXPECT_EQ((d.*c.remove)(QELISpecObject_var()), S_OK);
    EXPECT_EQ((d.*c.remove)(stranger), S_OK);
    EXPECT_EQ(Objects(c.read(d)), Objects({a, b, e}));

    // The middle one goes; the others keep their order.
    EXPECT_EQ((d.*c.remove)(b), S_OK);
    EXPECT_EQ(Objects(c.read(d)), Objects({a, e}));
    // A second removal of b finds nothing and still answers S_OK.
    EXPECT_EQ((d.*c.remove)(b), S_OK);
    EXPECT_EQ(Objects(c.read(d)), Objects({a, e}));
  }
  // Each list kept its own elements only.
  EXPECT_EQ(_dressUp->GetTextList().Size(), 2);
  EXPECT_EQ(_dressUp->GetAreaFillList().Size(), 2);
}

TEST_F(DrwDressUpTest, RemovedTextIsGoneFromTheTextListAndWritesItsTrace) {
  std::ostringstream out;
  QELTrace::SetSink(&out);
  // DRWFEAT trace output at level 5 goes to out, so its lines can be searched.
  QELTrace::Enable("DRWFEAT", 5);
  QELISpecObject_var first = Make(DfDrwText), second = Make(DfDrwText);
  _dressUp->AddText(first);
  _dressUp->AddText(second);
  EXPECT_EQ(_dressUp->RemoveText(first), S_OK);
  EXPECT_EQ(Objects(_dressUp->GetTextList()), Objects({second}));
  EXPECT_NE(out.str().find("QELDrwDressUp::RemoveText   VIDE"), std::string::npos);

  // An empty arrow only writes its trace line.
  _dressUp->RemoveDrwArrow(QELISpecObject_var());
  EXPECT_NE(out.str().find("   > QELDrwDressUp::RemoveDrwArrow - argument arrow NULL."), std::string::npos);
  // The sink and enabling are reset so that later tests write no trace into out.
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
}

TEST_F(DrwDressUpTest, GetDimensionListReplacesTheCallersList) {
  QELISpecObject_var dimension = Dimension(0);
  _dressUp->AddDimension(dimension);
  List list;
  list.Append(Make(DfDrwText));
  // The text already in the list is dropped, not kept.
  _dressUp->GetDimensionList(list);
  EXPECT_EQ(Objects(list), Objects({dimension}));
}

TEST_F(DrwDressUpTest, ListDimensionsSortsByKindAndAppendsToTheSecondListOnly) {
  QELISpecObject_var k0 = Dimension(0), k1 = Dimension(1), k2 = Dimension(2), k3 = Dimension(3),
                     k5 = Dimension(5), plain = Make(DfDimension);
  // Added out of kind order, with kind 5 and a plain dimension mixed in.
  for (const QELISpecObject_var& f : {k3, k0, k5, k1, plain, k2}) _dressUp->AddDimension(f);

  List l0, l1, l2, l3;
  EXPECT_EQ(_dressUp->ListDimensions(l0, l1, l2, l3), S_OK);
  // Each kind from 0 to 3 lands in the list of that number, one element each.
  EXPECT_EQ(Objects(l0), Objects({k0}));
  EXPECT_EQ(Objects(l1), Objects({k1}));
  EXPECT_EQ(Objects(l2), Objects({k2}));
  EXPECT_EQ(Objects(l3), Objects({k3}));
  // Kind 5 and a dimension without a build extension are in none of the lists.

  EXPECT_EQ(_dressUp->ListDimensions(l0, l1, l2, l3), S_OK);
  EXPECT_EQ(Objects(l0), Objects({k0}));
  // On a second call only the second list grows, getting k1 again; the other three are refilled
  // with the same contents.
  EXPECT_EQ(Objects(l1), Objects({k1, k1}));
  EXPECT_EQ(Objects(l2), Objects({k2}));
  EXPECT_EQ(Objects(l3), Objects({k3}));
}

TEST_F(DrwDressUpTest, GetComponentsAppendsTheComponentsAnsweringTheInterfaceInAttributeOrder) {
  QELISpecObject_var fill = Make(DfDrwAreaFill), text = Make(DfDrwText), arrow = Make(DfDrwArrow),
                     line = Make(DfDrwCenterLine), dimension = Dimension(2);
  _dressUp->AddAreaFill(fill);
  _dressUp->AddText(text);
  _dressUp->AddDrwArrow(arrow);
  _dressUp->AddCenterLine(line);
  _dressUp->AddDimension(dimension);

  List all;
  all.Append(fill);  // the caller's entries stay
  // The caller's fill stays first. The components follow as arrow, dimension, text, centre line,
  // area fill, whatever order they were added in.
  EXPECT_EQ(_dressUp->GetComponents(IID_QELISpecObject, all), S_OK);
  EXPECT_EQ(Objects(all), Objects({fill, arrow, dimension, text, line, fill}));

  List dimensions;
  // Only the dimension answers the dimension model interface.
  _dressUp->GetComponents(IID_QELIDrwDimDimensionMdl, dimensions);
  EXPECT_EQ(Objects(dimensions), Objects({dimension}));
}

TEST_F(DrwDressUpTest, RemovingAChildTakesItOutOfItsList) {
  std::ostringstream out;
  QELTrace::SetSink(&out);
  QELTrace::Enable("DRWFEAT", 5);
  QELISpecObject_var text = Make(DfDrwText), other = Make(DfDrwText);
  _dressUp->AddText(text);
  // Removing through the feature also takes the text out of the text list and writes its trace.
  EXPECT_EQ(_feature->Remove(text), S_OK);
  EXPECT_EQ(_dressUp->GetTextList().Size(), 0);
  EXPECT_NE(out.str().find("QELDrwDressUp::Remove (Child)"), std::string::npos);
  // A feature that is not its child is refused and kept.
  EXPECT_NE(_feature->Remove(other), S_OK);
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  // The feature's own answers go through unchanged.
  EXPECT_EQ(_feature->GetType().Compare(DfDrwDressUp), 2);
}
