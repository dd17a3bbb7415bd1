// Hidden-line removal: bodies placed in a view are projected on the view plane and
// each projected edge is split into visible and hidden pieces, with what each piece
// comes from (model edge or silhouette face, bordering faces). One computer serves a
// drawing and is reset between views.
//
//   computer->SetViewParameters(direction); computer->SetUpVector(up);
//   int id = computer->AddBody(body, &position);
//   computer->Compute();
//   QELHLRResultBrowser* result = computer->GetResult();  // the computer keeps it
//
// The hiding runs in a child process of its own, which shares no state of the geometry
// engine with this process or with other hidings, and can be stopped: several views
// hide side by side when each computer is prepared (PrepareCompute), then started
// (StartCompute), and its Compute waits for its child. A hiding that runs past the
// computer's time limit is stopped and fails. The computer must not be changed while
// its hiding runs.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELMathDirection.h"
#include "QELMathPoint.h"
#include "QELMathVector.h"

class QELBody;
class QELMathTransformation;
class QELHLRResultBrowser;

class QELHLRComputer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  enum ProjectionType { Parallel = 1, Perspective = 2 };

  QELHLRComputer();
  QELHLRComputer(const QELHLRComputer&) = delete;
  QELHLRComputer& operator=(const QELHLRComputer&) = delete;

  // Chordal deviation used for curves the projection cannot keep exact.
  void SetSag(double sag);
  double GetSag() const { return _sag; }
  // Seconds the hiding may take from its start; none when not above 0 (the default).
  void SetTimeLimit(double seconds) { _limit = seconds > 0.0 ? seconds : 0.0; }
  double GetTimeLimit() const { return _limit; }
  // Hidden pieces are listed only when asked for.
  void SetOutputHiddenLines(int output = 1) { _hidden = output != 0; }
  int GetOutputHiddenLines() const { return _hidden ? 1 : 0; }

  // The view: a direction of sight (parallel projection), or an eye looking at a
  // target, parallel (type 1) or perspective (type 2). The up vector gives the view
  // plane's second direction; it is made orthogonal to the sight.
  void SetViewParameters(const QELMathDirection& direction);
  void SetViewParameters(const QELMathPoint& eye, const QELMathPoint& target, int projectionType);
  void SetUpVector(const QELMathVector& up);
  // The view plane's directions (right, up) and normal (towards the viewer) the
  // computation uses; throws QELHLRInputError when the view cannot be built.
  void GetViewFrame(QELMathDirection& right, QELMathDirection& up, QELMathDirection& normal) const;

  // Adds a body, placed by position (none: identity; the computer keeps a copy).
  // Answers the body's identifier, 1, 2, ... in call order; 0 for a null body.
  // Throws QELHLRInputError for a position that is not a rigid motion.
  int AddBody(QELBody* body, const QELMathTransformation* position = nullptr);
  int GetCountBodies() const;
  // The next Compute only lists each body's edges and faces (no projection), as
  // callers that read the faces of a skin need.
  void SetToNoRealComputation() { _noComputation = true; }

  // Runs the removal on every body added: the steps below that were not done yet, then
  // the result is published. Throws QELHLRInputError for a bad view and QELError
  // ("QELHLRComputer.ComputeFailed", with the reason) when the computation itself fails,
  // crashes or runs past the time limit; the previous result is gone.
  void Compute();
  // What must happen on the calling thread: the previous result goes, the view frame
  // and the bodies' data are made, the bodies' edge regularity is coded. Throws
  // QELHLRInputError for a bad view.
  void PrepareCompute();
  // Starts the hiding of the prepared computation (prepared first when it is not) in its
  // child process; Compute waits for it, ReleaseResult, Reset and the destructor stop it.
  void StartCompute();
  // True between a preparation and the Compute that publishes it.
  bool IsPending() const;
  // The last result (kept by the computer), or null.
  QELHLRResultBrowser* GetResult() const { return _result; }
  void ReleaseResult();
  // Back to a new computer: no bodies, no result, default view and options.
  void Reset();

  struct Impl;

 protected:
  ~QELHLRComputer() override;

 private:
  Impl* _data = nullptr;
  QELHLRResultBrowser* _result = nullptr;
  double _sag = 0.1;
  double _limit = 0.0;
  bool _hidden = false;
  bool _noComputation = false;
};
