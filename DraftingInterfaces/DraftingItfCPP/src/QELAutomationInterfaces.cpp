// Metaclasses and dictionary registrations of the automation interfaces.
#include "QELIADrawingDocument.h"
#include "QELIADrawingPageSetup.h"
#include "QELIADrawingSheet.h"
#include "QELIADrawingSheets.h"
#include "QELIADrawingText.h"
#include "QELIADrawingTextProperties.h"
#include "QELIADrawingTextRange.h"
#include "QELIADrawingTexts.h"
#include "QELIADrawingView.h"
#include "QELIADrawingViews.h"
#include "QELIADrawingWelding.h"
#include "QELIADrawingWeldings.h"
#include "QELIAGenerativeViewBehavior.h"

#include "QELDraftingInterface.h"

// Every interface here has a name. Each name is the interface name without its QELIA prefix,
// except for the generative behavior below.
QEL_DRAFTING_INTERFACE(QELIADrawingDocument, QELIADocument, "DrawingDocument");
// The document and the page setup extend the general document and page setup interfaces.
QEL_DRAFTING_INTERFACE(QELIADrawingPageSetup, QELIAPageSetup, "DrawingPageSetup");
// Single objects name QELIABase as their base and their plural lists name QELIACollection: sheet
// with sheets, view with views, text with texts and welding with weldings.
QEL_DRAFTING_INTERFACE(QELIADrawingSheet, QELIABase, "DrawingSheet");
QEL_DRAFTING_INTERFACE(QELIADrawingSheets, QELIACollection, "DrawingSheets");
QEL_DRAFTING_INTERFACE(QELIADrawingView, QELIABase, "DrawingView");
QEL_DRAFTING_INTERFACE(QELIADrawingViews, QELIACollection, "DrawingViews");
// The behavior, the text properties and the text range rest on QELBaseDispatch instead.
QEL_DRAFTING_INTERFACE(QELIAGenerativeViewBehavior, QELBaseDispatch, "DrawingViewGenerativeBehavior");
QEL_DRAFTING_INTERFACE(QELIADrawingText, QELIABase, "DrawingText");
QEL_DRAFTING_INTERFACE(QELIADrawingTexts, QELIACollection, "DrawingTexts");
QEL_DRAFTING_INTERFACE(QELIADrawingTextProperties, QELBaseDispatch, "DrawingTextProperties");
QEL_DRAFTING_INTERFACE(QELIADrawingTextRange, QELBaseDispatch, "DrawingTextRange");
QEL_DRAFTING_INTERFACE(QELIADrawingWelding, QELIABase, "DrawingWelding");
QEL_DRAFTING_INTERFACE(QELIADrawingWeldings, QELIACollection, "DrawingWeldings");
