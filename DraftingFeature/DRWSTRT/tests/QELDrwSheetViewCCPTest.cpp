// Copy and paste of sheets, views and details: what their copies carry, how a pasted
// view or sheet re-attaches itself, the make-ups and constraints re-pointed after a
// paste, a view pasted into a part, and the callouts a view gives and takes back.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ObjectCCP_SPEC.h"
#include "QELCatalog.h"
#include "QELClipboard.h"
#include "QELContainer.h"
#include "QELDiaNoEngine.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELFormat.h"
#include "QELFrmEditor.h"
#include "QELI2DDetailStartUp.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELICutAndPastable.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwCallout.h"
#include "QELIDrwElement.h"
#include "QELIDrwFactory.h"
#include "QELIGenerSpec.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIDrwElement.h"

namespace {

// The spec-object view of any feature; every attribute helper below goes through it.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }
// False when either side is null, so two missing links never count as the same.
bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// The key is adopted: the smart pointer takes over the reference GetAttrKey hands back instead of
// adding one.
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}
// Empty when the attribute is unknown or has no value at that position, so tests can check that a
// link is gone. List entries are numbered from 1, as Read below walks them.
QELISpecObject_var Linked(QELBaseUnknown* feature, const char* name, int position = 0) {
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !F(feature)->HasValue(key, position)) return {};
  return QELISpecObject_var(F(feature)->GetSpecObject(key, position), QELAdopt);
}
// With position 0 on a list attribute the value is appended: two Link calls on "elts" give entries
// 1 and 2, as the constraint test relies on.
void Link(QELBaseUnknown* feature, const char* name, QELBaseUnknown* value, int position = 0) {
  F(feature)->SetSpecObject(Key(feature, name), QELISpecObject_var(value), position);
}

// The drawing and part container formats given to copy and paste; a third registered name,
// "SVCOther", stands for any other format.
const QELFormat* DrwFormat() { return QELFormat::RegisterFormat("QELDrwCont"); }
const QELFormat* PartFormat() { return QELFormat::RegisterFormat("QELPrtCont"); }

}  // namespace

// A dress-up element pointing at the features of its "First" and "Second" lists. Its
// update after a paste answers 7, so that a caller passing it on can be seen.
class SVCTestElement : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Does nothing, so a paste onto this element leaves it unchanged.
  void AdjustForPaste(QELISpecObject_var&) {}
  // Reports the features its two list attributes link to; these are what the boundary extraction
  // of a view or a sheet gathers as pointed elements, as the tests below check.
  HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                             QELListValQELBaseUnknown_var& second) {
    first = Read("First");
    second = Read("Second");
    return 0;
  }
  // Takes and ignores new pointers, so an update after a paste changes nothing in the element.
  HRESULT SetPointedElements(QELListValQELBaseUnknown_var&, QELListValQELBaseUnknown_var&) {
    return 0;
  }

 private:
  // Walks the list from 1 to its size; an entry with no value is appended as an empty pointer.
  QELListValQELBaseUnknown_var Read(const char* name) {
    QELListValQELBaseUnknown_var list;
    QELISpecAttrKey_var key = Key(GetImpl(), name);
    for (int i = 1; i <= F(GetImpl())->GetListSize(key); ++i)
      list.Append(QELBaseUnknown_var(Linked(GetImpl(), name, i)));
    return list;
  }
};
// Copy-and-paste extension of the same element; its Update answers 7 so the tests can tell its
// answer apart from the 1 a view gives on its own.
class SVCTestElementCCP : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  int Update(QELBaseUnknown_Associations&, const QELFormat*,
             QELListValQELBaseUnknown_var&) override {
    return 7;
  }
};

// Both classes are data extensions under the name "SVCTestElement", the same name the catalog
// below gives its start-up.
QEL_IMPLEMENT_CLASS(SVCTestElement, QELBaseUnknown, DataExtension, "DraftingFeatureTests",
                    "SVCTestElement")
QEL_TIE(QELIDrwElement, SVCTestElement, 6);
QEL_IMPLEMENT_CLASS(SVCTestElementCCP, ObjectCCP_SPEC, DataExtension, "DraftingFeatureTests",
                    "SVCTestElement")
QEL_TIE(QELICutAndPastable, SVCTestElementCCP, 6);

namespace {

// Declares the start-up with two list attributes of spec objects, the "First" and "Second" lists
// GetPointedElements reads.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("SVCTestElement")
      .AddAttribute("First", QELAttrKind::List, QELAttrKind::SpecObject)
      .AddAttribute("Second", QELAttrKind::List, QELAttrKind::SpecObject);
}
// Registers the definition during static initialization; the comma operator yields a bool so the
// call can stand in a namespace-scope initializer. SetUp then loads the catalog by name into the
// sample's container.
const bool registered = (QELCatalogRegistry::Register("SVCTestCatalog.feat", &DefineCatalog), true);

