/*
 * Tests the show state of geometry through the graphic-properties interface, and how a
 * boolean-copy container answers its geometry factory. The first test checks that new objects are
 * shown and that hiding one leaves the others shown. The second test checks that a clone made in
 * another container starts with its source's state and then changes on its own. The third test
 * checks that the container hands out one factory and that a body answers its own class
 * identifier.
 */
#include <gtest/gtest.h>

#include "QELCell.h"
#include "QELCurve.h"
#include "QELDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELIGraphicProperties.h"

namespace {

// If the object lacks the interface, EXPECT_TRUE records the failure. This matters because the -1
// returned alone would still pass the non-zero checks.
int ShowOf(QELBaseUnknown* object) {
  QELIGraphicProperties_var properties(object);
  EXPECT_TRUE(properties);
  return properties ? properties->GetShow() : -1;
}

}  // namespace

TEST(QELGraphicProperties, ObjectsAreShownUntilHiddenEachOnItsOwn) {
  QELGeoFactory* factory = VexoCreateRootContainer();
  QELBody* shown = factory->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1);
  QELBody* hidden = factory->CreateBox(QELMathPoint(5, 0, 0), 1, 1, 1);
  QELLine* line = factory->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  EXPECT_NE(ShowOf(shown), 0);
  EXPECT_NE(ShowOf(line), 0);
  // Asserted, because the checks below rely on the hide having taken effect.
  ASSERT_EQ(QELIGraphicProperties_var(hidden)->SetShow(0), S_OK);
  EXPECT_EQ(ShowOf(hidden), 0);
  EXPECT_NE(ShowOf(shown), 0);
  // Any non-zero value shows again.
  QELIGraphicProperties_var(line)->SetShow(7);
  EXPECT_NE(ShowOf(line), 0);
  factory->Release();
}

TEST(QELGraphicProperties, ACloneKeepsItsSourcesShowState) {
  QELGeoFactory* source = VexoCreateRootContainer();
  QELGeoFactory* target = VexoCreateRootContainer();
  QELBody* shown = source->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1);
  QELBody* hidden = source->CreateBox(QELMathPoint(5, 0, 0), 1, 1, 1);
  QELLine* hiddenLine = source->CreateLine(QELMathPoint(0, 0, 0), QELMathPoint(1, 0, 0));
  hidden->SetShow(0);
  hiddenLine->SetShow(0);
  // Copies go into the target; ReadImage maps each added source object to its copy after Run.
  QELCloneManager clone(target);
  clone.Add(shown);
  clone.Add(hidden);
  clone.Add(hiddenLine);
  ASSERT_EQ(clone.Run(), S_OK);
  EXPECT_NE(ShowOf(clone.ReadImage(shown)), 0);
  EXPECT_EQ(ShowOf(clone.ReadImage(hidden)), 0);
  EXPECT_EQ(ShowOf(clone.ReadImage(hiddenLine)), 0);
  // The copy's state is its own from then on.
  clone.ReadImage(hidden)->SetShow(1);
  // Showing the copy left the source hidden.
  EXPECT_EQ(ShowOf(hidden), 0);
  source->Release();
  target->Release();
}

TEST(QELGraphicProperties, ABooleanCopyContainerAnswersItsGeometryFactory) {
  QELDocument* document = QELDocument::Create("QELGraphicPropertiesTest");
  QELIFactoryOfContainers_var containers(document->GetCompoundContainer());
  void* made = nullptr;
  ASSERT_EQ(containers->CreateContainer("QELSOLCR", "QELIContainer", "", &made), S_OK);
  // Adopted, so emptying the smart pointer below lets the container go.
  QELBaseUnknown_var container(static_cast<QELBaseUnknown*>(made), QELAdopt);
  EXPECT_TRUE(container->GetImpl()->IsAKindOf("QELSOLCR"));
  QELGeoFactory* factory = nullptr;
  // Both queries return references, released at the end alongside the body's.
  ASSERT_EQ(container->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&factory)), S_OK);
  QELGeoFactory* again = nullptr;
  container->QueryInterface(IID_QELGeoFactory, reinterpret_cast<void**>(&again));
  EXPECT_EQ(again, factory);  // one factory per container
  QELBody* box = factory->CreateBox(QELMathPoint(0, 0, 0), 1, 2, 3);
  EXPECT_EQ(box->GetContainer(), factory);
  // A body answers its own class identifier with itself.
  QELBaseUnknown* asBody = nullptr;
  ASSERT_EQ(box->QueryInterface(IID_QELBody, reinterpret_cast<void**>(&asBody)), S_OK);
  EXPECT_EQ(asBody, box);
  asBody->Release();
  again->Release();
  factory->Release();
  // Dropped before the document is closed.
  container = QELBaseUnknown_var();
  document->Close();
  document->Release();
}
