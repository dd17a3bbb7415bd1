// The complex text's place in its view: moving, following an associative position,
// its build and its box.
#include "QELDrwFeatureAttr.h"
#include "QELDrwIdAnnApiTrace.h"
#include "QELDrwText.h"
#include "QELDrwTextNotifications.h"
#include "QELIModelEvents.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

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
  // The layout of a complex text belongs to its display object, which does not exist
  // yet: without one, every mode has an empty box and nothing to place it by.
  if (mode == 0) Groups();
  xmin = xmax = ymin = ymax = 0.;
}
