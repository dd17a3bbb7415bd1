// The drawing element base: the default QELIDrwElement, and the copy and paste of an
// element under "QELDrwCont" driven by its two lists of pointed elements.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "IDMLine2D.h"
#include "QELAnnServices.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwElement.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELI2DPointOnCurve.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDrwElement.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "TIE_QELI2DPointOnCurve.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

namespace {

QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  // The key comes back from GetAttrKey and is taken over by the handle through QELAdopt.
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}

// The feature list attribute as handles; an unset position gives an empty handle.
QELListValQELBaseUnknown_var ReadList(QELBaseUnknown* feature, const char* name) {
  QELListValQELBaseUnknown_var list;
  QELISpecAttrKey_var key = Key(feature, name);
  // Positions run from 1 to GetListSize inclusive, read in order.
  for (int i = 1, n = F(feature)->GetListSize(key); i <= n; ++i) {
    // An unset position still gets an entry, as an empty handle, so the list keeps its length.
    // Entry i then matches position i of the attribute.
    QELBaseUnknown* held =
        F(feature)->HasValue(key, i) ? F(feature)->GetSpecObject(key, i) : nullptr;
    list.Append(QELBaseUnknown_var(held, QELAdopt));
  }
  return list;
}

// Writes the list in place: entry i at position i, an empty entry unsets its position.
void WriteList(QELBaseUnknown* feature, const char* name,
               const QELListValQELBaseUnknown_var& list) {
  QELISpecAttrKey_var key = Key(feature, name);
  F(feature)->UnsetValue(key, 0);
  // The feature itself stands in for empty entries.
  QELISpecObject_var placeholder(feature);
  for (int i = 1; i <= list.Size(); ++i) {
    QELISpecObject_var entry(list[i]);
    // Setting the placeholder and then unsetting it makes position i exist without a value. For
    // example, writing {line, empty} gives a two-position list whose second position reads back as
    // an empty handle.
    F(feature)->SetSpecObject(key, entry ? entry : placeholder, i);
    if (!entry) F(feature)->UnsetValue(key, i);
  }
}

}  // namespace

// A drawing element whose pointed elements are its "First" and "Second" lists.
class DETestElementCCP : public QELDrwElementCCP {
  // "First" and "Second" are stored as attributes of the feature, so what one call sets, the next
  // read returns.
  QEL_DECLARE_CLASS
 public:
  // Does nothing, so pasting leaves the target as it is.
  void AdjustForPaste(QELISpecObject_var&) {}
  HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                             QELListValQELBaseUnknown_var& second) {
    first = ReadList(Feature(), "First");
    second = ReadList(Feature(), "Second");
    return S_OK;
  }
  HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                             QELListValQELBaseUnknown_var& second) {
    // Counts every call, so the tests can tell whether Update wrote the lists back.
    ++Sets();
    WriteList(Feature(), "First", first);
    WriteList(Feature(), "Second", second);
    return S_OK;
  }
  static int& Sets() {
    // A single counter shared by all instances and all tests; SetUp sets it back to 0.
    static int sets = 0;
    return sets;
  }
};

// Sketch geometry the sketcher does not make yet: a point on a curve.
class DETestPointOnCurve : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Both methods answer E_NOTIMPL. The tests only need the object to expose QELI2DPointOnCurve
  // through the tie below.
  HRESULT GetCurve(QELBaseUnknown_var&) { return E_NOTIMPL; }
  HRESULT GetParameter(double&) { return E_NOTIMPL; }
};

// The base element, as kinds without pointed elements use it.
class DETestPlainElement : public QELDrwElement {
  // Overrides nothing, so every QELIDrwElement call reaches the QELDrwElement defaults.
  QEL_DECLARE_CLASS
};

// The late type "DETestElement" must match the start-up name defined in DefineCatalog. Otherwise
// the features made from it would not carry this extension.
QEL_IMPLEMENT_CLASS(DETestElementCCP, QELDrwElementCCP, DataExtension, "DraftingFeatureTests",
                    "DETestElement")
