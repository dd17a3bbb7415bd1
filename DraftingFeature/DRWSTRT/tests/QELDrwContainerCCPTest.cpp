// Cut, copy and paste through a drawing's feature container: formats, where pasted
// objects land, the refusals, the re-attachment of pasted objects, Elder views and the
// removal rules. Copies and pastes run the framework's own sequences.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ImplementationCCP_Draft.h"
#include "LifeCycleObject.h"
#include "QELApplication.h"
#include "QELCCP_Actor.h"
#include "QELCSO.h"
#include "QELCatalog.h"
#include "QELClipboard.h"
#include "QELDiaNoEngine.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELDrwError.h"
#include "QELElderAnnotationEngine.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwStaticReport.h"
#include "QELEnv.h"
#include "QELFrmEditor.h"
#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "QELIAModel.h"
#include "QELIAView.h"
#include "QELIAnnotationStandard.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELICutAndPastable.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDimCst.h"
#include "QELIDrawing.h"
#include "QELIDrawingServices.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAreaFill.h"
#include "QELIDrwConnector.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwElement.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIDrwMaterial.h"
#include "QELIDrwPattern.h"
#include "QELIGenDrwDelete.h"
#include "QELIOwner.h"
#include "QELISheet.h"
#include "QELISearchObject.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELIView.h"
#include "QELLightPtr.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELReportServices.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwAreaFill.h"
#include "TIE_QELIDrwDimDimension.h"
#include "TIE_QELIDrwElement.h"
#include "TIE_QELIDrwMaterial.h"
#include "TIE_QELIDrwPattern.h"
#include "TIE_QELIGenDrwDelete.h"

// An element whose re-attachment after a paste fails with a drafting error, and one
// that records the target it was re-attached to.
class DrwCcpFailingElement : public QELBaseUnknown {
  // Bound as a data extension of the catalog type "DrwCcpFailing" and tied to QELIDrwElement, so a
  // paste that re-attaches drawing elements reaches AdjustForPaste below.
  QEL_DECLARE_CLASS
 public:
  // Every call throws a "NothingPaste" drafting error from the drafting error catalog, so each
  // pasted copy of this type fails its re-attachment;
  // ElementFailingToReattachIsRemovedAndTheOthersStay expects that copy to be removed while the
  // elements pasted with it remain.
  void AdjustForPaste(QELISpecObject_var&) {
    (new QELDrwError("NothingPaste", "DraftingFeatureErrorCatalog", DRW_THROW))->Throw(__FILE__, __LINE__, nullptr);
  }
  // Both lists are emptied and 0 is returned, so the element reports no pointed elements and the
  // paste has nothing to re-point for it.
  HRESULT GetPointedElements(QELListValQELBaseUnknown_var& a, QELListValQELBaseUnknown_var& b) {
    a.RemoveAll();
    b.RemoveAll();
    return 0;
  }
  // Accepts any lists and changes nothing, since the element keeps no references.
  HRESULT SetPointedElements(QELListValQELBaseUnknown_var&, QELListValQELBaseUnknown_var&) { return 0; }
};
// Inherits the empty pointed-element answers and overrides only AdjustForPaste; it is bound to the
// catalog type "DrwCcpRecording".
class DrwCcpRecordingElement : public DrwCcpFailingElement {
  QEL_DECLARE_CLASS
 public:
  // Instead of failing, it records the target each pasted copy is re-attached to, so a test can
  // check which view or sheet the paste chose.
  void AdjustForPaste(QELISpecObject_var& target) { Targets().push_back(target); }
  // The vector is a function-local static shared by every instance and every test. The fixture
  // does not reset it, so each test that reads it clears it before the paste it inspects.
  static std::vector<QELISpecObject_var>& Targets() {
    static std::vector<QELISpecObject_var> targets;
    return targets;
  }
};
// A generated axis line: hidden, not deleted, by the removal.
class DrwCcpGeneratedLine : public QELBaseUnknown {
  // Bound as a data extension of "DrwCcpAxisLine" and tied to QELIGenDrwDelete, the interface the
  // removal asks of generated elements.
  QEL_DECLARE_CLASS
 public:
  // Hides the line by setting its "AppNoShow" integer to 1 and returns that call's result. When
  // the attribute has no value it returns E_FAIL and writes nothing, which is why
  // GeneratedAxisLineIsHiddenNotDeleted first sets it to 0. The key is released on both paths.
  HRESULT DeleteGenerated(int) {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    QELISpecAttrKey* key = feature->GetAttrKey("AppNoShow");
    HRESULT rc = feature->HasValue(key, 0) ? feature->SetInteger(key, 1, 0) : E_FAIL;
    key->Release();
    return rc;
  }
};

// A pattern: kept when what uses it is deleted.
class DrwCcpPattern : public QELBaseUnknown {
  // Code extension of "DrwCcpPattern" tied to QELIDrwPattern. Its setters answer E_NOTIMPL and its
  // getters give an empty comment and no visualisation, because the tests only need features that
  // are patterns.
  QEL_DECLARE_CLASS
 public:
  HRESULT SetComment(const QELUnicodeString&) { return E_NOTIMPL; }
  HRESULT SetPatternVisu(const QELPatternVisu*) { return E_NOTIMPL; }
  QELUnicodeString GetComment() { return QELUnicodeString(); }
  QELPatternVisu* GetPatternVisu() { return nullptr; }
};

