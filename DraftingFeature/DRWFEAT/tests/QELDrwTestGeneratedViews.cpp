/*
 * Lets tests give a view a generated-view feature with a box they choose. Generate instantiates
 * the container's "HlrView" start-up and gives it a "GeneratedGeometry" integer list. It links the
 * feature in the view's "HlrViewattr" and only then records the box, keyed by the feature's
 * implementation. The constructor installs ReadBox as the library's generated-box reader, and
 * ReadBox looks boxes up in that shared map. The destructor removes the reader and empties the
 * map, so two live objects share one map and the first one destroyed cuts off both.
 */
#include "QELDrwTestGeneratedViews.h"

#include <map>

#include "QELCatalog.h"
#include "QELDrwViewReads.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"

namespace {

// A function-local static, shared by every instance and by ReadBox, which as a plain function
// pointer has no other way to reach test state.
std::map<const QELBaseUnknown*, std::vector<double>>& Boxes() {
  static std::map<const QELBaseUnknown*, std::vector<double>> boxes;
  return boxes;
}

// Keyed by GetImpl, so any interface of the same feature finds its box. A feature that Generate
// did not record gives false and leaves box untouched.
bool ReadBox(QELBaseUnknown* generated, double box[4]) {
  auto found = Boxes().find(generated->GetImpl());
  if (found == Boxes().end()) return false;
  for (int i = 0; i < 4; ++i) box[i] = found->second[static_cast<size_t>(i)];
  return true;
}

}  // namespace

QELDrwTestGeneratedViews::QELDrwTestGeneratedViews() { DrwSetGeneratedBoxReader(&ReadBox); }

QELDrwTestGeneratedViews::~QELDrwTestGeneratedViews() {
  DrwSetGeneratedBoxReader(nullptr);
  Boxes().clear();
}

::testing::AssertionResult QELDrwTestGeneratedViews::Generate(const QELIView_var& view,
                                                              const QELIContainer_var& container,
                                                              std::vector<double> box) {
  void* found = nullptr;
  // The size check comes first, so a bad box fails without looking up the start-up.
  if (box.size() != 4 || FAILED(QELFindStartUp("QELISpecObject", "HlrView", "", container, &found)) || !found)
    return ::testing::AssertionFailure() << "no generated-view start-up, or a box without four values";
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var generated(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
  QELSpecObject* feature = QELSpecObject::FromObject(generated);
  QELSpecObject* viewFeature = QELSpecObject::FromObject(view);
  if (!feature || !viewFeature) return ::testing::AssertionFailure() << "no generated-view feature or no view";
  QELISpecAttrKey_var geometry(feature->AddAttribute("GeneratedGeometry", QELAttrKind::List, QELAttrKind::Integer),
                               QELAdopt);
  feature->SetInteger(geometry, 1, 0);
  QELISpecAttrKey_var link(viewFeature->GetAttrKey("HlrViewattr"), QELAdopt);
  if (FAILED(viewFeature->SetSpecObject(link, generated, 0)))
    return ::testing::AssertionFailure() << "the view takes no generated-view feature";
  // The box is recorded only after the link succeeds, so a failed call leaves no entry behind.
  Boxes()[generated->GetImpl()] = std::move(box);
  return ::testing::AssertionSuccess();
}
