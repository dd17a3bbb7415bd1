// The display of dimensions and legacy annotation components through their Elder
// entities: which features get a rep, the notification a new dimension rep sends, what a
// pick on a dimension records, the process's 2D-to-3D placement, and the model events of
// the annotation and dress-up features.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QEL2DAnnotationRep.h"
#include "QEL2DBagRep.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolylineGP.h"
#include "QEL2DViewpoint.h"
#include "QEL4x4Matrix.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrw2DTo3DMatrix.h"
#include "QELDrwAnndDecodeLeaf.h"
#include "QELDrwDimensionNotification.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwModelEventsImpl.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSaveReadSupport.h"
#include "QELElderAnnotationEngine.h"
#include "QELElderDimRecords.h"
#include "QELElderRoutines.h"
#include "QELError.h"
#include "QELEventSubscriber.h"
#include "QELException.h"
#include "QELFrmLayout.h"
#include "QELI2DGeoVisu.h"
#include "QELIAEntity.h"
#include "QELIDrwAccessContainer.h"
#include "QELIElderDimension.h"
#include "QELIElderText.h"
#include "QELILayer.h"
#include "QELILayersAndFilters.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELSpecObject.h"
#include "QELSpecTransaction.h"
#include "QELVisManager.h"

namespace {

// Keeps every dimension notification told on the current layout.
class DimensionListener : public QELEventSubscriber {
 public:
  // The layout current at construction is the one subscribed, so the listener must exist before a
  // rep is requested if it is to hear that rep's notification.
  DimensionListener() {
    QELFrmLayout::GetCurrentLayout()->AddCallback(
        this, "QELDrwDimensionNotification",
        static_cast<QELCallbackMethod>(&DimensionListener::OnRep));
  }
  void OnRep(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    // Storing the notification in a _var holds a reference to it, which the reference counts
    // checked later in the dimension test include.
    heard.emplace_back(notification);
  }
  std::vector<QELBaseUnknown_var> heard;
};

class AnnotationVisuTest : public ::testing::Test {
 protected:
  // The container returned through found is adopted, so elder owns that reference; if the access
  // interface is missing, found stays null.
  AnnotationVisuTest() {
    QELIDrwAccessContainer_var access(sample.Container());
    void* found = nullptr;
    if (access) access->GetElderAnnotationContainer(IID_QELIContainer, &found);
    elder = QELIContainer_var(static_cast<QELIContainer*>(found), QELAdopt);
    // GetJele gives the integer container number that the engine routines below take by pointer.
    elderContainer = GetQELIAEntity(elder)->GetJele();
  }

  // A distance from (0, 0) to (10, 0) made in the engine as the dimension factory makes one.
  QELIElderDimension_var ElderDistance() {
    // Head byte 0 is set to 1, and the geometry bytes take six doubles, (0,0), (10,0) and (5,-5);
    // geo.bytes must hold at least those 48 bytes for the memcpy.
    ElderDimHead head;
    ElderDimSel sel;
    ElderDimVal val;
    ElderDimGeo geo;
    ElderDimVisu visu;
    head.bytes[0] = 1;
    const double line[6] = {0., 0., 10., 0., 5., -5.};
    std::memcpy(geo.bytes.data(), line, sizeof line);
    int two = 2, one = 1, entity = 0;
    // tcbcx01 is called with the container before tczcot, which writes the new entity's number
    // into entity.
    tcbcx01(&two, &one, &elderContainer);
    tczcot(&head, &sel, &val, &geo, &visu, &entity);
    // The interface is bound from the engine entity number and adopted, so the _var owns the
    // reference.
    return QELIElderDimension_var(
        static_cast<QELIElderDimension*>(QELIABindInterface(&entity, "QELIElderDimension", &one)),
        QELAdopt);
  }
  QELIElderText_var ElderText(const char* characters) {
    double x = 20., y = 30.;
    int length = static_cast<int>(std::strlen(characters)), entity = 0, one = 1;
    // The length comes from strlen and leaves out the terminator; the text is placed at (20,30).
    cretext(&elderContainer, &x, &y, &length, characters, &entity);
    return QELIElderText_var(
        static_cast<QELIElderText*>(QELIABindInterface(&entity, "QELIElderText", &one)), QELAdopt);
  }

