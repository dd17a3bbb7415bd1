// Writes a document as the bytes of a document file: its containers, the contents
// they answer for, its features in walk order, the knowledge objects they hold, and
// links to objects of other documents.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QELDocumentWalk.h"

class QELBaseUnknown;
class QELDocument;
class QELFormula;
class QELSpecObject;
class QELWskParm;
namespace qeldoc {
class ObjectRef;
class FeatureRecord;
class Record;
}  // namespace qeldoc

class QELDocumentWriter {
 public:
  QELDocumentWriter(QELDocument* document, std::string path);
  // The file's bytes; raises UnownedValue or ContentRefused.
  std::string Write();

 private:
  void Put(const qeldoc::Record& record);
  void PutContainers();
  void PutContents();
  void PutFeature(QELSpecObject* feature);
  void PutAttributes(QELSpecObject* feature, qeldoc::FeatureRecord& record);
  void PutLightAttributes(QELSpecObject* feature, qeldoc::FeatureRecord& record);
  void PutKnowledge();
  // What names object in the file; where says which feature and attribute hold it.
  void Refer(QELBaseUnknown* object, qeldoc::ObjectRef& ref, QELSpecObject* feature, const std::string& attribute);
  unsigned KnowledgeIndex(QELBaseUnknown* object);

  QELDocument* _document;
  std::string _path;
  std::string _folder;
  QELDocumentWalk _walk;
  std::string _bytes;
  unsigned _records = 0;
  // Parameters and formulas in the order first met; each keeps its index.
  std::vector<QELBaseUnknown*> _knowledge;
  std::map<const QELBaseUnknown*, unsigned> _knowledgeIndex;
};
