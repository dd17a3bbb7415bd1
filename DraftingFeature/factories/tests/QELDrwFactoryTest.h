// The fixture of the factory tests: the sample drawing with one view, the stand-ins of
// the annotation and dress-up features on, and the test catalog of picked elements
// loaded into the drawing container.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QELCatalog.h"
#include "QELDrwFactoryStandIns.h"
#include "QELDrwInstanciate.h"
#include "QELDrwSampleDrawing.h"
#include "QELEventSubscriber.h"
#include "QELICatalogManager.h"
#include "QELIDrwDressUp.h"
#include "QELNotification.h"

// Records the objects named by the notifications it hears.
class DrwFactTestListener : public QELEventSubscriber {
 public:
  void Listen(QELBaseUnknown* publisher, const char* notification) {
    AddCallback(publisher, notification,
                static_cast<QELCallbackMethod>(&DrwFactTestListener::OnEvent));
  }
  void OnEvent(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    QELBaseUnknown* object = nullptr;
    if (auto* created = dynamic_cast<QELCreate*>(notification)) object = created->GetObject();
    if (auto* modified = dynamic_cast<QELModify*>(notification)) object = modified->GetObject();
    heard.push_back({notification->IsA(), object ? object->GetImpl() : nullptr});
  }
  struct Heard {
    std::string notification;
    QELBaseUnknown* object;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
};

class DrwFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A path object resolves to no reference while the switch is off.
    if (const char* path = std::getenv("DRW_PATH")) _savedPath = path, _hadPath = true;
    unsetenv("DRW_PATH");
    drw_fact_test::SetStandInsActive(true);
    container = drawing.Container();
    ASSERT_TRUE(container);
    QELICatalogManager_var manager(container);
    void* catalog = nullptr;
    ASSERT_EQ(manager->LoadCatalog(drw_fact_test::CatalogName, "QELIContainer", &catalog), S_OK);
    static_cast<QELBaseUnknown*>(catalog)->Release();
    view = drawing.AddView(1, 100., 100.);
    ASSERT_TRUE(view);
    dressUp = view->GetDressUp();
    ASSERT_TRUE(dressUp);
  }
  void TearDown() override {
    drw_fact_test::SetStandInsActive(false);
    if (_hadPath) setenv("DRW_PATH", _savedPath.c_str(), 1);
  }

  QELISpecObject_var Make(const QELUnicodeString& type) {
    return QELDrwInstanciate::Instanciate(type, nullptr, QELUnicodeString(), container);
  }
  QELISpecObject_var MakeTest(const char* type) {
    void* found = nullptr;
    if (FAILED(QELFindStartUp("QELISpecObject", type, type, container, &found)) || !found)
      return {};
    QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
    return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
  }
  // A picked 2D element standing for a circle of that radius; it is its own reference.
  QELISpecObject_var Element(double radius = 10.) {
    QELISpecObject_var element = MakeTest("DrwFactTestElement");
    drw_fact_test::SetReal(element, "Radius", radius);
    return element;
  }
  // A picked path object, which resolves to no reference.
  QELISpecObject_var Path() { return MakeTest("DrwFactTestPath"); }

  static std::vector<QELBaseUnknown*> Objects(const QELListVal<QELISpecObject_var>& list) {
    std::vector<QELBaseUnknown*> objects;
    for (const QELISpecObject_var& item : list) objects.push_back(item ? item->GetImpl() : nullptr);
    return objects;
  }
  static QELBaseUnknown* Impl(const QELBaseUnknown_var& object) {
    return object ? object->GetImpl() : nullptr;
  }
  // The features of that type in the drawing container.
  int CountOfType(const char* type) {
    QELListValQELBaseUnknown_var members;
    container->ListMembersHere("QELISpecObject", members);
    int count = 0;
    for (int i = 1; i <= members.Size(); ++i)
      if (QELISpecObject_var feature = QELISpecObject_var(members[i]);
          feature && feature->GetType() == QELUnicodeString(type))
        ++count;
    return count;
  }

  QELDrwSampleDrawing drawing;
  QELIContainer_var container;
  QELIView_var view;
  QELIDrwDressUp_var dressUp;

 private:
  std::string _savedPath;
  bool _hadPath = false;
};
