// The copy and paste of annotation components: the references of an annotation and
// of its leaders as pointed elements, their re-pointing after a paste, and how a
// pasted annotation joins its view.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IDMLine2D.h"
#include "QELCallbackManager.h"
#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwAnnotationComponentCCP.h"
#include "QELDrwConnectorFactory.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwTestDrawItemOps.h"
#include "QELEventSubscriber.h"
#include "QELException.h"
#include "QELGeoFactory.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDrawItem.h"
#include "QELIDrawing.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLeader.h"
#include "QELIGenerSpec.h"
#include "QELIModelEvents.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELMathBox2D.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELSpecObject.h"
#include "QELSurface.h"
#include "QELTextFactory.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "QELTrace.h"
#include "TIE_IDMLine2D.h"
#include "TIE_QELIDrawItem.h"
#include "TIE_QELIDrwAnnotation.h"
#include "TIE_QELIDrwAssociativeOrientation.h"
#include "TIE_QELIDrwAssociativePosition.h"
#include "TIE_QELIDrwEltInView.h"
#include "TIE_QELIDrwEltWithLeader.h"

namespace {

// Every attribute helper below goes through this: it reaches the spec object behind any object, so
// the helpers work on plain objects and on interface handles alike.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The key is adopted, so the var releases the reference GetAttrKey hands back once the caller is
// done with it.
QELISpecAttrKey_var Key(QELBaseUnknown* feature, const char* name) {
  return QELISpecAttrKey_var(F(feature)->GetAttrKey(name), QELAdopt);
}
// Answers an empty var when the type has no such attribute or the position holds no value, so
// callers can test the result instead of failing; single-valued attributes sit at position 0,
// while leaders appended by AddLeader start at position 1.
QELISpecObject_var FeatureAt(QELBaseUnknown* feature, const char* name, int position = 0) {
  QELISpecAttrKey_var key = Key(feature, name);
  if (!key || !F(feature)->HasValue(key, position)) return {};
  return QELISpecObject_var(F(feature)->GetSpecObject(key, position), QELAdopt);
}
void SetFeature(QELBaseUnknown* feature, const char* name, const QELISpecObject_var& value,
                int position = 0) {
  F(feature)->SetSpecObject(Key(feature, name), value, position);
}
// An unset integer reads as 0, so "Updates" counts from zero and a position whose "Count" was
// never set answers as code 0.
int IntAt(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  return F(feature)->HasValue(key, 0) ? F(feature)->GetInteger(key, 0) : 0;
}
void SetInt(QELBaseUnknown* feature, const char* name, int value) {
  F(feature)->SetInteger(Key(feature, name), value, 0);
}

// What a generated item of the tests comes from.
struct ACCItemData {
  // The faces GetProvFaces reports for the item.
  std::vector<QELFace*> faces;
  // The body GetBody reports for the item.
  QELBody_var body;
};
// One function-local map shared by every ACCTestItem and every test, keyed by implementation
// pointer; TearDown empties it so a later object at a reused address starts with no data.
std::map<const QELBaseUnknown*, ACCItemData>& ItemData() {
  static std::map<const QELBaseUnknown*, ACCItemData> data;
  return data;
}

}  // namespace

// What associative positions and orientations share: the followed element is
// "PositionnalReference", and each recomputation is counted in "Updates".
class ACCTestReferenceOps : public QELBaseUnknown {
 public:
  // Empty when no reference was set, as for the orientations that follow nothing.
  QELISpecObject_var GetReferenceElement() { return FeatureAt(GetImpl(), "PositionnalReference"); }
  unsigned char IsWobbly() { return 0; }
  HRESULT ComputeProcess(QELBaseUnknown*, QELBaseUnknown*, const double*, int) { return E_NOTIMPL; }
  HRESULT SetReferenceView(const QELIView_var&) { return E_NOTIMPL; }
  // Each rebuild adds one, so two pastes leave 2, which the view paste test reads back.
  HRESULT UpdateProcess() {
    SetInt(GetImpl(), "Updates", IntAt(GetImpl(), "Updates") + 1);
    return S_OK;
  }
  HRESULT ValidateModelTree() { return E_NOTIMPL; }
};

// An associative position with "Count" references (1: code 0, 2: code 1); any other
// count is answered as the code itself.
class ACCTestPosition : public ACCTestReferenceOps {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetPosition(double&, double&) { return E_NOTIMPL; }
  int GetPositioningBehavior() { return 0; }
  HRESULT SetPositioningBehavior(int) { return E_NOTIMPL; }
  double GetRelativeShift() { return 0; }
  HRESULT SetRelativeShift(double) { return E_NOTIMPL; }
  int GetProjectingMode() { return 0; }
  HRESULT SetProjectingMode(int) { return E_NOTIMPL; }
  HRESULT ComputeReferenceToMarkupable(QELIDrwMarkupable_var&) { return E_NOTIMPL; }
  HRESULT ComputeObjectToMarkupable(QELBaseUnknown*, QELIDrwMarkupable**) { return E_NOTIMPL; }
  // Count 1 fills only primary and returns 0; count 2 fills both and returns 1; any other count,
  // such as 7, returns that number and leaves both outputs untouched, which is how the tests make
  // the walk stop on an unknown code.
  HRESULT GetReferences(QELISpecObject** primary, QELISpecObject** secondary) {
    int count = IntAt(GetImpl(), "Count");
    if (count != 1 && count != 2) return count;
    Hand(FeatureAt(GetImpl(), "PositionnalReference"), primary);
    if (count == 2) Hand(FeatureAt(GetImpl(), "SecondaryReference"), secondary);
    return count - 1;
  }

