// The complex text's place in its view: moving, following an associative position,
// its build and its box, measured on its display object.
#include <memory>

#include "QEL3x3Matrix.h"
#include "QELDrwCpxText2DBagRep.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwText.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextNotifications.h"
#include "QELI2DGeoVisu.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwEltInView.h"
#include "QELIModelEvents.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// The angle and scale of the view that holds the object; 0 and 1 without a view or make-up.
void ReadViewMakeUp(QELBaseUnknown* object, double& angle, double& scale) {
  QELIDrwEltInView_var inView(object);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!view || FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return;
  double read = 0.;
  if (SUCCEEDED(makeUp->GetAngle(read))) angle = read;
  if (SUCCEEDED(makeUp->GetScale(read))) scale = read;
  makeUp->Release();
}

}  // namespace

HRESULT QELDrwText::GetAssociativePosition(QELIDrwAssociativePosition_var& position) {
  IdAnnApiTrace().TraPrint("QELDrwText::GetAssociativePosition\n");
  position = QELIDrwAssociativePosition_var(
      Attr::GetFeature(GetImpl(), Keys::GetKeyDrwAnnotationAssocPos));
  // A reference that can no longer be trusted is let go; the caller still gets it once.
  if (position && position->IsWobbly()) Attr::Unset(GetImpl(), Keys::GetKeyDrwAnnotationAssocPos);
  return S_OK;
}

HRESULT QELDrwText::Move(double dx, double dy) {
  double x = Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionX) + dx;
  double y = Attr::GetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionY) + dy;
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  if (position) {
    // The position decides where the text may go.
    QELISpecObject_var reference = position->GetReferenceElement();
    const double point[2] = {x, y};
    position->ComputeProcess(reference, nullptr, point, 1);
    position->GetPosition(x, y);
  }
  Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionX, x);
  Attr::SetReal(GetImpl(), Keys::GetKeyDrwAnnotationAnnPositionY, y);
  if (QELIModelEvents_var events = QELIModelEvents_var(GetImpl())) {
    float matrix[16] = {};
    matrix[0] = matrix[5] = matrix[10] = 1.f;
    matrix[8] = static_cast<float>(x);
    matrix[9] = static_cast<float>(y);
    auto* moved = new QELDrwTextModify(GetImpl(), matrix);
    QELBaseUnknown_var held(moved, QELAdopt);
    events->Dispatch(moved);
  }
  RefreshSubString();
  return S_OK;
}

int QELDrwText::Build() {
  QELDrwAnnotationComponent::Build();
  QELIDrwAssociativePosition_var position;
  GetAssociativePosition(position);
  if (position) {
    position->UpdateProcess();
    double x = 0., y = 0.;
    position->GetPosition(x, y);
    SetPosition(x, y);
  }
  SendModify();
  return 0;
}

HRESULT QELDrwText::GetTextBox(QELMathPoint2D& p1, QELMathPoint2D& p2, QELMathPoint2D& p3,
                               QELMathPoint2D& p4) {
  double xmin = 0., xmax = 0., ymin = 0., ymax = 0.;
  QELMathTransformation2D* transformation = nullptr;
  ComputeTextBox(xmin, xmax, ymin, ymax, 1, transformation);
  p1 = QELMathPoint2D(xmin, ymin);
  p2 = QELMathPoint2D(xmax, ymin);
  p3 = QELMathPoint2D(xmin, ymax);
  p4 = QELMathPoint2D(xmax, ymax);
  if (transformation) {
    for (QELMathPoint2D* corner : {&p1, &p2, &p3, &p4}) *corner = *transformation * *corner;
    delete transformation;
  }
  return S_OK;
}

