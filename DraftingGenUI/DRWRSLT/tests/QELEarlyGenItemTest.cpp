// Generated items as the generation fills them and the drafting code reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "LifeCycleObject.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyGenItemTestSupport.h"
#include "QELEarlyTransfo.h"
#include "QELGeometry.h"
#include "QELI2DEquivalentGeometry.h"
#include "QELIAlias.h"
#include "QELICreateInstance.h"
#include "QELICstElement.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwGeometry.h"
#include "QELIGenericNamed.h"
#include "QELIProperty.h"
#include "QELMathBox2D.h"
#include "QELMathTransformation.h"
#include "QELPCurve.h"
#include "QELProductDocument.h"

namespace {

constexpr double Pi = std::numbers::pi;

// A face of a model whose objects are reached through links, not the modeler's own
// topology: what an Elder model hands the generation.
class LinkedModelFace : public QELFace {
 public:
  explicit LinkedModelFace(QELGeoFactory* factory) : QELFace(factory, nullptr) {}
  // Denies only the "QELCXFace" kind and answers as QELFace for every other name; the item then
  // stores these faces as links instead of modeler tags.
  int IsAKindOf(const char* name) const override {
    return std::strcmp(name, "QELCXFace") != 0 && QELFace::IsAKindOf(name);
  }
};

class GenItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test holds one reference to the drawing's factory, given back in TearDown; BoxFaces and
    // Line make their geometry in it.
    factory = DrawingGeoFactory(view);
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    if (factory) factory->Release();
  }
  // The six faces of a box of the drawing's factory.
  std::vector<QELFace*> BoxFaces() {
    // Cells of dimension 2 are the faces. The box is kept in the fixture so a test can also hand
    // it over as the body; a second call replaces it.
    box = factory->CreateBox(QELMathPoint(0., 0., 0.), 1., 2., 3.);
    std::vector<QELCell*> cells;
    box->GetAllCells(cells, 2);
    std::vector<QELFace*> faces;
    for (QELCell* cell : cells) faces.push_back(static_cast<QELFace*>(cell));
    return faces;
  }
  static QELListPtr<QELFace> Faces(std::initializer_list<QELFace*> faces) {
    QELListPtr<QELFace> list;
    for (QELFace* face : faces) list.Append(face);
    return list;
  }
  QELPCurve* Line() {
    return factory->CreatePLine(QELMathPoint2D(0., 0.), QELMathPoint2D(2., 1.), nullptr);
  }

  QELGenDrwTestView view;
  QELGeoFactory* factory = nullptr;
  QELBody* box = nullptr;
};

// The object is expected to support the generic-named interface.
int NamingState(QELBaseUnknown* object) { return QELIGenericNamed_var(object)->GetNamingState(); }

}  // namespace

TEST_F(GenItemTest, EdgeTypeLettersSetTheirCodesAndKeepTheMarks) {
  // Setting a letter replaces the type code (v 1, c 2, h 4, s 8, z 64) and keeps other bits such
  // as 16 and 32; "r" clears every bit, so 16+32+4 gives 0. An unknown letter leaves the flags as
  // they were, and "visible" acts as "v", turning 16+32+8 into 16+32+1. Reading answers the letter
  // of the type code, or 'r' when none is set.
  struct Case {
    int flags;
    const char* text;
    int expectedFlags;
    char expectedLetter;
  } cases[] = {
      {0, "v", 1, 'v'},
      {0, "c", 2, 'c'},
      {0, "h", 4, 'h'},
      {0, "s", 8, 's'},
      {0, "z", 64, 'z'},
      {16 + 1, "h", 16 + 4, 'h'},
      {16 + 32 + 4, "r", 0, 'r'},
      {16 + 1, "x", 16 + 1, 'v'},
      {16 + 32 + 8, "visible", 16 + 32 + 1, 'v'},
      {16, "q", 16, 'r'},
      {32, "", 32, 'r'},
  };
  for (const Case& c : cases) {
    QELIDrawEdge_var item = NewGenItem(view, false);
    StoreInteger(item, c.flags, 1);
    item->SetEdgeType(c.text);
    EXPECT_EQ(StoredInteger(item, 1), c.expectedFlags) << c.flags << " " << c.text;
    EXPECT_EQ(item->GetEdgeType(), c.expectedLetter) << c.flags << " " << c.text;
  }
  QELIDrawEdge_var item = NewGenItem(view, false);
  // A null text is refused and stores nothing at position 1.
  EXPECT_EQ(item->SetEdgeType(nullptr), E_INVALIDARG);
  EXPECT_EQ(StoredInteger(item, 1), 0);
}

