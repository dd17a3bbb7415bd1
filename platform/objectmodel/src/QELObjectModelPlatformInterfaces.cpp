// Metaclasses and registrations of the object modeler's and feature modeler's
// platform interfaces.
#include "LifeCycleObject.h"
#include "QELIAlias.h"
#include "QELIIsolate.h"
#include "QELIParmPublisher.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIDescendants.h"
#include "QELIVisuHierarchy.h"
#include "QELIFactoryOfContainers.h"
#include "QELILinkableObject.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELInit.h"
#include "QELIContainerOfDocument.h"
#include "QELIProperty.h"

// Every interface in this list takes QELBaseUnknown as its base, so none inherits another's
// methods. The last argument is ObjectModelerBase for most of them, SpecsModeler for the spec
// interfaces and QELIDescendants, and LiteralFeatures for QELIParmPublisher alone.
QEL_DEFINE_INTERFACE(QELILinkableObject, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(LifeCycleObject, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELInit, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIContainer, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELICompoundContainer, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIFactoryOfContainers, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELICatalogManager, QELBaseUnknown, nullptr, "ObjectModelerBase");
// QELISpecObject, QELISpecAttrAccess and QELISpecAttrKey, like QELIDescendants below, are the ones
// carrying SpecsModeler rather than ObjectModelerBase.
QEL_DEFINE_INTERFACE(QELISpecObject, QELBaseUnknown, nullptr, "SpecsModeler");
QEL_DEFINE_INTERFACE(QELISpecAttrAccess, QELBaseUnknown, nullptr, "SpecsModeler");
QEL_DEFINE_INTERFACE(QELISpecAttrKey, QELBaseUnknown, nullptr, "SpecsModeler");
// The model-events hub asks each connected parent for QELIModelEvents when it passes a
// notification up. A parent that does not answer it is skipped in that walk, so connecting an
// object to a parent without this interface carries nothing further.
QEL_DEFINE_INTERFACE(QELIModelEvents, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIDescendants, QELBaseUnknown, nullptr, "SpecsModeler");
QEL_DEFINE_INTERFACE(QELIVisuHierarchy, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIAlias, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIIsolate, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIParmPublisher, QELBaseUnknown, nullptr, "LiteralFeatures");
QEL_DEFINE_INTERFACE(QELIContainerOfDocument, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_DEFINE_INTERFACE(QELIProperty, QELBaseUnknown, nullptr, "ObjectModelerBase");
