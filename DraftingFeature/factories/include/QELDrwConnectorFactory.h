// Making drawing connectors: "DrwConnector" features, created in a drawing feature
// container, that tie a drawing element to a 3D cell seen in a view or to a 2D element
// picked through a path. The caller holds the one reference the handle keeps.
#pragma once

#include "QELIConnector.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELIView.h"

class QELBody_var;
class QELCell_var;
class QELIPathObject;
class QELMathPoint;

// A connector standing for the element of the path: "_LinkStack" holds the path's
// features in path order; a sub-element that is no feature is named by its owner
// ("_LinkProt", "_LinkName"). Only while the environment switch "DRW_PATH" is set;
// empty otherwise, and for a null path or a container without the start-up.
QELIConnector_var CreateDrwConnector(const QELIContainer_var& container, QELIPathObject* path);

// A connector to the cell of the body as seen in the view, through the product
// (a product or part feature, may be empty). The section profile (may be empty) is
// kept as "SectionDataSketch", the view as "View". Empty for an empty cell, a cell
// that is not one of the body's, an axis request (mode not 0: the axis of a face is
// not a cell the connector can link to) or a container without the start-up. point
// is not used.
QELIConnector_var CreateDrwConnector(const QELIContainer_var& container,
                                     const QELISpecObject_var& product, const QELCell_var& cell,
                                     const QELBody_var& body, const QELISpecObject_var& sectionData,
                                     const QELIView_var& view, int mode, const QELMathPoint* point);
