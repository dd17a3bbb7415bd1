// Drawings saved and read again: a drawing made as the sample program makes one (with
// views, a detail, dress-up texts and the Elder data of its annotation container) and
// a record of generated dimensions come back feature by feature, and the drawing read
// works as the one saved: formats and frames, make-ups and converters, its standard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwCoordConverter.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwSampleDrawing.h"
#include "QELDrwSaveReadSupport.h"
#include "QELDrwServices.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELGenDimEarly.h"
#include "QELIAnnotationStandard.h"
#include "QELICompoundContainer.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwGenDim.h"
#include "QELIFormatable.h"
#include "QELISheetFrame.h"
#include "QELMathPoint2D.h"
#include "QELSpecObject.h"

namespace {

// The document's container of that name (no reference added).
QELContainer* ContainerNamed(QELDocument* document, const char* name) {
  for (QELBaseUnknown* member : document->GetCompoundContainer()->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == name) return c;
  // The drawing's own containers are made inside its drawing container.
  if (std::string(name) == "QELDrwCont") return nullptr;
  for (QELBaseUnknown* member : ContainerNamed(document, "QELDrwCont")->Members())
    if (QELContainer* c = QELContainer::FromObject(member); c && c->Name() == name) return c;
  return nullptr;
}

QELIDrawing_var DrawingOf(QELDocument* document) {
  QELIContainer_var container(static_cast<QELBaseUnknown*>(ContainerNamed(document, "QELDrwCont")));
  QELListValQELBaseUnknown_var drawings;
  container->ListMembersHere("QELIDrawing", drawings);
  return drawings.Size() ? QELIDrawing_var(drawings[1]) : QELIDrawing_var();
}

// What a user sees of a drawing: per sheet its format and frame, per view its
// place, scale and where its converter puts a point of the view on the sheet.
std::vector<std::string> Seen(const QELIDrawing_var& drawing) {
  std::vector<std::string> seen;
  for (const QELISpecObject_var& feature : drawing->GetSheetList()) {
    QELISheet_var sheet(feature);
    QELIFormatable_var format = sheet->GetFormat();
    QELISheetFrame_var frame = sheet->GetSheetFrame();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    sheet->GetFramePoints(x0, y0, x1, y1);
    seen.push_back(feature->GetName().ToUTF8() + " " + (format ? format->GetFormatName().ToUTF8() : "-") + " " +
                   std::to_string(format ? format->GetWidth() : 0) + " frame " +
                   std::to_string(frame ? frame->GetWidth() : -1) + " " + std::to_string(x1 - x0));
    for (const QELISpecObject_var& viewFeature : sheet->GetViewList()) {
      QELIView_var view(viewFeature);
      QELIDftViewMakeUp* makeUp = nullptr;
      double x = 0, y = 0, scale = 0;
      if (SUCCEEDED(QELFindViewMakeUp(view, makeUp)) && makeUp) {
        makeUp->GetPosition(x, y);
        makeUp->GetScale(scale);
        makeUp->Release();
      }
      QELMathPoint2D onSheet = QELDrwCoordConverter(view).ViewToSheet(QELMathPoint2D(10., 20.));
      seen.push_back("  " + viewFeature->GetName().ToUTF8() + " type " + std::to_string(view->GetViewType()) + " at " +
                     std::to_string(x) + "," + std::to_string(y) + " scale " + std::to_string(scale) + " -> " +
                     std::to_string(onSheet.GetX()) + "," + std::to_string(onSheet.GetY()));
    }
  }
  return seen;
}

QELISpecObject_var Text(const QELIContainer_var& container) {
  return QELDrwInstanciate::Instanciate(DfDrwText, nullptr, QELUnicodeString(), container);
}

// The sample drawing with what a user adds to it: three views placed as the sample
// program places them (one with a text), a detail with a text, and the project
// element of its Elder annotation container.
void Furnish(QELDrwSampleDrawing& sample) {
  QELIView_var front = sample.AddView(1, 200., 160., 0.5);
  sample.AddView(4, 200., 50., 0.5);
  sample.AddView(2, 310., 160., 0.5);
  front->AddText(Text(sample.Container()));
  QELIDftViewMakeUp* makeUp = nullptr;
  ASSERT_EQ(sample.Factory()->CreateDetailWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp)), S_OK);
  QELIView* detail = nullptr;
  makeUp->GetView(detail);
  QELIView_var(detail, QELAdopt)->AddText(Text(sample.Container()));
  makeUp->Release();
  const double first[] = {1.5, -2.25, 1e-300}, second[] = {42.};
  QELIAnnotationStandard_var standard(static_cast<QELBaseUnknown*>(ContainerNamed(sample.Document(), "ElderAnndCont")));
  ASSERT_TRUE(standard);
  EXPECT_EQ(standard->CopyProjectElement(3, first, 1, second), S_OK);
}

}  // namespace

