/*
 * Tests the feature-based part document: the type of its part container, the clipboard format
 * registered for it, and the sketch catalog it loads. It also makes a sketch from the "Sketch"
 * start-up with one line in it, checks that other document types have no part container, and
 * checks that a "Sketch" type registered first by another catalog keeps that catalog's super type.
 * SketchStartUp looks up the start-up in a given container and adopts the returned reference.
 * Smart pointers are reset before Close so that no reference to a document's features is held when
 * it closes.
 */
#include <gtest/gtest.h>

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELFormat.h"
#include "QELICatalogManager.h"
#include "QELICutAndPastable.h"
#include "QELISketch.h"
#include "QELISketchElement.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"

namespace {

// Returns an empty pointer when the lookup fails; otherwise it adopts the reference handed back
// through found.
QELISpecObject_var SketchStartUp(QELContainer* part) {
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", QELUnicodeString("Sketch"), QELUnicodeString(), part,
                            &found)))
    return QELISpecObject_var();
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

}  // namespace

TEST(QELPartFeatureDocument, APartHasItsFeatureContainerAndSketchCatalog) {
  QELDocument* part = QELPartFeatureDocument::Create();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetType(), QELUnicodeString("QELPart"));
  QELContainer* features = QELPartFeatureDocument::GetPartContainer(part);
  ASSERT_NE(features, nullptr);
  EXPECT_EQ(features->Type(), "QELPrtCont");
  // The part container type "QELPrtCont" derives from the generic feature container type.
  EXPECT_TRUE(features->IsAKindOf("QELFeatCont"));
  EXPECT_NE(QELFormat::GetRegisteredFormat("QELPrtCont"), nullptr);
  QELListValQELUnicodeString catalogs;
  ASSERT_EQ(features->ListLoadedCatalogs(catalogs), S_OK);
  // Locate is checked for a positive position, which means the part sketch catalog was loaded with
  // the container.
  EXPECT_GT(catalogs.Locate(QELUnicodeString("PRTSKETCH.feat")), 0);
  part->Close();
  // Once the document is closed, it gives no part container.
  EXPECT_EQ(QELPartFeatureDocument::GetPartContainer(part), nullptr);
  part->Release();
}

TEST(QELPartFeatureDocument, ASketchOfThePartIsASketcherSketch) {
  // Creating by the type name "QELPart" gives a document with the same part container.
  QELDocument* part = QELDocument::Create("QELPart");
  QELContainer* features = QELPartFeatureDocument::GetPartContainer(part);
  QELISpecObject_var startUp = SketchStartUp(features);
  ASSERT_TRUE(startUp);
  QELISpecObject_var made(startUp->Instanciate(QELUnicodeString(), features, 0), QELAdopt);
  QELISketch_var sketch(made);
  ASSERT_TRUE(sketch);
  QELISpecObject_var line;
  ASSERT_EQ(sketch->CreateLine(0, 0, 10, 0, line), S_OK);
  QELISketch_var owner;
  EXPECT_EQ(QELISketchElement_var(line)->GetSketch(owner), S_OK);
  // A line made by the sketch reports that same sketch as its owner.
  EXPECT_TRUE(owner->IsEqual(sketch));
  // Its features copy in the part's clipboard format.
  QELListOfQELFormat formats = QELICutAndPastable_var(made)->ListExtractFormats();
  // Exactly one extract format, the one registered for the part container.
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_EQ(formats[0], QELFormat::GetRegisteredFormat("QELPrtCont"));
  made = QELISpecObject_var();
  sketch = owner = QELISketch_var();
  line = QELISpecObject_var();
  part->Close();
  part->Release();
}

TEST(QELPartFeatureDocument, OtherDocumentsHaveNoPartContainer) {
  EXPECT_EQ(QELPartFeatureDocument::GetPartContainer(nullptr), nullptr);
  QELDocument* other = QELDocument::Create("MechanicalOtherDocument");
  EXPECT_EQ(QELPartFeatureDocument::GetPartContainer(other), nullptr);
  // The other document's root has no Sketch start-up, since the part sketch catalog isn't loaded
  // there.
  EXPECT_FALSE(SketchStartUp(other->GetRoot()));
  other->Release();
}

// A drawing's catalog also defines "Sketch", under a type of its own; there is one
// "Sketch" type in the process, whichever document made it first.
TEST(QELPartFeatureDocument, ASketchKeepsTheSuperTypeADrawingGaveIt) {
  // Registers a catalog whose "Sketch" start-up has "MechanicalTestDrawingFeature" as its super
  // type.
  QELCatalogRegistry::Register("MechanicalTestDrawing.feat", [](QELCatalogDefinition& c) {
    c.AddStartUp("MechanicalTestDrawingFeature");
    c.AddStartUp("Sketch", "MechanicalTestDrawingFeature");
  });
  QELDocument* drawing = QELDocument::Create("MechanicalTestDrawing");
  QELICatalogManager_var manager(drawing->GetRoot());
  void* catalog = nullptr;
  ASSERT_EQ(manager->LoadCatalog("MechanicalTestDrawing.feat", "QELIContainer", &catalog), S_OK);
  // LoadCatalog returns the catalog with a reference, released at once; the catalog stays loaded
  // in the drawing.
  static_cast<QELBaseUnknown*>(catalog)->Release();

  QELDocument* part = QELPartFeatureDocument::Create();
  QELContainer* features = QELPartFeatureDocument::GetPartContainer(part);
  QELISpecObject_var made(SketchStartUp(features)->Instanciate(QELUnicodeString(), features, 0),
                          QELAdopt);
  // The drawing defined Sketch first, so the part's sketch carries the drawing's super type and
  // still acts as a sketch.
  EXPECT_TRUE(made->GetImpl()->IsAKindOf("MechanicalTestDrawingFeature"));
  EXPECT_TRUE(QELISketch_var(made));
  made = QELISpecObject_var();
  part->Release();
  drawing->Release();
}