// A material whose drafting pattern is its "Pattern", and an area fill holding its
// pattern as the component "Pattern".
class DrwCcpMaterial : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetMaterial(const QELUnicodeString&, const QELUnicodeString&, QELISpecObject_var) { return E_NOTIMPL; }
  // Only the pattern is filled, read from the material's own "Pattern" attribute; the two strings
  // are left as they were passed in.
  HRESULT GetMaterial(QELUnicodeString&, QELUnicodeString&, QELISpecObject_var& pattern) {
    pattern = PatternOf(GetImpl());
    return S_OK;
  }
  // Reads the "Pattern" attribute of any feature and is shared with the area fill, because both
  // types store their pattern under that name. The result adopts the reference GetSpecObject
  // returns and is empty when the attribute has no value; the key is released before returning.
  static QELISpecObject_var PatternOf(QELBaseUnknown* object) {
    QELSpecObject* feature = QELSpecObject::FromObject(object);
    QELISpecAttrKey* key = feature->GetAttrKey("Pattern");
    QELISpecObject_var pattern(feature->HasValue(key, 0) ? feature->GetSpecObject(key, 0) : nullptr, QELAdopt);
    key->Release();
    return pattern;
  }
};
// Code extension of "DrwCcpAreaFill" tied to QELIDrwAreaFill. It stores only its pattern, in an
// attribute the catalog declares a component, unlike the material's plain spec-object reference.
class DrwCcpAreaFill : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Writes the pattern into "Pattern" at index 0, replacing any pattern set before.
  void SetPattern(QELISpecObject_var pattern) {
    QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
    QELISpecAttrKey* key = feature->GetAttrKey("Pattern");
    feature->SetSpecObject(key, pattern, 0);
    key->Release();
  }
  QELISpecObject_var GetPattern() { return DrwCcpMaterial::PatternOf(GetImpl()); }
  // Contours are neither kept nor reported: adding does nothing and every query answers an empty
  // list or zero.
  void AddContour(const QELListVal<QELISpecObject_var>&) {}
  QELListVal<QELISpecObject_var> GetExternalContour() { return {}; }
  int GetNumberOfInternalContour() { return 0; }
  QELListVal<QELISpecObject_var> GetInternalContour(int) { return {}; }
};

// A dimension: only its being one matters to the paste.
class DrwCcpDimension : public QELBaseUnknown {
  // Code extension of "DrwCcpDimension" tied to QELIDrwDimDimension. Every member is a stub that
  // answers an empty value, zero, nothing or E_NOTIMPL.
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetView() { return {}; }
  int GetDimType() { return 0; }
  QELIDimCst_var GetConstraint() { return {}; }
  int GetViewMode() { return 0; }
  QELIDrwDimExtensionLine_var GetExtensionLine() { return {}; }
  QELIDrwDimDimensionLine_var GetDimensionLine() { return {}; }
  QELIDrwDimValue_var GetValue() { return {}; }
  int GetSymmetryMode() { return 0; }
  void SetSymmetryMode(int) {}
  void SetConstraint(QELIDimCst_var) {}
  void SetPosition(const double*) {}
  void SetViewMode(int) {}
  void SetDimensionPosition(QELMathPoint2D) {}
  void SetValuePosition(QELMathPoint2D, int) {}
  void SetOverrunFromPoint(QELMathPoint2D) {}
  void SetValueOffsets(double, double) {}
  void TransferToView(QELIView_var) {}
  void MoveDimLine(const double*) {}
  void GetValuePoint(QELMathPoint2D&, int) {}
  void ResetValuePosition() {}
  void ShowDualValue() {}
  void HideDualValue() {}
  void SetAngleSector(int) {}
  void GetAngleSector(int&) {}
  void SetAlphaNumTolerance(QELUnicodeString, QELUnicodeString, int, int) {}
  int SetNumTolerance(double, double, int, int) { return 0; }
  void ClearTolerance() {}
  HRESULT RecreateOnElements(QELAnnAnnotable**, int, int) { return E_NOTIMPL; }
};

