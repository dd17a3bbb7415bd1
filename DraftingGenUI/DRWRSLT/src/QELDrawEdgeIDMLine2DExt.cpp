/*
 * Answers IDMLine2D queries for a drawn edge from the line geometry of the item it extends.
 * GetLineData gives the start extremity as the origin and the start-to-end vector as the
 * direction. It returns E_INVALIDARG for null outputs and E_FAIL when the geometry is not a line.
 */
#include "QELDrawEdgeIDMLine2DExt.h"

#include <cmath>

#include "IDMLine2D.h"
#include "QELGenDrwTraces.h"
#include "QELIDrawItem.h"
#include "QELPCurve.h"
#include "QELTie.h"
#include "TIE_IDMLine2D.h"

QEL_IMPLEMENT_CLASS(QELDrawEdgeIDMLine2DExt, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(IDMLine2D, QELDrawEdgeIDMLine2DExt, 5);

namespace {
// Below this length the direction is left as it is: normalising it would only magnify
// the noise of a degenerate edge.
constexpr double NormalisedFrom = 0.001;
}  // namespace

QELDrawEdgeIDMLine2DExt::QELDrawEdgeIDMLine2DExt() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrawEdgeIDMLine2DExt::QELDrawEdgeIDMLine2DExt");
}

QELDrawEdgeIDMLine2DExt::~QELDrawEdgeIDMLine2DExt() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrawEdgeIDMLine2DExt::~QELDrawEdgeIDMLine2DExt");
}

HRESULT QELDrawEdgeIDMLine2DExt::GetLineData(double* origin, double* direction) {
  if (!origin || !direction) return E_INVALIDARG;
  QELIDrawItem_var item(GetImpl());
  auto* line = item ? dynamic_cast<QELPLine*>(item->GetGeom()) : nullptr;
  if (!line) return E_FAIL;
  QELMathPoint2D start, end;
  line->GetExtremities(start, end);
  double dx = end.GetX() - start.GetX(), dy = end.GetY() - start.GetY(), length = std::hypot(dx, dy);
  // An edge from (0, 0) to (3, 4) has length 5 and gives direction (0.6, 0.8); an edge 0.0005 long
  // keeps its raw vector.
  if (length >= NormalisedFrom) dx /= length, dy /= length;
  origin[0] = start.GetX();
  origin[1] = start.GetY();
  direction[0] = dx;
  direction[1] = dy;
  return S_OK;
}