TEST(QELDrawingSaveRead, ASampleDrawingComesBackFeatureByFeatureAndWorksAsBefore) {
  for (const char* name : {"ISO", "ANSI"}) {
    QELDrwSampleDrawing sample(name);
    Furnish(sample);
    DrwScratchFile file;
    QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
    EXPECT_EQ(DrwCompareDocuments(sample.Document(), read), "") << name;

    QELIDrawing_var drawing = DrawingOf(read);
    ASSERT_TRUE(drawing) << name;
    EXPECT_EQ(Seen(drawing), Seen(sample.Drawing())) << name;
    QELBaseUnknown_var readContainer(static_cast<QELBaseUnknown*>(ContainerNamed(read, "QELDrwCont")));
    EXPECT_EQ(DRW_GET_STANDARD(readContainer), DRW_GET_STANDARD(QELBaseUnknown_var(sample.Container()))) << name;
    EXPECT_EQ(DRW_GET_STANDARD(readContainer), QELUnicodeString(name));
    DrwDrop(read);
  }
}

TEST(QELDrawingSaveRead, TheElderDataOfTheAnnotationContainerComesBackAndServesTheStandard) {
  QELDrwSampleDrawing sample("ANSI");
  Furnish(sample);
  QELIAnnotationStandard_var(static_cast<QELBaseUnknown*>(ContainerNamed(sample.Document(), "ElderAnndCont")))
      ->SetParentStandard(QELUnicodeString("ANSI"));
  DrwScratchFile file;
  QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
  QELBaseUnknown* elder = ContainerNamed(read, "ElderAnndCont");
  QELElderAnnotationData* data = QELElderAnnotationEngine::DataOf(elder);
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data, QELElderAnnotationEngine::DataOf(ContainerNamed(sample.Document(), "ElderAnndCont")));
  EXPECT_EQ(data->GetStandard(), "ASME            ");

  QELIAnnotationStandard_var standard(elder);
  const double first[] = {1.5, -2.25, 1e-300}, second[] = {42.}, other[] = {43.};
  EXPECT_EQ(standard->CompareProjectElement(first, 3, second, 1), 1);
  EXPECT_EQ(standard->CompareProjectElement(first, 3, other, 1), 0);
  // The read container has its Elder standard: the drawing's standard reaches the
  // engine through it with no preparation again.
  QELElderAnnotationEngine::SetCurrentStandard("");
  standard->SetParentStandard(QELUnicodeString("JIS"));
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), "JIS             ");
  EXPECT_EQ(data->GetStandard(), "JIS             ");
  DrwDrop(read);
}

TEST(QELDrawingSaveRead, ARecordOfGeneratedDimensionsComesBackWithItsElementsAndFlags) {
  QELDrwSampleDrawing sample;
  QELIView_var front = sample.AddView(1, 200., 160.);
  QELGenDimEarly* record = QELGenDimEarly::GetInstance(sample.Container());
  ASSERT_NE(record, nullptr);
  record->SetRootSpec(sample.Sheet());
  record->SetRootAttribute(GenAtt3, 1);
  int index = 0;
  record->AddSingularity(front, index);
  record->AddSingularity(sample.Drawing(), index);
  record->SetSingularityAttr(2, GenAtt5, 1);
  record->Release();  // its container holds it
  DrwScratchFile file;
  QELDocument* read = DrwSaveAndRead(sample.Document(), file.path);
  EXPECT_EQ(DrwCompareDocuments(sample.Document(), read), "");

  QELListValQELBaseUnknown_var records;
  QELIContainer_var(static_cast<QELBaseUnknown*>(ContainerNamed(read, "QELDrwCont")))->ListMembersHere("QELIDrwGenDim", records);
  ASSERT_EQ(records.Size(), 1);
  QELIDrwGenDim_var readRecord(records[1]);
  QELBaseUnknown* root = nullptr;
  ASSERT_EQ(readRecord->GetRootSpec(root), S_OK);
  EXPECT_EQ(QELSpecObject::FromObject(root)->GetName(), QELISpecObject_var(sample.Sheet())->GetName());
  EXPECT_NE(QELSpecObject::FromObject(root), QELSpecObject::FromObject(sample.Sheet()));
  root->Release();
  int count = 0;
  unsigned char flag = 0;
  EXPECT_EQ(readRecord->GetNbSingularity(count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(readRecord->GetSingularityAttr(2, GenAtt5, flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(readRecord->GetRootAttribute(GenAtt3, flag), S_OK);
  EXPECT_EQ(flag, 1);
  DrwDrop(read);
}
