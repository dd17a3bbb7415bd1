// The scripting face of the 3D objects views are made from, and a view linked through
// it to a whole part document.
#include <gtest/gtest.h>

#include <string>

#include "QELDocument.h"
#include "QELDrwSampleDrawing.h"
#include "QELIABase.h"
#include "QELIADocument.h"
#include "QELIADrawingView.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELIBaseAccess.h"
#include "QELIBasicTool.h"
#include "QELIPrtPart.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELPartFeatureDocument.h"
#include "QELScriptingApplication.h"

TEST(DrwScript3DObject, PartsBodiesAndDocumentsAnswerTheirScriptingFaceAndADocumentLinksItsPart) {
  QELDrwSampleDrawing drawing;
  QELDocument* part = QELPartFeatureDocument::Create();
  std::string error;
  ASSERT_EQ(QELPartFeatureDocument::ImportSTEP(
                part, QEL_TEST_DATA_DIR "/models/face_recognition_sample_part.stp", error),
            S_OK)
      << error;
  // The part feature of the imported document is the object the view is expected to show at 184.
  QELISpecObject_var feature = QELPartFeatureDocument::GetPart(part);
  QELListValQELBaseUnknown_var bodies;
  QELIPrtPart_var(feature)->GetBodies(bodies);
  ASSERT_GE(bodies.Size(), 1);
  // The body list is read from index 1 after checking it holds at least one, so bodies[1] is its
  // first body, which must be a basic tool.
  ASSERT_TRUE(QELIBasicTool_var(bodies[1]));
  for (QELBaseUnknown* object :
       {static_cast<QELBaseUnknown*>(feature), static_cast<QELBaseUnknown*>(bodies[1]),
        static_cast<QELBaseUnknown*>(part)}) {
    QELIABase_var base(object);
    ASSERT_TRUE(base);
    QELIABase* given = nullptr;
    // GetBase hands out a reference of its own, released at 174 after the identity check.
    ASSERT_EQ(QELIBaseAccess_var(object)->GetBase(&given), S_OK);
    EXPECT_TRUE(given->IsEqual(object));
    given->Release();
  }
  // Only the part document, not its part feature, answers the document interface.
  EXPECT_FALSE(QELIADocument_var(feature)) << "only documents are documents";
  QELIADocument_var document(part);
  ASSERT_TRUE(document);

  // The view of a whole part shows its part feature.
  QELIView_var view = drawing.AddView(1, 100., 100.);
  QELIAGenerativeViewBehavior_var behavior(view);
  ASSERT_EQ(behavior->put_Document(document), S_OK);
  // Linking the document, not the feature, still leaves the view's document equal to the part
  // feature.
  EXPECT_TRUE(view->GetDoc()->IsEqual(feature));
  part->Close();
  part->Release();
}
