/*
 * Holds one process-wide report service in a static owning pointer: setting a different service
 * deletes the previous one, and CleanDrwStaticReport deletes the current one.
 */
#include "QELDrwStaticReport.h"

#include <memory>

#include "QELReportServices.h"

namespace {
std::unique_ptr<QELReportServices>& Holder() {
  static std::unique_ptr<QELReportServices> report;
  return report;
}
}  // namespace

void SetDrwStaticReport(QELReportServices* report) {
  // Calling reset with the held pointer would delete the object it then keeps, so the same pointer
  // is ignored.
  if (report != Holder().get()) Holder().reset(report);
}

QELReportServices* DrwStaticReport() { return Holder().get(); }

void CleanDrwStaticReport() { Holder().reset(); }