 private:
  // The caller receives an owned reference: the raw pointer is stored and AddRef'd, and an empty
  // value is handed on as null without a count.
  static void Hand(const QELISpecObject_var& value, QELISpecObject** out) {
    *out = value;
    if (*out) (*out)->AddRef();
  }
};

// An associative orientation whose working parts are the shared reference read and the rebuild
// counter; every setter answers E_NOTIMPL.
class ACCTestOrientation : public ACCTestReferenceOps {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetPointElemCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetPointViewCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetPointSheetCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetViewElemCriteria(double, double) { return E_NOTIMPL; }
  HRESULT SetSheetElemCriteria(double, double) { return E_NOTIMPL; }
  // Reports 1 and leaves both lists as they were.
  int GetResult(QELListPtr<QELMathPoint2D>&, QELListPtr<QELMathDirection2D>&) { return 1; }
  HRESULT ComputeReferenceToOrientable(QELIDrwOrientable_var&) { return E_NOTIMPL; }
};

// An annotation with its "Position", "Orientation" and "Leaders" components.
class ACCTestAnnotation : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT InitPosition(double, double, double) { return E_NOTIMPL; }
  HRESULT GetPosition(double&, double&) { return E_NOTIMPL; }
  HRESULT SetPosition(double, double) { return E_NOTIMPL; }
  HRESULT Move(double, double) { return E_NOTIMPL; }
  double GetOrientation() { return 0; }
  HRESULT SetOrientation(double) { return E_NOTIMPL; }
  HRESULT Rotate(double) { return E_NOTIMPL; }
  // Answers S_OK even when "Position" is unset, handing back an empty position.
  HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var& position) {
    position = QELIDrwAssociativePosition_var(FeatureAt(GetImpl(), "Position"));
    return S_OK;
  }
  int SetAssociativePosition(QELBaseUnknown_var, double, int, int, int) { return 0; }
  HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var) { return E_NOTIMPL; }
  HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var& orientation) {
    orientation = QELIDrwAssociativeOrientation_var(FeatureAt(GetImpl(), "Orientation"));
    return S_OK;
  }
  HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var) { return E_NOTIMPL; }

  // Fails when no leader sits at that position, e.g. position 0 or one past the last appended
  // leader.
  HRESULT GetLeader(QELIDrwLeader_var& leader, int position) {
    leader = QELIDrwLeader_var(FeatureAt(GetImpl(), "Leaders", position));
    return leader ? S_OK : E_FAIL;
  }
  // The size of the "Leaders" list, i.e. how many AddLeader calls were made.
  int GetNbLeaders() { return F(GetImpl())->GetListSize(Key(GetImpl(), "Leaders")); }
  HRESULT AddLeader(QELIDrwLeader_var) { return E_NOTIMPL; }
  HRESULT RemoveLeader(int) { return E_NOTIMPL; }
  HRESULT RemoveLeader(QELIDrwLeader_var) { return E_NOTIMPL; }
  HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>&, QELRawCollint&) { return E_NOTIMPL; }
  QELMathPoint2D GetLeaderAnchorPoint(int) { return {}; }
  HRESULT GetAnchorLeaderDelta(QELRawColldouble&) { return E_NOTIMPL; }
  HRESULT GetAnchorLeaderDirections(QELRawColldouble&, QELListPtr<QELMathVector2D>&) {
    return E_NOTIMPL;
  }
  HRESULT SetLeadersVisualization(int) { return E_NOTIMPL; }
  int GetLeadersVisualization() { return 1; }
};

// Sketch geometry lying in the view held by its "View".
class ACCTestLine : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetLineData(double*, double*) { return E_NOTIMPL; }
  // Empty when "View" was never set, which is what makes a line "a target in no view" in the
  // refusal cases.
  QELIView_var GetParentView() { return QELIView_var(FeatureAt(GetImpl(), "View")); }
};

// An element lying in the view held by its "View", that is no geometry.
class ACCTestPlaced : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetParentView() { return QELIView_var(FeatureAt(GetImpl(), "View")); }
};