TEST_F(GenItemTest, MarkingKeepsTheVisibleTypesAndDropsZ) {
  // Marking sets 16 and keeps the h and s codes but drops z (64), so a marked z item reads 'r'.
  // IsMarked answers the bit itself, 16, not 1.
  struct Case {
    const char* type;
    int expectedFlags;
    char expectedLetter;
  } cases[] = {{"z", 16, 'r'}, {"h", 16 + 4, 'h'}, {"s", 16 + 8, 's'}, {"r", 16, 'r'}};
  for (const Case& c : cases) {
    QELIDrawEdge_var item = NewGenItem(view, false);
    item->SetEdgeType(c.type);
    EXPECT_EQ(item->IsMarked(), 0);
    item->SetMarked();
    EXPECT_EQ(StoredInteger(item, 1), c.expectedFlags) << c.type;
    EXPECT_EQ(item->GetEdgeType(), c.expectedLetter) << c.type;
    EXPECT_EQ(item->IsMarked(), 16) << c.type;
  }
  QELIDrawEdge_var item = NewGenItem(view, false);
  // Marking also clears 32: 32+4 becomes 16+4.
  StoreInteger(item, 32 + 4, 1);
  item->SetMarked();
  EXPECT_EQ(StoredInteger(item, 1), 16 + 4);
}

