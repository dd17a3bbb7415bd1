/*
 * Prepares sample drawings for the format tests. A test catalog with one format start-up that
 * lacks the format's attributes is registered at load time. Each SetUp builds a drawing and loads
 * that catalog into its container. The helpers then make formats and sheets, either through the
 * drawing's factory or from a start-up found by type. TearDown drops the container before the
 * drawing.
 */
#include "QELFormatsTestObjects.h"

#include "QELCatalog.h"
#include "QELICatalogManager.h"
#include "QELIDrwFactory.h"

namespace {

// No shipped feature lacks the format's attributes; older data may: a format start-up
// without them.
void DefineCatalog(QELCatalogDefinition& catalog) { catalog.AddStartUp("DrwFmtBareFormat", "DrwFormat"); }
// The comma expression runs the registration during static initialization, before any SetUp loads
// the catalog by this name.
const bool registered = (QELCatalogRegistry::Register("DrwFmtTestCatalog.feat", &DefineCatalog), true);

}  // namespace

void DrwFmtFixture::SetUp() {
  _sample = std::make_unique<QELDrwSampleDrawing>();
  _container = _sample->Container();
  ASSERT_TRUE(_container);
  ASSERT_TRUE(_sample->Factory());
  QELICatalogManager_var manager(_container);
  void* catalog = nullptr;
  ASSERT_EQ(manager->LoadCatalog("DrwFmtTestCatalog.feat", "QELIContainer", &catalog), S_OK);
  // The catalog comes back with a reference the fixture does not keep, so it is released at once.
  static_cast<QELIContainer*>(catalog)->Release();
}

void DrwFmtFixture::TearDown() {
  _container = QELIContainer_var();
  _sample.reset();
}

// Found among the container's own catalogs: the session's start-ups are the draft
// catalog's only.
QELISpecObject_var DrwFmtFixture::Make(const char* type) {
  void* found = nullptr;
  // A failed search or a null result gives an empty Var, which callers must test.
  if (FAILED(QELFindStartUp("QELISpecObject", type, "", _container, &found)) || !found) return {};
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), _container, 0), QELAdopt);
}

QELIFormatable_var DrwFmtFixture::MakeFormat() {
  void* made = nullptr;
  if (FAILED(_sample->Factory()->CreateFormat(IID_QELIFormatable, &made)) || !made) return {};
  return QELIFormatable_var(static_cast<QELIFormatable*>(made), QELAdopt);
}

QELIFormatable_var DrwFmtFixture::MakeBareFormat() { return QELIFormatable_var(Make("DrwFormat")); }

QELISheet_var DrwFmtFixture::MakeSheet() {
  void* made = nullptr;
  if (FAILED(_sample->Factory()->CreateSheet(IID_QELISheet, &made)) || !made) return {};
  return QELISheet_var(static_cast<QELISheet*>(made), QELAdopt);
}