QEL_TIE(QELIDrwElement, DETestElementCCP, 6);
// The same extension answers both QELIDrwElement and QELICutAndPastable, so _ccp and _element
// reach one object.
QEL_TIE(QELICutAndPastable, DETestElementCCP, 6);
QEL_IMPLEMENT_CLASS(DETestPointOnCurve, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DETestPointOnCurve")
QEL_TIE(QELI2DPointOnCurve, DETestPointOnCurve, 5);
QEL_IMPLEMENT_CLASS(DETestPlainElement, QELDrwElement, DataExtension, "DraftingFeatureTests",
                    "DETestPlain")
QEL_TIE(QELIDrwElement, DETestPlainElement, 6);

namespace {

using K = QELAttrKind;
using List = QELListValQELBaseUnknown_var;
using Items = std::vector<QELBaseUnknown_var>;

// Keeps order and empty entries as given.
List L(const Items& items) {
  List list;
  for (const QELBaseUnknown_var& item : items) list.Append(item);
  return list;
}

void DefineCatalog(QELCatalogDefinition& catalog) {
  // "First" and "Second" are the lists the helpers read and write. "Part" is a single component,
  // used only by the test of an element left out of the copy.
  catalog.AddStartUp("DETestElement")
      .AddAttribute("First", K::List, K::SpecObject)
      .AddAttribute("Second", K::List, K::SpecObject)
      .AddAttribute("Part", K::Component);
  catalog.AddStartUp("DETestPointOnCurve");
  catalog.AddStartUp("DETestPlain");
}
// The comma operator makes registration a side effect of initialising the flag, before any test
// runs; SetUp asserts the flag.
const bool registered = (QELCatalogRegistry::Register("DETestCatalog.feat", &DefineCatalog), true);

QELIContainer_var DrawingContainer(QELDocument* document) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  // The returned container is adopted, and the handle then asks it for QELIContainer.
  return QELIContainer_var(QELBaseUnknown_var(compound->FindContainer("QELDrwCont"), QELAdopt));
}

std::vector<QELBaseUnknown*> Objects(const List& list) {
  std::vector<QELBaseUnknown*> objects;
  // Entries are compared as implementation pointers, so handles on different interfaces of one
  // object compare equal. Empty entries become nullptr.
  for (const QELBaseUnknown_var& entry : list)
    objects.push_back(entry ? entry->GetImpl() : nullptr);
  return objects;
}

// The sample drawing with a view whose sketch holds the lines; connectors are the
// drawing's own. The test catalog adds the element whose pointed elements are set at will.
class DrwElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(registered);
    _container = _sample.Container();
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    // Loading the test catalog into the drawing's container is what lets Make find "DETestElement"
    // and the other test start-ups.
    ASSERT_EQ(manager->LoadCatalog("DETestCatalog.feat", "QELIContainer", &catalog), S_OK);
    // Only the load matters here; the container reference it hands back is released at once.
    static_cast<QELIContainer*>(catalog)->Release();
    const int front = 0;
    // View 0 at 100, 100; Line draws in this view's sketch.
    _view = _sample.AddView(front, 100, 100);
    ASSERT_TRUE(_view);
    _element = Make("DETestElement");
    ASSERT_TRUE(_element);
    _line = Line();
    _connector = Make("DrwConnector");
    ASSERT_TRUE(_line && _connector);
    _ccp = QELICutAndPastable_var(_element);
    ASSERT_TRUE(_ccp);
    // Resets the counter after the fixture is built, so each test counts only its own calls.
    DETestElementCCP::Sets() = 0;
  }
  void TearDown() override {
    // Handles are dropped before the fixture's members are destroyed, the interface views first
    // and the container last.
    _ccp = QELICutAndPastable_var();
    _element = _line = _connector = QELISpecObject_var();
    _view = QELIView_var();
    _container = QELIContainer_var();
  }
  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // An empty handle comes back when the lookup fails or finds nothing, so the caller's
    // ASSERT_TRUE stops the test.
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    // The new feature has an empty name and is made in the fixture's container.
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // A 2D line drawn in the view's sketch.
  QELISpecObject_var Line() {
    QELISpecObject_var line;
    // A horizontal line from (0, 0) to (10, 0). EXPECT is used because gtest's ASSERT macros need
    // a void function.
    EXPECT_EQ(QELISketch_var(_view)->CreateLine(0, 0, 10, 0, line), S_OK);
    return line;
  }
  void Point(const Items& first, const Items& second = {}) {
    // Replaces both lists; the second is empty when not given.
    WriteList(_element, "First", L(first));
    WriteList(_element, "Second", L(second));
  }
  // The drawing container's format, the one the element's copy and paste acts on.
  static QELFormat* Drawing() { return QELFormat::RegisterFormat("QELDrwCont"); }
  static QELBaseUnknown_var V(const QELISpecObject_var& feature) {
    return QELBaseUnknown_var(feature);
  }

  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
  QELIView_var _view;
  QELISpecObject_var _element, _line, _connector;
  QELICutAndPastable_var _ccp;
};

