// Copy and paste of views and 2D details. Under "QELDrwCont" a view's copy carries its
// make-up and whatever its dress-up elements point at, and a pasted view's dress-up
// re-points itself. Under "QELPrtCont" a view copied towards a part document becomes a
// new sketch of that part: only its sketch geometry and the connectors its drawing
// constraints hold survive, its relations, make-ups and parameters do not.
#pragma once

#include "ObjectCCP_SPEC.h"
#include "QELMetaClass.h"

class QELSpecObject;

// Data extension of "View" and of "DrwDetail" answering QELICutAndPastable.
class QELExtViewCCP : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  QELExtViewCCP() = default;
  ~QELExtViewCCP() override = default;

  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                      const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
  // Towards a part: a sketch made from the part's catalog in place of the view; the
  // number of components mapped onto it plus 1, or 0 when the part has no sketch
  // start-up. Any other format: the default creation.
  int Create(QELBaseUnknown_Associations& associations, const QELFormat* format) override;
  int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
             QELListValQELBaseUnknown_var& objects) override;

 private:
  void ExtractForDrawing(QELSpecObject* view, QELListValQELBaseUnknown_var& boundary);
  static void ExtractForPart(QELSpecObject* view, QELListValQELBaseUnknown_var& boundary);
  static int CreateSketch(QELSpecObject* view, QELBaseUnknown_Associations& associations);
  static void DropKnowledgeCopies(QELBaseUnknown_Associations& associations);
  int UpdateForDrawing(QELSpecObject* view, QELBaseUnknown_Associations& associations,
                       const QELFormat* format, QELListValQELBaseUnknown_var& objects, int result);
  static void PointMakeUpCopiesAt(QELSpecObject* view, QELBaseUnknown_Associations& associations);
  static void UpdateConstraintsForPart(QELSpecObject* view,
                                       QELBaseUnknown_Associations& associations);
};