void QELDrwText::ComputeTextBox(double& xmin, double& xmax, double& ymin, double& ymax, int mode,
                                QELMathTransformation2D*& transformation) {
  transformation = nullptr;
  if (mode == 0) {
    LayoutTextBox(xmin, xmax, ymin, ymax);
    return;
  }
  // The text's own display object, or one made for the call.
  QELI2DGeoVisu_var visu(GetImpl());
  QEL2DRep* rep = visu ? visu->GetRep() : nullptr;
  std::unique_ptr<QEL2DRep> made;
  if (!rep && visu) {
    made.reset(visu->BuildRep());
    rep = made.get();
  }
  auto* bag = dynamic_cast<QELDrwCpxText2DBagRep*>(rep);
  if (!bag) {
    xmin = xmax = ymin = ymax = 0.;
    return;
  }
  if (const QEL3x3Matrix* m = bag->GetMatrix())
    transformation = new QELMathTransformation2D(
        m->GetCoef(1, 1), m->GetCoef(1, 2), m->GetCoef(2, 1), m->GetCoef(2, 2),
        QELMathVector2D(m->GetCoef(1, 3), m->GetCoef(2, 3)));
  if (mode == 1) {
    float box[4] = {};
    bag->GetTextBox(box[0], box[1], box[2], box[3]);
    xmin = box[0], xmax = box[1], ymin = box[2], ymax = box[3];
  } else if (mode == 2) {
    LeaderBox(*bag, xmin, xmax, ymin, ymax);
  }
}

// The box of the corners leaders attach to, for the frame of the text and the standard of
// its drawing; the outputs stay as they are unless 2 or 4 corners come back.
void QELDrwText::LeaderBox(const QELDrwCpxText2DBagRep& bag, double& xmin, double& xmax,
                           double& ymin, double& ymax) {
  int frameType = 0;
  if (QELIDrwAnnFrame_var frame = GetGlobalframe()) frame->GetFrameType(frameType);
  const QELUnicodeString standard = DRW_GET_STANDARD(QELBaseUnknown_var(GetImpl()));
  const int code = standard == QELUnicodeString("ANSI")  ? 1
                   : standard == QELUnicodeString("JIS") ? 2
                                                         : 0;
  QELListPtr<QELMathPoint2D>* points = nullptr;
  bag.GetPointsForLeader(frameType, code, points);
  const int count = points ? points->Size() : 0;
  if ((count == 2 || count == 4) && (*points)[1] && (*points)[count]) {
    xmin = (*points)[1]->GetX();
    ymin = (*points)[1]->GetY();
    xmax = (*points)[count]->GetX();
    ymax = (*points)[count]->GetY();
  }
  if (points)
    for (QELMathPoint2D* point : *points) delete point;
  delete points;
}

// A layout made for the call, without any display: the text's groups and whole-text
// settings at its position, in its view's angle and scale.
void QELDrwText::LayoutTextBox(double& xmin, double& xmax, double& ymin, double& ymax) {
  xmin = xmax = ymin = ymax = 0.;
  QELListPtrQELDrwTextGroup& groups = Groups();
  double x = 0., y = 0., viewAngle = 0., viewScale = 1., spacing = 0., lineSpacing = 0., slant = 0.;
  GetPosition(x, y);
  ReadViewMakeUp(GetImpl(), viewAngle, viewScale);
  GetTextParameter(4, spacing);
  GetTextParameter(2, lineSpacing);
  GetTextParameter(3, slant);
  int parameter5 = 0, parameter6 = 0;
  GetTextParameter(5, parameter5);
  GetTextParameter(6, parameter6);
  QELDrwCpxText2DBagRep bag(&groups, static_cast<float>(x), static_cast<float>(y), GetHeaderGroup(),
                            0, 0.f, static_cast<QELDrwFrameType>(0), 0., viewAngle, 0,
                            static_cast<QELDrwAnchorPoint>(1), nullptr, 0, 0,
                            static_cast<float>(spacing), static_cast<float>(lineSpacing),
                            static_cast<float>(slant), parameter5, parameter6, viewScale);
  float box[4] = {};
  bag.GetTextBox(box[0], box[1], box[2], box[3]);
  xmin = box[0], xmax = box[1], ymin = box[2], ymax = box[3];
}