// The sample drawing, its views made and placed by its factory. The test catalog only
// adds the kinds the drawing has no feature of yet.
class SheetViewCCPTest : public ::testing::Test {
 protected:
  // Loads the test catalog into the sample's container before any of its features is made; the
  // handle LoadCatalog hands back is released at once, as only the loading is needed.
  void SetUp() override {
    _container = _sample.Container();
    ASSERT_TRUE(_container);
    void* catalog = nullptr;
    ASSERT_EQ(QELICatalogManager_var(_container)
                  ->LoadCatalog("SVCTestCatalog.feat", "QELIContainer", &catalog),
              S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    _factory = _sample.Factory();
    _drawing = _sample.Drawing();
    _sheet = _sample.Sheet();
    ASSERT_TRUE(_drawing && _sheet);
    _drawing->SetCurrentSheet(_sheet);  // adding the first sheet does not make it current
  }
  // Empties the clipboard so objects extracted in one test never reach a later paste, then drops
  // the interface handles before the sample drawing they point into goes away.
  void TearDown() override {
    QELClipboard::Get().Clear(nullptr);
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
    _factory = QELIDrwFactory_var();
    _container = QELIContainer_var();
  }

  // Calls one of the factory's parameterless creation methods through a member pointer, asking for
  // the spec-object interface; failure gives an empty pointer, and success is adopted so no extra
  // reference is left.
  QELISpecObject_var Make(HRESULT (QELIDrwFactory::*create)(const IID&, void**)) {
    void* out = nullptr;
    QELIDrwFactory* factory = _factory;
    if (FAILED((factory->*create)(IID_QELISpecObject, &out))) return {};
    return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
  }
  // A view-definition operator whose callout the view shows.
  QELISpecObject_var MakeOperator(HRESULT (QELIDrwFactory::*create)(QELBaseUnknown*, const IID&,
                                                                    void**),
                                  QELBaseUnknown* calloutView) {
    void* out = nullptr;
    QELIDrwFactory* factory = _factory;
    if (FAILED((factory->*create)(calloutView, IID_QELISpecObject, &out))) return {};
    return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
  }
  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // The same text is passed as start-up type and name; a failure or no result gives an empty
    // pointer, which callers check before use, as the constraint test does with ASSERT_TRUE(both
    // && headless).
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }

