// The cutting tool of a detail view: a prism swept from the detail's profile sketch
// through the whole box of the solids to cut, and which faces of that prism come from
// the profile's curves (the faces a detail cut makes on the solids).
#pragma once

#include <memory>
#include <vector>

#include "QELIContainer.h"
#include "QELIDetail.h"
#include "QELIView.h"
#include "QELListPtrQELDrwFunctionalFace.h"
#include "QELMathBox.h"
#include "QELTopologyHandles.h"

class QELGeoFactory;
class QELGeometry;
class QELISketch;
class QELMathPlane;
class QELMathTransformation;
class QELVexoJournalList;

class QELDetailPartTools {
 public:
  // container: where the tool is made (may be empty: no tool then); position: the
  // instance's position (not owned, may be null), the tool is made in the instance's
  // own space.
  QELDetailPartTools(const QELIView_var& view, const QELIDetail_var& detail,
                     const QELIContainer_var& container, const QELMathTransformation* position);
  QELDetailPartTools(const QELDetailPartTools&) = delete;
  QELDetailPartTools& operator=(const QELDetailPartTools&) = delete;
  // Removes the tool body and the profile curves from their container.
  ~QELDetailPartTools();

  // The box of the solids to cut, in the view's model space.
  void SetBox(const QELMathBox& box);
  // Builds the tool body once; E_FAIL when there is no profile or no prism could be
  // made (no tool body then) and on a second call.
  HRESULT Build();
  // Empty when the build failed.
  QELBody_var GetToolBody() const { return _toolBody; }
  // A copy of the history of the prism, for the caller; null when there is none.
  QELVexoJournalList* GetJournal() const;
  // A new list, for the caller (who deletes it and its records), of the prism faces
  // swept from the profile curves.
  QELListPtrQELDrwFunctionalFace* GetFunctionnalFaces() const;

 private:
  // The profile's 2D end points of one curve of the sketch.
  struct Ends {
    double first[2] = {0.0, 0.0};
    double second[2] = {0.0, 0.0};
  };
  HRESULT BuildFrom(QELISketch* sketch, QELMathDirection direction);
  void MakeProfile(QELISketch* sketch, const QELMathPlane& plane, QELGeoFactory* factory);
  void CloseProfile(const std::vector<Ends>& ends, const QELMathPlane& plane,
                    QELGeoFactory* factory);
  void SweepLimits(const QELMathPoint& origin, const QELMathDirection& direction, double& start,
                   double& end) const;
  void MakePrism(const QELMathPlane& plane, const QELMathDirection& direction,
                 const double limits[2], QELGeoFactory* factory);
  QELGeoFactory* Factory() const;
  void RemoveToolBody();

  QELMathBox _box;
  QELIView_var _view;
  QELIDetail_var _detail;
  QELBody_var _toolBody;
  QELIContainer_var _container;
  std::unique_ptr<QELVexoJournalList> _journal;
  const QELMathTransformation* _position = nullptr;  // not owned
  // The inverse of the position: the tool is made where the instance's solids are.
  std::unique_ptr<QELMathTransformation> _move;
  std::vector<QELGeometry*> _createdCurves;  // the profile curves, removed with the tool
  bool _built = false;
};
