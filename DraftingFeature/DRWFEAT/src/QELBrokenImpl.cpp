/*
 * Keeps a break view's data on its feature: a direction stored as two reals, "H_Direction" and
 * "V_Direction", a "SketchSupport" link and a "BrokenLn" list of broken lines. AddBrokenLines
 * appends to that list, so the stored order is insertion order. GetBrokenLines reads the list and
 * keeps the items that answer QELIDrwBrokenLines. It sorts them along the stored direction by the
 * start point of each one's first sketch element and hands them back in a new unknown list. The
 * sorted order is rebuilt on every read and never written back.
 */
#include "QELBrokenImpl.h"

#include <numeric>
#include <vector>

#include "QELDrwOperatorSupport.h"
#include "QELIDrwBreakView.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELSketchExtISpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwBreakView.h"

QEL_IMPLEMENT_CLASS(QELBrokenImpl, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwBreakView")
QEL_TIE(QELIDrwBreakView, QELBrokenImpl, 6);

namespace op = QELDrwOperatorSupport;

namespace {

// The start point of the first sketch element of a broken line. The broken lines keep
// their sketch elements in "SketchElem"; a circle starts at angle 0.
bool ReferencePoint(QELBaseUnknown* brokenLines, QELMathVector2D& point) {
  std::vector<QELISpecObject_var> elements = op::GetList(brokenLines, "SketchElem");
  if (elements.empty()) return false;
  double data[4];
  const int count = QELSketchElementData(elements.front(), data, 4);
  // Three values are read as a circle's center x, y and radius, so its point at angle 0 is (x + r,
  // y); center (10, 5) with radius 2 gives (12, 5).
  if (count == 3) {
    point = QELMathVector2D(data[0] + data[2], data[1]);
    return true;
  }
  // Fewer than two values give no point; otherwise the first two values are taken as the start
  // point.
  if (count < 2) return false;
  point = QELMathVector2D(data[0], data[1]);
  return true;
}

}  // namespace

HRESULT QELBrokenImpl::SetDirection(const QELMathVector2D& direction) {
  HRESULT h = op::SetReal(GetImpl(), "H_Direction", direction.GetX());
  HRESULT v = op::SetReal(GetImpl(), "V_Direction", direction.GetY());
  // Both components are written even when the first write fails; the first failure is the one
  // reported.
  return FAILED(h) ? h : v;
}

QELMathVector2D QELBrokenImpl::GetDirection() {
  // An unset component reads as 0, so a direction never set is the zero vector: every dot product
  // in GetBrokenLines is then 0 and the stored order is kept.
  return QELMathVector2D(op::GetReal(GetImpl(), "H_Direction", 0.0), op::GetReal(GetImpl(), "V_Direction", 0.0));
}

QELISketch_var QELBrokenImpl::GetSketchSupport() { return QELISketch_var(op::GetObject(GetImpl(), "SketchSupport")); }

HRESULT QELBrokenImpl::GetBrokenLines(int, QELIUnknownList*& brokenLines) {
  // The int argument is not used; the output is cleared first so that every failure path leaves it
  // null.
  brokenLines = nullptr;
  std::vector<QELIDrwBrokenLines_var> lines;
  for (const QELISpecObject_var& item : op::GetList(GetImpl(), "BrokenLn"))
    if (QELIDrwBrokenLines_var line{item}) lines.push_back(line);

  const int n = static_cast<int>(lines.size());
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (n >= 2) {
    const QELMathVector2D d = GetDirection();
    std::vector<QELMathVector2D> reference(n);
    for (int i = 0; i < n; ++i)
      if (!ReferencePoint(lines[i], reference[i])) return E_FAIL;
    // Exchanges of pairs found in the wrong order along d until none is left: each
    // exchange removes at least one inversion, so the passes end.
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      for (int q = 0; q + 1 < n; ++q)
        for (int r = q + 1; r < n; ++r)
          if ((reference[order[r]] - reference[order[q]]).Dot(d) < 0.0) {
            std::swap(order[q], order[r]);
            exchanged = true;
            // Only the inner loop is left; the q loop goes on, and the while loop makes another
            // pass after any swap.
            break;
          }
    }
  }

  QELIUnknownListImpl* made = new QELIUnknownListImpl();
  void* asked = nullptr;
  HRESULT rc = made->QueryInterface(IID_QELIUnknownList, &asked);
  // The creation reference is dropped, so the list lives on the reference the query added, which
  // passes to the caller.
  made->Release();
  if (FAILED(rc) || !asked) return E_FAIL;
  QELIUnknownList* list = static_cast<QELIUnknownList*>(asked);
  // Positions in the returned list are 0-based and follow the sorted order.
  for (int i = 0; i < n; ++i) list->Add(static_cast<unsigned int>(i), lines[order[i]]);
  brokenLines = list;
  return S_OK;
}

HRESULT QELBrokenImpl::AddBrokenLines(const QELIDrwBrokenLines_var& brokenLines) {
  // A null line is refused; a line already in the list is not checked for and would be appended
  // again.
  if (!brokenLines) return E_FAIL;
  return op::AppendToList(GetImpl(), "BrokenLn", brokenLines);
}