  // A generated (not pure sketch) front view at (x, y) on the sheet, identified by ident.
  QELIView_var AddView(double x, double y, const char* ident, const char* suffix = "") {
    const int front = 0;
    QELIView_var view = _sample.AddView(front, x, y);
    // A view without a name block cannot take an ident or suffix, so it is returned unchanged
    // after the failed expectation.
    EXPECT_TRUE(view && view->GetViewName());
    if (!view || !view->GetViewName()) return view;
    // The draft catalog's generated view feature: the factory's own does not make one.
    Link(view, "HlrViewattr", Make("HlrView"));
    // Ident and Suffix make up the view's shown name; the suffix test fills "[2]" to "[50]"
    // through here.
    QELIWskParm_var(view->GetViewName()->GetParameter("Ident"))->Valuate(QELUnicodeString(ident));
    QELIWskParm_var(view->GetViewName()->GetParameter("Suffix"))->Valuate(QELUnicodeString(suffix));
    return view;
  }
  // A 2D line drawn in the view's sketch.
  static QELISpecObject_var Line(const QELIView_var& view, double x) {
    QELISpecObject_var line;
    // The line runs from (x, 0) to (x + 10, 0): x = 20 gives (20, 0) to (30, 0), clear of the one
    // drawn at 0.
    EXPECT_EQ(QELISketch_var(view)->CreateLine(x, 0, x + 10, 0, line), S_OK);
    return line;
  }
  // A 2D detail as the sketcher makes one, from the drawing's detail start-up.
  QELISpecObject_var NewDetail() {
    void* out = nullptr;
    // The detail start-up is asked of the drawing container itself; without that interface no
    // detail is made.
    if (FAILED(_container->QueryInterface(IID_QELI2DDetailStartUp, &out)) || !out) return {};
    auto* details = static_cast<QELI2DDetailStartUp*>(out);
    void* found = nullptr;
    EXPECT_EQ(details->GetDetailStartUp(IID_QELISpecObject, &found, nullptr), S_OK);
    // Only the start-up interface is released here; the start-up it found is adopted below and
    // released with its holder.
    details->Release();
    if (!found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // An instance placing the detail.
  QELISpecObject_var InstanceOf(const QELISpecObject_var& detail) {
    // Instanciating the detail gives an instance placing it, made in the drawing container under
    // an empty name.
    return QELISpecObject_var(detail->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // The make-up as its light interface, released with the holder.
  struct Release {
    void operator()(QELIDftViewMakeUp* makeUp) const { makeUp->Release(); }
  };
  using MakeUpRef = std::unique_ptr<QELIDftViewMakeUp, Release>;
  // Null when there is no make-up or it lacks the interface; the holder then has nothing to
  // release.
  static MakeUpRef MakeUpOf(QELBaseUnknown* makeUp) {
    QELIDftViewMakeUp* itf = nullptr;
    if (makeUp) makeUp->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&itf));
    return MakeUpRef(itf);
  }
  // Finds the make-up through the inverse of its "View" link. Only the first feature pointing at
  // the view is returned, so with two make-ups on one view the second is ignored.
  static QELISpecObject_var MakeUpFeatureOf(const QELIView_var& view) {
    for (const auto& link : F(view)->InverseAttrLink("QELISpecObject", "View"))
      return QELISpecObject_var(link.owner);
    return {};
  }
  static std::pair<double, double> Position(const QELIView_var& view) {
    double x = 0, y = 0;
    // The make-up holds the view's place on the sheet, so the view's position is read from it, not
    // from the view.
    MakeUpOf(MakeUpFeatureOf(view))->GetPosition(x, y);
    return {x, y};
  }
  // The shown value of the view's name parameter, for example the source's name plus "[2]" after a
  // paste onto the sheet.
  static std::string Name(const QELIView_var& view) {
    return QELIWskParm_var(view->GetNameParameter())->Show().ConvertToChar();
  }

  // Copies the objects through their own copy and paste and pastes them back into the
  // drawing: the pasted copies without a father, not yet re-attached.
  QELListValQELBaseUnknown_var CopyPaste(const QELListValQELBaseUnknown_var& objects,
                                         const QELFormat* format = DrwFormat()) {
    // Each object adds what must be copied along with it to one shared boundary; the first object
    // then extracts that whole boundary to the clipboard.
    QELListValQELBaseUnknown_var boundary;
    for (const QELBaseUnknown_var& object : objects)
      QELICutAndPastable_var(object)->BoundaryExtract(boundary, nullptr, format);
    // Lists are numbered from 1, so objects[1] is the first object; its copy-and-paste extension
    // performs the extract and the paste for all of them.
    QELICutAndPastable_var ccp(objects[1]);
    ccp->Extract(boundary, format);
    QELListValQELBaseUnknown_var clipboard = QELClipboard::Get().GetObjects(), targets;
    // The drawing container is the only paste target.
    targets.Append(QELBaseUnknown_var(_container));
    return ccp->Paste(clipboard, &targets, format);
  }
  // Copies the one view and takes the first pasted object that is a view, passing over the make-up
  // and anything else pasted with it.
  QELIView_var PastedView(const QELIView_var& view) {
    QELListValQELBaseUnknown_var objects;
    objects.Append(QELBaseUnknown_var(view));
    for (const QELBaseUnknown_var& pasted : CopyPaste(objects))
      if (QELIView_var copy = QELIView_var(pasted)) return copy;
    return {};
  }
  // Runs the pasted object's own re-attachment with the target seen as a feature; a null target
  // arrives as an empty feature.
  static void Adjust(QELBaseUnknown* pasted, QELBaseUnknown* target) {
    QELISpecObject_var feature(target);
    QELIDrwElement_var(pasted)->AdjustForPaste(feature);
  }

  // Declared first, so it is destroyed after the handles below, which all point into it.
  QELDrwSampleDrawing _sample;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
};

// --- view pasted -------------------------------------------------------------------

TEST_F(SheetViewCCPTest, ViewPastedOntoASheetMovesBesideItsSourceUnderAFreeName) {
  QELIView_var source = AddView(100, 50, "A");
  QELIView_var copy = PastedView(source);
  ASSERT_TRUE(copy);
  const std::string name = Name(source);
  Adjust(copy, _sheet);

  // The copy lands 3 to the right and 3 down from its source: (100, 50) gives (103, 47).
  EXPECT_EQ(Position(copy), std::make_pair(103.0, 47.0));
  // The source's name is taken, so the copy gets the first free suffix, "[2]".
  EXPECT_EQ(Name(copy), name + "[2]");
  // The source keeps its place and name: the copy has parameters of its own.
  EXPECT_EQ(Position(source), std::make_pair(100.0, 50.0));
  EXPECT_EQ(Name(source), name);
  // After the adjust the copy is one of the sheet's views and names the sheet as its own.
  EXPECT_TRUE(_sheet->GetViewList().Locate(QELISpecObject_var(copy)));
  EXPECT_TRUE(Same(copy->GetSheet(), _sheet));
}

TEST_F(SheetViewCCPTest, ViewPastedOntoAnythingButASheetStaysAsCopied) {
  QELIView_var source = AddView(10, 20, "A");
  QELIView_var copy = PastedView(source);
  // A drawing, a view and nothing are tried in turn on the same copy; none of them places, renames
  // or attaches it.
  for (QELBaseUnknown* target :
       {static_cast<QELBaseUnknown*>(_drawing), static_cast<QELBaseUnknown*>(source),
        static_cast<QELBaseUnknown*>(nullptr)}) {
    Adjust(copy, target);
    EXPECT_EQ(Position(copy), std::make_pair(10.0, 20.0));
    EXPECT_EQ(Name(copy), Name(source));
    EXPECT_FALSE(copy->GetSheet());
  }
}

TEST_F(SheetViewCCPTest, NameSuffixesStopAtFiftyOne) {
  QELIView_var source = AddView(0, 0, "N");
  const std::string name = Name(source);
  // Views N[2] to N[50], 49 of them, all at the origin, so every suffix up to "[50]" is taken.
  for (int j = 2; j <= 50; ++j) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "[%d]", j);
    AddView(0, 0, "N", suffix);
  }
  QELIView_var first = PastedView(source);
  Adjust(first, _sheet);
  // The search stops at "[51]", which is given whether free or not: the second paste gets it too,
  // and two views share that name.
  EXPECT_EQ(Name(first), name + "[51]");
  // "[51]" taken too: the last suffix is kept all the same.
  QELIView_var second = PastedView(source);
  Adjust(second, _sheet);
  EXPECT_EQ(Name(second), name + "[51]");
}

