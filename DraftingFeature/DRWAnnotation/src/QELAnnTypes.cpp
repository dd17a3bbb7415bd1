/*
 * Turns the annotation enums into readable names for traces, each by indexing a name table with
 * the enum's integer value.
 */
#include "QELAnnTypes.h"

#include <cstddef>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnEdgeEval.h"
#include "QELAnnSurfEval.h"

namespace {

// Entries follow the enum's integer order, so a new enum value needs a matching entry here or it
// prints UNKNOWN.
const char* const k2DNames[] = {"UNDEFINED", "POINT", "LINE", "CIRCLE", "ELLIPSE", "CURVE"};
const char* const k3DNames[] = {"UNDEFINED", "POINT", "LINE",    "CIRCLE", "ELLIPSE", "CURVE",
                                "CONIC",     "PLANE", "SURFACE", "VERTEX", "EDGE",    "FACE"};
const char* const kEdgeNames[] = {"UNDEFINED", "LINE", "CIRCLE", "ELLIPSE", "CONIC", "CURVE"};
const char* const kSurfNames[] = {"UNDEFINED", "PLANE", "CYLINDER",  "CONE",
                                  "SPHERE",    "TORUS", "REVOLUTION"};

// The bound N comes from the array type, so a negative or too-large value gives UNKNOWN instead of
// reading past the table. For example, 12 against the twelve-entry 3D table gives UNKNOWN.
template <std::size_t N>
const char* NameIn(const char* const (&names)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[value] : "UNKNOWN";
}

}  // namespace

const char* QELAnn2DTypeName(QELAnn2DType type) { return NameIn(k2DNames, type); }
const char* QELAnn3DTypeName(QELAnn3DType type) { return NameIn(k3DNames, type); }
const char* QELAnnEdgeTypeName(QELAnnEdgeType type) { return NameIn(kEdgeNames, type); }
const char* QELAnnSurfTypeName(QELAnnSurfType type) { return NameIn(kSurfNames, type); }