TEST_F(GenItemTest, ModelerFacesAndBodyAreStoredAsTags) {
  std::vector<QELFace*> faces = BoxFaces();
  QELIDrawEdge_var item = NewGenItem(view);
  // A second call adds to the first: two faces, then three, give a count of 5 at position 7, with
  // the tags from position 8 onward.
  item->SetProvFaces(Faces({faces[0], faces[1]}));
  item->SetProvFaces(Faces({faces[2], faces[3], faces[4]}));
  EXPECT_EQ(StoredInteger(item, 7), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(StoredInteger(item, 8 + i), static_cast<int>(faces[i]->GetPersistentTag())) << i;
    // Faces stored by tag keep naming state 0.
    EXPECT_EQ(NamingState(faces[i]), 0) << i;
  }
  // When tags are used, nothing goes to the face link positions.
  EXPECT_FALSE(StoredExternal(item, 4));

  item->SetBody(QELBody_var(box));
  EXPECT_EQ(StoredInteger(item, 6), static_cast<int>(box->GetPersistentTag()));
  EXPECT_FALSE(StoredExternal(item, 3));

  // The faces answered are the stored objects themselves, counted from 1.
  QELListPtr<QELFace> answered = item->GetProvFaces();
  ASSERT_EQ(answered.Size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(answered[i + 1], faces[i]);
  EXPECT_EQ(static_cast<QELBody*>(item->GetBody()), box);
}

TEST_F(GenItemTest, FacesOfALinkedModelAreStoredAsLinks) {
  // The linked faces belong to their own root container, released only after the item holding them
  // is dropped.
  QELGeoFactory* model = VexoCreateRootContainer();
  auto* first = new LinkedModelFace(model);
  auto* second = new LinkedModelFace(model);
  QELIDrawEdge_var item = NewGenItem(view);
  item->SetProvFaces(Faces({first, second}));
  EXPECT_EQ(StoredInteger(item, 7), 2);
  // Faces that are not "QELCXFace" go to external positions 4 and 5, one per face, and no tag is
  // written at 8.
  EXPECT_EQ(StoredExternal(item, 4)->GetImpl(), first);
  EXPECT_EQ(StoredExternal(item, 5)->GetImpl(), second);
  EXPECT_EQ(StoredInteger(item, 8), 0);

  // The body follows the faces' kind: a body of the modeler is then stored as a tag.
  BoxFaces();
  item->SetBody(QELBody_var(box));
  EXPECT_EQ(StoredInteger(item, 6), static_cast<int>(box->GetPersistentTag()));
  // The item is let go before the container of its faces is released.
  item = QELIDrawEdge_var();
  model->Release();
}

TEST_F(GenItemTest, NothingIsRecordedBeforeTheKindOfModelIsKnown) {
  GenItemErrTrace trace;
  QELIDrawEdge_var item = NewGenItem(view);
  // An empty list leaves the kind of model unknown: an error is traced and the count at position 7
  // stays 0.
  item->SetProvFaces(QELListPtr<QELFace>());
  EXPECT_NE(trace.Text().find(
                "GEN_DRW_ERR : QELEarlyGenItem::SetProvFaces -----> No typed document associated"),
            std::string::npos);
  EXPECT_EQ(StoredInteger(item, 7), 0);

  BoxFaces();
  // The body is set while the kind is still unknown, so it is neither tagged at 6 nor linked at 3,
  // yet GetBody still answers the box it was given.
  item->SetBody(QELBody_var(box));
  EXPECT_NE(
      trace.Text().find(
          "GEN_DRW_ERR : QELEarlyGenItem::SetProvFaces -----> unknown document, aucun traitement"),
      std::string::npos);
  EXPECT_EQ(StoredInteger(item, 6), 0);
  EXPECT_FALSE(StoredExternal(item, 3));
  EXPECT_EQ(static_cast<QELBody*>(item->GetBody()), box);
}

TEST_F(GenItemTest, ProvenanceIsFoundAgainFromTagsAndCanStartAgain) {
  std::vector<QELFace*> faces = BoxFaces();
  std::vector<QELCell*> edges;
  box->GetAllCells(edges, 1);

  QELIDrawEdge_var holding = NewGenItem(view);
  holding->SetProvFaces(Faces({faces[0]}));
  // Faces already held are kept: InitProvFaces answers 1 rather than S_OK, and a null factory is
  // refused without losing them.
  EXPECT_EQ(holding->InitProvFaces(factory), 1);
  EXPECT_EQ(holding->InitProvFaces(nullptr), E_INVALIDARG);
  EXPECT_EQ(holding->GetProvFaces().Size(), 1);

  // Tags as a read document holds them: a face and an edge.
  QELIDrawEdge_var read = NewGenItem(view);
  // Count 2 at position 7, then a face tag at 8 and an edge tag at 9.
  StoreInteger(read, 2, 7);
  StoreInteger(read, static_cast<int>(faces[1]->GetPersistentTag()), 8);
  StoreInteger(read, static_cast<int>(edges[0]->GetPersistentTag()), 9);
  // Only the tag naming a face becomes a face; the edge tag yields neither a face nor a provenance
  // edge.
  EXPECT_EQ(read->InitProvFaces(factory), S_OK);
  QELListPtr<QELFace> found = read->GetProvFaces();
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], faces[1]);
  EXPECT_EQ(read->GetProvEdges(), nullptr);

  // Resetting sets the count to 0, so the next SetProvFaces writes from position 8 again instead
  // of adding to the read faces.
  EXPECT_EQ(read->ResetProvenance(), S_OK);
  EXPECT_EQ(StoredInteger(read, 7), 0);
  read->SetProvFaces(Faces({faces[5]}));
  EXPECT_EQ(StoredInteger(read, 7), 1);
  EXPECT_EQ(StoredInteger(read, 8), static_cast<int>(faces[5]->GetPersistentTag()));
  found = read->GetProvFaces();
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], faces[5]);
}

TEST_F(GenItemTest, AliasIsGeneratedItemUntilOneIsSet) {
  QELIAlias_var alias(NewGenItem(view));
  ASSERT_TRUE(alias);
  // Until SetAlias is called, the alias is "GeneratedItem".
  EXPECT_EQ(alias->GetAlias(), QELUnicodeString("GeneratedItem"));
  alias->SetAlias(QELUnicodeString("Edge.3"));
  EXPECT_EQ(alias->GetAlias(), QELUnicodeString("Edge.3"));
}