// Each registration binds a class to the catalog type named by its last argument and ties it to
// the interface the paste or removal queries. "DrwCcpPlain" gets no extension in this file, so it
// pastes as a bare feature of its catalog type.
QEL_IMPLEMENT_CLASS(DrwCcpDimension, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwCcpDimension")
QEL_TIE(QELIDrwDimDimension, DrwCcpDimension, 5);
QEL_IMPLEMENT_CLASS(DrwCcpMaterial, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwCcpMaterial")
QEL_TIE(QELIDrwMaterial, DrwCcpMaterial, 5);
QEL_IMPLEMENT_CLASS(DrwCcpAreaFill, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwCcpAreaFill")
QEL_TIE(QELIDrwAreaFill, DrwCcpAreaFill, 5);
QEL_IMPLEMENT_CLASS(DrwCcpPattern, QELBaseUnknown, CodeExtension, "DraftingFeatureTests", "DrwCcpPattern")
QEL_TIE(QELIDrwPattern, DrwCcpPattern, 5);
QEL_IMPLEMENT_CLASS(DrwCcpFailingElement, QELBaseUnknown, DataExtension, "DraftingFeatureTests", "DrwCcpFailing")
QEL_TIE(QELIDrwElement, DrwCcpFailingElement, 6);
// The recording element is registered as deriving from the failing one, matching its C++ base
// class.
QEL_IMPLEMENT_CLASS(DrwCcpRecordingElement, DrwCcpFailingElement, DataExtension, "DraftingFeatureTests",
                    "DrwCcpRecording")
QEL_TIE(QELIDrwElement, DrwCcpRecordingElement, 6);
QEL_IMPLEMENT_CLASS(DrwCcpGeneratedLine, QELBaseUnknown, DataExtension, "DraftingFeatureTests", "DrwCcpAxisLine")
QEL_TIE(QELIGenDrwDelete, DrwCcpGeneratedLine, 6);

namespace {

// Declares every test type with its catalog supertype. A type can be reached through Make only
// after SetUp has loaded this catalog into the container.
void DefineCcpTestCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwCcpFailing", "DrawingFeature");
  catalog.AddStartUp("DrwCcpRecording", "DrawingFeature");
  catalog.AddStartUp("DrwCcpPlain", "DrawingFeature");
  catalog.AddStartUp("DrwCcpPattern", "Pattern");
  // "JeleElderElt" holds the dimension's Elder link. PastedDimensionLosesItsElderLink sets it on
  // the source and expects it to be absent on the copy.
  catalog.AddStartUp("DrwCcpDimension", "DrawingFeature").AddAttribute("JeleElderElt", QELAttrKind::Integer);
  catalog.AddStartUp("DrwCcpMaterial", "DrawingFeature").AddAttribute("Pattern", QELAttrKind::SpecObject);
  // Uses the same attribute name as the material, but declared as a component here, whereas on the
  // material it is a spec-object reference.
  catalog.AddStartUp("DrwCcpAreaFill", "DrwAreaFill").AddAttribute("Pattern", QELAttrKind::Component);
  // "AppNoShow" is the flag DeleteGenerated sets to hide a generated axis line.
  catalog.AddStartUp("DrwCcpAxisLine", "DrwAxisLine").AddAttribute("AppNoShow", QELAttrKind::Integer);
}

// Constructed during static initialisation, so the definition is registered under
// "DrwCcpTestCatalog.feat" before any test's SetUp asks the container to load that name.
struct Registration {
  Registration() { QELCatalogRegistry::Register("DrwCcpTestCatalog.feat", &DefineCcpTestCatalog); }
} registration;

// Compares identity through IsEqual and gives false when either side is null, so two empty values
// never count as the same object.
bool Same(const QELBaseUnknown* a, const QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// The element of a pasted object's path nearest its leaf that answers the interface.
template <class Var>
Var Leaf(const QELBaseUnknown_var& path, const IID& iid) {
  QELISearchObject_var search(path);
  void* found = nullptr;
  // Returns an empty value when the path cannot be searched, when the search fails, or when it
  // finds nothing.
  if (!search || FAILED(search->Search(iid, &found)) || !found) return Var();
  // The found pointer carries a reference of its own; it is adopted here so it is released once,
  // when the result goes.
  return Var(QELBaseUnknown_var(static_cast<QELBaseUnknown*>(found), QELAdopt));
}

// The first pasted object whose path answers the interface.
template <class Var>
Var FirstLeaf(const QELListValQELBaseUnknown_var& paths, const IID& iid) {
  // Paths are tried in list order and the first non-empty match is returned; an empty list gives
  // an empty value.
  for (const QELBaseUnknown_var& path : paths)
    if (Var found = Leaf<Var>(path, iid)) return found;
  return Var();
}

std::string NameOf(const QELIView_var& view) {
  QELIWskParm_var name(view->GetNameParameter());
  return name ? name->Show().ToUTF8() : std::string("<none>");
}

// The sample drawing, its editor current. The test catalog only adds the kinds the
// drawing has no feature of yet, and elements that fail or record their re-attachment.
class DrwContainerCCPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The notification journal and the copy type are static state that other tests change.
    // Clearing them first makes Messages report only this test's notifications and makes copies
    // start with type 0.
    QELDlgNotify::ClearJournal();
    QELCCP_Actor::SetCCPType(0);
    _container = _sample.Container();
    ASSERT_TRUE(_container);
    QELICatalogManager_var manager(_container);
    void* catalog = nullptr;
    // Loads the test catalog into the drawing's container so that QELFindStartUp in Make finds its
    // types. The interface returned is released at once, because only the loading matters.
    ASSERT_EQ(manager->LoadCatalog("DrwCcpTestCatalog.feat", "QELIContainer", &catalog), S_OK);
    static_cast<QELIContainer*>(catalog)->Release();
    _factory = _sample.Factory();
    // The current editor supplies the CSO used by the removal test and the no-engine whose undo
    // records are checked.
    _editor = QELFrmEditor::GetCurrentEditor();
    _drawing = _sample.Drawing();
    _sheet = _sample.Sheet();
    ASSERT_TRUE(_drawing && _sheet && _editor);
    _drawing->SetCurrentSheet(_sheet);  // adding the first sheet does not make it current
  }
  void TearDown() override {
    // Delayed destructions are flushed while the fixture still holds the sample's sheet, drawing,
    // factory and container; these are then dropped in that order.
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _sheet = QELISheet_var();
    _drawing = QELIDrawing_var();
    _factory = QELIDrwFactory_var();
    _container = QELIContainer_var();
  }

  QELISpecObject_var Make(HRESULT (QELIDrwFactory::*create)(const IID&, void**)) {
    void* out = nullptr;
    QELIDrwFactory* factory = _factory;
    EXPECT_EQ((factory->*create)(IID_QELISpecObject, &out), S_OK);
    return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
  }
  // Finds the start-up of the named type in any catalog loaded into the container and instantiates
  // it there with an empty name. An unknown type gives an empty value instead of failing the test.
  QELISpecObject_var Make(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, _container, &found)) || !found) return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  }
  QELISheet_var NewSheet() {
    // The new sheet is made current because adding a sheet does not do so, and a paste with no
    // target goes to the current sheet.
    QELISheet_var sheet = _sample.AddSheet();
    _drawing->SetCurrentSheet(sheet);
    return sheet;
  }
  // A front view, made current on its sheet; a generated one has the generated view
  // feature that shows its part.
  QELIView_var NewView(const QELISheet_var& sheet, double x, double y, bool generated = false) {
    const int front = 0;
    QELIView_var held = _sample.AddView(front, x, y, 1., sheet);
    EXPECT_TRUE(held);
    if (!held) return held;
    if (generated) {
      // Only a generated view gets its "HlrViewattr" attribute set; the feature comes from the
      // draft catalog through Make.
      QELSpecObject* feature = QELSpecObject::FromObject(held);
      QELISpecAttrKey* key = feature->GetAttrKey("HlrViewattr");
      // The draft catalog's generated view feature: the factory's own does not make one.
      EXPECT_EQ(feature->SetSpecObject(key, Make("HlrView"), 0), S_OK);
      key->Release();
    }
    // Making the view current lets a paste with no target land in it, as
    // TargetsDecideWhereThePasteLands checks.
    sheet->SetCurrentView(held);
    return held;
  }
  QELIView_var NewDetail(const QELISheet_var& sheet) {
    // The detail is a "DrwDetail" feature added at (0, 0). The result of AddView is not checked,
    // so callers compare the sheet's view count when it matters.
    QELIView_var detail(Make("DrwDetail"));
    sheet->AddView(detail, 0, 0);
    return detail;
  }
  // Pastes take their targets as path elements, so each target is wrapped in a path built from the
  // object alone; the path's reference is adopted.
  static QELBaseUnknown_var PathTo(const QELBaseUnknown_var& object) {
    QELBaseUnknown_var leaf(object);
    QELPathElement* path = nullptr;
    EXPECT_EQ(QELCreatePathElem(leaf, path), S_OK);
    return QELBaseUnknown_var(path, QELAdopt);
  }
  // Runs the framework's copy sequence on the container and returns what it reports copied; the
  // pastes that follow use that copy.
  QELListValQELBaseUnknown_var Copy(std::initializer_list<QELBaseUnknown_var> selection) {
    QELListValQELBaseUnknown_var list;
    for (const QELBaseUnknown_var& object : selection) list.Append(object);
    return QELCCP_Actor::Copy(_container, list);
  }
  // Each target becomes a path. The paste returns one path per pasted object it answers, and an
  // empty list if it refuses.
  QELListValQELBaseUnknown_var PasteOn(std::initializer_list<QELBaseUnknown_var> targets) {
    QELListValQELBaseUnknown_var list;
    for (const QELBaseUnknown_var& target : targets) list.Append(PathTo(target));
    return QELCCP_Actor::Paste(_container, &list);
  }
  // Returns the journal's texts in the order they were notified, in UTF-8.
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& record : QELDlgNotify::GetJournal()) texts.push_back(record.text.ToUTF8());
    return texts;
  }
  int ViewCount(const QELISheet_var& sheet) { return sheet->GetViewList().Size(); }

  QELDrwSampleDrawing _sample;
  QELFrmEditor* _editor = nullptr;
  QELIContainer_var _container;
  QELIDrwFactory_var _factory;
  QELIDrawing_var _drawing;
  QELISheet_var _sheet;
};

