// The section shapes of QELDrwHLRComputer: one generated shape per cut face.
#include "QELDrwHLRBodyRecord.h"
#include "QELDrwHLRComputer.h"
#include "QELDrwHLRShapeContour.h"
#include "QELDrwTimer.h"
#include "QELGenDrwTraces.h"
#include "QELMathBox2D.h"
#include "QELSurface.h"

// A null bodyId or an id of 0 selects every record; any other id must be found, or E_INVALIDARG is
// returned. With no records the result is 1, before any work is done. Shapes are appended to
// _shapes and their boxes merged into _box, and neither is cleared here, so a second call adds to
// what the first left.
HRESULT QELDrwHLRComputer::ExtractDrawShapes(int* bodyId) {
  if (_failed || !_view) return E_FAIL;
  if (_records.empty()) return 1;
  QELDrwTimer timer;
  timer.Start();
  std::vector<QELDrwHLRBodyRecord*> records;
  if (bodyId && *bodyId) {
    QELDrwHLRBodyRecord* record = FindRecord(*bodyId);
    if (!record) return E_INVALIDARG;
    records.push_back(record);
  } else {
    for (const auto& record : _records) records.push_back(record.get());
  }
  // Built on first use only; later calls keep widening the same box.
  if (!_box) _box = std::make_unique<QELMathBox2D>();
  int count = 0;
  for (QELDrwHLRBodyRecord* record : records) {
    if (!record->hasCutFaces) continue;
    for (QELHLRFace* face : record->cutFaces) {
      QELMathBox2D box;
      QELIDrawShape_var shape = CreateDrawShape(face, *record, box);
      // A face that gives no shape or an empty box is skipped and not counted.
      if (!shape || box.IsEmpty()) continue;
      _box->AddInside(box);
      _shapes.push_back(shape);
      ++count;
    }
  }
  GenDrwRsltTrace().TraPrint(
      "GEN_DRW_RSLT : QELDrwHLRComputer::ExtractDrawShapes -----> Nb DrawShapes Generes : %d",
      count);
  timer.Stop();
  GenDrwPerfTrace().TraPrint(4,
                                "GEN_DRW_PERF : QELDrwHlrComputer::ExtractDrawShapes : Temps "
                                "Creation %d Shapes : cpu=%ld ell=%ld",
                                count, timer.GetCPU(), timer.GetElapsed());
  return S_OK;
}

// Returns an empty handle when there is no plane or face, when the contour has no loop, or when
// the factory makes no shape. box is written only on success, so otherwise the caller's fresh box
// stays empty.
QELIDrawShape_var QELDrwHLRComputer::CreateDrawShape(QELHLRFace* face, QELDrwHLRBodyRecord& record,
                                                     QELMathBox2D& box) {
  if (!_plane || !face) return {};
  QELDrwHLRShapeContour contour(face, _plane->GetMathPlane());
  if (contour.GetLoopCount() == 0) return {};
  // The arrays pass to the shape with the call.
  QELIDrawShape_var shape =
      _factoryOfItems->CreateDrawShape(contour.GetLoopCount(), contour.NewCounts().release(),
                                       contour.NewCoordinates().release(), 1, "v", _view);
  if (!shape) return {};
  shape->SetSupport(record.part, record.product);
  box = contour.GetBox();
  return shape;
}