TEST_F(GenItemTest, CurveTypeFollowsTheKindOfCurve) {
  struct Case {
    QELPCurve* curve;
    int type;
  } cases[] = {
      {Line(), 2},
      {factory->CreatePCircle(QELMathPoint2D(0., 0.), 1., 0., Pi, nullptr), 3},
      {factory->CreatePEllipse(QELMathPoint2D(0., 0.), 3., 1., 0., 0., 2. * Pi, nullptr), 5},
      {factory->CreatePSpline(
           {QELMathPoint2D(0., 0.), QELMathPoint2D(1., 2.), QELMathPoint2D(3., 1.)}, nullptr),
       4},
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    QELIDrawEdge_var item = NewGenItem(view);
    if (c.curve) item->SetGeom(QELPCurve_var(c.curve));
    EXPECT_EQ(item->GetCurveType(), c.type);
    if (c.curve) {
      EXPECT_EQ(StoredInteger(item, 5), static_cast<int>(c.curve->GetPersistentTag()));
    }
  }
}

TEST_F(GenItemTest, BoxHoldsTheWholeCurve) {
  // The box spans the curve's extreme points, not only its ends: the unit arc from π/4 to 3π/4
  // ends at y √0.5 but passes π/2, so its high y is 1, and the arc from -π/2 to π/2 ends at x 0
  // yet reaches x 1 at angle 0. The full circle at (1, 1) of radius 2 spans -1 to 3 both ways.
  struct Case {
    QELPCurve* curve;
    double low[2];
    double high[2];
  } cases[] = {
      {factory->CreatePCircle(QELMathPoint2D(1., 1.), 2., 0., 2. * Pi, nullptr),
       {-1., -1.},
       {3., 3.}},
      {Line(), {0., 0.}, {2., 1.}},
      {factory->CreatePCircle(QELMathPoint2D(0., 0.), 1., Pi / 4., 3. * Pi / 4., nullptr),
       {-std::sqrt(.5), std::sqrt(.5)},
       {std::sqrt(.5), 1.}},
      {factory->CreatePCircle(QELMathPoint2D(0., 0.), 1., -Pi / 2., Pi / 2., nullptr),
       {0., -1.},
       {1., 1.}},
      {factory->CreatePEllipse(QELMathPoint2D(0., 0.), 3., 1., 0., 0., 2. * Pi, nullptr),
       {-3., -1.},
       {3., 1.}},
      {factory->CreatePEllipse(QELMathPoint2D(1., 0.), 3., 1., Pi / 2., 0., Pi, nullptr),
       {0., -3.},
       {1., 3.}},
  };
  for (const Case& c : cases) {
    QELIDrawEdge_var item = NewGenItem(view);
    item->SetGeom(QELPCurve_var(c.curve));
    QELMathBox2D box2D = item->GetBox2D();
    ASSERT_FALSE(box2D.IsEmpty());
    EXPECT_NEAR(box2D.GetLow().GetX(), c.low[0], 1e-9);
    EXPECT_NEAR(box2D.GetLow().GetY(), c.low[1], 1e-9);
    EXPECT_NEAR(box2D.GetHigh().GetX(), c.high[0], 1e-9);
    EXPECT_NEAR(box2D.GetHigh().GetY(), c.high[1], 1e-9);
  }
  // An item without a curve has an empty box.
  EXPECT_TRUE(NewGenItem(view)->GetBox2D().IsEmpty());
}

TEST_F(GenItemTest, SilhouetteEdgesMakeNoSketchElement) {
  QELIDrawEdge_var silhouette = NewGenItem(view);
  silhouette->SetGeom(QELPCurve_var(Line()));
  silhouette->SetEdgeType("s");
  QELBaseUnknown* element = nullptr;
  // A curve of type s makes no sketch element: the call answers E_FAIL and the output stays null.
  EXPECT_EQ(QELIDrwGeometry_var(silhouette)->Create2DElement(&element, 0), E_FAIL);
  EXPECT_EQ(element, nullptr);

  QELIDrawEdge_var noCurve = NewGenItem(view);
  noCurve->SetEdgeType("v");
  // Without a curve even type v fails.
  EXPECT_EQ(QELIDrwGeometry_var(noCurve)->Create2DElement(&element, 0), E_FAIL);

  QELIDrawEdge_var visible = NewGenItem(view);
  visible->SetGeom(QELPCurve_var(Line()));
  visible->SetEdgeType("v");
  ASSERT_EQ(QELIDrwGeometry_var(visible)->Create2DElement(&element, 0), S_OK);
  ASSERT_TRUE(element);
  // The element made is a spec object; the caller owns the reference it receives.
  EXPECT_TRUE(QELISpecObject_var(element));
  element->Release();
}

