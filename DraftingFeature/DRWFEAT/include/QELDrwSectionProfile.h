// What a section profile tells about the section it draws: the plane it cuts the
// model with, and the unfolding that brings a cut made along one of its lines into the
// plane of its first line.
#pragma once

#include "QELI2DCurve.h"
#include "QELISpecObject.h"

class QELMathPoint;
class QELMathVector;
class QELMathTransformation;

// origin: the start point of the profile's curve in 3D (through the axis system of the
// profile's sketch); along: the vector from there to the curve's end point in 3D;
// normal: the normal of the sketch plane. The outputs are left as they were when the
// profile is empty, lies in no sketch, or its end points cannot be read.
void GetSectionPlane(const QELI2DCurve_var& profile, QELMathPoint& origin, QELMathVector& along,
                     QELMathVector& normal);

// For a sketch element whose sketch is the profile of a section: writes the section's
// unfolding transformation for that element (a new transformation the caller deletes, or
// null) and returns the section's result. Anything else: E_FAIL, the pointer untouched.
HRESULT GetDepliTransfo(const QELISpecObject_var& feature, QELMathTransformation** transformation);