TEST_F(DrwElementTest, OtherFormatsOrNoneAnswerOneAndTouchNothing) {
  Point({V(_line), V(_connector)}, {V(_line)});
  QELFormat other("QELPrtCont");
  for (const QELFormat* format :
       {static_cast<const QELFormat*>(nullptr), static_cast<const QELFormat*>(&other)}) {
    List boundary, objects;
    boundary.Append(V(_connector));
    // For these formats all three calls answer 1 and leave their lists alone; the boundary still
    // holds only the connector afterwards.
    EXPECT_EQ(_ccp->BoundaryExtract(boundary, nullptr, format), 1);
    EXPECT_EQ(_ccp->BoundaryRemove(boundary, nullptr, format), 1);
    QELBaseUnknown_Associations table;
    table.AddAssociation(_line, _connector);
    EXPECT_EQ(_ccp->Update(table, format, objects), 1);
    EXPECT_EQ(Objects(boundary), (std::vector<QELBaseUnknown*>{_connector->GetImpl()}));
  }
  // No call reached SetPointedElements, and the element still points at the line and the
  // connector.
  EXPECT_EQ(DETestElementCCP::Sets(), 0);
  EXPECT_EQ(Objects(ReadList(_element, "First")),
            (std::vector<QELBaseUnknown*>{_line->GetImpl(), _connector->GetImpl()}));
}

TEST_F(DrwElementTest, CopyCarriesDrawingReferencesOnlyWhenSelectedAndNeverMixesKinds) {
  QELISpecObject_var point = Make("DETestPointOnCurve"), other = Make("DrwConnector");
  QELBaseUnknown* e = _element->GetImpl();
  QELBaseUnknown* line = _line->GetImpl();
  QELBaseUnknown* connector = _connector->GetImpl();
  struct Case {
    const char* name;
    Items first, second, selected;
    std::vector<QELBaseUnknown*> expected;
  };
  // Each case sets the lists, selects the given entries and checks the boundary after extraction.
  // For example, in "selected line then connector" the first list mixes sketch geometry and a
  // connector, so the element is not added and the boundary stays {line}. In "second list always
  // appended", {line} gains the element and then the connector from the second list.
  const Case cases[] = {
      {"nothing pointed: the base boundary", {}, {}, {}, {e}},
      {"selected line: kept, not added twice", {V(_line)}, {}, {V(_line)}, {line, e}},
      {"unselected line: left out", {V(_line)}, {}, {}, {}},
      {"point on curve counts as sketch geometry", {V(point)}, {}, {}, {}},
      {"connectors come along",
       {V(_connector), V(other)},
       {},
       {},
       {e, connector, other->GetImpl()}},
      {"selected line then connector: left out", {V(_line), V(_connector)}, {}, {V(_line)}, {line}},
      {"connector then selected line: left out", {V(_connector), V(_line)}, {}, {V(_line)}, {line}},
      {"second list always appended",
       {V(_line)},
       {V(_connector)},
       {V(_line)},
       {line, e, connector}},
      {"second list alone", {}, {V(_line)}, {}, {e, line}},
      {"an empty entry is neither kind",
       {V(_line), QELBaseUnknown_var()},
       {},
       {V(_line)},
       {line, e}},
  };
  for (const Case& c : cases) {
    Point(c.first, c.second);
    // The boundary starts as the selection, which is why a selected line is found already present.
    List boundary = L(c.selected), selection = L(c.selected);
    EXPECT_EQ(_ccp->BoundaryExtract(boundary, &selection, Drawing()), 1) << c.name;
    EXPECT_EQ(Objects(boundary), c.expected) << c.name;
  }
}

