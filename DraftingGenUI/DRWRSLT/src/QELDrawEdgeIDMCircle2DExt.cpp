/*
 * Answers IDMCircle2D queries for a drawn edge by reading the circle geometry of the item it
 * extends. GetCircleData writes the centre as an x, y pair and the radius. It returns E_INVALIDARG
 * for a null output and E_FAIL when the item's geometry is not a circle.
 */
#include "QELDrawEdgeIDMCircle2DExt.h"

#include "IDMCircle2D.h"
#include "QELGenDrwTraces.h"
#include "QELIDrawItem.h"
#include "QELPCurve.h"
#include "QELTie.h"
#include "TIE_IDMCircle2D.h"

QEL_IMPLEMENT_CLASS(QELDrawEdgeIDMCircle2DExt, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(IDMCircle2D, QELDrawEdgeIDMCircle2DExt, 5);

QELDrawEdgeIDMCircle2DExt::QELDrawEdgeIDMCircle2DExt() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrawEdgeIDMCircle2DExt::QELDrawEdgeIDMCircle2DExt");
}

QELDrawEdgeIDMCircle2DExt::~QELDrawEdgeIDMCircle2DExt() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrawEdgeIDMCircle2DExt::~QELDrawEdgeIDMCircle2DExt");
}

HRESULT QELDrawEdgeIDMCircle2DExt::GetCircleData(double* centre, double* radius) {
  if (!centre || !radius) return E_INVALIDARG;
  QELIDrawItem_var item(GetImpl());
  auto* circle = item ? dynamic_cast<QELPCircle*>(item->GetGeom()) : nullptr;
  if (!circle) return E_FAIL;
  QELMathPoint2D c = circle->GetCenter();
  centre[0] = c.GetX();
  centre[1] = c.GetY();
  *radius = circle->GetRadius();
  return S_OK;
}
