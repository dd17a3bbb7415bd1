// The order in which a document is saved: a depth-first walk from the compound
// container through members, containers and features interleaved as held. Its
// indexes name containers and features in the file and in links from other documents
// ("f<feature>", "c<container>:<content address>").
#pragma once

#include <map>
#include <string>
#include <vector>

class QELBaseUnknown;
class QELContainer;
class QELDocument;
class QELSpecObject;

class QELDocumentWalk {
 public:
  explicit QELDocumentWalk(QELDocument* document);

  struct Step {
    QELContainer* container;  // one of the two is set
    QELSpecObject* feature;
  };
  const std::vector<Step>& Steps() const { return _steps; }
  const std::vector<QELContainer*>& Containers() const { return _containers; }
  const std::vector<QELSpecObject*>& Features() const { return _features; }
  // -1 for what the walk does not hold.
  int ContainerIndex(const QELContainer* container) const;
  int FeatureIndex(const QELSpecObject* feature) const;

  // The content container and address of an object of a container's content.
  bool ContentAddressOf(QELBaseUnknown* object, int& container, std::string& address) const;
  // The address of an object of the document (a feature, a content object).
  bool AddressOf(QELBaseUnknown* object, std::string& address) const;
  // The object at such an address, with a reference; null when none.
  QELBaseUnknown* ObjectAt(const std::string& address) const;

  // Whether the walk saves the feature (volatile light-weight features are not).
  static bool IsSaved(QELSpecObject* feature);

 private:
  void Visit(QELContainer* container);

  std::vector<Step> _steps;
  std::vector<QELContainer*> _containers;
  std::vector<QELSpecObject*> _features;
  std::map<const void*, int> _containerIndex;
  std::map<const void*, int> _featureIndex;
};