// The refusal text the journal receives when a paste has no place to land.
const std::string NothingPasted = "Nothing can be pasted here.";

TEST_F(DrwContainerCCPTest, FormatsOfADrawing) {
  // The drawing's container answers QELICutAndPastable, which lists the formats it can paste,
  // extract and remove.
  QELICutAndPastable_var ccp(_container);
  ASSERT_TRUE(ccp);
  auto names = [](const QELListOfQELFormat& formats) {
    std::vector<std::string> out;
    for (const QELFormat* f : formats) out.push_back(f->GetName());
    return out;
  };
  // Formats of other documents and of the Elder clipboard join once registered.
  QELFormat::RegisterFormat("KORVI_SPEC");
  QELFormat::RegisterFormat("QELPrtCont");
  SpecSetOleInsertionFormat("Embed Source");
  std::vector<std::string> paste = names(ccp->ListPasteFormats());
  // After registration at least four paste formats are listed: the drawing's own first, the OLE
  // insertion format second and the part-container format last.
  ASSERT_GE(paste.size(), 4u);
  EXPECT_EQ(paste.front(), "QELDrwCont");
  EXPECT_EQ(paste[1], "Embed Source");
  EXPECT_EQ(paste.back(), "QELPrtCont");
  // Extraction offers the drawing and part-container formats, in that order; removal offers only
  // the drawing's own.
  EXPECT_EQ(names(ccp->ListExtractFormats()), (std::vector<std::string>{"QELDrwCont", "QELPrtCont"}));
  EXPECT_EQ(names(ccp->ListRemoveFormats()), (std::vector<std::string>{"QELDrwCont"}));
}

TEST_F(DrwContainerCCPTest, FullCopyTypeAsksEveryFeatureForItsOwnBoundary) {
  QELIView_var view = NewView(_sheet, 0, 0);
  QELLightPtr<QELIDftViewMakeUp> makeUp;
  ASSERT_EQ(QELFindViewMakeUp(view, *makeUp.Out()), S_OK);
  void* asFeature = nullptr;
  ASSERT_EQ(makeUp->QueryInterface(IID_QELISpecObject, &asFeature), S_OK);
  QELISpecObject_var makeUpFeature(static_cast<QELISpecObject*>(asFeature), QELAdopt);
  QELListValQELBaseUnknown_var selection;
  selection.Append(QELBaseUnknown_var(view));
  QELICutAndPastable_var ccp(_container);
  const QELFormat* format = ccp->ListExtractFormats().front();
  // Both type 0 and type 2 put the view in its boundary. Only type 2 also brings the make-up
  // feature found through QELFindViewMakeUp.
  for (int type : {0, 2}) {
    QELCCP_Actor::SetCCPType(type);
    QELListValQELBaseUnknown_var boundary;
    ASSERT_EQ(ccp->BoundaryExtract(boundary, &selection, format), 1);
    EXPECT_TRUE(boundary.Locate(QELBaseUnknown_var(view)) > 0) << type;
    // Only the view's own boundary carries the make-up that places it.
    EXPECT_EQ(boundary.Locate(QELBaseUnknown_var(makeUpFeature)) > 0, type == 2) << type;
  }
  // The copy type is static, so it is restored here as well as in SetUp.
  QELCCP_Actor::SetCCPType(0);
}

