// The section tool of one generation instance: from the section profile of a section
// view it builds one prism per profile piece (the bodies that cut the instance), keeps
// the transformation that unfolds what each piece cut into the plane of the first one,
// and tells which faces of a cut come from which line of the profile sketch.
#pragma once

#include <memory>
#include <vector>

#include "QELIContainer.h"
#include "QELISection.h"
#include "QELListPtrQELDrwFunctionalFace.h"
#include "QELListValQELBody_var.h"
#include "QELMathBox.h"
#include "QELMathDirection.h"
#include "QELMathPoint.h"
#include "QELSectionUnitTool.h"

class QELGeoFactory;
class QELGeometry;
class QELISpecObject_var;
class QELMathTransformation;
class QELPlane;
class QELVexoJournalList;

class QELSectionPartTools {
 public:
  QELSectionPartTools();
  // transformation: the position of the instance (not owned; may be null).
  QELSectionPartTools(const QELISection_var& section, const QELIContainer_var& container,
                      QELMathTransformation* transformation);
  QELSectionPartTools(const QELSectionPartTools&) = delete;
  QELSectionPartTools& operator=(const QELSectionPartTools&) = delete;
  // Removes every prism and kept prism face from the geometry container.
  virtual ~QELSectionPartTools();

  // The box of the instance, in which the profile is extended.
  void SetBox(const QELMathBox& box);
  // Reads the profile and builds every tool, once; E_FAIL on a second call and when the
  // section gives no profile of two distinct first points (no tool then). A prism that
  // cannot be made leaves its tool without body, the others are still built.
  HRESULT Build();
  // Builds the prism of tool index; rotation and translation receive (new, for the
  // caller) the unfolding of that piece, both null for the first tool or a piece
  // without direction. E_FAIL when no prism could be made.
  HRESULT BuildUnitTool(int index, QELMathTransformation*& rotation,
                        QELMathTransformation*& translation);

  // The prism of every tool, in tool order, empty ones included.
  QELListValQELBody_var GetTools() const;
  // The unfolding of the first tool whose prism is body (owned by the tool); null when
  // no tool made it or that tool has nothing to unfold.
  QELMathTransformation* GetTransformationToApply(const QELBody_var& body) const;
  // A copy, for the caller, of the history of the first tool whose prism is body; null
  // when none.
  QELVexoJournalList* GetToolJournal(const QELBody_var& body) const;
  // A new list, for the caller (who deletes it and its records), of the faces that
  // descend, in the history of their tool, from the prism faces swept from the profile.
  QELListPtrQELDrwFunctionalFace* GetFunctionnalFaces() const;

  // What Build read and made: the profile points in the instance's space, the tools
  // and the prism faces swept from the profile (owned by this tool).
  int GetPointCount() const { return _pointCount; }
  const QELMathPoint* GetPoints() const { return _points.get(); }
  int GetToolCount() const { return _toolCount; }
  // Tool index (from 0); null out of range.
  const QELSectionUnitTool* GetTool(int index) const;
  const QELListPtrQELDrwFunctionalFace& GetProfileFaces() const { return _functionalFaces; }

 private:
  struct Extent {
    QELMathPoint nearEnd, farEnd;
    double lower = 0.0, upper = 0.0;  // offsets of the two ends from the point
  };
  bool ReadProfile();
  void MakeTools();
  Extent ExtendAlongBox(const QELMathPoint& point, const QELMathDirection& direction) const;
  bool PieceFrame(const QELSectionUnitTool& tool, QELMathDirection& chord,
                  QELMathDirection& normal) const;
  void Unfolding(const QELSectionUnitTool& tool, const QELMathDirection& normal,
                 QELMathTransformation*& rotation, QELMathTransformation*& translation) const;
  std::vector<QELGeometry*> ProfileCurves(const QELSectionUnitTool& tool,
                                          const QELMathDirection& normal,
                                          QELGeoFactory* factory) const;
  void MakePrism(QELSectionUnitTool& tool, const std::vector<QELGeometry*>& curves,
                 QELPlane* support, QELGeoFactory* factory) const;
  void RecordProfileFaces(const QELSectionUnitTool& tool, const std::vector<QELGeometry*>& curves);
  std::vector<QELISpecObject_var> SketchLines() const;
  QELGeoFactory* Factory() const;
  int RemoveTools();

  QELMathBox _box;
  QELISection_var _section;
  int _pointCount = 0;
  std::unique_ptr<QELMathPoint[]> _points;
  int _profileKind = 0;
  QELMathDirection _viewDirection;
  QELMathDirection _firstDirection;
  QELMathDirection _prismDirection;
  QELIContainer_var _container;
  QELMathTransformation* _transformation = nullptr;
  std::unique_ptr<QELSectionUnitTool[]> _tools;
  int _toolCount = 0;
  QELListPtrQELDrwFunctionalFace _functionalFaces;  // owned records
  std::vector<QELGeometry*> _toolFaces;             // one reference held on each
};
