// The extent of an arc of circle, as the annotation display clips Elder geometry.
#pragma once

#include "QEL2DBoundingBox.h"

// The arc runs from start to end (radians, end beyond start); the box holds its end
// points and every axis extreme it passes.
QEL2DBoundingBox ComputeArcBoundingBox(float x, float y, float radius, float start, float end);
