// Model notifications. Callbacks subscribe by class name ("QELCreate", ...), and a
// subscription to a class also receives the classes derived from it. A notification
// holds a reference on the objects it names until it dies.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELPathElement.h"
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

// An object changed; kind 1 is an attribute change. The identifier names the
// interface through which it changed (all zero when the sender names none).
class QELModify : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  explicit QELModify(QELBaseUnknown* object, int kind = 1) : _object(object), _kind(kind) {}
  QELModify(QELBaseUnknown* object, const IID& iid, int kind) : _object(object), _iid(iid), _kind(kind) {}
  QELBaseUnknown* GetObject() const { return _object; }
  const IID& GetInterfaceId() const { return _iid; }
  int GetKind() const { return _kind; }
  QELNotification* Clone() const override { return new QELModify(*this); }

 private:
  QELBaseUnknown_var _object;
  IID _iid;
  int _kind;
};

// A graphic attribute of an object (colour, line type, thickness...) was set through
// an interface: the object, that interface (held), its identifier, the attribute kind
// and the path element the change concerns (held; may be null).
class QELModifyAttribut : public QELModify {
  QEL_DECLARE_CLASS
 public:
  QELModifyAttribut(QELBaseUnknown* object, QELBaseUnknown* itf, const IID& iid, int attributeKind,
                    QELPathElement* pathElement)
      : QELModify(object, iid, 1), _interface(itf), _attributeKind(attributeKind), _path(pathElement) {}
  QELBaseUnknown* GetInterface() const { return _interface; }
  int GetAttributeKind() const { return _attributeKind; }
  QELPathElement* GetPathElement() const { return static_cast<QELPathElement*>(static_cast<QELBaseUnknown*>(_path)); }
  QELNotification* Clone() const override { return new QELModifyAttribut(*this); }

 private:
  QELBaseUnknown_var _interface;
  int _attributeKind;
  QELBaseUnknown_var _path;
};

// An object was shown or hidden: nothing of its geometry changed.
class QELModifyShowAttribut : public QELModify {
  QEL_DECLARE_CLASS
 public:
  explicit QELModifyShowAttribut(QELBaseUnknown* object) : QELModify(object, 1) {}
  QELNotification* Clone() const override { return new QELModifyShowAttribut(*this); }
};

// A volatile graphic attribute of an object (one shown for a while, not stored)
// changed: nothing of its geometry changed.
class QELModifyVolatileGAttr : public QELModify {
  QEL_DECLARE_CLASS
 public:
  explicit QELModifyVolatileGAttr(QELBaseUnknown* object) : QELModify(object, 1) {}
  QELNotification* Clone() const override { return new QELModifyVolatileGAttr(*this); }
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