TEST_F(GenItemTest, GeometryIsTheCurveOrACopyOfIt) {
  QELPCurve* curve = factory->CreatePCircle(QELMathPoint2D(0., 0.), 2., 0., Pi, nullptr);
  QELIDrawEdge_var item = NewGenItem(view);
  item->SetGeom(QELPCurve_var(curve));

  QELListValQELBaseUnknown_var geometries = QELIDrwGeometry_var(item)->GetGeometries();
  ASSERT_EQ(geometries.Size(), 1);
  // The one entry, counted from 1, is the item's curve itself.
  EXPECT_EQ(geometries[1]->GetImpl(), curve);

  QELI2DEquivalentGeometry_var equivalent(item);
  QELGeometry* geometry = nullptr;
  int duplicated = -1;
  // Mode 0 answers the curve itself with duplicated 0; the caller still receives a reference and
  // releases it.
  ASSERT_EQ(equivalent->GetEquivalentGeometry(0, &geometry, &duplicated), S_OK);
  EXPECT_EQ(geometry, curve);
  EXPECT_EQ(duplicated, 0);
  geometry->Release();

  // Mode 1 answers a new circle of the same radius, with duplicated 1.
  ASSERT_EQ(equivalent->GetEquivalentGeometry(1, &geometry, &duplicated), S_OK);
  EXPECT_EQ(duplicated, 1);
  ASSERT_NE(geometry, curve);
  auto* copy = dynamic_cast<QELPCircle*>(geometry);
  ASSERT_TRUE(copy);
  EXPECT_NEAR(copy->GetRadius(), 2., 1e-12);
  geometry->Release();

  // An item without a curve fails and sets the output to null.
  EXPECT_EQ(QELI2DEquivalentGeometry_var(NewGenItem(view))
                ->GetEquivalentGeometry(0, &geometry, &duplicated),
            E_FAIL);
  EXPECT_EQ(geometry, nullptr);
}

TEST_F(GenItemTest, RemovingTwiceDoesNothingMore) {
  QELPCurve* curve = Line();
  QELIDrawEdge_var item = NewGenItem(view, false);
  item->SetGeom(QELPCurve_var(curve));
  LifeCycleObject_var life(item);
  ASSERT_TRUE(life);
  // The first remove sets the curve's naming state to 1; a second leaves it unchanged.
  life->remove(0);
  EXPECT_EQ(NamingState(curve), 1);
  life->remove(1);
  EXPECT_EQ(NamingState(curve), 1);
}

TEST_F(GenItemTest, TransformationComesFromTheTransformationFeature) {
  QELIDrawEdge_var item = NewGenItem(view);
  EXPECT_EQ(item->GetTransfo(), nullptr);
  // An empty feature is ignored: nothing is stored at feature position 2.
  item->SetTransfo(QELISpecObject_var());
  EXPECT_FALSE(StoredFeature(item, 2));

  QELEarlyFeatContainer container(view.Container());
  auto* transfo = new QELEarlyTransfo(&container);
  // QELAdopt makes the handle take over the reference that creating the transformation feature
  // gave.
  QELISpecObject_var transfoFeature(QELBaseUnknown_var(transfo, QELAdopt));
  transfo->SetTransformation(QELMathTransformation(QELMathVector(10., 20., 30.)));
  item->SetTransfo(transfoFeature);
  // The answer comes from the feature, so the translation (10, 20, 30) gives y 20.
  QELMathTransformation* answered = item->GetTransfo();
  ASSERT_TRUE(answered);
  EXPECT_NEAR(answered->GetVector().GetY(), 20., 1e-12);
}

TEST_F(GenItemTest, SectionDataIsFeatureOneAndEmptyIsIgnored) {
  QELIDrawEdge_var item = NewGenItem(view);
  // An empty section data is ignored.
  item->SetSectionData(QELISpecObject_var());
  EXPECT_FALSE(item->GetSectionData());
  item->SetSectionData(view.GeneratedFeature());
  EXPECT_TRUE(item->GetSectionData()->IsEqual(view.GeneratedFeature()));
  EXPECT_TRUE(StoredFeature(item, 1));
}

