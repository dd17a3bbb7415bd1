// Model notifications. Callbacks subscribe by class name ("QELCreate", ...), and a
// subscription to a class also receives the classes derived from it. A notification
// holds a reference on the objects it names until it dies.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELVar.h"

class QELNotification : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELNotification() = default;
  const char* GetNotificationName() const { return IsA(); }
  // A new notification of the same class naming the same objects; the caller owns it.
  virtual QELNotification* Clone() const { return new QELNotification(*this); }
};

// The name model notifications are handed out under.
using QELModelNotification = QELNotification;

// A feature (or container) was created in a container, or under a father.
class QELCreate : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  QELCreate(QELBaseUnknown* object, QELBaseUnknown* father) : _object(object), _father(father) {}
  QELBaseUnknown* GetObject() const { return _object; }
  QELBaseUnknown* GetFather() const { return _father; }
  QELNotification* Clone() const override { return new QELCreate(*this); }

 private:
  QELBaseUnknown_var _object;
  QELBaseUnknown_var _father;
};

// An object changed; kind 1 is an attribute change.
class QELModify : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  explicit QELModify(QELBaseUnknown* object, int kind = 1) : _object(object), _kind(kind) {}
  QELBaseUnknown* GetObject() const { return _object; }
  int GetKind() const { return _kind; }
  QELNotification* Clone() const override { return new QELModify(*this); }

 private:
  QELBaseUnknown_var _object;
  int _kind;
};

// An object is about to be removed.
class QELDelete : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  explicit QELDelete(QELBaseUnknown* object) : _object(object) {}
  QELBaseUnknown* GetObject() const { return _object; }
  QELNotification* Clone() const override { return new QELDelete(*this); }

 private:
  QELBaseUnknown_var _object;
};
