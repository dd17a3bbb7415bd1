// How a dimension line is laid in its view: along the view's axes, along the measured
// elements, along a direction the caller gives, or in true length in a plane other than
// the view's.
#pragma once

enum QELDrwDimRepresentation : int {
  QELDrwDimReprHorizontal = 1,  // along the view's first axis
  QELDrwDimReprVertical = 2,    // along the view's second axis
  QELDrwDimReprAlong = 3,       // along the measured elements (their normal decides); the default
  QELDrwDimReprDirection = 4,   // along a direction given by the caller
  QELDrwDimReprTrueLength = 5,  // true length, measured in a plane other than the view plane
};
