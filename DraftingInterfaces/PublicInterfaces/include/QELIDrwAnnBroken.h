// The annotation feature that wraps an Elder annotation. It adds no operation: callers
// see exactly those of the annotation component.
#pragma once

#include "QELIDrwAnnotationComponent.h"

QEL_DEFINE_IID(QELIDrwAnnBroken, "88E65BED-EC15-0000-0280-030BF0000000");

class QELIDrwAnnBroken : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwAnnBroken, QELIDrwAnnotationComponent)
};

QEL_DECLARE_HANDLE(QELIDrwAnnBroken, QELIDrwAnnotationComponent);
