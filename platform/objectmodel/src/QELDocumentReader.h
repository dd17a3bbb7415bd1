// Reads a document file into a new document: all records are read and checked first,
// then the containers, their contents, the features, the knowledge objects and last
// the values are made. Nothing is notified and no undo is recorded; on any error
// everything made is released and a QELError naming the file is raised.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELVar.h"

class QELContainer;
class QELDocument;
class QELEarlySpecAttr;
class QELSpecObject;
namespace qeldoc {
class Attribute;
class FeatureRecord;
class LightAttribute;
class ObjectRef;
class Record;
}  // namespace qeldoc

class QELDocumentReader {
 public:
  explicit QELDocumentReader(std::string path);
  ~QELDocumentReader();
  // The new document with one reference for the caller.
  QELDocument* Read();
  // The same from a file's bytes already in memory (path only names the file in
  // messages and anchors relative links): what Read does once the file is loaded.
  QELDocument* ReadBytes(const std::string& bytes);

 private:
  void Parse(const std::string& bytes);
  void Build();
  void MakeContainer(const qeldoc::Record& record);
  void MakeFeature(const qeldoc::FeatureRecord& record);
  QELSpecObject* MakeLight(const qeldoc::FeatureRecord& record, QELContainer* container);
  std::string TakeOutMisKinded();
  void CheckKinds();
  void ReadContents();
  void MakeKnowledge();
  void GiveValues(const qeldoc::FeatureRecord& record);
  void GiveAttribute(QELSpecObject* feature, const qeldoc::Attribute& saved);
  void GiveLightAttribute(QELEarlySpecAttr* feature, const qeldoc::LightAttribute& saved);
  // The object a reference names; null for none. eager: a link is resolved now (a
  // failure keeps the link object itself).
  QELBaseUnknown_var Resolve(const qeldoc::ObjectRef& ref, bool eager);
  QELContainer* ContainerAt(unsigned index);
  QELSpecObject* FeatureAt(unsigned index);
  [[noreturn]] void Damaged(const std::string& where);

  std::string _path;
  std::string _folder;
  std::vector<std::unique_ptr<qeldoc::Record>> _records;
  QELDocument* _document = nullptr;
  std::vector<QELContainer*> _containers;  // held by the document
  std::vector<QELSpecObject*> _features;   // held by their containers
  std::map<unsigned, QELBaseUnknown_var> _knowledge;
};