TEST_F(SheetViewCCPTest, PureSketchViewKeepsItsPosition) {
  QELIView_var source = AddView(5, 5, "S");
  int sketch = 14;
  source->SetViewType(sketch);
  QELIView_var copy = PastedView(source);
  Adjust(copy, _sheet);
  // The copy is not moved by 3 and 3 as a generated view is: it stays at (5, 5).
  EXPECT_EQ(Position(copy), std::make_pair(5.0, 5.0));
}

TEST_F(SheetViewCCPTest, PastedBackgroundViewReplacesTheSheetsBackground) {
  // The background view is copied like any view; adjusting its copy onto the sheet swaps it in and
  // removes the old one.
  QELIView_var old = _sheet->GetBackgroundView();
  QELIView_var working = AddView(0, 0, "W");
  QELIView_var copy = PastedView(old);
  ASSERT_TRUE(copy);
  Adjust(copy, _sheet);
  EXPECT_TRUE(Same(_sheet->GetBackgroundView(), copy));
  EXPECT_TRUE(F(old)->IsRemoved());
  QELListVal<QELISpecObject_var> views = _sheet->GetViewList();
  // The copy is put ahead of the working view added earlier: of the three views it is second and
  // the working view third.
  ASSERT_EQ(views.Size(), 3);
  EXPECT_TRUE(Same(views[2], copy));
  EXPECT_TRUE(Same(views[3], working));
}

// --- callouts ----------------------------------------------------------------------

class SheetViewCalloutTest : public SheetViewCCPTest {
 protected:
  // A view derived by projection from the parent view, which shows its callout.
  void SetUp() override {
    // The parent view is at (0, 0) and the derived view at (100, 0); the projection is made with
    // the parent as the view showing its callout.
    SheetViewCCPTest::SetUp();
    _parent = AddView(0, 0, "P");
    _derived = AddView(100, 0, "D");
    _projection = MakeOperator(&QELIDrwFactory::CreateProjection, _parent);
    // Linking the projection as the derived view's "Operator" is what makes the derived view count
    // as derived by it.
    Link(_derived, "Operator", _projection);
  }
  static QELIWskParm_var Parm(QELBaseUnknown* feature, const char* name) {
    return QELIWskParm_var(
        QELBaseUnknown_var(F(feature)->GetExternalObject(Key(feature, name), 0), QELAdopt));
  }
  // Counts the view's callouts whose defining feature is op, so a callout given twice is seen.
  int CalloutsFor(const QELIView_var& view, QELBaseUnknown* op) {
    int count = 0;
    for (const QELISpecObject_var& callout : view->GetCalloutList())
      count += Same(QELIDrwCallout_var(callout)->GetFeatureDef(), op) ? 1 : 0;
    return count;
  }
  QELIView_var _parent, _derived;
  QELISpecObject_var _projection;
};

