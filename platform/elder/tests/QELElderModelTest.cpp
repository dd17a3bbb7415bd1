/*
 * Tests of the Elder entity classes: a model's path and duplicate count, and the kinds and Jele
 * numbers of entities made on a model. They also cover reaching the model through
 * QELImplementationQELIA, and the QELIConvertEntity interface. That interface yields nothing for
 * an entity kind with no converter, and is answered for views by a tied converter class registered
 * under "QEL_30_1". Two test classes are declared with the class macros: a curve entity kind and
 * that view converter.
 */
#include <gtest/gtest.h>

#include "QELIAModel.h"
#include "QELIAView.h"
#include "QELIConvertEntity.h"
#include "QELImplementationQELIA.h"
#include "QELTie.h"
#include "TIE_QELIConvertEntity.h"

// An Elder entity kind of the tests, converted by nobody.
class ElderTestCurve : public QELIAEntity {
  QEL_DECLARE_CLASS
 public:
  explicit ElderTestCurve(QELIAModel* model) : QELIAEntity(model) {}
};
QEL_IMPLEMENT_CLASS(ElderTestCurve, QELIAEntity, Implementation, "ElderTests",
                    "QEL_ELDER_TEST_CURVE")

TEST(QELIAModel, KnowsItsPathAndCountsDuplications) {
  auto* model = new QELIAModel(QELUnicodeString("/data/elder/part.model"));
  EXPECT_EQ(model->GetPath(), QELUnicodeString("/data/elder/part.model"));
  EXPECT_EQ(model->GetDuplicateCount(), 0);
  model->InitDuplicate();
  model->InitDuplicate();
  EXPECT_EQ(model->GetDuplicateCount(), 2);
  model->Release();
}

TEST(QELIAEntity, AViewIsOfKindQEL_30_1AndReachesItsModel) {
  auto* model = new QELIAModel(QELUnicodeString("m.model"));
  auto* view = new QELIAView(model);
  auto* curve = new ElderTestCurve(model);
  // After this only the entities' references keep the model alive; it is still compared by address
  // below.
  model->Release();  // the entities keep it
  EXPECT_TRUE(view->IsAKindOf("QEL_30_1"));
  EXPECT_TRUE(view->IsAKindOf("QELIAEntity"));
  EXPECT_TRUE(view->IsAKindOf("QELIAView"));
  EXPECT_FALSE(curve->IsAKindOf("QEL_30_1"));
  EXPECT_FALSE(view->IsAKindOf(nullptr));
  // Jele numbers follow creation order on a model: the view, made first, gets 1 and the curve gets
  // 2. A view made with a null model gets 0.
  EXPECT_EQ(view->GetJele(), 1);
  EXPECT_EQ(curve->GetJele(), 2);

  QELImplementationQELIA_var elder(view);
  ASSERT_TRUE(elder);
  EXPECT_EQ(elder->GetModel(), model);
  EXPECT_EQ(elder->GetModel()->GetPath(), QELUnicodeString("m.model"));
  // The var's reference is dropped before the view's own release.
  elder = QELImplementationQELIA_var();
  view->Release();
  EXPECT_EQ(QELImplementationQELIA_var(curve)->GetModel(), model);
  curve->Release();

  auto* other = new QELBaseUnknown();
  // A plain QELBaseUnknown does not answer the Elder implementation interface, so the var tests
  // false.
  EXPECT_FALSE(QELImplementationQELIA_var(other));  // not an Elder entity
  other->Release();
  auto* orphan = new QELIAView(nullptr);
  EXPECT_EQ(QELImplementationQELIA_var(orphan)->GetModel(), nullptr);
  EXPECT_EQ(orphan->GetJele(), 0);
  orphan->Release();
}

TEST(QELIConvertEntity, AnEntityNobodyConvertsGivesNothing) {
  auto* model = new QELIAModel(QELUnicodeString("m.model"));
  auto* curve = new ElderTestCurve(model);
  QELIConvertEntity_var convert(curve);
  ASSERT_TRUE(convert);
  QELListOfQELFormat formats{QELFormat::RegisterFormat("KORVI_SPEC")};
  // With no converter registered for the curve's kind, the conversion answers an empty list.
  EXPECT_EQ(convert->ConvertEntity(formats, nullptr).Size(), 0);
  convert = QELIConvertEntity_var();
  curve->Release();
  model->Release();
}

// A converter of Elder views, as the import library registers one: it is found before
// the default conversion of every entity.
class ElderTestViewConverter : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Answers a list holding only the container when there is at least one format and the container
  // is not null; otherwise it answers an empty list.
  QELListValQELBaseUnknown_var ConvertEntity(QELListOfQELFormat& formats,
                                             QELBaseUnknown* container) {
    QELListValQELBaseUnknown_var made;
    if (!formats.empty() && container) made.Append(QELBaseUnknown_var(container));
    return made;
  }
};
// Registered as a code extension of kind "QEL_30_1", the view kind, and tied to QELIConvertEntity.
QEL_IMPLEMENT_CLASS(ElderTestViewConverter, QELBaseUnknown, CodeExtension, "ElderTests", "QEL_30_1")
QEL_TIE(QELIConvertEntity, ElderTestViewConverter, 6);

TEST(QELIConvertEntity, AConverterOfTheViewKindReplacesTheDefault) {
  auto* model = new QELIAModel(QELUnicodeString("m.model"));
  auto* view = new QELIAView(model);
  auto* target = new QELBaseUnknown();
  QELListOfQELFormat formats{QELFormat::RegisterFormat("KORVI_SPEC")};
  // The view's conversion reaches the tied converter, which answers the target, so the list holds
  // one element. The read of made[1] shows the list is indexed from 1.
  QELListValQELBaseUnknown_var made = QELIConvertEntity_var(view)->ConvertEntity(formats, target);
  ASSERT_EQ(made.Size(), 1);
  EXPECT_TRUE(made[1]->IsEqual(target));
  made.RemoveAll();
  target->Release();
  view->Release();
  model->Release();
}
