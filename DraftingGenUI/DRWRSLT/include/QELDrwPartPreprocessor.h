// Cuts the solids of a view's part instances before hidden-line removal: by the
// section (relimitation by the section tools, or the section-cut operator for a
// section cut) and then by the detail, so that each instance's records hold what the
// view shows. The tools made are handed to the instance they cut.
#pragma once

#include "QELIView.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELMathBox.h"

class QELBody;
class QELDetailPartTools;
class QELDrwFrRecord;
class QELDrwSectionCutOperator;
class QELDrwTimer;
class QELMathTransformation;
class QELSectionPartTools;
class QELVexoJournalList;
struct QELDrwCutInstance;
struct QELDrwViewCuts;

class QELDrwPartPreprocessor {
 public:
  // The instances belong to the caller; the list is copied.
  QELDrwPartPreprocessor(const QELIView_var& view, const QELListPtrQELDocumentInstance& instances);
  QELDrwPartPreprocessor(const QELDrwPartPreprocessor&) = delete;
  QELDrwPartPreprocessor& operator=(const QELDrwPartPreprocessor&) = delete;
  virtual ~QELDrwPartPreprocessor();

  // 0 on success or when the view has nothing to cut; 1 when a cut failed, 2 when a
  // tool could not be built: every instance then holds records with nothing to draw.
  int Compute();
  // The box of the projected bodies of the records; empty when none has one.
  QELMathBox Get3DBox(QELListPtrQELDrwFrRecord solids) const;

 private:
  int CutInstance(QELDocumentInstance* instance, const QELDrwViewCuts& cuts, QELDrwTimer& timer);
  int SectionStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, const QELMathBox& box,
                  QELDrwTimer& timer);
  // -1: the operator refused the instance, left unchanged.
  int SectionCutStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, QELDrwTimer& timer);
  int DetailStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, const QELMathBox& box,
                 QELDrwTimer& timer);
  // The cut body of body by tool (kept inside the tool); null when nothing is left.
  // Sets status to 1 when the modeler fails.
  QELBody* Relimit(QELDrwCutInstance& cut, QELBody* tool, QELBody* body,
                   QELVexoJournalList* journal, int& status) const;
  // Appends a record per cut body of the group, with the fields of solid.
  void AppendGroup(const QELDrwSectionCutOperator& op, int group, const QELDrwFrRecord& solid,
                   QELListPtrQELDrwFrRecord& records) const;
  QELDetailPartTools* MakeDetailTools(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                      const QELMathBox& box, const QELMathTransformation* position);

  QELIView_var _view;
  QELListPtrQELDocumentInstance _instances;
  // The last tools made; the instance they were made for owns them.
  QELSectionPartTools* _sectionTools = nullptr;
  QELDetailPartTools* _detailTools = nullptr;
};