TEST_F(DrwElementTest, ElementLeftOutOfTheCopyTakesItsComponentsAlong) {
  QELISpecObject_var part = Make("DrwConnector");
  // Position 0 sets the single-valued component attribute.
  F(_element)->SetSpecObject(Key(_element, "Part"), part, 0);
  Point({V(_line)});
  List boundary;
  boundary.Append(V(_connector));
  // With neither the element nor its line selected, the boundary keeps only the connector and the
  // component is not added.
  EXPECT_EQ(_ccp->BoundaryExtract(boundary, nullptr, Drawing()), 1);
  EXPECT_EQ(Objects(boundary), (std::vector<QELBaseUnknown*>{_connector->GetImpl()}));

  // Selected with its line, it brings its component.
  boundary.Append(V(_line));
  // With its line now in the boundary, the element joins after it and brings its component last.
  _ccp->BoundaryExtract(boundary, nullptr, Drawing());
  EXPECT_EQ(Objects(boundary),
            (std::vector<QELBaseUnknown*>{_connector->GetImpl(), _line->GetImpl(),
                                          _element->GetImpl(), part->GetImpl()}));
}

TEST_F(DrwElementTest, RemovalNeverRemovesWhatTheElementPointsAt) {
  Point({V(_line)}, {V(_connector)});
  List boundary;
  boundary.Append(V(_connector));
  boundary.Append(V(_line));
  boundary.Append(V(_line));
  // From connector, line, line, the boundary ends as one line and then the element. The connector,
  // which the second list points at, leaves the boundary, and the repeated line appears once.
  EXPECT_EQ(_ccp->BoundaryRemove(boundary, nullptr, Drawing()), 1);
  EXPECT_EQ(Objects(boundary),
            (std::vector<QELBaseUnknown*>{_line->GetImpl(), _element->GetImpl()}));

  // An element whose line is not removed is removed all the same.
  boundary = List();
  // Starting from nothing, the element still adds itself.
  EXPECT_EQ(_ccp->BoundaryRemove(boundary, nullptr, Drawing()), 1);
  EXPECT_EQ(Objects(boundary), (std::vector<QELBaseUnknown*>{_element->GetImpl()}));
}

TEST_F(DrwElementTest, UpdateRepointsToCopiesAndEmptiesFirstListEntriesNotCopied) {
  QELISpecObject_var source = Line(), copy = Line(),
                     pasted = Line(), stranger = Make("DrwConnector");
  QELBaseUnknown_Associations table;
  table.AddAssociation(source, copy);
  QELISpecObject_var pastedSource = Make("DrwConnector");
  // The already-pasted line is a value of the table, not a key.
  table.AddAssociation(pastedSource, pasted);
  // First: a source, a copy the paste already re-pointed to, one not copied, an empty one.
  Point({V(source), V(pasted), V(stranger), QELBaseUnknown_var()}, {V(source), V(stranger)});
  List objects;
  // The first list becomes copy, pasted, empty, empty: the pasted line is kept as it is and the
  // uncopied connector is emptied. The second list maps source to copy but keeps the stranger.
  EXPECT_EQ(_ccp->Update(table, Drawing(), objects), 1);
  // Both lists are written back in one call.
  EXPECT_EQ(DETestElementCCP::Sets(), 1);
  EXPECT_EQ(Objects(ReadList(_element, "First")),
            (std::vector<QELBaseUnknown*>{copy->GetImpl(), pasted->GetImpl(), nullptr, nullptr}));
  EXPECT_EQ(Objects(ReadList(_element, "Second")),
            (std::vector<QELBaseUnknown*>{copy->GetImpl(), stranger->GetImpl()}));
}

TEST_F(DrwElementTest, UpdateWithAnEmptyFirstListDoesNotRepoint) {
  QELISpecObject_var source = Line(), copy = Line();
  QELBaseUnknown_Associations table;
  table.AddAssociation(source, copy);
  Point({}, {V(source)});
  List objects;
  // Nothing in "First" means no write-back, so "Second" keeps the source even though the table
  // holds a copy of it.
  EXPECT_EQ(_ccp->Update(table, Drawing(), objects), 1);
  EXPECT_EQ(DETestElementCCP::Sets(), 0);
  EXPECT_EQ(Objects(ReadList(_element, "Second")),
            (std::vector<QELBaseUnknown*>{source->GetImpl()}));
}