// A generated item of the view held by its "View", coming from the faces and body of
// ItemData.
class ACCTestItem : public ACCTestPlaced, public DrwTestDrawItemOps {
  QEL_DECLARE_CLASS
 public:
  // operator[] inserts an empty entry for an item never registered in ItemData, so such an item
  // reports no face at all.
  QELListPtr<QELFace> GetProvFaces() {
    QELListPtr<QELFace> faces;
    for (QELFace* face : ItemData()[GetImpl()].faces) faces.Append(face);
    return faces;
  }
  QELBody_var GetBody() { return ItemData()[GetImpl()].body; }
};

// Each class becomes a code extension of the start-up type of the same name; the ties below give
// it the interfaces the code under test queries.
QEL_IMPLEMENT_CLASS(ACCTestPosition, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestPosition")
QEL_TIE(QELIDrwAssociativePosition, ACCTestPosition, 5);
QEL_IMPLEMENT_CLASS(ACCTestOrientation, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestOrientation")
QEL_TIE(QELIDrwAssociativeOrientation, ACCTestOrientation, 5);
QEL_IMPLEMENT_CLASS(ACCTestAnnotation, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestAnnotation")
QEL_TIE(QELIDrwAnnotation, ACCTestAnnotation, 5);
// The annotation answers both as an annotation and as an element with leaders.
QEL_TIE(QELIDrwEltWithLeader, ACCTestAnnotation, 5);
QEL_IMPLEMENT_CLASS(ACCTestLine, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestLine")
QEL_TIE(IDMLine2D, ACCTestLine, 5);
// Only the line answers IDMLine2D; ACCTestPlaced lacks it, which is what makes it "no geometry".
QEL_TIE(QELIDrwEltInView, ACCTestLine, 5);
QEL_IMPLEMENT_CLASS(ACCTestPlaced, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestPlaced")
QEL_TIE(QELIDrwEltInView, ACCTestPlaced, 5);
QEL_IMPLEMENT_CLASS(ACCTestItem, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "ACCTestItem")
QEL_TIE(QELIDrawItem, ACCTestItem, 5);
// The item answers as a draw item and as an element in a view.
QEL_TIE(QELIDrwEltInView, ACCTestItem, 5);

namespace {

using K = QELAttrKind;
using List = QELListValQELBaseUnknown_var;
using Objects = std::vector<QELBaseUnknown*>;

// The annotation start-up derives from "DrwAnnotationComponent", the late type the copy-paste
// extension is bound to, so every made annotation gets that extension; "Leaders" is a list of
// components, filled at positions from 1.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("ACCTestAnnotation", "DrwAnnotationComponent")
      .AddAttribute("Position", K::Component)
      .AddAttribute("Orientation", K::Component)
      .AddAttribute("Leaders", K::List, K::Component);
  catalog.AddStartUp("ACCTestPosition", "DrwAssociativePosition")
      .AddAttribute("PositionnalReference", K::SpecObject)
      .AddAttribute("SecondaryReference", K::SpecObject)
      .AddAttribute("Count", K::Integer)
      .AddAttribute("Updates", K::Integer);
  catalog.AddStartUp("ACCTestOrientation", "DrwAssociativeOrientation")
      .AddAttribute("PositionnalReference", K::SpecObject)
      .AddAttribute("Updates", K::Integer);
  // Lines, placed elements and items only need the view they lie in.
  catalog.AddStartUp("ACCTestLine").AddAttribute("View", K::SpecObject);
  catalog.AddStartUp("ACCTestPlaced").AddAttribute("View", K::SpecObject);
  catalog.AddStartUp("ACCTestItem").AddAttribute("View", K::SpecObject);
}
// Registration runs during static initialization; the comma expression yields true so SetUp can
// assert it happened before any catalog load.
const bool registered = (QELCatalogRegistry::Register("ACCTestCatalog.feat", &DefineCatalog), true);

// Null entries become nullptr instead of being dropped, so positions in the pointed-element layout
// can be compared entry by entry.
Objects Of(const List& list) {
  Objects objects;
  for (const QELBaseUnknown_var& entry : list)
    objects.push_back(entry ? entry->GetImpl() : nullptr);
  return objects;
}
QELBaseUnknown* Impl(const QELISpecObject_var& feature) {
  return feature ? feature->GetImpl() : nullptr;
}

// Records the created object and its father for each QELCreate it hears; other notifications are
// ignored by the cast.
class ACCTestListener : public QELEventSubscriber {
 public:
  void OnCreate(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    if (auto* create = dynamic_cast<QELCreate*>(notification))
      heard.push_back({create->GetObject()->GetImpl(), create->GetFather()->GetImpl()});
  }
  std::vector<std::pair<QELBaseUnknown*, QELBaseUnknown*>> heard;
};

// A drawing document without a drawing root, unless the test asks for the sample drawing.
class DrwAnnotationComponentCCPTest : public ::testing::Test {
 protected:
  // The catalog must be loaded into "QELDrwCont" before Make can find any test start-up; the
  // drawing fixture's constructor has already set _withDrawing when gtest calls SetUp.
  void SetUp() override {
    ASSERT_TRUE(registered);
    if (_withDrawing) _sample = std::make_unique<QELDrwSampleDrawing>();
    // With a sample, the document belongs to it; otherwise it is created here and closed in
    // TearDown.
    _document = _sample ? _sample->Document() : QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    _container =
        QELIContainer_var(QELBaseUnknown_var(compound->FindContainer("QELDrwCont"), QELAdopt));
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog("ACCTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    // LoadCatalog hands back a reference to the container, released at once since only the load
    // matters.
    static_cast<QELIContainer*>(catalog)->Release();
    // A non-null element proves the annotation answers the drawing element interface of the
    // copy-paste extension.
    _annotation = Make("ACCTestAnnotation");
    _element = QELIDrwElement_var(_annotation);
    ASSERT_TRUE(_element);
  }
  // The handles are dropped before the document goes, so none outlives its container; with a
  // sample, its destructor disposes of the document, hence the early return.
  void TearDown() override {
    ItemData().clear();
    _element = QELIDrwElement_var();
    _annotation = QELISpecObject_var();
    _container = QELIContainer_var();
    if (_sample) {
      _sample.reset();
      return;
    }
    _document->Close();
    _document->Release();
  }
  // A feature of the container's catalogs, the test catalog's included (the session
  // searches the draft catalog only).
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    // A failed search and an empty result both give an empty var, so a later use fails visibly.
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    // The instance gets an empty name and is created in the test container.
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  // A position of the owner following one or two references (count 1 or 2).
  QELISpecObject_var AddPosition(const QELISpecObject_var& owner, int count,
                                 const QELISpecObject_var& primary,
                                 const QELISpecObject_var& secondary = {}) {
    // Count is written before the references; a leader receives the position through SetAssocPos,
    // an annotation through its "Position" attribute.
    QELISpecObject_var position = Make("ACCTestPosition");
    SetInt(position, "Count", count);
    if (primary) SetFeature(position, "PositionnalReference", primary);
    if (secondary) SetFeature(position, "SecondaryReference", secondary);
    if (QELIDrwLeader_var leader = QELIDrwLeader_var(owner))
      leader->SetAssocPos(QELIDrwAssociativePosition_var(position));
    else
      SetFeature(owner, "Position", position);
    return position;
  }
  QELISpecObject_var AddOrientation(const QELISpecObject_var& owner,
                                    const QELISpecObject_var& reference) {
    // Same split as AddPosition: SetAssocOrient for a leader, the "Orientation" attribute
    // otherwise; an empty reference leaves the orientation following nothing.
    QELISpecObject_var orientation = Make("ACCTestOrientation");
    if (reference) SetFeature(orientation, "PositionnalReference", reference);
    if (QELIDrwLeader_var leader = QELIDrwLeader_var(owner))
      leader->SetAssocOrient(QELIDrwAssociativeOrientation_var(orientation));
    else
      SetFeature(owner, "Orientation", orientation);
    return orientation;
  }
  QELISpecObject_var AddLeader() {
    // Appending at size + 1 puts the first leader at position 1, the second at 2.
    QELISpecObject_var leader(QELTextFactory::CreateLeader(_container));
    SetFeature(_annotation, "Leaders", leader,
               F(_annotation)->GetListSize(Key(_annotation, "Leaders")) + 1);
    return leader;
  }
  // Calls one factory creation method through a member pointer, e.g. CreateView, expects S_OK and
  // adopts the returned object.
  QELISpecObject_var Create(HRESULT (QELIDrwFactory::*create)(const IID&, void**)) {
    void* out = nullptr;
    QELIDrwFactory_var handle(_container);
    QELIDrwFactory* factory = handle;
    EXPECT_EQ((factory->*create)(IID_QELISpecObject, &out), S_OK);
    return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
  }
  // The sample drawing's current sheet, its main view made current.
  QELIView_var DrawingWithCurrentView() {
    // Without the sample there is no drawing, and the empty view makes the caller's assertion
    // fail.
    if (!_sample) return {};
    QELISheet_var sheet = _sample->Sheet();
    _sample->Drawing()->SetCurrentSheet(sheet);  // adding the first sheet does not make it current
    sheet->SetCurrentView(sheet->GetMainView());
    return sheet->GetCurrentView();
  }
  // Pastes the annotation onto the target; an empty target is allowed and reaches AdjustForPaste
  // as is.
  void Adjust(QELISpecObject_var target) { _element->AdjustForPaste(target); }
  // The attribute comes first and its holder second, the reverse of FeatureAt.
  QELISpecObject_var Ref(const char* attribute, const QELISpecObject_var& holder) {
    return FeatureAt(holder, attribute);
  }

  // Set only by the drawing fixture's constructor, read once in SetUp.
  bool _withDrawing = false;
  std::unique_ptr<QELDrwSampleDrawing> _sample;
  // Owned by the test only when no sample was made.
  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELISpecObject_var _annotation;
  QELIDrwElement_var _element;
};

// The sample drawing: its drawing root, its sheet and its views made by its factory.
class DrwAnnotationComponentInDrawingTest : public DrwAnnotationComponentCCPTest {
 protected:
  // Runs before SetUp, so the sample drawing and its document are made.
  DrwAnnotationComponentInDrawingTest() { _withDrawing = true; }
};

// The copy-paste extension is a data extension of "DrwAnnotationComponent" built on
// "ObjectCCP_SPEC".
TEST_F(DrwAnnotationComponentCCPTest, AnnotationAnswersAsADrawingElementThatCopiesAndPastes) {
  EXPECT_TRUE(QELICutAndPastable_var(_annotation));
  QELMetaClass* meta = QELDrwAnnotationComponentCCP::MetaObject();
  EXPECT_STREQ(meta->GetBase()->IsA(), "ObjectCCP_SPEC");
  EXPECT_STREQ(meta->GetLateType(), "DrwAnnotationComponent");
  EXPECT_EQ(meta->GetKind(), QELClassKind::DataExtension);
}

TEST_F(DrwAnnotationComponentCCPTest, PointedElementsListTheAnnotationsThenItsLeadersReferences) {
  // Layout: the first list takes the annotation's position references, primary then secondary,
  // then its orientation's; the second takes each leader's position then orientation. The first
  // leader's orientation follows nothing and still takes a nullptr entry, while a missing
  // orientation or a bare leader takes none.
  QELISpecObject_var a = Make("ACCTestLine"), b = Make("ACCTestLine"), c = Make("ACCTestLine"),
                     d = Make("ACCTestLine"), e = Make("ACCTestLine");
  AddPosition(_annotation, 2, a, b);
  AddOrientation(_annotation, c);
  QELISpecObject_var first = AddLeader(), second = AddLeader(), bare = AddLeader();
  AddPosition(first, 1, d);
  AddOrientation(first, QELISpecObject_var());  // an orientation that follows nothing
  AddPosition(second, 1, e);
  List one, two;
  one.Append(QELBaseUnknown_var(a));  // emptied by the call
  EXPECT_EQ(_element->GetPointedElements(one, two), S_OK);
  EXPECT_EQ(Of(one), (Objects{Impl(a), Impl(b), Impl(c)}));
  EXPECT_EQ(Of(two), (Objects{Impl(d), nullptr, Impl(e)}));
}

TEST_F(DrwAnnotationComponentCCPTest, ReferenceCodeOtherThanZeroOrOneStopsTheWalk) {
  // The annotation has no position here, so its only entry is the orientation's; the leader's
  // position answers 7 before anything reaches the second list.
  QELISpecObject_var a = Make("ACCTestLine");
  AddOrientation(_annotation, a);
  QELISpecObject_var leader = AddLeader();
  QELISpecObject_var position = AddPosition(leader, 7, a);
  List one, two;
  EXPECT_EQ(_element->GetPointedElements(one, two), 7);
  EXPECT_EQ(Of(one), (Objects{Impl(a)}));
  EXPECT_EQ(two.Size(), 0);
  // Setting walks the same way and stops on the same code.
  EXPECT_EQ(_element->SetPointedElements(one, two), 7);

  SetInt(position, "Count", 1);
  // The annotation's position is read first, so code 3 stops the walk before any entry is added;
  // the entry left over from the earlier call is gone too.
  AddPosition(_annotation, 3, a);
  EXPECT_EQ(_element->GetPointedElements(one, two), 3);
  EXPECT_EQ(one.Size() + two.Size(), 0);
}

// An orientation without reference takes an entry in both directions, so that the
// leaders after it read their own entries.
TEST_F(DrwAnnotationComponentCCPTest, SetWritesBackTheSameLayoutAndUnsetsEmptiedEntries) {
  // Before the change the first list is {a, b, c} and the second {nullptr for the free
  // orientation, a, b}; lists are indexed from 1.
  QELISpecObject_var a = Make("ACCTestLine"), b = Make("ACCTestLine"), c = Make("ACCTestLine");
  QELISpecObject_var position = AddPosition(_annotation, 2, a, b);
  QELISpecObject_var orientation = AddOrientation(_annotation, c);
  QELISpecObject_var first = AddLeader(), second = AddLeader();
  QELISpecObject_var freeOrientation = AddOrientation(first, QELISpecObject_var());
  QELISpecObject_var leaderPosition = AddPosition(second, 1, a);
  QELISpecObject_var leaderOrientation = AddOrientation(second, b);

  QELISpecObject_var x = Make("ACCTestLine"), y = Make("ACCTestLine"), z = Make("ACCTestLine");
  List one, two;
  ASSERT_EQ(_element->GetPointedElements(one, two), S_OK);
  ASSERT_EQ(two.Size(), 3);
  // Entry 1 is the primary reference, entry 2, now empty, the secondary, entry 3 the orientation's
  // reference.
  one[1] = QELBaseUnknown_var(x);
  one[2] = QELBaseUnknown_var();
  one[3] = QELBaseUnknown_var(y);
  two[1] = QELBaseUnknown_var(z);  // the free orientation's entry: not written
  two[2] = QELBaseUnknown_var(y);
  two[3] = QELBaseUnknown_var();
  EXPECT_EQ(_element->SetPointedElements(one, two), S_OK);
  EXPECT_EQ(Impl(Ref("PositionnalReference", position)), Impl(x));
  EXPECT_FALSE(Ref("SecondaryReference", position));
  EXPECT_EQ(Impl(Ref("PositionnalReference", orientation)), Impl(y));
  EXPECT_FALSE(Ref("PositionnalReference", freeOrientation));
  EXPECT_EQ(Impl(Ref("PositionnalReference", leaderPosition)), Impl(y));
  EXPECT_FALSE(Ref("PositionnalReference", leaderOrientation));
}

// One reference makes a layout of one entry, so empty lists are too short; both refusals leave the
// reference unchanged.
TEST_F(DrwAnnotationComponentCCPTest, ListsShorterThanTheLayoutOrHoldingNoFeatureAreRefused) {
  QELISpecObject_var a = Make("ACCTestLine");
  QELISpecObject_var position = AddPosition(_annotation, 1, a);
  List one, two;
  EXPECT_EQ(_element->SetPointedElements(one, two), E_INVALIDARG);
  EXPECT_EQ(Impl(Ref("PositionnalReference", position)), Impl(a));
  QELISpecAttrKey_var key = Key(a, "View");  // an attribute key is an object, not a feature
  one.Append(QELBaseUnknown_var(key));
  EXPECT_EQ(_element->SetPointedElements(one, two), E_INVALIDARG);
  EXPECT_EQ(Impl(Ref("PositionnalReference", position)), Impl(a));
}

// After a paste: a copied reference is followed by its copy, one left behind is unset
// on the annotation but kept on the leaders; a leader whose orientation follows nothing
// does not shift the entries of the leaders after it.
TEST_F(DrwAnnotationComponentCCPTest, UpdateAfterPasteRepointsTheAnnotationAndItsLeaders) {
  // source is copied as copy; behind has no copy in the table.
  QELISpecObject_var source = Make("ACCTestLine"), copy = Make("ACCTestLine"),
                     behind = Make("ACCTestLine");
  QELISpecObject_var position = AddPosition(_annotation, 1, source);
  QELISpecObject_var orientation = AddOrientation(_annotation, behind);
  QELISpecObject_var first = AddLeader(), second = AddLeader();
  QELISpecObject_var freeOrientation = AddOrientation(first, QELISpecObject_var());
  QELISpecObject_var secondPosition = AddPosition(second, 2, behind, source);
  QELISpecObject_var secondOrientation = AddOrientation(second, source);
  QELBaseUnknown_Associations table;
  table.AddAssociation(source, copy);
  List objects;
  // The association table and the drawing container's format are handed to Update, which answers
  // 1.
  EXPECT_EQ(QELICutAndPastable_var(_annotation)
                ->Update(table, QELFormat::RegisterFormat("QELDrwCont"), objects),
            1);
  EXPECT_EQ(Impl(Ref("PositionnalReference", position)), Impl(copy));
  // The annotation's orientation followed behind, which was not copied, so it is unset; the
  // leader's position keeps behind as primary and takes copy as secondary.
  EXPECT_FALSE(Ref("PositionnalReference", orientation));
  EXPECT_FALSE(Ref("PositionnalReference", freeOrientation));
  EXPECT_EQ(Impl(Ref("PositionnalReference", secondPosition)), Impl(behind));
  EXPECT_EQ(Impl(Ref("SecondaryReference", secondPosition)), Impl(copy));
  EXPECT_EQ(Impl(Ref("PositionnalReference", secondOrientation)), Impl(copy));
}

// The copy carries the annotation only with the geometry it follows.
TEST_F(DrwAnnotationComponentCCPTest, CopyCarriesTheAnnotationOnlyWithItsGeometry) {
  // The annotation follows a, so its copy depends on whether a is in the boundary.
  QELISpecObject_var a = Make("ACCTestLine");
  QELISpecObject_var position = AddPosition(_annotation, 1, a);
  QELICutAndPastable_var ccp(_annotation);
  QELFormat* format = QELFormat::RegisterFormat("QELDrwCont");
  List boundary;
  // An empty boundary answers 1 and gains nothing.
  EXPECT_EQ(ccp->BoundaryExtract(boundary, nullptr, format), 1);
  EXPECT_EQ(boundary.Size(), 0)
      << "the line is not copied: neither the annotation nor its position";
  boundary.Append(QELBaseUnknown_var(a));
  // With the line inside, the annotation and then its position are appended after it.
  ccp->BoundaryExtract(boundary, nullptr, format);
  EXPECT_EQ(Of(boundary), (Objects{Impl(a), Impl(_annotation), Impl(position)}));
}

TEST_F(DrwAnnotationComponentCCPTest, PasteIntoAViewAddsTheAnnotationRebuildsItAndAnnouncesIt) {
  // The view's dress-up is where a pasted annotation is listed and whose creation subscribers hear
  // it.
  QELIView_var view(Create(&QELIDrwFactory::CreateView));
  QELIDrwDressUp_var dressUp = view->GetDressUp();
  ASSERT_TRUE(dressUp);
  QELISpecObject_var leader = AddLeader();
  QELISpecObject_var position = AddPosition(leader, 1, Make("ACCTestLine"));
  QELISpecObject_var orientation = AddOrientation(leader, QELISpecObject_var());
  ACCTestListener listener;
  listener.AddCallback(dressUp, "QELCreate",
                       static_cast<QELCallbackMethod>(&ACCTestListener::OnCreate), nullptr);

  std::ostringstream out;
  // Tracing is process-wide, so the sink and enabling are reset right after the pastes, before out
  // goes out of scope.
  QELTrace::SetSink(&out);
  QELTrace::Enable("IDANNAPI", 1);
  // Two pastes onto the same view: the first adds the annotation, the second finds it already
  // owned.
  for (int paste = 1; paste <= 2; ++paste) Adjust(QELISpecObject_var(view));
  QELTrace::SetSink(nullptr);
  QELTrace::ResetEnabling();

  // Each paste also asks the leader for its associativity, which the leader traces.
  const std::string onePaste =
      "[IDANNAPI] QELDrwAnnotationComponentCCP::AdjustForPaste\n"
      "[IDANNAPI] QELDrwLeader::GetAssocPos\n"
      "[IDANNAPI] QELDrwLeader::GetAssocOrient\n";
  EXPECT_EQ(out.str(), onePaste + onePaste);
  // Each paste rebuilds the leader's position and orientation once, so each "Updates" reaches 2,
  // and each paste announces the annotation to the dress-up's subscribers even when nothing new is
  // added.
  ASSERT_EQ(dressUp->GetTextList().Size(), 1) << "added once: the second paste finds it owned";
  EXPECT_EQ(Impl(dressUp->GetTextList()[1]), Impl(_annotation));
  EXPECT_EQ(_annotation->IsUpToDate(), 1);
  EXPECT_EQ(IntAt(position, "Updates"), 2);
  EXPECT_EQ(IntAt(orientation, "Updates"), 2);
  using Heard = std::vector<std::pair<QELBaseUnknown*, QELBaseUnknown*>>;
  EXPECT_EQ(listener.heard, (Heard{{Impl(_annotation), dressUp->GetImpl()},
                                   {Impl(_annotation), dressUp->GetImpl()}}));

  // Connected: what the annotation announces now reaches the dress-up's subscribers.
  listener.heard.clear();
  // The notification is made with new and released once dispatched.
  QELNotification* created = new QELCreate(_annotation, _annotation);
  QELIModelEvents_var(_annotation)->Dispatch(created);
  created->Release();
  EXPECT_EQ(listener.heard.size(), 1u);
  // The callbacks go before the listener is destroyed at the end of the scope.
  QELCallbackManager::RemoveCallbacksOf(&listener);
}

TEST_F(DrwAnnotationComponentInDrawingTest, WithoutAViewTargetTheDocumentsCurrentViewReceivesIt) {
  const int front = 0;
  // A second view apart from the current one, to show it is not chosen.
  QELIView_var other = _sample->AddView(front, 100, 100);
  QELIView_var current = DrawingWithCurrentView();
  ASSERT_TRUE(current && other);
  QELISpecObject_var line = Make("ACCTestLine");
  SetFeature(line, "View", QELISpecObject_var(other));
  AddPosition(_annotation, 1, line);
  // Neither an empty target nor a line lying in the other view sends the annotation there; the
  // second pass still finds one entry because the annotation is already owned.
  for (QELISpecObject_var target : {QELISpecObject_var(), line}) {
    Adjust(target);
    ASSERT_EQ(current->GetDressUp()->GetTextList().Size(), 1);
    EXPECT_EQ(Impl(current->GetDressUp()->GetTextList()[1]), Impl(_annotation));
  }
  EXPECT_EQ(other->GetDressUp()->GetTextList().Size(), 0);
  // In a drawing the position keeps following the line it already followed.
  EXPECT_EQ(Impl(FeatureAt(FeatureAt(_annotation, "Position"), "PositionnalReference")),
            Impl(line));
}

// Without a drawing, an annotation pasted onto sketch geometry follows that geometry
// into the view holding it; the geometry it followed before stays in place.
TEST_F(DrwAnnotationComponentCCPTest, WithoutADrawingTheAnnotationIsRelinkedToSketchGeometry) {
  QELIView_var view(Create(&QELIDrwFactory::CreateView));
  QELISpecObject_var old = Make("ACCTestLine"), target = Make("ACCTestLine");
  SetFeature(target, "View", QELISpecObject_var(view));
  QELISpecObject_var position = AddPosition(_annotation, 1, old);
  QELISpecObject_var leader = AddLeader();
  QELISpecObject_var leaderPosition = AddPosition(leader, 1, old);
  // The annotation's position is relinked to target, while the leader's position keeps old; old
  // itself is not removed.
  Adjust(target);
  EXPECT_EQ(Impl(FeatureAt(position, "PositionnalReference")), Impl(target));
  EXPECT_EQ(Impl(FeatureAt(leaderPosition, "PositionnalReference")), Impl(old));
  EXPECT_FALSE(F(old)->IsRemoved());
  ASSERT_EQ(view->GetDressUp()->GetTextList().Size(), 1);
  EXPECT_EQ(Impl(view->GetDressUp()->GetTextList()[1]), Impl(_annotation));
}

// Pasted onto a generated item, it follows a new connector to the item's face; the
// connector it followed before is deleted.
TEST_F(DrwAnnotationComponentCCPTest, WithoutADrawingTheAnnotationFollowsTheFaceOfAGeneratedItem) {
  // A cylinder body is built and its cylindrical face found among its cells, to act as the face
  // the item was generated from.
  QELGeoFactory* geometry = VexoCreateRootContainer();
  const QELMathPlane front(QELMathPoint(0, 0, 0), QELMathDirection(1, 0, 0),
                           QELMathDirection(0, 1, 0));
  QELBody_var body(geometry->CreateCylinderBody(front, 10, 20));
  std::vector<QELCell*> cells;
  body->GetAllCells(cells, 2);
  QELFace* cylinder = nullptr;
  for (QELCell* cell : cells)
    if (auto* face = dynamic_cast<QELFace*>(cell);
        face && dynamic_cast<QELCylinder*>(face->GetSurface()))
      cylinder = face;
  ASSERT_TRUE(cylinder);
  QELIView_var view(Create(&QELIDrwFactory::CreateView));
  // The view's projection plane is the plane the cylinder was built on.
  QELIGenerSpec_var(view)->SetPlanProj(front);
  QELISpecObject_var item = Make("ACCTestItem");
  SetFeature(item, "View", QELISpecObject_var(view));
  // The item reports the cylinder face and its body through ItemData.
  ItemData()[item->GetImpl()] = {{cylinder}, body};
  // The connector the annotation follows before the paste, on the same face.
  QELISpecObject_var old(
      CreateDrwConnector(_container, {}, QELCell_var(cylinder), body, {}, view, 0, nullptr));
  ASSERT_TRUE(old);
  QELISpecObject_var position = AddPosition(_annotation, 1, old);

  // The paste replaces the followed connector by a new one on the item's face and removes the old.
  Adjust(item);
  QELIDrwConnector_var connector(Ref("PositionnalReference", position));
  ASSERT_TRUE(connector);
  EXPECT_NE(connector->GetImpl(), old->GetImpl());
  QELCell_var cell;
  EXPECT_EQ(connector->GetCell(cell), S_OK);
  EXPECT_EQ(static_cast<QELCell*>(cell), cylinder);
  EXPECT_TRUE(F(old)->IsRemoved());
  EXPECT_EQ(view->GetDressUp()->GetTextList().Size(), 1);
  // The cell and body handles are dropped before the geometry container is released.
  cell = QELCell_var();
  body = QELBody_var();
  geometry->Release();
}

TEST_F(DrwAnnotationComponentCCPTest, RelinkingRefusesWhatAnAnnotationCannotFollow) {
  QELIView_var view(Create(&QELIDrwFactory::CreateView));
  QELISpecObject_var line = Make("ACCTestLine"), other = Make("ACCTestLine"),
                     placed = Make("ACCTestPlaced"), item = Make("ACCTestItem");
  // Line, placed element and item all lie in the view; other lies in none.
  for (const QELISpecObject_var& inView : {line, placed, item})
    SetFeature(inView, "View", QELISpecObject_var(view));
  struct Case {
    const char* name;
    int count;  // references of the annotation's position
    QELISpecObject_var target;
  };
  // Each case must throw "Unpastable Annotation" and change nothing: two references are refused
  // even with a valid line, and the item has no ItemData entry, hence no face.
  const Case cases[] = {
      {"two references", 2, line},
      {"no target", 1, QELISpecObject_var()},
      {"a target in no view", 1, other},
      {"a target that is no geometry", 1, placed},
      {"a generated item without a face to follow", 1, item},
  };
  for (const Case& c : cases) {
    // Each pass makes a new position that replaces the annotation's "Position"; with count 1 the
    // secondary reference is never read.
    QELISpecObject_var position = AddPosition(_annotation, c.count, other, other);
    try {
      Adjust(c.target);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const QELException& e) {
      EXPECT_STREQ(e.Error()->GetMessageId(), "Unpastable Annotation") << c.name;
    }
    // After the refusal the position still follows other and the view lists no annotation.
    EXPECT_EQ(Impl(FeatureAt(position, "PositionnalReference")), Impl(other)) << c.name;
    EXPECT_EQ(view->GetDressUp()->GetTextList().Size(), 0) << c.name;
  }
}

}  // namespace
