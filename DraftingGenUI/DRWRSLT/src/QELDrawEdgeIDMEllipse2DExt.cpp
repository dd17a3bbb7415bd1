/*
 * Answers IDMEllipse2D queries for a drawn edge from the ellipse geometry of the item it extends.
 * GetEllipseData gives the centre and two semi-axis vectors: the major radius along the axis
 * angle, and the minor radius a quarter turn counterclockwise from it. It returns E_INVALIDARG for
 * null outputs and E_FAIL for a non-ellipse.
 */
#include "QELDrawEdgeIDMEllipse2DExt.h"

#include <cmath>

#include "IDMEllipse2D.h"
#include "QELGenDrwTraces.h"
#include "QELIDrawItem.h"
#include "QELPCurve.h"
#include "QELTie.h"
#include "TIE_IDMEllipse2D.h"

QEL_IMPLEMENT_CLASS(QELDrawEdgeIDMEllipse2DExt, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(IDMEllipse2D, QELDrawEdgeIDMEllipse2DExt, 5);

QELDrawEdgeIDMEllipse2DExt::QELDrawEdgeIDMEllipse2DExt() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrawEdgeIDMEllipse2DExt::QELDrawEdgeIDMEllipse2DExt");
}

QELDrawEdgeIDMEllipse2DExt::~QELDrawEdgeIDMEllipse2DExt() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrawEdgeIDMEllipse2DExt::~QELDrawEdgeIDMEllipse2DExt");
}

HRESULT QELDrawEdgeIDMEllipse2DExt::GetEllipseData(double* centre, double* firstAxis, double* secondAxis) {
  if (!centre || !firstAxis || !secondAxis) return E_INVALIDARG;
  QELIDrawItem_var item(GetImpl());
  auto* ellipse = item ? dynamic_cast<QELPEllipse*>(item->GetGeom()) : nullptr;
  if (!ellipse) return E_FAIL;
  QELMathPoint2D c = ellipse->GetCenter();
  double angle = ellipse->GetAxisAngle(), a = ellipse->GetMajorRadius(), b = ellipse->GetMinorRadius();
  centre[0] = c.GetX();
  centre[1] = c.GetY();
  // Major 3, minor 1 and axis angle pi/2 give a first axis of (0, 3) and a second axis of (-1, 0).
  firstAxis[0] = a * std::cos(angle);
  firstAxis[1] = a * std::sin(angle);
  secondAxis[0] = -b * std::sin(angle);
  secondAxis[1] = b * std::cos(angle);
  return S_OK;
}