// Through the platform's own extract and paste: the copied line follows the copy, the
// connector left behind is dropped from the first list and kept in the second.
TEST_F(DrwElementTest, PastedElementPointsAtCopiedLineAndDropsWhatStayedBehind) {
  Point({V(_line), V(_connector)}, {V(_connector)});
  List selection;
  selection.Append(V(_element));
  selection.Append(V(_line));
  // The selection of the element and its line gives two copies.
  List copies = _ccp->Extract(selection, Drawing());
  ASSERT_EQ(copies.Size(), 2);

  QELDocument* target = QELDocument::Create("QELDrawing");
  QELIContainer_var container = DrawingContainer(target);
  QELICatalogManager_var manager(container);
  void* catalog = nullptr;
  // The target document needs the test catalog too, or the pasted element's type is unknown there.
  ASSERT_EQ(manager->LoadCatalog("DETestCatalog.feat", "QELIContainer", &catalog), S_OK);
  static_cast<QELIContainer*>(catalog)->Release();
  List targets;
  targets.Append(QELBaseUnknown_var(container));
  // The result uses 1-based positions: [1] is the pasted element and [2] the pasted line.
  List pasted = _ccp->Paste(copies, &targets, Drawing());
  ASSERT_EQ(pasted.Size(), 2);
  QELICutAndPastable_var pastedCCP(pasted[1]);
  ASSERT_TRUE(pastedCCP);
  // The associations of the paste just made drive the re-pointing.
  EXPECT_EQ(pastedCCP->Update(ObjectCCP_SPEC::LastPasteAssociations(), Drawing(), pasted), 1);
  EXPECT_EQ(Objects(ReadList(pasted[1], "First")),
            (std::vector<QELBaseUnknown*>{pasted[2]->GetImpl(), nullptr}));
  EXPECT_EQ(Objects(ReadList(pasted[1], "Second")),
            (std::vector<QELBaseUnknown*>{_connector->GetImpl()}));
  // All handles into the target document are dropped before it is closed and released.
  pastedCCP = QELICutAndPastable_var();
  pasted = copies = List();
  container = QELIContainer_var();
  target->Close();
  target->Release();
}

TEST_F(DrwElementTest, BaseElementPointsAtNothingAndOnlyTracesItsAdjustment) {
  QELIDrwElement_var element(Make("DETestPlain"));
  ASSERT_TRUE(element);
  List first, second;
  first.Append(V(_line));
  second.Append(V(_line));
  // The base answers 0 and empties both lists it is given.
  EXPECT_EQ(element->GetPointedElements(first, second), 0);
  EXPECT_EQ(first.Size() + second.Size(), 0);
  first.Append(V(_line));
  // Setting answers 0 and leaves the lists as given.
  EXPECT_EQ(element->SetPointedElements(first, second), 0);
  EXPECT_EQ(first.Size(), 1);

  std::ostringstream out;
  // The trace goes to the stream only while enabled. Sink and enabling are reset afterwards so
  // later tests are not traced.
  QELTrace::SetSink(&out);
  QELTrace::Enable("IDANNAPI", 1);
  QELISpecObject_var target;
  element->AdjustForPaste(target);
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();
  EXPECT_EQ(out.str(), "[IDANNAPI] QELDrwElement::AdjustForPaste\n");
  EXPECT_EQ(QELDrwDummyPreCond(), 0);
}

TEST_F(DrwElementTest, SketchGeometryIsRecognisedByItsInterfaces) {
  // An empty handle and a connector are not sketch geometry; a sketch line and any object exposing
  // QELI2DPointOnCurve are.
  EXPECT_FALSE(IsIDMxxx2DElt(QELBaseUnknown_var()));
  EXPECT_FALSE(IsIDMxxx2DElt(V(_connector)));
  EXPECT_TRUE(IsIDMxxx2DElt(V(_line)));
  EXPECT_TRUE(IsIDMxxx2DElt(V(Make("DETestPointOnCurve"))));
}

}  // namespace
