// The notifications through which drawing features tell the visualisation what
// changed in them. Each is built for the modified object, dispatched through that
// object's QELIModelEvents and destroyed by whoever built it.
#pragma once

#include "QELNotification.h"

// A view's position, scale or angle changed: its make-up must be placed again.
class QELModifyPositionMatrix : public QELModify {
  QEL_DECLARE_CLASS
 public:
  explicit QELModifyPositionMatrix(QELBaseUnknown* object);
  QELModifyPositionMatrix(const QELModifyPositionMatrix& other) = default;
  ~QELModifyPositionMatrix() override = default;
  QELModelNotification* Clone() const override;
};

// The notifications below have no metaclass of their own: they answer their name, and
// for anything else what QELModify answers.
#define QEL_DRW_NAMED_MODIFY(Class)                         \
  class Class : public QELModify {                          \
   public:                                                  \
    explicit Class(QELBaseUnknown* object);                 \
    Class(const Class& other) = default;                    \
    ~Class() override = default;                            \
    static const char* ClassName();                         \
    QELModelNotification* Clone() const override;           \
    const char* IsA() const override;                       \
    int IsAKindOf(const char* name) const override;         \
  };

// A view's status (shown, locked, current) changed.
QEL_DRW_NAMED_MODIFY(QELModifyStatus)
// The frame of a view was shown or hidden.
QEL_DRW_NAMED_MODIFY(QELModifyViewFrameStatus)
// A sheet's format changed.
QEL_DRW_NAMED_MODIFY(QELModifyFormat)
// A view was updated.
QEL_DRW_NAMED_MODIFY(QELModifyViewUpdate)

#undef QEL_DRW_NAMED_MODIFY

// A change that comes with an object telling more about it. The info object is not
// held: its owner keeps it alive while the notification is dispatched.
class QELModifyWithInfo : public QELModify {
  QEL_DECLARE_CLASS
 public:
  QELModifyWithInfo(QELBaseUnknown* object, QELBaseUnknown* info);
  QELModifyWithInfo(const QELModifyWithInfo& other) = default;
  ~QELModifyWithInfo() override;
  QELModelNotification* Clone() const override;
  QELBaseUnknown* GetInfo() const { return _info; }

 private:
  QELBaseUnknown* _info;
};