TEST_F(SheetViewCalloutTest, ViewGivesOneCalloutPerOperatorAndTakesItBackForTheDerivedView) {
  EXPECT_EQ(_parent->AddCallout(_projection, 1), S_OK);
  // A second AddCallout with the same operator succeeds but adds no second callout.
  EXPECT_EQ(_parent->AddCallout(_projection, 1), S_OK);
  ASSERT_EQ(_parent->GetCalloutList().Size(), 1);
  QELIDrwCallout_var callout(_parent->GetCalloutList()[1]);
  ASSERT_TRUE(callout);
  EXPECT_EQ(callout->GetVisibilityMode(), 1);
  EXPECT_TRUE(Same(callout->GetFeatureDef(), _projection));

  // RemoveCallout takes a view and removes the callout of the operator that view is derived by;
  // the parent has no operator of its own, so nothing goes.
  EXPECT_EQ(_parent->RemoveCallout(_parent), S_OK);  // not the parent's own operator
  EXPECT_EQ(_parent->GetCalloutList().Size(), 1);
  EXPECT_EQ(_parent->RemoveCallout(_derived), S_OK);
  EXPECT_EQ(_parent->GetCalloutList().Size(), 0);
  // A null operator is refused with E_INVALIDARG.
  EXPECT_EQ(_parent->AddCallout(QELISpecObject_var(), 1), E_INVALIDARG);
}

TEST_F(SheetViewCalloutTest,
       PastedViewLosesItsCalloutsAndAlignmentAndItsParentShowsItsCalloutAgain) {
  // The derived view shows a callout of its own, and is aligned on the parent view.
  QELISpecObject_var section = MakeOperator(&QELIDrwFactory::CreateSection, _derived);
  // The section is shown by the derived view, so the derived view carries a callout of its own
  // into the copy.
  ASSERT_EQ(_derived->AddCallout(section, 1), S_OK);
  QELISpecObject_var derivedMakeUp = MakeUpFeatureOf(_derived);
  QELISpecObject_var parentMakeUp = MakeUpFeatureOf(_parent);
  void* made = nullptr;
  QELIWskParm_var x0 = Parm(parentMakeUp, "X"), y0 = Parm(parentMakeUp, "Y"),
                  x = Parm(derivedMakeUp, "X"), y = Parm(derivedMakeUp, "Y");
  // The 100 and 0 match the distance from the parent at (0, 0) to the derived view at (100, 0);
  // the relation is made from the four X and Y parameters of the two make-ups.
  ASSERT_EQ(_factory->CreateRelation(x0, y0, x, y, 100, 0, IID_QELISpecObject, &made), S_OK);
  QELISpecObject_var relationFeature(static_cast<QELISpecObject*>(made), QELAdopt);
  // The make-up keeps the relation in its "Relation" attribute, the link checked to be gone from
  // the copy.
  Link(derivedMakeUp, "Relation", relationFeature);
  QELIWskRelation_var relation(relationFeature);
  relation->Activate();
  ASSERT_TRUE(relation && relation->IsActivated());

  QELIView_var copy = PastedView(_derived);
  ASSERT_EQ(copy->GetCalloutList().Size(), 1);  // copied with the view
  // Adjusting onto the sheet drops the copied callout and the copy's relation, and gives the
  // parent a callout for the projection the copy is derived by.
  Adjust(copy, _sheet);
  EXPECT_EQ(copy->GetCalloutList().Size(), 0);
  EXPECT_FALSE(Linked(MakeUpFeatureOf(copy), "Relation"));
  // The source keeps its callout and its alignment.
  EXPECT_EQ(_derived->GetCalloutList().Size(), 1);
  EXPECT_TRUE(relation->IsActivated());
  EXPECT_TRUE(Same(Linked(derivedMakeUp, "Relation"), relation));
  // The parent had no callout for the projection: it has one now, once.
  EXPECT_EQ(CalloutsFor(_parent, _projection), 1);
  // A second copy of the same view adjusted onto the sheet leaves the parent with its single
  // callout for the projection.
  Adjust(PastedView(_derived), _sheet);
  EXPECT_EQ(CalloutsFor(_parent, _projection), 1);
}

// --- view copy and update ----------------------------------------------------------

