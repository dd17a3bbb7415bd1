/*
 * Implements the chamfer selection. It is a selection that keeps the drawing item given at
 * construction, alongside the element, pick and info held by its base. The default constructor
 * default-constructs that item.
 */
#include "QELAnnSelectionChmf.h"

QEL_IMPLEMENT_CLASS(QELAnnSelectionChmf, QELAnnSelection, Implementation, "DraftingFeature",
                    "QELNull")

QELAnnSelectionChmf::QELAnnSelectionChmf() = default;

QELAnnSelectionChmf::QELAnnSelectionChmf(const QELMathPlane& viewPlane,
                                         const QELBaseUnknown_var& element,
                                         const QELIDrawItem_var& drawItem,
                                         const QELMathPoint2D* pick, QELAnnInfo info)
    : QELAnnSelection(viewPlane, element, pick, info), _drawItem(drawItem) {}

QELAnnSelectionChmf::~QELAnnSelectionChmf() = default;
