#include "QELPathTestFixture.h"

#include "QELI2DDitto.h"
#include "QELTie.h"
#include "TIE_QELI2DDitto.h"

std::map<const QELBaseUnknown*, std::array<double, 6>>& PathTestPlacements() {
  static std::map<const QELBaseUnknown*, std::array<double, 6>> placements;
  return placements;
}

// The platform's ditto as far as the path modeler reads it: a detail that is not an
// instance has no transformation.
class PathTestDitto : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetDetail(const IID&, void** out) {
    *out = nullptr;
    return E_FAIL;
  }
  HRESULT SetTransformation(const double*) { return E_NOTIMPL; }
  HRESULT GetTransformation(double* coefficients) {
    auto found = PathTestPlacements().find(GetImpl());
    if (found == PathTestPlacements().end()) return E_FAIL;
    for (int i = 0; i < 6; ++i) coefficients[i] = found->second[i];
    return S_OK;
  }
};

QEL_IMPLEMENT_CLASS(PathTestDitto, QELBaseUnknown, CodeExtension, "PathModelerTests", "DrwDetail")
QEL_TIE(QELI2DDitto, PathTestDitto, 5);
