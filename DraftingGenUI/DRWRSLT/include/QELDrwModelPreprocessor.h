// Cuts the solids of a view's Elder model instances before hidden-line removal: by
// the section's tools and then by the detail's, with the dynamic boolean, so that each
// instance's records hold what the view shows. The tools made are handed to the
// instance they cut.
#pragma once

#include "QELIView.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELListPtrQELDrwFrRecord.h"
#include "QELMathBox.h"

class QELBody;
class QELDetailPartTools;
class QELDrwTimer;
class QELMathTransformation;
class QELSectionPartTools;
class QELVexoJournalList;
struct QELDrwCutInstance;
struct QELDrwViewCuts;

class QELDrwModelPreprocessor {
 public:
  // The instances belong to the caller; the list is copied.
  QELDrwModelPreprocessor(const QELIView_var& view, const QELListPtrQELDocumentInstance& instances);
  QELDrwModelPreprocessor(const QELDrwModelPreprocessor&) = delete;
  QELDrwModelPreprocessor& operator=(const QELDrwModelPreprocessor&) = delete;
  virtual ~QELDrwModelPreprocessor();

  // 0 on success or when the view has nothing to cut; 1 when a boolean failed, 2 when
  // a tool could not be built: every instance then holds records with nothing to draw.
  int Compute();
  // The box of the uncut bodies of the records; empty when none has one.
  QELMathBox Get3DBox(QELListPtrQELDrwFrRecord solids) const;

 private:
  int CutInstance(QELDocumentInstance* instance, const QELDrwViewCuts& cuts, QELDrwTimer& timer);
  int SectionStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, const QELMathBox& box,
                  QELDrwTimer& timer);
  int DetailStep(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts, const QELMathBox& box,
                 QELDrwTimer& timer);
  // What of body lies in tool; null when nothing does. Sets status to 1 when the
  // modeler fails.
  QELBody* Common(QELDrwCutInstance& cut, QELBody* body, QELBody* tool, QELVexoJournalList* journal,
                  int& status) const;
  QELDetailPartTools* MakeDetailTools(QELDrwCutInstance& cut, const QELDrwViewCuts& cuts,
                                      const QELMathBox& box, const QELMathTransformation* position);

  QELIView_var _view;
  QELListPtrQELDocumentInstance _instances;
  // The last tools made; the instance they were made for owns them.
  QELSectionPartTools* _sectionTools = nullptr;
  QELDetailPartTools* _detailTools = nullptr;
};
