/*
 * Creates thread lines: CreateDrwThread passes this factory, the context as a view, the element
 * and direction to the shared centred-line creator, with a callback setting quadrant and thread
 * type on the created thread.
 */
#include "QELDrwThreadFactory.h"

#include "QELDrwDressUpLines.h"
#include "QELDrwFeatureTypes.h"

QELISpecObject_var QELDrwThreadFactory::GetStartup() { return FindStartUp(DfDrwThread); }

QELIDrwThread_var QELDrwThreadFactory::CreateDrwThread(const QELBaseUnknown_var& element,
                                                       const QELBaseUnknown_var& direction,
                                                       int quadrant, int threadType) {
  auto parameters = [quadrant, threadType](const QELISpecObject_var& instance) {
    if (QELIDrwThread_var thread = QELIDrwThread_var(instance))
      thread->SetThreadParameters(quadrant, threadType);
  };
  return QELIDrwThread_var(qel_drw_dressup_lines::CreateCentredLine(
      *this, QELDrwAxisLineType_Thread, QELIView_var(GetContext()), element, direction, parameters,
      true));
}
