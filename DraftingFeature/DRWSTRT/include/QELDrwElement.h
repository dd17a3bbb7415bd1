// What every drawing object that can be cut, copied and pasted shares: the default
// QELIDrwElement (a pasted object re-attaches itself to its target and reports what it
// points at) and the copy and paste of drawing elements under "QELDrwCont", which
// carries an element's pointed elements along with a copy and re-points them after a
// paste.
#pragma once

#include "ObjectCCP_SPEC.h"
#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

// Default QELIDrwElement behaviour: an element that points at nothing and needs no
// re-attachment. Kinds with pointed elements override Get and Set together.
class QELDrwElement : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwElement() = default;
  QELDrwElement(const QELDrwElement&) : QELBaseUnknown() {}
  QELDrwElement& operator=(const QELDrwElement&) { return *this; }
  ~QELDrwElement() override = default;

  // Traces the call to "IDANNAPI" and does nothing else.
  virtual void AdjustForPaste(QELISpecObject_var& target);
  // Empties both lists; 0.
  virtual HRESULT GetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
  // 0, without effect.
  virtual HRESULT SetPointedElements(QELListValQELBaseUnknown_var& first,
                                     QELListValQELBaseUnknown_var& second);
};

// The copy and paste of a drawing element under "QELDrwCont". The element is asked for
// its pointed elements through its own QELIDrwElement. With any other format, or none,
// each operation returns 1 and does nothing.
class QELDrwElementCCP : public ObjectCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  QELDrwElementCCP() = default;
  QELDrwElementCCP(const QELDrwElementCCP&) : ObjectCCP_SPEC() {}
  QELDrwElementCCP& operator=(const QELDrwElementCCP&) { return *this; }
  ~QELDrwElementCCP() override = default;

  // The element is copied only when the drawing geometry or annotations it points at
  // are copied too; pointed elements of other kinds come along with it.
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                      const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
  // Re-points the pointed elements to their copies; first-list ones not copied are emptied.
  int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
             QELListValQELBaseUnknown_var& objects) override;
  // Removing an element never removes what it points at.
  int BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                     const QELListValQELBaseUnknown_var* optional,
                     const QELFormat* format) override;

 protected:
  // Removes the first entry of the list that is the object; nothing for an empty object.
  static void RemoveEltFromBoundary(QELBaseUnknown* object, QELListValQELBaseUnknown_var& list);

 private:
  static bool IsParentSelected(const QELListValQELBaseUnknown_var& list, QELBaseUnknown* object);
  // False when the element must stay out of the copy; drawingReference tells whether
  // its first list holds drawing geometry or annotations.
  static bool CopiesWithItsReferences(const QELListValQELBaseUnknown_var& boundary,
                                      const QELListValQELBaseUnknown_var& first,
                                      bool& drawingReference);
  void LeaveOut(QELListValQELBaseUnknown_var& boundary) const;
};

// Precondition of commands that are always available: 0.
int QELDrwDummyPreCond();