TEST_F(GenItemTest, ProductIsLinkedOrEnteredInTheViewUnderOverride) {
  QELDocument* assembly = QELProductDocument::Create();
  QELIProduct_var product(
      QELProductDocument::AddProduct(assembly, "Bracket", QELILinkableObject_var()));
  ASSERT_TRUE(product);
  {
    // With DRW4_OVER set, a listed item enters the product as a feature at position 3 that is an
    // external link carrying the product; position 1 stays empty and GetProduct still answers the
    // product.
    GenItemEnvSwitch over("DRW4_OVER");
    QELIDrawEdge_var listed = NewGenItem(view);
    listed->SetProduct(product);
    QELISpecObject_var entry = StoredFeature(listed, 3);
    ASSERT_TRUE(entry);
    auto* link = dynamic_cast<QELDrwExternalLink*>(QELEarlySpecAttr::FromObject(entry));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->GetProduct()->IsEqual(product));
    EXPECT_FALSE(StoredExternal(listed, 1));
    EXPECT_TRUE(listed->GetProduct()->IsEqual(product));

    // Without a father there is no product list to enter it in.
    QELIDrawEdge_var loose = NewGenItem(view, false);
    // An unlisted item has no father, so the product falls back to the external link at position
    // 1.
    loose->SetProduct(product);
    EXPECT_FALSE(StoredFeature(loose, 3));
    EXPECT_EQ(StoredExternal(loose, 1)->GetImpl(), product->GetImpl());
  }
  QELIDrawEdge_var plain = NewGenItem(view);
  // Without the switch, an empty product stores nothing and a product is stored as the external
  // link at position 1.
  plain->SetProduct(QELIProduct_var());
  EXPECT_FALSE(StoredExternal(plain, 1));
  plain->SetProduct(product);
  EXPECT_FALSE(StoredFeature(plain, 3));
  EXPECT_EQ(StoredExternal(plain, 1)->GetImpl(), product->GetImpl());
  EXPECT_TRUE(plain->GetProduct()->IsEqual(product));
  // Handles into the assembly are dropped before it is closed and released.
  plain = QELIDrawEdge_var();
  product = QELIProduct_var();
  assembly->Close();
  assembly->Release();
}

TEST_F(GenItemTest, ExtensionsServeTheItem) {
  QELIDrawEdge_var item = NewGenItem(view);
  QELICstElement_var element(item);
  ASSERT_TRUE(element);
  // A generated item answers 1 to being constrainable, dimensionable and a reference.
  EXPECT_EQ(element->IsConstrainable(3, 1), 1);
  EXPECT_EQ(element->IsDimensionable(2), 1);
  EXPECT_EQ(element->IsReference(), 1);

  // Only a listed item, whose father is the generative feature, finds its parent view.
  EXPECT_TRUE(QELIDrwEltInView_var(item)->GetParentView()->IsEqual(view.View()));
  EXPECT_FALSE(QELIDrwEltInView_var(NewGenItem(view, false))->GetParentView());

  QELIProperty_var properties(item);
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->define_property(QELUnicodeString("Origin"), QELUnicodeString("Pad.1")),
            S_OK);
  QELUnicodeString value;
  EXPECT_EQ(properties->get_property_value(QELUnicodeString("Origin"), value), S_OK);
  EXPECT_EQ(value, QELUnicodeString("Pad.1"));
  // A fresh property handle on the same item sees the defined value, so the property lives with
  // the item, not with the handle.
  EXPECT_EQ(QELIProperty_var(item)->get_property_value(QELUnicodeString("Origin"), value), S_OK);

  QELBaseUnknown* made = nullptr;
  // Made by type name alone, the item supports both the draw-edge and draw-item interfaces and
  // starts with no provenance edges.
  ASSERT_EQ(QELCreateInstanceOfType("QELEarlyGenItem", &made), S_OK);
  QELBaseUnknown_var held(made, QELAdopt);
  QELIDrawEdge_var madeItem(held);
  ASSERT_TRUE(madeItem);
  EXPECT_TRUE(QELIDrawItem_var(held));
  EXPECT_EQ(madeItem->GetProvEdges(), nullptr);
}
