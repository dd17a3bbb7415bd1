// The kinds that tell what an annotable element is (2D, 3D or not yet known), the
// designation detail of a pick, the feature kind carried through copies, and the names
// under which traces print the kinds of analysed geometry.
#pragma once

enum QELAnn2DType : int;
enum QELAnn3DType : int;
enum QELAnnEdgeType : int;
enum QELAnnSurfType : int;

enum QELAnnType : int {
  QELAnnType2D = 0,
  QELAnnType3D = 1,
  QELAnnTypeUndetermined = 2,  // nothing analysed yet
};

// What a pick designates, for the characteristic-wire analysis.
enum QELAnnInfo : int {
  QELAnnInfoContour = 0,  // the contour itself, without designation
  QELAnnInfoAxis = 1,     // the axis of a canonical face, the centre of a whole circle or ellipse
  QELAnnInfoAuto = 2,     // left to the analysis and the pick point
};

// A feature kind only carried through copies.
enum QELAnnFeatType : int {
  QELAnnFeatNone = 0,
};

// The printed name of a kind ("POINT", "LINE", ...); "UNKNOWN" for a value outside it.
const char* QELAnn2DTypeName(QELAnn2DType type);
const char* QELAnn3DTypeName(QELAnn3DType type);
const char* QELAnnEdgeTypeName(QELAnnEdgeType type);
const char* QELAnnSurfTypeName(QELAnnSurfType type);