  QELISpecObject_var Make(const QELUnicodeString& type) {
    // The feature has no name and goes into the sample's container.
    return QELDrwInstanciate::Instanciate(type, nullptr, QELUnicodeString(), sample.Container());
  }
  // Links the feature to the entity through "JeleElderElt", added when its type has none.
  static void Link(const QELISpecObject_var& feature, QELBaseUnknown* entity) {
    // AddAttribute is called every time, and the link is set at index 0 of that attribute.
    QELISpecAttrAccess_var access(feature);
    QELISpecAttrKey_var key(
        access->AddAttribute("JeleElderElt", QELAttrKind::External, QELAttrKind::None), QELAdopt);
    ASSERT_EQ(access->SetExternalObject(key, entity, 0), S_OK);
  }
  QELISpecObject_var LinkedDimension() {
    QELISpecObject_var dimension = Make(DfDimension);
    Link(dimension, ElderDistance());
    return dimension;
  }
  // Puts the feature on a layer the document's filter hides.
  void HideLayerOf(const QELISpecObject_var& feature) {
    // Layer 7 is then hidden in the document's own layer filter, so the feature's visu sees it as
    // filtered.
    QELILayer_var(feature)->SetLayer(7);
    QELILayersAndFilters_var(QELBaseUnknown_var(sample.Document()))->ShowLayer(7, 0);
  }

  QELDrwSampleDrawing sample;
  QELIContainer_var elder;
  int elderContainer = 0;
};

// Gives null when the feature has no 2D visu interface, and otherwise whatever GiveRep returns,
// which may itself be null.
QEL2DRep* Rep(const QELISpecObject_var& feature) {
  QELI2DGeoVisu_var visu(feature);
  return visu ? visu->GiveRep() : nullptr;
}

// True only for a bag with no children; a null rep or a rep of another type gives false.
bool IsEmptyBag(const QEL2DRep* rep) {
  auto* bag = dynamic_cast<const QEL2DBagRep*>(rep);
  return bag && bag->GetChildren().empty();
}

}  // namespace

TEST_F(AnnotationVisuTest, DimensionRepIsTheLegacyRepOfItsElderDimensionAnnouncedOnce) {
  DimensionListener listener;
  // The transaction is opened before the dimension is made, so the cleaner that keeps the
  // notification belongs to it.
  QELSpecTransaction transaction;
  transaction.Open();
  QELISpecObject_var dimension = LinkedDimension();
  auto* rep = dynamic_cast<QEL2DAnnotationRep*>(Rep(dimension));
  ASSERT_NE(rep, nullptr);
  EXPECT_GT(rep->GetGPCount(QEL2DAnnotationRep::CurveKind), 0);
  EXPECT_EQ(rep->GetIdentificator().GetObject(), dimension->GetImpl());
  ASSERT_EQ(listener.heard.size(), 1u);
  auto* told =
      static_cast<QELDrwDimensionNotification*>(static_cast<QELBaseUnknown*>(listener.heard[0]));
  EXPECT_EQ(told->Dimension, dimension->GetImpl());
  EXPECT_EQ(told->Rep, rep);
  // Kept by the cleaner to the end of the transaction, then let go (only the listener's
  // reference is left).
  told->AddRef();
  EXPECT_EQ(told->Release(), 2u);
  transaction.Close();
  told->AddRef();
  EXPECT_EQ(told->Release(), 1u);
}