TEST_F(SheetViewCCPTest, ViewCopyCarriesItsMakeUpAndWhatItsDressUpPointsAt) {
  QELIView_var view = AddView(0, 0, "V"), elsewhere = AddView(200, 0, "W");
  QELISpecObject_var line = Line(elsewhere, 0), other = Line(elsewhere, 20),
                     element = Make("SVCTestElement");
  Link(element, "First", line);
  Link(element, "Second", other);
  ASSERT_EQ(view->GetDressUp()->AddText(element), S_OK);
  QELListValQELBaseUnknown_var boundary;
  // BoundaryExtract answers 1 and adds both lines the element points at, together with the view's
  // make-up.
  EXPECT_EQ(QELICutAndPastable_var(view)->BoundaryExtract(boundary, nullptr, DrwFormat()), 1);
  EXPECT_TRUE(boundary.Locate(QELBaseUnknown_var(line)));
  EXPECT_TRUE(boundary.Locate(QELBaseUnknown_var(other)));
  EXPECT_TRUE(boundary.Locate(QELBaseUnknown_var(MakeUpFeatureOf(view))));

  // Another format: the default boundary only.
  QELListValQELBaseUnknown_var plain;
  // Under a format other than the drawing's, neither the pointed lines nor the make-up are added.
  QELICutAndPastable_var(view)->BoundaryExtract(plain, nullptr,
                                                QELFormat::RegisterFormat("SVCOther"));
  EXPECT_FALSE(plain.Locate(QELBaseUnknown_var(line)));
  EXPECT_FALSE(plain.Locate(QELBaseUnknown_var(MakeUpFeatureOf(view))));
}

TEST_F(SheetViewCCPTest, EachPastedMakeUpPlacesTheCopyOfItsOwnView) {
  QELIView_var a = AddView(0, 0, "A"), b = AddView(50, 0, "B");
  QELIView_var copyA(Make(&QELIDrwFactory::CreateView)), copyB(Make(&QELIDrwFactory::CreateView));
  QELISpecObject_var makeUpA = MakeUpFeatureOf(a), makeUpB = MakeUpFeatureOf(b);
  QELISpecObject_var copyMakeUpA = Make(&QELIDrwFactory::CreateViewMakeUp);
  QELISpecObject_var copyMakeUpB = Make(&QELIDrwFactory::CreateViewMakeUp);
  // Both make-up copies point at the first view met: the update sets each right.
  Link(copyMakeUpA, "View", copyA);
  Link(copyMakeUpB, "View", copyA);
  QELBaseUnknown_Associations table;
  table.AddAssociation(a, copyA);
  table.AddAssociation(makeUpA, copyMakeUpA);
  table.AddAssociation(b, copyB);
  table.AddAssociation(makeUpB, copyMakeUpB);
  QELListValQELBaseUnknown_var objects;
  // The copy has no dress-up element of the test type, so the update answers 1.
  EXPECT_EQ(QELICutAndPastable_var(copyB)->Update(table, DrwFormat(), objects), 1);
  EXPECT_TRUE(Same(Linked(copyMakeUpB, "View"), copyB));
  EXPECT_TRUE(Same(Linked(copyMakeUpA, "View"), copyA));
}

TEST_F(SheetViewCCPTest, ViewUpdatePassesOnTheLastNonZeroAnswerOfItsDressUp) {
  QELIView_var view = AddView(0, 0, "V");
  view->GetDressUp()->AddText(Make("SVCTestElement"));
  QELBaseUnknown_Associations table;
  QELListValQELBaseUnknown_var objects;
  // The view's dress-up holds one test element, so its 7 is passed on; under another format the 7
  // is not passed on and the view answers 1.
  EXPECT_EQ(QELICutAndPastable_var(view)->Update(table, DrwFormat(), objects), 7);
  EXPECT_EQ(
      QELICutAndPastable_var(view)->Update(table, QELFormat::RegisterFormat("SVCOther"), objects),
      1);
}

// --- sheet -------------------------------------------------------------------------

