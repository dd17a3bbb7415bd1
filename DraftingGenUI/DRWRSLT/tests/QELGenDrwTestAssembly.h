// An assembly of the shared test data as view generation walks it: a product
// document whose root product has one child per placed instance of the STEP file,
// each at its position and showing the part feature of a part document made from its
// reference part. Owns the documents and closes them.
#pragma once

#include <string>
#include <vector>

#include "QELISpecObject.h"

class QELDocument;

class QELGenDrwTestAssembly {
 public:
  // Reads the model; on failure reports it as a test failure and stays empty.
  explicit QELGenDrwTestAssembly(const char* model = "as1-oc-214.stp");
  ~QELGenDrwTestAssembly();
  QELGenDrwTestAssembly(const QELGenDrwTestAssembly&) = delete;
  QELGenDrwTestAssembly& operator=(const QELGenDrwTestAssembly&) = delete;

  QELDocument* Assembly() const { return _assembly; }
  const QELISpecObject_var& Root() const { return _root; }
  // One part document per reference part, in the file's order, and its name.
  const std::vector<QELDocument*>& Parts() const { return _parts; }
  const std::vector<std::string>& PartNames() const { return _partNames; }

 private:
  QELDocument* MakePart(const std::vector<class QELBody*>& bodies, const std::string& path);

  QELDocument* _assembly = nullptr;
  QELISpecObject_var _root;
  std::vector<QELDocument*> _parts;
  std::vector<std::string> _partNames;
};
