// The window of a part document, headless: what a pick there on a body, or on a face,
// an edge or a vertex of it, hands the commands. The path runs from the part feature
// through the body (which answers QELIBasicTool) to the picked cell and its geometric
// element: the face's surface (a planar face gives its QELPlane, which answers
// QELIOrientation), the edge's curve (a straight edge gives its QELLine), or the
// vertex's position as a new QELPoint. A body picked gives the path ending at it.
#pragma once

#include <string>

class QELDocument;
class QELPathElement;
class QELTopObject;

class QEL3DPickWindow {
 public:
  // One reference for the caller. Null, with the reason in error when given, when the
  // document is no part, or picked is neither one of its bodies nor a face, an edge or
  // a vertex of one.
  static QELPathElement* MakePath(QELDocument* part, QELTopObject* picked,
                                  std::string* error = nullptr);
};