TEST_F(SheetViewCCPTest, SheetCopyCarriesThePointedElementsOfEveryViewDuplicatesIncluded) {
  QELIView_var one = AddView(0, 0, "A"), two = AddView(10, 0, "B");
  // Geometry of another sheet: the copied sheet holds it only through the pointers.
  QELISheet_var other = _sample.AddSheet();
  const int front = 0;
  QELISpecObject_var line = Line(_sample.AddView(front, 0, 0, 1., other), 0);
  // Each of the two views gets its own test element, both pointing at the same line on the other
  // sheet.
  for (const QELIView_var& view : {one, two}) {
    QELISpecObject_var element = Make("SVCTestElement");
    Link(element, "First", line);
    view->GetDressUp()->AddText(element);
  }
  QELListValQELBaseUnknown_var boundary;
  EXPECT_EQ(QELICutAndPastable_var(_sheet)->BoundaryExtract(boundary, nullptr, DrwFormat()), 1);
  int lines = 0;
  // The line is listed twice, once for each view: the sheet's boundary keeps duplicates.
  for (const QELBaseUnknown_var& entry : boundary) lines += Same(entry, line) ? 1 : 0;
  EXPECT_EQ(lines, 2);
  QELBaseUnknown_Associations table;
  QELListValQELBaseUnknown_var objects;
  // The sheet passes on the 7 of its views' dress-up elements.
  EXPECT_EQ(QELICutAndPastable_var(_sheet)->Update(table, DrwFormat(), objects), 7);
}

TEST_F(SheetViewCCPTest, PastedSheetBecomesTheCurrentSheetAndEmptiesTheUndoHistory) {
  QELFrmEditor& editor = *QELFrmEditor::GetCurrentEditor();
  QELListValQELBaseUnknown_var objects;
  objects.Append(QELBaseUnknown_var(_sheet));
  QELListValQELBaseUnknown_var pasted = CopyPaste(objects);
  QELISheet_var copy;
  for (const QELBaseUnknown_var& object : pasted)
    if (QELISheet_var(object)) copy = QELISheet_var(object);
  ASSERT_TRUE(copy);
  Adjust(copy, _sheet);  // not a drawing: nothing
  EXPECT_EQ(_drawing->GetSheetList().Size(), 1);
  // The empty count stays 0 after the adjust onto a sheet and becomes 1 once the copy is added to
  // the drawing and made current.
  EXPECT_EQ(editor.GetNoEngine()->GetEmptyCount(), 0);
  Adjust(copy, _drawing);
  EXPECT_EQ(_drawing->GetSheetList().Size(), 2);
  EXPECT_TRUE(Same(_drawing->GetCurrentSheet(), copy));
  EXPECT_EQ(editor.GetNoEngine()->GetEmptyCount(), 1);
}

TEST_F(SheetViewCCPTest, RemovingADetailSheetRemovesTheInstancesOfItsDetails) {
  QELISpecObject_var detail = NewDetail();
  QELISpecObject_var makeUp = Make(&QELIDrwFactory::CreateViewMakeUp);
  Link(makeUp, "View", detail);
  QELISpecObject_var instance = InstanceOf(detail);
  QELListValQELBaseUnknown_var boundary;
  // A working sheet adds nothing.
  EXPECT_EQ(QELICutAndPastable_var(_sheet)->BoundaryRemove(boundary, nullptr, DrwFormat()), 1);
  EXPECT_FALSE(boundary.Locate(QELBaseUnknown_var(instance)));
  ASSERT_EQ(_sheet->ConvertToDetailSheet(), S_OK);
  // Once the sheet is a detail sheet holding the detail's make-up, removing the sheet takes the
  // instance along too.
  ASSERT_EQ(_sheet->AddViewMakeUp(MakeUpOf(makeUp).get(), 1), S_OK);
  boundary.RemoveAll();
  EXPECT_EQ(QELICutAndPastable_var(_sheet)->BoundaryRemove(boundary, nullptr, DrwFormat()), 1);
  EXPECT_TRUE(boundary.Locate(QELBaseUnknown_var(instance)));
}

// --- details -----------------------------------------------------------------------

TEST_F(SheetViewCCPTest, PastedDetailJoinsTheSheetKeepingItsPlace) {
  QELISpecObject_var detail = NewDetail();
  QELISpecObject_var makeUp = Make(&QELIDrwFactory::CreateViewMakeUp);
  Link(makeUp, "View", detail);
  // The position set here, (7, 8), is the one the detail keeps once it joins the sheet.
  MakeUpOf(makeUp)->SetPosition(7, 8);
  ASSERT_EQ(_sheet->ConvertToDetailSheet(), S_OK);
  Adjust(detail, _drawing);  // not a sheet: nothing
  EXPECT_FALSE(QELIView_var(detail)->GetSheet());
  Adjust(detail, _sheet);
  EXPECT_TRUE(Same(QELIView_var(detail)->GetSheet(), _sheet));
  EXPECT_EQ(Position(QELIView_var(detail)), std::make_pair(7.0, 8.0));
  QELListValQELBaseUnknown_var first, second;
  first.Append(QELBaseUnknown_var(detail));
  // A detail reports no pointed elements: the list handed in with the detail in it comes back
  // empty.
  EXPECT_EQ(QELIDrwElement_var(detail)->GetPointedElements(first, second), 0);
  EXPECT_EQ(first.Size(), 0);
}