TEST_F(DrwContainerCCPTest, ViewPastedOnItsSheetMovesAndTakesTheNextFreeName) {
  // A generated view at (100, 50) is copied together with the feature that shows its part.
  QELIView_var view = NewView(_sheet, 100, 50, true);
  ASSERT_GT(Copy({QELBaseUnknown_var(view)}).Size(), 0);
  QELListValQELBaseUnknown_var pasted = PasteOn({QELBaseUnknown_var(_sheet)});
  ASSERT_EQ(pasted.Size(), 2);  // the view and its make-up
  EXPECT_TRUE(Messages().empty());

  QELIView_var copy = FirstLeaf<QELIView_var>(pasted, IID_QELIView);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(Same(copy, view));
  EXPECT_TRUE(Same(copy->GetSheet(), _sheet));
  QELLightPtr<QELIDftViewMakeUp> makeUp;
  ASSERT_EQ(QELFindViewMakeUp(copy, *makeUp.Out()), S_OK);
  double x = 0, y = 0;
  makeUp->GetPosition(x, y);
  // The copy lands offset from its source by +3 in x and -3 in y, so 100 becomes 103 and 50
  // becomes 47.
  EXPECT_DOUBLE_EQ(x, 103.);
  EXPECT_DOUBLE_EQ(y, 47.);
  // The copy's name is the source's name followed by "[2]", the next free index.
  EXPECT_EQ(NameOf(copy), NameOf(view) + "[2]");
}

