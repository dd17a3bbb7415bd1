/*
 * Builds a test assembly from a STEP model in the test data folder. Each reference part of the
 * model becomes a part feature document, and a product document gets a root product with one child
 * for each instance, placed at the instance's position. Every reference part goes through one
 * scratch STEP file in the test temp folder, which is written and imported again for each part and
 * then removed. Failures are reported as test failures and leave null parts, and instances of a
 * null part are added showing nothing.
 */
#include "QELGenDrwTestAssembly.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "QELCell.h"
#include "QELDocument.h"
#include "QELGeoOperators.h"
#include "QELPartDocument.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"

QELGenDrwTestAssembly::QELGenDrwTestAssembly(const char* model) {
  std::string error;
  const std::string path = std::string(QEL_TEST_DATA_DIR "/models/") + model;
  QELPartDocument* read = QELPartDocument::ReadSTEP(path.c_str(), error);
  if (!read) {
    ADD_FAILURE() << error;
    return;
  }
  const std::string scratch =
      testing::TempDir() + "assembly_part_" + std::to_string(getpid()) + ".stp";
  for (const QELStepPart& reference : read->GetReferenceParts()) {
    _parts.push_back(MakePart(reference.bodies, scratch));
    _partNames.push_back(reference.name);
  }
  std::remove(scratch.c_str());
  _assembly = QELProductDocument::Create();
  _root = QELProductDocument::AddProduct(_assembly, "Assembly", QELILinkableObject_var());
  for (const QELStepInstance& instance : read->GetInstances()) {
    // instance.part indexes _parts, which follows the order of GetReferenceParts.
    QELDocument* part = _parts[instance.part];
    QELILinkableObject_var shown(part ? QELPartFeatureDocument::GetPart(part) : nullptr);
    QELProductDocument::AddChild(_root, instance.name.c_str(), shown, instance.position);
  }
  read->Release();
}

QELGenDrwTestAssembly::~QELGenDrwTestAssembly() {
  // The root is dropped before the assembly is released, so no hold on one of its products is
  // left.
  _root = QELISpecObject_var();
  if (_assembly) _assembly->Release();
  for (QELDocument* part : _parts)
    if (part) part->Release();
}

// The part feature document of a reference part: its bodies go through a STEP file,
// the way a part document takes in solids.
QELDocument* QELGenDrwTestAssembly::MakePart(const std::vector<QELBody*>& bodies,
                                             const std::string& path) {
  // The bodies are cloned through the holder's factory and the copies are added to it. The holder
  // is written to the path and that file is imported into a new part feature document; if the
  // import fails, that document is released and null is returned.
  auto* holder = new QELPartDocument("Reference");
  QELCloneManager copies(holder->GetFactory());
  for (QELBody* body : bodies) copies.Add(body);
  std::string error;
  QELDocument* part = nullptr;
  if (SUCCEEDED(copies.Run())) {
    for (QELBody* body : bodies) holder->AddBody(dynamic_cast<QELBody*>(copies.ReadImage(body)));
    if (SUCCEEDED(holder->WriteSTEP(path.c_str(), error))) {
      part = QELPartFeatureDocument::Create();
      if (FAILED(QELPartFeatureDocument::ImportSTEP(part, path.c_str(), error))) {
        part->Release();
        part = nullptr;
      }
    }
  }
  // When cloning fails, the error text may be empty, since only the write and import steps fill
  // it.
  if (!part) ADD_FAILURE() << "reference part not made: " << error;
  holder->Release();
  return part;
}