TEST_F(AnnotationVisuTest, BuildResultsOfDimensionsAndComponentsThatCannotBeDrawn) {
  // The listener exists before any rep is asked for, so an empty list shows that neither rep-less
  // dimension sent a notification.
  DimensionListener listener;
  QELISpecObject_var hidden = LinkedDimension();
  HideLayerOf(hidden);
  QELISpecObject_var unlinked = Make(DfDimension);
  QELISpecObject_var bareComponent = Make(DfDrwAnnFrame);
  QELISpecObject_var componentOnDimension = Make(DfDrwAnnFrame);
  Link(componentOnDimension, ElderDistance());  // an Elder entity that is no text

  EXPECT_EQ(Rep(hidden), nullptr) << "dimension on a filtered layer";
  EXPECT_EQ(Rep(unlinked), nullptr) << "dimension without an Elder link";
  EXPECT_TRUE(listener.heard.empty()) << "no rep, no notification";
  EXPECT_TRUE(IsEmptyBag(Rep(bareComponent))) << "component without JeleElderElt";
  EXPECT_TRUE(IsEmptyBag(Rep(componentOnDimension))) << "component linked to no text";
}

// A link that cannot be resolved any more (its document cannot be opened) raises as it is
// read: the component shows as an empty bag.
TEST_F(AnnotationVisuTest, PlatformErrorWhileReadingTheLinkShowsAnEmptyBag) {
  // Parts stands for a document holding one part object, to which the component's link points.
  struct Parts : QELBaseUnknown {
    QELBaseUnknown_var part{new QELBaseUnknown, QELAdopt};
  };
  QELDocument::Opener opener;
  // The part is given the address "part1", objectAt finds nothing, and open throws a QELError, so
  // resolving the link after the read must fail.
  opener.addressOf = [](QELBaseUnknown* d, QELBaseUnknown* o, std::string& address) {
    address = "part1";
    return static_cast<QELBaseUnknown*>(static_cast<Parts*>(d)->part) == o;
  };
  opener.objectAt = [](QELBaseUnknown*, const std::string&) -> QELBaseUnknown* { return nullptr; };
  opener.open = [](const QELUnicodeString&) -> QELBaseUnknown* {
    (new QELError(1, "VisuTestCannotOpen", nullptr))->Throw(__FILE__, __LINE__, nullptr);
    return nullptr;
  };
  QELDocument::SetOpener("VisuTestParts", opener);
  DrwScratchFile partsFile, drawingFile;
  QELBaseUnknown_var parts(new Parts, QELAdopt);
  // The parts document is registered as open so that saving can write the link; it is removed
  // after the read, so that a later resolution of the link calls open.
  QELDocument::AddOpen("VisuTestParts", QELUnicodeString(partsFile.path), parts);
  Link(Make(DfDrwAnnFrame), static_cast<Parts*>(static_cast<QELBaseUnknown*>(parts))->part);
  QELDocument* read = DrwSaveAndRead(sample.Document(), drawingFile.path);
  QELDocument::RemoveOpen(QELUnicodeString(partsFile.path));
  ASSERT_NE(read, nullptr);

  QELBaseUnknown_var component;
  QELContainer* readContainer = nullptr;
  // The drawing's feature container is the member named "QELDrwCont" of the read document.
  for (QELBaseUnknown* member : read->GetCompoundContainer()->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == "QELDrwCont")
      readContainer = c;
  ASSERT_NE(readContainer, nullptr);
  // The component is the member that has a value under "JeleElderElt".
  for (QELBaseUnknown* member : readContainer->Members())
    if (QELISpecAttrAccess_var access(member); access) {
      QELISpecAttrKey_var key(access->GetAttrKey("JeleElderElt"), QELAdopt);
      if (key && access->HasValue(key, 0)) component = QELBaseUnknown_var(member);
    }
  ASSERT_TRUE(component);
  QEL2DRep* rep = nullptr;
  // GiveRep must catch the error raised while reading the link and give an empty bag instead.
  EXPECT_NO_THROW(rep = QELI2DGeoVisu_var(component)->GiveRep());
  EXPECT_TRUE(IsEmptyBag(rep));
  // The read did raise: the link is still unresolved.
  QELISpecAttrAccess_var access(component);
  QELISpecAttrKey_var key(access->GetAttrKey("JeleElderElt"), QELAdopt);
  EXPECT_THROW(QELBaseUnknown_var(access->GetExternalObject(key, 0), QELAdopt), QELException);
  // The component is released before the read document is dropped, and the opener is cleared last
  // so that no other test gets it.
  component = QELBaseUnknown_var();
  DrwDrop(read);
  QELDocument::SetOpener("VisuTestParts", {});
}

