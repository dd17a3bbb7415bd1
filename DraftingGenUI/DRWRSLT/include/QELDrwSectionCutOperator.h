// Cuts the solids of a part instance by a section cut: each segment of the section's
// profile, swept along the parent view's direction of sight, is a cutting plane, and
// what of a solid lies in that plane is kept. Unfolded profiles also give the position
// that lays each piece after the previous ones in the direction of the first segment.
#pragma once

#include <memory>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELISection.h"
#include "QELListPtrQELBody.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELMathDirection.h"
#include "QELMathPoint.h"
#include "QELMathTransformation.h"
#include "QELTopologyHandles.h"
#include "QELVexoJournalList.h"

class QELGeoFactory;
class QELPlane;

class QELDrwSectionCutOperator : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwSectionCutOperator(const QELISection_var& section, QELGeoFactory* factory);
  QELDrwSectionCutOperator(const QELDrwSectionCutOperator&) = delete;
  QELDrwSectionCutOperator& operator=(const QELDrwSectionCutOperator&) = delete;
  ~QELDrwSectionCutOperator() override;

  // Forgets operands and results; E_FAIL when the section or the factory is missing.
  HRESULT Reset();
  // Adds every body of bodies under a new group identifier, written to group; each
  // operand keeps its own copy of the position that places the bodies. E_INVALIDARG
  // without bodies or position; E_FAIL for a body without box (those before it stay).
  HRESULT AddOperand(int& group, const QELBaseUnknown_var& part,
                     const QELBaseUnknown_var& product, const QELListPtrQELBody* bodies,
                     const QELMathTransformation* position);
  // Cuts every operand by every segment of the profile; 0 or a negative code.
  HRESULT Compute();
  // The cut bodies of a group, with a copy of each one's journal and its position (one
  // per body), in the order of the bodies added and the segments. E_FAIL before a
  // successful Compute; E_INVALIDARG (nothing handed out) for an unknown group; 1 with
  // an empty list and no positions when the group's bodies were not cut.
  HRESULT GetResult(int group, std::unique_ptr<QELListPtrQELBody>& bodies,
                    std::vector<std::unique_ptr<QELVexoJournalList>>& journals,
                    std::unique_ptr<QELMathTransformation[]>& positions) const;
  // The profile line each cut body of a group came from, in the same order. E_FAIL
  // before a successful Compute, for an unknown group or a group without result.
  HRESULT GetSources(int group, std::unique_ptr<QELListValQELBaseUnknown_var>& sources) const;

 private:
  struct Operand;
  struct ResultGroup;
  struct Segment {
    QELMathPoint first, second;
  };
  struct SkinTool;

  HRESULT ReadProfile(QELMathDirection& normal, std::vector<Segment>& segments,
                      std::vector<QELBaseUnknown_var>& lines);
  HRESULT CutOperand(const Operand& operand, const QELMathDirection& normal,
                     const std::vector<Segment>& segments,
                     const std::vector<QELBaseUnknown_var>& lines);
  HRESULT CutBySegment(const Operand& operand, const SkinTool& tool,
                       std::unique_ptr<QELMathTransformation> position,
                       const QELBaseUnknown_var& line, ResultGroup& group);
  HRESULT BuildSkinTool(const Segment& segment, const QELMathDirection& normal,
                        const QELMathBox* box, const QELMathTransformation* position,
                        SkinTool& tool);
  HRESULT MakeSkinTool(const Segment& segment, const QELMathDirection& normal,
                       const QELMathBox& box, const QELMathTransformation* position,
                       SkinTool& tool);
  HRESULT BuildPLinesFromMathPoints(int count, const QELMathPoint* points, QELPlane* plane,
                                    std::vector<QELGeometry*>& lines);
  void RemoveBody(QELBody* body) const;
  std::vector<const ResultGroup*> GroupsOf(int group) const;

  QELISection_var _section;
  QELGeoFactory* _factory = nullptr;  // one reference held
  bool _invalid = false;
  bool _unfolded = false;
  bool _computed = false;
  int _groupCounter = 0;
  QELMathDirection _firstDirection{1.0, 0.0, 0.0};
  std::vector<std::unique_ptr<Operand>> _operands;
  std::vector<std::unique_ptr<ResultGroup>> _results;
  std::vector<QELGeometry*> _madeLines;  // the skins' boundaries, one reference held
};
