// Handles on geometric objects (curves, conics, surfaces) and on any geometry: each
// holds one reference on an object of its class, or nothing. Built from any object, a
// handle keeps it only when the object is of the handle's class, as asking the object
// for that kind does on the platform.
#pragma once

#include "QELCurve.h"
#include "QELSurface.h"
#include "QELTopologyHandles.h"

#define QEL_GEOMETRY_HANDLE(Class)                 \
  class Class##_var : public QELTopHandle<Class> { \
   public:                                         \
    using QELTopHandle<Class>::QELTopHandle;       \
  };

QEL_GEOMETRY_HANDLE(QELGeometry)
QEL_GEOMETRY_HANDLE(QELCurve)
QEL_GEOMETRY_HANDLE(QELLine)
QEL_GEOMETRY_HANDLE(QELConic)
QEL_GEOMETRY_HANDLE(QELCircle)
QEL_GEOMETRY_HANDLE(QELEllipse)
QEL_GEOMETRY_HANDLE(QELSurface)
QEL_GEOMETRY_HANDLE(QELPlane)
QEL_GEOMETRY_HANDLE(QELRevolutionSurface)
QEL_GEOMETRY_HANDLE(QELCylinder)
QEL_GEOMETRY_HANDLE(QELCone)
QEL_GEOMETRY_HANDLE(QELSphere)
QEL_GEOMETRY_HANDLE(QELTorus)

#undef QEL_GEOMETRY_HANDLE
