// A drawing with a detail and its instances for the path modeler's tests. Instances
// are placed through the sketcher's ditto interface.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "QELApplication.h"
#include "QELDocument.h"
#include "QELDrwInstanciate.h"
#include "QELI2DDitto.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELPathTestList.h"

class PathModelerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _document = QELDocument::Create("QELDrawing");
    QELICompoundContainer_var compound(_document->GetCompoundContainer());
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    _container = found;
    if (found) found->Release();
    ASSERT_TRUE(_container);
    _detail = QELDrwInstanciate::Instanciate(QELUnicodeString("DrwDetail"), nullptr, QELUnicodeString(), _container);
    ASSERT_TRUE(_detail);
  }
  void TearDown() override {
    QELApplication::MainApplication()->FlushDelayedDestructions();
    _detail = QELISpecObject_var();
    _container = QELIContainer_var();
    _document->Close();
    _document->Release();
  }
  // An instance of the detail placed by coefficients (a, b, c, d, tx, ty).
  QELISpecObject_var Instance(std::array<double, 6> placement) {
    QELISpecObject_var instance(_detail->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
    Place(instance, placement);
    return instance;
  }
  static void Place(const QELISpecObject_var& instance, std::array<double, 6> placement) {
    QELI2DDitto* ditto = nullptr;
    ASSERT_EQ(instance->QueryInterface(IID_QELI2DDitto, reinterpret_cast<void**>(&ditto)), S_OK);
    EXPECT_EQ(ditto->SetTransformation(placement.data()), S_OK);
    ditto->Release();
  }
  QELISpecObject_var Circle(double x, double y, double r) {
    QELISpecObject_var circle;
    QELISketch_var(_detail)->CreateCircle(x, y, r, circle);
    return circle;
  }
  QELISpecObject_var Line(double x0, double y0, double x1, double y1) {
    QELISpecObject_var line;
    QELISketch_var(_detail)->CreateLine(x0, y0, x1, y1, line);
    return line;
  }
  QELISpecObject_var Point(double x, double y) {
    QELISpecObject_var point;
    QELISketch_var(_detail)->CreatePoint(x, y, point);
    return point;
  }
  // A new list holding the items in order, with the caller's reference.
  static QELIUnknownList_var List(std::initializer_list<QELBaseUnknown*> items) {
    return QELPathTestList(items);
  }

  QELDocument* _document = nullptr;
  QELIContainer_var _container;
  QELISpecObject_var _detail;
};