TEST_F(AnnotationVisuTest, ComponentRepIsTheLegacyRepOfItsElderText) {
  QELISpecObject_var component = Make(DfDrwAnnFrame);
  Link(component, ElderText("AB"));
  auto* rep = dynamic_cast<QEL2DAnnotationRep*>(Rep(component));
  ASSERT_NE(rep, nullptr);
  // The text "AB" gives one text primitive.
  EXPECT_EQ(rep->GetGPCount(QEL2DAnnotationRep::TextKind), 1);
  EXPECT_EQ(rep->GetIdentificator().GetObject(), component->GetImpl());
  // A change builds the rep again.
  QELModify change(component);
  // ModifyRep returns 0 for the change, and a rep is there afterwards.
  EXPECT_EQ(QELI2DGeoVisu_var(component)->ModifyRep(&change), 0);
  EXPECT_NE(QELI2DGeoVisu_var(component)->GetRep(), nullptr);
}

// A pick on a dimension puts the dimension in the path with, beside it, the part picked:
// the primitive's reference code and the engine's reading of it.
TEST_F(AnnotationVisuTest, DimensionPickAddsTheLeafOfThePickedPart) {
  QELISpecObject_var dimension = LinkedDimension();
  auto* rep = dynamic_cast<QEL2DAnnotationRep*>(Rep(dimension));
  ASSERT_NE(rep, nullptr);
  std::vector<QELGraphicPrimitive*> lines;
  int kind = 0;
  // GetGPList returns the code it was asked for, so the assertion also checks that the lookup ran.
  ASSERT_EQ(rep->GetGPList(3100, kind, lines), 3100);  // the first extension line
  ASSERT_FALSE(lines.empty());
  QELMathPoint2D onLine;
  // The first point is taken from whichever type the primitive is; a point on the primitive itself
  // is sure to hit it.
  if (auto* line = dynamic_cast<QEL2DLineGP*>(lines[0])) onLine = line->GetPoints().front();
  if (auto* polyline = dynamic_cast<QEL2DPolylineGP*>(lines[0]))
    onLine = polyline->GetPoints().front();

  // The viewpoint holds only this rep, and it is removed again right after the pick with tolerance
  // 0.1.
  QEL2DViewpoint viewpoint;
  viewpoint.AddRep(rep);
  QELBaseUnknown_var path(new QELPathElement, QELAdopt);
  auto* picked = static_cast<QELPathElement*>(static_cast<QELBaseUnknown*>(path));
  ASSERT_EQ(QELVisManager::GetVisManager()->Pick(&viewpoint, onLine, 0.1, picked), S_OK);
  viewpoint.RemoveRep(rep);
  // The path has one element, the dimension, with one brother at position 0, the leaf for the part
  // picked.
  ASSERT_EQ(picked->GetSize(), 1);
  EXPECT_EQ(picked->GetLeaf()->GetImpl(), dimension->GetImpl());
  ASSERT_EQ(picked->GetBrotherSize(0), 1);
  auto* leaf = dynamic_cast<QELDrwAnndDecodeLeaf*>(picked->GetBrother(0, 0));
  ASSERT_NE(leaf, nullptr);
  // The leaf keeps the code 3100 of the picked primitive and reads it as 3, 1, 0, 0.
  EXPECT_EQ(leaf->GetCode(), 3100);
  EXPECT_EQ(leaf->GetKind(), 3);
  EXPECT_EQ(leaf->GetSecond(), 1);
  EXPECT_EQ(leaf->GetThird(), 0);
  EXPECT_EQ(leaf->GetFourth(), 0);
}

