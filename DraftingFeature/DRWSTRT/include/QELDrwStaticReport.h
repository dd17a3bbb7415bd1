// The process-wide migration report of an Elder conversion: set by the import before
// it converts, read by the conversion code and by the paste of Elder views, cleaned
// when the conversion is done.
#pragma once

class QELReportServices;

// Takes ownership of the report (a report already held is destroyed first).
void SetDrwStaticReport(QELReportServices* report);
QELReportServices* DrwStaticReport();
void CleanDrwStaticReport();
