// The model events of the annotation and dress-up features shown by the drawing
// display: the platform's dispatcher, registered on their late types so that what they
// dispatch (QELModify, QELDelete) reaches the visualisation of the sheet.
#pragma once

#include "QELExtIModelEvents.h"

class QELDrwModelEventsImpl : public QELExtIModelEvents {
  QEL_DECLARE_CLASS
 public:
  QELDrwModelEventsImpl() = default;
};