TEST_F(DrwContainerCCPTest, SheetPastesOntoTheDrawingButViewsAloneDoNot) {
  // The sheet holds one view, so an equal view count on the copy shows the views came with it.
  NewView(_sheet, 10, 10);
  Copy({QELBaseUnknown_var(_sheet)});
  QELListValQELBaseUnknown_var pasted = PasteOn({QELBaseUnknown_var(_drawing)});
  ASSERT_EQ(pasted.Size(), 1);
  // The drawing now has the original sheet and the pasted one, and the pasted one becomes current.
  EXPECT_EQ(_drawing->GetSheetList().Size(), 2);
  QELISheet_var copy = Leaf<QELISheet_var>(pasted[1], IID_QELISheet);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(Same(copy, _sheet));
  EXPECT_TRUE(Same(_drawing->GetCurrentSheet(), copy));
  EXPECT_EQ(ViewCount(copy), ViewCount(_sheet));
  EXPECT_EQ(_editor->GetNoEngine()->GetEmptyCount(), 1);  // a pasted sheet cannot be undone step by step

  // A view alone pasted on the drawing is refused. The journal must hold exactly this refusal, so
  // the sheet paste before it must have notified nothing.
  Copy({QELBaseUnknown_var(NewView(_sheet, 0, 0))});
  EXPECT_EQ(PasteOn({QELBaseUnknown_var(_drawing)}).Size(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{NothingPasted});
}

TEST_F(DrwContainerCCPTest, SheetRulesRefuseWithTheirMessage) {
  QELISheet_var detailSheet = NewSheet();
  ASSERT_EQ(detailSheet->ConvertToDetailSheet(), S_OK);
  QELIView_var view = NewView(_sheet, 0, 0);
  QELIView_var detail = NewDetail(detailSheet);
  // Each case copies one object, pastes it on one sheet, and expects the paste to be refused with
  // its own message and nothing added.
  struct Case {
    QELBaseUnknown_var copied;
    QELISheet_var target;
    std::string message;
  } cases[] = {
      {QELBaseUnknown_var(_sheet), _sheet, NothingPasted},
      {QELBaseUnknown_var(view), detailSheet, "Only 2D details can be pasted on a detail sheet."},
      {QELBaseUnknown_var(detail), _sheet, "A 2D detail can only be pasted on a detail sheet."},
  };
  for (const Case& c : cases) {
    QELDlgNotify::ClearJournal();
    // The journal is cleared for each case, and both counts are taken before the paste so that a
    // refusal is shown to change neither.
    int views = ViewCount(c.target), sheets = _drawing->GetSheetList().Size();
    Copy({c.copied});
    EXPECT_EQ(PasteOn({QELBaseUnknown_var(c.target)}).Size(), 0) << c.message;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(ViewCount(c.target), views);
    EXPECT_EQ(_drawing->GetSheetList().Size(), sheets);
  }
}

TEST_F(DrwContainerCCPTest, DetailsLandOnDetailSheetsAndTheirInstancesInViews) {
  QELISheet_var detailSheet = NewSheet();
  ASSERT_EQ(detailSheet->ConvertToDetailSheet(), S_OK);
  QELIView_var detail = NewDetail(detailSheet);
  int details = ViewCount(detailSheet);
  Copy({QELBaseUnknown_var(detail)});
  // A detail pasted on its detail sheet adds one detail there and notifies nothing.
  QELListValQELBaseUnknown_var pastedDetail = PasteOn({QELBaseUnknown_var(detailSheet)});
  QELIView_var detailCopy = FirstLeaf<QELIView_var>(pastedDetail, IID_QELIView);
  ASSERT_TRUE(detailCopy);
  EXPECT_FALSE(Same(detailCopy, detail));
  EXPECT_TRUE(Same(detailCopy->GetSheet(), detailSheet));
  EXPECT_EQ(ViewCount(detailSheet), details + 1);
  EXPECT_TRUE(Messages().empty());

  QELIView_var view = NewView(_sheet, 0, 0);
  // An instance is made from the detail itself; pasted in a view, its copy answers QELI2DDitto.
  QELISpecObject_var instance(QELISpecObject_var(detail)->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  ASSERT_TRUE(instance);
  Copy({QELBaseUnknown_var(instance)});
  QELListValQELBaseUnknown_var pasted = PasteOn({QELBaseUnknown_var(view)});
  ASSERT_EQ(pasted.Size(), 1);
  QELISpecObject_var copy = Leaf<QELISpecObject_var>(pasted[1], IID_QELISpecObject);
  QELLightPtr<QELI2DDitto> ditto(copy, IID_QELI2DDitto);
  ASSERT_TRUE(ditto);
  QELListPtrQELBaseUnknown instances;
  ASSERT_EQ(QELGetDittosFromDetail(QELI2DDetail_var(detail), instances), S_OK);
  // The detail now has two instances: the one made above and its pasted copy.
  EXPECT_EQ(instances.Size(), 2);
  // The list holds one reference per instance, released here.
  for (int i = 1; i <= instances.Size(); ++i) instances[i]->Release();
  EXPECT_TRUE(Same(view->GetSheet(), _sheet));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DrwContainerCCPTest, InstanceOfADetailIsNotPastedIntoThatDetail) {
  QELISheet_var detailSheet = NewSheet();
  ASSERT_EQ(detailSheet->ConvertToDetailSheet(), S_OK);
  QELIView_var detail = NewDetail(detailSheet);
  QELISpecObject_var instance(QELISpecObject_var(detail)->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  Copy({QELBaseUnknown_var(instance)});
  // An instance pasted on its own detail is refused, and nothing is pasted.
  EXPECT_EQ(PasteOn({QELBaseUnknown_var(detail)}).Size(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"This instance would place the detail inside itself."});
}

TEST_F(DrwContainerCCPTest, TargetsDecideWhereThePasteLands) {
  // Views and sheets are made in this order so that `other` ends up current with `elsewhere` as
  // its current view, and `second`, not `first`, is current on _sheet.
  QELIView_var first = NewView(_sheet, 0, 0);
  QELIView_var second = NewView(_sheet, 50, 0);
  QELISheet_var other = NewSheet();
  QELIView_var elsewhere = NewView(other, 0, 0);
  QELISpecObject_var element = Make("DrwCcpRecording");
  Copy({QELBaseUnknown_var(element)});

  // Two targets: nothing pasted.
  EXPECT_EQ(PasteOn({QELBaseUnknown_var(first), QELBaseUnknown_var(second)}).Size(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{NothingPasted});

  // No target: the current view of the current sheet.
  DrwCcpRecordingElement::Targets().clear();
  QELListValQELBaseUnknown_var none;
  // An empty target list pastes one object, which re-attaches to `elsewhere`: `other` is current
  // because NewSheet made it so, and NewView made `elsewhere` its current view.
  ASSERT_EQ(QELCCP_Actor::Paste(_container, &none).Size(), 1);
  ASSERT_EQ(DrwCcpRecordingElement::Targets().size(), 1u);
  EXPECT_TRUE(Same(DrwCcpRecordingElement::Targets()[0], elsewhere));

  // No current view: the current sheet receives the paste.
  QELSpecObject* otherFeature = QELSpecObject::FromObject(other);
  QELISpecAttrKey* current = otherFeature->GetAttrKey("Current_View");
  otherFeature->UnsetValue(current, 0);
  current->Release();
  ASSERT_FALSE(other->GetCurrentView());
  DrwCcpRecordingElement::Targets().clear();
  QELListValQELBaseUnknown_var noView;
  ASSERT_EQ(QELCCP_Actor::Paste(_container, &noView).Size(), 1);
  ASSERT_EQ(DrwCcpRecordingElement::Targets().size(), 1u);
  EXPECT_TRUE(Same(DrwCcpRecordingElement::Targets()[0], other));

  // A view of a sheet that is not current: the sheet, then the view become current.
  DrwCcpRecordingElement::Targets().clear();
  // Pasting on `first` makes _sheet the current sheet and `first` its current view, in place of
  // `second`.
  ASSERT_EQ(PasteOn({QELBaseUnknown_var(first)}).Size(), 1);
  EXPECT_TRUE(Same(_drawing->GetCurrentSheet(), _sheet));
  EXPECT_TRUE(Same(_sheet->GetCurrentView(), first));
  ASSERT_EQ(DrwCcpRecordingElement::Targets().size(), 1u);
  EXPECT_TRUE(Same(DrwCcpRecordingElement::Targets()[0], first));
}

TEST_F(DrwContainerCCPTest, ElementFailingToReattachIsRemovedAndTheOthersStay) {
  QELIView_var view = NewView(_sheet, 0, 0);
  // Four kinds are copied: one that fails its re-attachment, one that records it, a bare feature,
  // and a connector from the draft catalog.
  QELISpecObject_var failing = Make("DrwCcpFailing"), recording = Make("DrwCcpRecording"),
                     plain = Make("DrwCcpPlain"), connector = Make("DrwConnector");
  ASSERT_TRUE(QELIDrwConnector_var(connector));
  Copy({QELBaseUnknown_var(failing), QELBaseUnknown_var(recording), QELBaseUnknown_var(plain),
        QELBaseUnknown_var(connector)});
  int before = _container->GetMemberCount();
  QELListValQELBaseUnknown_var pasted = PasteOn({QELBaseUnknown_var(view)});
  ASSERT_EQ(pasted.Size(), 2);  // the connector is pasted but not answered
  // Of the four pasted copies the failing one is removed, so three members are added. The
  // connector is not answered, so two paths come back.
  EXPECT_EQ(_container->GetMemberCount(), before + 3);
  // Neither answered path leads to a feature of the failing type.
  for (const QELBaseUnknown_var& path : pasted) {
    QELISpecObject_var feature = Leaf<QELISpecObject_var>(path, IID_QELISpecObject);
    ASSERT_TRUE(feature);
    EXPECT_NE(feature->GetType().ToUTF8(), "DrwCcpFailing");
  }
}

TEST_F(DrwContainerCCPTest, MaterialPastedOnAnAreaFillGivesItItsPattern) {
  // The fill holds `old` as its pattern, while the material refers to `hatching`.
  QELISpecObject_var fill = Make("DrwCcpAreaFill"), old = Make("DrwCcpPattern");
  QELISpecObject_var material = Make("DrwCcpMaterial"), hatching = Make("DrwCcpPattern");
  QELIDrwAreaFill_var(fill)->SetPattern(old);
  QELSpecObject* feature = QELSpecObject::FromObject(material);
  QELISpecAttrKey* key = feature->GetAttrKey("Pattern");
  ASSERT_EQ(feature->SetSpecObject(key, hatching, 0), S_OK);
  key->Release();

  Copy({QELBaseUnknown_var(material)});
  // Pasting the material on the fill gives the fill a new pattern copied from the material's
  // pattern.
  ASSERT_EQ(PasteOn({QELBaseUnknown_var(fill)}).Size(), 1);
  QELISpecObject_var now = QELIDrwAreaFill_var(fill)->GetPattern();
  ASSERT_TRUE(now);
  EXPECT_FALSE(Same(now, old));
  EXPECT_FALSE(Same(now, hatching));  // a copy of the material's pattern
  EXPECT_EQ(now->GetType().ToUTF8(), "DrwCcpPattern");
  // The fill's previous pattern is removed, while the material's own pattern stays.
  EXPECT_TRUE(QELSpecObject::FromObject(old)->IsRemoved());
  EXPECT_FALSE(QELSpecObject::FromObject(hatching)->IsRemoved());
}

TEST_F(DrwContainerCCPTest, PastedDimensionLosesItsElderLink) {
  QELIView_var view = NewView(_sheet, 0, 0);
  QELISpecObject_var dimension = Make("DrwCcpDimension");
  // The source dimension's Elder link is set to 42 before the copy.
  QELSpecObject* source = QELSpecObject::FromObject(dimension);
  QELISpecAttrKey* key = source->GetAttrKey("JeleElderElt");
  ASSERT_EQ(source->SetInteger(key, 42, 0), S_OK);
  key->Release();
  Copy({QELBaseUnknown_var(dimension)});
  QELListValQELBaseUnknown_var pasted = PasteOn({QELBaseUnknown_var(view)});
  ASSERT_EQ(pasted.Size(), 1);
  QELSpecObject* copy = QELSpecObject::FromObject(Leaf<QELISpecObject_var>(pasted[1], IID_QELISpecObject));
  ASSERT_TRUE(copy && copy != source);
  key = copy->GetAttrKey("JeleElderElt");
  // The pasted copy has no value for the link, while the source still holds 42.
  EXPECT_EQ(copy->HasValue(key, 0), 0);
  key->Release();
  key = source->GetAttrKey("JeleElderElt");
  EXPECT_EQ(source->GetInteger(key, 0), 42);  // the source keeps its link
  key->Release();
}

TEST_F(DrwContainerCCPTest, DrawingStandardGoesToTheElderAnnotationsBeforeAPaste) {
  QELIView_var view = NewView(_sheet, 0, 0);
  QELIDrawingServices_var services(_drawing);
  ASSERT_TRUE(services);
  // A bare feature is copied once and pasted again for each standard.
  Copy({QELBaseUnknown_var(Make("DrwCcpPlain"))});
  // Each drawing standard is mapped to the Elder annotation standard before the paste: JIS stays
  // JIS, ANSI becomes ASME and DIN becomes ISO, each padded with trailing spaces to one width.
  for (auto [name, expected] : {std::pair{"JIS", "JIS             "}, std::pair{"ANSI", "ASME            "},
                                std::pair{"DIN", "ISO             "}}) {
    services->SetStandard(QELUnicodeString(name));
    PasteOn({QELBaseUnknown_var(view)});
    EXPECT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), expected) << name;
  }
}

TEST_F(DrwContainerCCPTest, LockedViewRefusesTheRemovalOfItsElements) {
  QELIView_var view = NewView(_sheet, 0, 0);
  QELListValQELBaseUnknown_var selection;
  // The view's path goes into the editor's CSO as well as into the selection passed to the
  // removal.
  selection.Append(PathTo(QELBaseUnknown_var(view)));
  _editor->GetCSO()->AddElement(selection[1]);
  // While the view is locked, the removal returns 0 and the container keeps all its members.
  ASSERT_EQ(QELIDrwLock_var(view)->SetLock(1, ""), S_OK);
  int before = _container->GetMemberCount();
  EXPECT_EQ(QELCCP_Actor::Delete(_container, selection), 0);
  EXPECT_EQ(_container->GetMemberCount(), before);

  // Once unlocked, the same selection is removed and the member count drops.
  ASSERT_EQ(QELIDrwLock_var(view)->SetLock(0, ""), S_OK);
  EXPECT_NE(QELCCP_Actor::Delete(_container, selection), 0);
  EXPECT_LT(_container->GetMemberCount(), before);
}

TEST_F(DrwContainerCCPTest, RemovalTakesWhatGoesWithTheSelection) {
  QELIView_var view = NewView(_sheet, 0, 0);
  QELLightPtr<QELIDftViewMakeUp> makeUp;
  ASSERT_EQ(QELFindViewMakeUp(view, *makeUp.Out()), S_OK);
  QELListValQELBaseUnknown_var selection;
  selection.Append(QELBaseUnknown_var(view));
  // Removing the view removes its feature. Its make-up then fails, answers no view, or answers a
  // removed one.
  ASSERT_EQ(QELCCP_Actor::Delete(_container, selection), 1);
  EXPECT_TRUE(QELSpecObject::FromObject(view)->IsRemoved());
  QELIView* placed = nullptr;
  EXPECT_TRUE(FAILED(makeUp->GetView(placed)) || !placed || QELSpecObject::FromObject(placed)->IsRemoved());
  // A view returned by the make-up carries a reference, released here.
  if (placed) placed->Release();

  // A detail goes with its instances; a pattern chosen with it stays.
  QELISheet_var detailSheet = NewSheet();
  detailSheet->ConvertToDetailSheet();
  QELIView_var detail = NewDetail(detailSheet);
  QELISpecObject_var instance(QELISpecObject_var(detail)->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
  QELISpecObject_var pattern = Make("DrwCcpPattern");
  selection.RemoveAll();
  selection.Append(QELBaseUnknown_var(detail));
  selection.Append(QELBaseUnknown_var(pattern));
  // Deleting the detail also removes its instance, but the pattern selected with it is kept.
  ASSERT_EQ(QELCCP_Actor::Delete(_container, selection), 1);
  EXPECT_TRUE(QELSpecObject::FromObject(detail)->IsRemoved());
  EXPECT_TRUE(QELSpecObject::FromObject(instance)->IsRemoved());
  EXPECT_FALSE(QELSpecObject::FromObject(pattern)->IsRemoved());
}

TEST_F(DrwContainerCCPTest, GeneratedAxisLineIsHiddenNotDeleted) {
  QELISpecObject_var generated = Make("DrwCcpAxisLine"), drawn = Make("DrwCcpAxisLine");
  // Both lines get "AppNoShow" 0, so the attribute has a value for DeleteGenerated to overwrite.
  for (const QELISpecObject_var& line : {generated, drawn}) {
    QELSpecObject* feature = QELSpecObject::FromObject(line);
    QELISpecAttrKey* key = feature->GetAttrKey("AppNoShow");
    feature->SetInteger(key, 0, 0);
    key->Release();
  }
  // Only the line owned by "GenDrw" counts as generated. The removal hides it through
  // DeleteGenerated and deletes the other one.
  ASSERT_EQ(QELIOwner_var(generated)->SetOwner(L"GenDrw"), S_OK);
  QELListValQELBaseUnknown_var selection;
  selection.Append(QELBaseUnknown_var(generated));
  selection.Append(QELBaseUnknown_var(drawn));
  ASSERT_EQ(QELCCP_Actor::Delete(_container, selection), 1);
  QELSpecObject* hidden = QELSpecObject::FromObject(generated);
  EXPECT_FALSE(hidden->IsRemoved());
  QELISpecAttrKey* key = hidden->GetAttrKey("AppNoShow");
  // The generated line remains, with "AppNoShow" now 1, while the drawn line is removed.
  EXPECT_EQ(hidden->GetInteger(key, 0), 1);
  key->Release();
  EXPECT_TRUE(QELSpecObject::FromObject(drawn)->IsRemoved());
}

TEST_F(DrwContainerCCPTest, ElderPasteClosesItsCommandAndReportEvenWhenItStopsEarly) {
  QELFormat* korvi = QELFormat::RegisterFormat("KORVI_SPEC");
  QELBaseUnknown_var model(new QELIAModel(QELUnicodeString("/models/plan.gim")), QELAdopt);
  QELBaseUnknown_var view(new QELIAView(static_cast<QELIAModel*>(model.operator->())), QELAdopt);
  QELListValQELBaseUnknown_var objects;
  objects.Append(view);
  objects.Append(QELBaseUnknown_var(Make("DrwCcpPlain")));  // no Elder entity: the conversion stops
  objects.Append(view);
  std::string directory = testing::TempDir();
  // Reports are turned on through "DRW4_RPT" and written to the test's temporary directory. Both
  // settings are reset right after the paste so that other tests write no report.
  QELReportServices::SetReportDirectory(directory.c_str());
  QELSetEnvValue("DRW4_RPT", "1");

  QELICutAndPastable_var ccp(_container);
  QELListValQELBaseUnknown_var pasted = ccp->Paste(objects, nullptr, korvi);
  QELSetEnvValue("DRW4_RPT", nullptr);
  QELReportServices::SetReportDirectory(nullptr);

  EXPECT_EQ(pasted.Size(), 0);  // nobody converts Elder views in this build
  // The no-engine records the manual commands -10 then 10 and ends with no open block, even though
  // the conversion stopped at the bare feature.
  EXPECT_EQ(_editor->GetNoEngine()->GetManualCommands(), (std::vector<int>{-10, 10}));
  EXPECT_EQ(_editor->GetNoEngine()->GetOpenBlockCount(), 0);
  // The model is duplicated exactly once during the paste.
  EXPECT_EQ(static_cast<QELIAModel*>(model.operator->())->GetDuplicateCount(), 1);
  EXPECT_EQ(DrwStaticReport(), nullptr);
  // No static report remains afterwards, and the report is written in the directory under the
  // model file's base name: "/models/plan.gim" gives "plan.rpt".
  EXPECT_TRUE(std::ifstream(directory + "/plan.rpt").good());
}

}  // namespace
