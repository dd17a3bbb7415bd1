// The copy and paste of annotations: the references that tie an annotation and its
// leaders to geometry travel with a copy and are re-pointed after a paste, and a
// pasted annotation joins the view it lands in. The simple-text copy and paste derives
// from it and replaces AdjustForPaste.
#pragma once

#include "QELDrwElement.h"
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"

class QELIView_var;

// Data extension of "DrwAnnotationComponent".
class QELDrwAnnotationComponentCCP : public QELDrwElementCCP {
  QEL_DECLARE_CLASS
 public:
  QELDrwAnnotationComponentCCP();
  QELDrwAnnotationComponentCCP(const QELDrwAnnotationComponentCCP& other);
  QELDrwAnnotationComponentCCP& operator=(const QELDrwAnnotationComponentCCP& other);
  ~QELDrwAnnotationComponentCCP() override;

  // Joins the target view (or the current view of the document's current sheet), is
  // rebuilt with its leaders' associativity and announced to the view's dress-up.
  virtual void AdjustForPaste(QELISpecObject_var& target);
  // First: the references of the annotation's associative position (one or two) and of
  // its associative orientation (one entry whenever it exists, empty or not). Second:
  // the same for each leader in order. A position whose GetReferences answers anything
  // but 0 or 1 ends the walk with that code.
  virtual HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
  // Writes the lists back in the same layout. An orientation takes its entry whenever it
  // exists, so that the layouts of Get and Set stay aligned, but the entry is written
  // only when the orientation currently follows an element. E_INVALIDARG, and the walk
  // stops, when a list is shorter than the layout or an entry is not a feature.
  virtual HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);

 protected:
  // The view an annotation pasted without a view lands in, after its references were
  // moved onto the target (a sketch element, or a connector to the generated item's
  // face). Raises "Unpastable Annotation" when the annotation cannot follow the target.
  QELIView_var RelinkToTarget(const QELISpecObject_var& target);

 private:
  static HRESULT AppendReferences(const QELIDrwAssociativePosition_var& position,
                                  QELListValQELBaseUnknown_var& list);
  static void AppendOrientation(const QELIDrwAssociativeOrientation_var& orientation,
                                QELListValQELBaseUnknown_var& list);
  static HRESULT WriteReferences(const QELIDrwAssociativePosition_var& position,
                                 QELListValQELBaseUnknown_var& list, int& k);
  static HRESULT WriteOrientation(const QELIDrwAssociativeOrientation_var& orientation,
                                  QELListValQELBaseUnknown_var& list, int& k);
  QELIView_var ReceivingView(const QELISpecObject_var& target);
};