TEST(DrwAnndDecodeLeaf, CarriesTheEngineReadingOfItsCode) {
  const struct {
    int code, kind, second, third, fourth;
  } cases[] = {{1100, 1, 1, 0, 0}, {11700, 1, 17, 0, 0}, {2001, 2, 0, 0, 1}, {4002, 4, 0, 0, 2}};
  for (const auto& c : cases) {
    // The leaf is built from a code alone, with no rep, so its four numbers come only from reading
    // that code.
    QELBaseUnknown_var held(new QELDrwAnndDecodeLeaf(c.code), QELAdopt);
    auto* leaf = static_cast<QELDrwAnndDecodeLeaf*>(static_cast<QELBaseUnknown*>(held));
    EXPECT_EQ(leaf->GetCode(), c.code);
    EXPECT_EQ(
        (std::vector<int>{leaf->GetKind(), leaf->GetSecond(), leaf->GetThird(), leaf->GetFourth()}),
        (std::vector<int>{c.kind, c.second, c.third, c.fourth}))
        << "code " << c.code;
  }
}

TEST(Drw2DTo3DMatrix, UnsetUntilGivenAMatrixAndAgainAfterNull) {
  // The matrix is kept process-wide and reads null here only if no earlier test in the process
  // left one set.
  EXPECT_EQ(QELDrw2DTo3DMatrix::Get2DTo3DMatrix(), nullptr);
  const double values[12] = {0., 1., 0., -1., 0., 0., 0., 0., 1., 5., 6., 7.};
  QEL4x4Matrix placement(values);
  QELDrw2DTo3DMatrix::Set2DTo3DMatrix(&placement);
  const QEL4x4Matrix* kept = QELDrw2DTo3DMatrix::Get2DTo3DMatrix();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept, &placement);  // a copy: the caller's matrix may go
  EXPECT_TRUE(*kept == placement);
  // Passing null clears the kept copy, so Get reads null again.
  QELDrw2DTo3DMatrix::Set2DTo3DMatrix(nullptr);
  EXPECT_EQ(QELDrw2DTo3DMatrix::Get2DTo3DMatrix(), nullptr);
}

// The annotation and dress-up features dispatch their model events: what they dispatch
// reaches the callbacks on them.
TEST_F(AnnotationVisuTest, AnnotationAndDressUpFeaturesDispatchTheirModelEvents) {
  // Each of the nine annotation and dress-up types is instantiated and checked the same way.
  const QELUnicodeString* types[] = {&DfDimension,     &DfDrwDressUp,     &DfDrwAreaFill,
                                     &DfDrwCenterLine, &DfDrwAxisLine,    &DfDrwThread,
                                     &DfDrwArrow,      &DfDrwMarkupArrow, &DfDrwAnnFrame};
  for (const QELUnicodeString* type : types) {
    QELISpecObject_var feature = Make(*type);
    ASSERT_TRUE(feature) << type->ConvertToChar();
    QELIModelEvents_var events(feature);
    ASSERT_TRUE(events);
    // The dispatcher is the feature itself, so callbacks on it are callbacks on the feature.
    EXPECT_EQ(events->GetDispatcher()->GetImpl(), feature->GetImpl());
    struct Counter : QELEventSubscriber {
      int count = 0;
      void On(QELBaseUnknown*, QELNotification*, void*, QELCallback) { ++count; }
    } counter;
    // Counter subscribes to "QELModify" on the dispatcher, so the single Dispatch below must give
    // a count of exactly 1.
    counter.AddCallback(events->GetDispatcher(), "QELModify",
                        static_cast<QELCallbackMethod>(&Counter::On));
    QELModify change(feature);
    events->Dispatch(&change);
    EXPECT_EQ(counter.count, 1) << type->ConvertToChar();
  }
}
