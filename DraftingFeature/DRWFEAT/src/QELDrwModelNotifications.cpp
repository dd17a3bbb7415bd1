/*
 * Defines the drafting model notifications, each a QELModify built with the same flag. The named
 * ones get ClassName, IsA and IsAKindOf from one macro. Every Clone copy-constructs the
 * notification, so a clone carries the same object and, for QELModifyWithInfo, the same info
 * pointer.
 */
#include "QELDrwModelNotifications.h"

#include <cstring>

// The platform flag every drafting notification is built with.
static constexpr int QELDrwModifyFlag = 1;

QEL_IMPLEMENT_CLASS(QELModifyPositionMatrix, QELModify, Implementation, "DraftingFeature", "QELNull")
QEL_IMPLEMENT_CLASS(QELModifyWithInfo, QELModify, Implementation, "DraftingFeature", "QELNull")

QELModifyPositionMatrix::QELModifyPositionMatrix(QELBaseUnknown* object)
    : QELModify(object, QELDrwModifyFlag) {}

QELModelNotification* QELModifyPositionMatrix::Clone() const {
  return new QELModifyPositionMatrix(*this);
}

// IsAKindOf answers 0 for a null name and 1 for the class's own name, and otherwise defers to
// QELModify. For example, QELModifyStatus answers 1 to "QELModifyStatus".
#define QEL_DRW_IMPLEMENT_NAMED_MODIFY(Class)                                        \
  Class::Class(QELBaseUnknown* object) : QELModify(object, QELDrwModifyFlag) {}     \
  const char* Class::ClassName() { return #Class; }                                \
  QELModelNotification* Class::Clone() const { return new Class(*this); }          \
  const char* Class::IsA() const { return ClassName(); }                           \
  int Class::IsAKindOf(const char* name) const {                                   \
    if (!name) return 0;                                                           \
    if (std::strcmp(name, ClassName()) == 0) return 1;                             \
    return QELModify::IsAKindOf(name);                                             \
  }

QEL_DRW_IMPLEMENT_NAMED_MODIFY(QELModifyStatus)
QEL_DRW_IMPLEMENT_NAMED_MODIFY(QELModifyViewFrameStatus)
QEL_DRW_IMPLEMENT_NAMED_MODIFY(QELModifyFormat)
QEL_DRW_IMPLEMENT_NAMED_MODIFY(QELModifyViewUpdate)

QELModifyWithInfo::QELModifyWithInfo(QELBaseUnknown* object, QELBaseUnknown* info)
    : QELModify(object, QELDrwModifyFlag), _info(info) {}

QELModifyWithInfo::~QELModifyWithInfo() { _info = nullptr; }

QELModelNotification* QELModifyWithInfo::Clone() const { return new QELModifyWithInfo(*this); }
