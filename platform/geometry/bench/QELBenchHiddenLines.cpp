/*
 * Runs the platform hidden-line computer on the bodies and counts the result's pieces. The
 * computer is set up with the sight and up directions, given each body with its optional position,
 * and computed. The result browser is then given a new factory and the plane through the origin
 * spanned by the view frame's right and top directions. After building, the result is walked body
 * by body, edge by edge and piece by piece. The result and the output factory are released before
 * the count is returned.
 */
#include "QELBenchHiddenLines.h"

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELHLRComputer.h"
#include "QELHLRResultBrowser.h"
#include "QELMathPlane.h"
#include "QELPCurve.h"
#include "QELSurface.h"

long QELBenchHiddenLines(const std::vector<QELBody*>& bodies,
                         const std::vector<QELMathTransformation>* positions,
                         const QELMathDirection& sight, const QELMathDirection& up,
                         const std::function<void(QELHLRResultBrowser&)>& visit) {
  auto* computer = new QELHLRComputer();
  computer->SetOutputHiddenLines();
  computer->SetViewParameters(sight);
  computer->SetUpVector(up.AsVector());
  std::vector<int> ids;
  for (size_t i = 0; i < bodies.size(); ++i)
    ids.push_back(computer->AddBody(bodies[i], positions ? &(*positions)[i] : nullptr));
  computer->Compute();
  QELHLRResultBrowser* browser = computer->GetResult();
  QELMathDirection right, top, normal;
  computer->GetViewFrame(right, top, normal);
  auto* output = new QELGeoFactory();
  browser->SetOutput(output, output->CreatePlane(QELMathPlane(QELMathPoint(0, 0, 0), right, top)));
  long pieces = 0;
  // Only a build answering 1 is walked; otherwise the count stays 0.
  if (browser->Build() == 1)
    for (int id : ids) {
      browser->SelectBody(id);
      // A body with no current piece is skipped, since the loops below read the current piece
      // before advancing.
      if (!browser->HasCurrent()) continue;
      do {
        do {
          // What view generation reads of each piece: its curve on the view plane, its
          // visibility and the faces it borders.
          double first, last;
          browser->GetResultPCurve(first, last);
          // A piece is counted when its visibility and its face count are both non-negative.
          if (browser->GetVisibility() >= 0 && browser->GetCountFaces() >= 0) ++pieces;
          if (visit) visit(*browser);
        } while (browser->NextPiece());
      } while (browser->NextEdge());
    }
  computer->ReleaseResult();
  computer->Release();
  output->Release();
  return pieces;
}
