// Default features: a drawing keeps, in its default container, one feature per type,
// context and sub-kind whose values new features of that kind start from. This is
// the general rule; the kinds whose copies would carry links derive from it.
#pragma once

#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELIDrwDefaultContainer_var;
class QELTrace;

// Data extension of the features that follow the general rule ("DrwAreaFill" and
// its kin).
class QELDrwDefault : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwDefault. A copy of the drawing's default of this start-up's type made in
  // container (empty: the session's drawing container), with the default's line
  // properties; empty when there is no default.
  virtual QELISpecObject_var TransfertDefaultValue(QELUnicodeString subKind,
                                                   QELIContainer_var container);
  // Stores a copy of this feature as the default of its type, context and sub-kind;
  // the default it replaces goes only once the copy is stored.
  virtual void SetAsDefaultFeature(const char* context);

  // The sub-kind a feature is stored under: "Distance", "Angle", "Radius",
  // "Diameter" or "Chamfer" for a dimension ("Cumulate" appended when it is
  // cumulated), the type name for a simple text and its kin, empty otherwise.
  static QELUnicodeString SubKindOf(const QELISpecObject_var& feature);
  // The late type of the feature's father; empty without one.
  static QELUnicodeString FatherType(const QELISpecObject_var& feature);
  // Unsets the feature's single value of that attribute when it has one.
  static void UnsetAttribute(const QELISpecObject_var& feature, const char* name);

  // Steps the kinds share.
  // The default container of the document holding container, through its drafting
  // access; empty when it has none.
  static QELIDrwDefaultContainer_var DefaultsOf(const QELIContainer_var& container);
  // With an empty target: the session's default container, and its drawing container
  // as the target.
  static QELIDrwDefaultContainer_var DefaultsFor(QELIContainer_var& target);
  // A new unplaced copy of feature in container, or empty.
  static QELISpecObject_var CopyInto(const QELISpecObject_var& feature,
                                     const QELUnicodeString& name,
                                     const QELIContainer_var& container);
  static void CopyLineicProperties(const QELISpecObject_var& from, const QELISpecObject_var& to);
  // The string attribute "Context" of feature, added when missing.
  static void WriteContext(const QELISpecObject_var& feature, const char* context);
  static void Delete(const QELISpecObject_var& feature, int mode);
  // Replaces old by successor: old goes only when a successor exists and is another
  // feature.
  static void Replace(const QELISpecObject_var& old, const QELISpecObject_var& successor, int mode);

 protected:
  // The general set-as-default; answers the stored copy (empty when nothing was stored).
  QELISpecObject_var StoreAsDefault(const char* context);
};

// The trace "DRWDEFAULT" of the default features, made on first use.
QELTrace& DrwDefaultTrace();
