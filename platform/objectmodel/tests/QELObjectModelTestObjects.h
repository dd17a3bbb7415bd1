// A test catalog, a test document type, an extension served through super types and
// a recording subscriber, shared by the object-model tests.
#pragma once

#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELILinkableObject.h"
#include "QELIModelEvents.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELInit.h"
#include "QELNotification.h"
#include "QELSpecObject.h"

// Data extension of "OMTestBase" (the super type of "OMTestItem") and of the container
// base type "OMTestContBase": answers QELIGenericFactory.
class OMTestFactoryExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int Support(const QELUnicodeString& name) { return name == QELUnicodeString("yes") ? 1 : 0; }
  QELBaseUnknown* Create(const QELUnicodeString&) { return nullptr; }
};

// Records what it receives.
class OMTestRecorder : public QELEventSubscriber {
 public:
  struct Received {
    std::string notification;
    QELBaseUnknown* publisher;  // identity
    QELBaseUnknown* object;     // identity of the object named, if any
    QELBaseUnknown* father;
    void* data;
  };
  void OnEvent(QELBaseUnknown* publisher, QELNotification* notification, void* data, QELCallback id);
  std::vector<Received> received;
  QELCallback removeOnCall = 0;       // a callback this one removes when called
  bool removeSelfOnCall = false;      // this subscriber drops its last reference when called
  static QELCallbackMethod Method() { return static_cast<QELCallbackMethod>(&OMTestRecorder::OnEvent); }
};

// Handles of the test catalog's start-up and of a new feature.
QELISpecObject_var OMStartUp(QELBaseUnknown* container, const char* type);
QELISpecObject_var OMInstance(QELBaseUnknown* container, const char* type, const char* name);
QELISpecAttrKey_var OMKey(QELBaseUnknown* feature, const char* name);

// A document of type "OMTestDrawing": its initialiser makes "QELDrwCont" (base
// "QELFeatCont", catalogs "OMTest.feat" and "WF3D.feat"), then in it "ElderAnndCont"
// (base "QELFeatCont"), "QELGEO3D", "QELDrwDefaultCont" (base "QELDrwCont").
struct OMTestDocument {
  OMTestDocument();
  ~OMTestDocument();
  QELDocument* document;
  QELIContainer_var drawing;  // "QELDrwCont"
};
