#include "QELDrwTextNotifications.h"

#include <algorithm>
#include <memory>

#include "QEL3x3Matrix.h"

QEL_IMPLEMENT_CLASS(QELDrwTextModify, QELModifyGeometry, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELDrwTextNotifUR, QELNotification, Implementation, "DraftingFeature")
QEL_IMPLEMENT_CLASS(QELDrwTextNotifUpdate, QELNotification, Implementation, "DraftingFeature")

namespace {

struct ReleaseMatrix {
  void operator()(QEL3x3Matrix* matrix) const { matrix->Release(); }
};

// The visualisation's form of the move: columns first axis, second axis, translation.
// The base keeps a copy; this one goes with the constructor's expression.
std::unique_ptr<QEL3x3Matrix, ReleaseMatrix> Placement(const float m[16]) {
  const float first[3] = {m[0], m[1], 0.f};
  const float second[3] = {m[4], m[5], 0.f};
  const float translation[3] = {m[8], m[9], 1.f};
  return std::unique_ptr<QEL3x3Matrix, ReleaseMatrix>(new QEL3x3Matrix(first, second, translation));
}

}  // namespace

QELDrwTextModify::QELDrwTextModify(QELBaseUnknown* object, const float matrix[16])
    : QELModifyGeometry(object, *Placement(matrix)) {
  std::copy(matrix, matrix + 16, _elements);
}

QELDrwTextNotifUR::QELDrwTextNotifUR() = default;
QELDrwTextNotifUR::~QELDrwTextNotifUR() = default;

QELDrwTextNotifUpdate::QELDrwTextNotifUpdate(int origin) : _origin(origin) {}