TEST_F(SheetViewCCPTest, PastedInstanceJoinsTheFeaturesOfTheReceivingDetail) {
  QELISpecObject_var detail = NewDetail(), other = NewDetail();
  QELISpecObject_var instance = InstanceOf(other);
  Adjust(instance, detail);
  // The instance becomes the first entry of the receiving detail's feature list.
  EXPECT_TRUE(Same(Linked(detail, "_FtrList", 1), instance));
}

// --- towards a part ----------------------------------------------------------------

TEST_F(SheetViewCCPTest, DrawingConstraintsFollowTheCopiesOfTheirElements) {
  // A 2D detail keeps its drawing constraints among its features; the constrained
  // elements are lines of its sketch, their copies lines of a view's.
  QELISpecObject_var detail = NewDetail();
  ASSERT_TRUE(detail);
  QELIView_var asView(detail), other = AddView(0, 0, "V");
  QELISpecObject_var a = Line(asView, 0), b = Line(asView, 20), copyA = Line(other, 0), copyB = Line(other, 20);
  // Both constraints are made from the test catalog's "ConstraintDRW" start-up, which the
  // session's own search would not reach.
  QELISpecObject_var both = Make("ConstraintDRW"), headless = Make("ConstraintDRW");
  ASSERT_TRUE(both && headless);
  Link(both, "elts", a);
  Link(both, "elts", b);
  Link(headless, "elts", b);
  // headless ends up with an empty first entry and a as its second, since the Link after the unset
  // appends at position 2.
  F(headless)->UnsetValue(Key(headless, "elts"), 1);
  Link(headless, "elts", a);
  Link(detail, "_FtrList", both);
  Link(detail, "_FtrList", headless);
  QELBaseUnknown_Associations table;
  table.AddAssociation(a, copyA);
  table.AddAssociation(b, copyB);
  QELListValQELBaseUnknown_var objects;
  // Under the part format the detail's update re-points each constraint through the table: both
  // gets copyA and copyB, while headless, whose first entry is empty, keeps a in its second
  // although a has a copy.
  QELICutAndPastable_var(detail)->Update(table, PartFormat(), objects);
  EXPECT_TRUE(Same(Linked(both, "elts", 1), copyA));
  EXPECT_TRUE(Same(Linked(both, "elts", 2), copyB));
  EXPECT_FALSE(Linked(headless, "elts", 1));
  EXPECT_TRUE(Same(Linked(headless, "elts", 2), a));
}

TEST_F(SheetViewCCPTest, ViewPastedIntoAPartBecomesASketchWithoutItsMakeUp) {
  QELIView_var view = AddView(0, 0, "V");
  QELDocument* part = QELPartFeatureDocument::Create();
  QELContainer* partContainer = QELPartFeatureDocument::GetPartContainer(part);
  ASSERT_TRUE(partContainer);
  QELListValQELBaseUnknown_var selection, boundary, targets;
  selection.Append(QELBaseUnknown_var(view));
  QELICutAndPastable_var(view)->BoundaryExtract(boundary, nullptr, DrwFormat());
  QELICutAndPastable_var ccp(view);
  // The boundary is gathered under the drawing format but extracted and pasted under the part
  // format, with the part container as the only target.
  ccp->Extract(boundary, PartFormat());
  targets.Append(QELBaseUnknown_var(partContainer));
  QELListValQELBaseUnknown_var clipboard = QELClipboard::Get().GetObjects();
  QELListValQELBaseUnknown_var pasted = ccp->Paste(clipboard, &targets, PartFormat());
  ASSERT_GE(pasted.Size(), 1);
  // The first pasted object is a feature of type "Sketch".
  EXPECT_STREQ(QELISpecObject_var(pasted[1])->GetType().ConvertToChar(), "Sketch");
  QELListValQELBaseUnknown_var members;
  QELIContainer_var(partContainer)->ListMembersHere("QELISpecObject", members);
  // No member of the part container answers the make-up interface, so no make-up came along; any
  // found is released after the failed check.
  for (const QELBaseUnknown_var& member : members) {
    QELIDftViewMakeUp* makeUp = nullptr;
    member->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp));
    EXPECT_FALSE(makeUp) << QELISpecObject_var(member)->GetType().ConvertToChar();
    if (makeUp) makeUp->Release();
  }
  part->Close();
  part->Release();
}

}  // namespace
