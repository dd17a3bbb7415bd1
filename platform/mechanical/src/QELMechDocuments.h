// What the mechanical modeler's document types share when they are made and filled:
// their feature container with the catalogs its features come from, and features made
// from those catalogs' start-ups.
#pragma once

#include <initializer_list>

#include "QELIContainer.h"
#include "QELISpecObject.h"

class QELDocument;

// Makes the document's feature container of that type and loads the catalogs into it;
// empty when the document cannot make it.
QELIContainer_var QELMechCreateFeatureContainer(QELDocument* document, const char* type,
                                                std::initializer_list<const char*> catalogs);
// A new feature of the start-up of that type found in the container, with that name;
// empty when the container has no such start-up.
QELISpecObject_var QELMechNewFeature(QELBaseUnknown* container, const char* type, const char* name);
