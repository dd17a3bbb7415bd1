// The kind of a drawing dimension, shared by every library that makes, reads or traces
// dimensions, and the name under which traces print each kind.
#pragma once

enum QELDrwDimType : int {
  QELDrwDimTypeDistance = 0,
  QELDrwDimTypeOffset = 1,
  QELDrwDimTypeLength = 2,
  QELDrwDimTypeCurvilinearLength = 3,
  QELDrwDimTypeAngle = 4,
  QELDrwDimTypeRadius = 5,
  QELDrwDimTypeRadiusTangent = 6,
  QELDrwDimTypeRadiusCylinder = 7,
  QELDrwDimTypeRadiusEdge = 8,
  QELDrwDimTypeDiameter = 9,
  QELDrwDimTypeDiameterTangent = 10,
  QELDrwDimTypeDiameterCylinder = 11,
  QELDrwDimTypeDiameterEdge = 12,
  QELDrwDimTypeDiameterCone = 13,
  QELDrwDimTypeChamfer = 14,
  QELDrwDimTypeSlope = 15,
  QELDrwDimTypeGDT = 16,
  QELDrwDimTypeDatumFeature = 17,
  QELDrwDimTypeDatumTarget = 18,
  QELDrwDimTypeBalloon = 19,
  // No type: what a lookup that finds none answers.
  QELDrwDimTypeNone = 20,
  QELDrwDimTypeAngleArc = 21,
  QELDrwDimTypeCircularLength = 22,
};

// The printed name of a type ("ANGLE ARC"); "UNKNOWN" for a value outside the kinds,
// since stored types come from files and may be anything.
inline const char* QELDrwDimTypeName(int type) {
  static const char* const names[] = {
      "DISTANCE",      "OFFSET",        "LENGTH",           "CURVILINEAR LENGTH",
      "ANGLE",         "RADIUS",        "RADIUS TANGENT",   "RADIUS CYLINDER",
      "RADIUS EDGE",   "DIAMETER",      "DIAMETER TANGENT", "DIAMETER CYLINDER",
      "DIAMETER EDGE", "DIAMETER CONE", "CHAMFER",          "SLOPE",
      "GDT",           "DATUM FEATURE", "DATUM TARGET",     "BALLOON",
      "NONE",          "ANGLE ARC",     "CIRCULAR LENGTH"};
  constexpr int count = static_cast<int>(sizeof(names) / sizeof(names[0]));
  return type >= 0 && type < count ? names[type] : "UNKNOWN";
}
