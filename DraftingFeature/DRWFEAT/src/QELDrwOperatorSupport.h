// What the generative definition, the view-definition operators, callouts and
// connectors share: typed reads and writes of a feature's attributes by name, and the
// profile of a sketch (its 2D lines in the sketch's own order) with the plane the
// sketch lies in.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"

class QELSpecObject;

namespace QELDrwOperatorSupport {

// The feature behind the object (null for anything that is no feature).
QELSpecObject* Feature(QELBaseUnknown* object);
// The key of the feature's attribute, held by the handle; empty without the feature or
// the attribute.
QELISpecAttrKey_var Key(QELSpecObject* feature, const char* name);

// Reads answer the default when the feature, the attribute or its value is missing;
// writes answer E_FAIL when the attribute is missing (they never add it).
int GetInteger(QELBaseUnknown* object, const char* name, int otherwise);
HRESULT SetInteger(QELBaseUnknown* object, const char* name, int value);
double GetReal(QELBaseUnknown* object, const char* name, double otherwise);
HRESULT SetReal(QELBaseUnknown* object, const char* name, double value);
int HasAttribute(QELBaseUnknown* object, const char* name);
QELISpecObject_var GetObject(QELBaseUnknown* object, const char* name);
// A null value empties the attribute.
HRESULT SetObject(QELBaseUnknown* object, const char* name, QELBaseUnknown* value);
// The features of a list attribute, in list order, empty positions skipped.
std::vector<QELISpecObject_var> GetList(QELBaseUnknown* object, const char* name);
HRESULT AppendToList(QELBaseUnknown* object, const char* name, QELBaseUnknown* value);

// One 2D line of a profile sketch: readable when its four coordinates could be read.
struct ProfileLine {
  QELBaseUnknown_var element;
  bool readable = false;
  double start[2] = {0.0, 0.0};
  double end[2] = {0.0, 0.0};
};
std::vector<ProfileLine> ProfileLines(const QELISketch_var& sketch);
// The last 2D circles of the sketch: centre and radius; false when it has none.
bool LastCircle(const QELISketch_var& sketch, double centre[2], double& radius);

// The plane of the sketch: its absolute axis origin and directions. False (the plane
// untouched) without a sketch or when its axis spans no plane.
bool SketchPlane(const QELISketch_var& sketch, QELMathPlane& plane);

// The side of the sketch's first 2D line towards which the direction looks, once
// projected on the sketch plane: +1 when the signed angle from the line to it is
// positive, else -1. False when the sketch has no readable first line.
bool SideOfFirstLine(const QELISketch_var& sketch, const QELMathDirection& direction, int& side);

// The unit vector along to - from; false for a null segment.
bool DirectionOf(const QELMathPoint& from, const QELMathPoint& to, QELMathDirection& direction);

}  // namespace QELDrwOperatorSupport
