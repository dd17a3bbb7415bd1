// The publisher of details and annotations: the features they hold, directly or at
// any depth, references included.
#include <gtest/gtest.h>

#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELIContainer.h"
#include "QELIParmPublisher.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"

namespace {

// Details and annotations of the draft catalog in the sample drawing (its factory makes
// neither).
class DrwForPublisherTest : public ::testing::Test {
 protected:
  QELISpecObject_var Make(const QELUnicodeString& type, const char* name) {
    return QELDrwInstanciate::Instanciate(type, nullptr, QELUnicodeString(name), _drawing.Container());
  }
  // Sets a run-time attribute of the given kind on owner to held.
  static void Hold(const QELISpecObject_var& owner, const char* name, QELAttrKind kind,
                   const QELISpecObject_var& held) {
    QELISpecAttrAccess_var access(owner);
    QELISpecAttrKey* key = access->AddAttribute(name, kind, QELAttrKind::None);
    ASSERT_EQ(access->SetSpecObject(key, held, 0), S_OK);
    key->Release();
  }
  static std::string Names(const QELListVal<QELISpecObject_var>& list) {
    std::string names;
    for (const QELISpecObject_var& f : list) names += std::string(f->GetName().ConvertToChar()) + ",";
    return names;
  }
  QELDrwSampleDrawing _drawing;
};

}  // namespace

TEST_F(DrwForPublisherTest, ListsHeldFeaturesDirectlyAndAtAnyDepthThroughCycles) {
  QELISpecObject_var detail = Make(DfDrwDetail, "D");
  QELISpecObject_var text = Make(DfDrwText, "T");
  QELISpecObject_var arrow = Make(DfDrwArrow, "A");
  Hold(detail, "Held", QELAttrKind::Component, text);
  Hold(text, "Pointed", QELAttrKind::SpecObject, arrow);
  Hold(arrow, "Back", QELAttrKind::SpecObject, detail);  // a cycle back to the detail

  QELIParmPublisher_var publisher(detail);
  ASSERT_TRUE(publisher);
  QELListVal<QELISpecObject_var> direct;
  ASSERT_EQ(publisher->GetDirectChildren("QELISpecObject", direct), S_OK);
  EXPECT_EQ(Names(direct), "T,");
  QELListVal<QELISpecObject_var> all;
  ASSERT_EQ(publisher->GetAllChildren("QELISpecObject", all), S_OK);
  EXPECT_EQ(Names(all), "D,T,A,");
  // Only features answering the named interface are listed (the text, an annotation,
  // has a publisher; the arrow has none); edits change nothing and lists are not emptied.
  QELListVal<QELISpecObject_var> publishers;
  EXPECT_EQ(publisher->GetAllChildren("QELIParmPublisher", publishers), S_OK);
  EXPECT_EQ(Names(publishers), "D,T,");
  EXPECT_EQ(publisher->RemoveChild(text), S_OK);
  EXPECT_EQ(publisher->GetDirectChildren("QELISpecObject", publishers), S_OK);
  EXPECT_EQ(Names(publishers), "D,T,T,");
  // A sheet is neither a detail nor an annotation: no publisher of this kind.
  ASSERT_TRUE(_drawing.Sheet());
  EXPECT_FALSE(QELIParmPublisher_var(_drawing.Sheet()));
}
