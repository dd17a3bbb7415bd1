// Containers of a document. A container's late type is its type; extensions
// registered on its base type (given at creation) serve it too. It holds a reference
// on each member, in order, and on the start-up containers of the catalogs loaded
// into it (those are not members).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELUnicodeString.h"
#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDocument;
class QELNotification;
class QELSpecObject;

class QELContainer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELContainer(const char* name, const char* type, const char* baseType, QELDocument* document,
               QELContainer* parent);
  QELContainer(const QELContainer&) = delete;
  QELContainer& operator=(const QELContainer&) = delete;
  ~QELContainer() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;
  // True for its type and base type (and their super types), and its classes.
  int IsAKindOf(const char* name) const override;

  // QELIContainer
  QELUnicodeString GetName() { return QELUnicodeString(_name); }
  QELUnicodeString GetType() { return QELUnicodeString(_type); }
  HRESULT ListMembersHere(const char* interfaceName, QELListValQELBaseUnknown_var& members);
  int GetMemberCount() { return static_cast<int>(_members.size()); }

  // QELICompoundContainer: searches the sub-containers, depth first, in member order.
  QELBaseUnknown* FindContainer(const QELUnicodeString& name);

  // QELIFactoryOfContainers: the new container is named and typed name.
  HRESULT CreateContainer(const char* name, const char* interfaceName, const char* baseType,
                          void** out);

  // QELICatalogManager
  HRESULT LoadCatalog(const char* catalogName, const char* interfaceName, void** out);
  HRESULT ListLoadedCatalogs(QELListValQELUnicodeString& names);

  // QELILinkableObject: the document, and the parent container.
  QELDocument* GetDocument() { return _document; }
  QELBaseUnknown* GetContainer();

  // LifeCycleObject: removes the members (last first), the loaded catalogs, and
  // leaves the parent.
  void remove(int mode);

  // QELInit: the flag is recorded; the root container is the document's.
  void Init(int destroyExistingData) { _initFlag = destroyExistingData; }
  QELBaseUnknown* GetRootContainer(const char* interfaceName);

  // QELIModelEvents
  QELBaseUnknown* GetDispatcher() { return this; }
  HRESULT Dispatch(QELNotification* notification);
  HRESULT ConnectTo(QELBaseUnknown* child);
  HRESULT DeconnectFrom(QELBaseUnknown* child);

  // C++ access, no reference added.
  const std::string& Name() const { return _name; }
  const std::string& Type() const { return _type; }
  const std::string& BaseType() const { return _baseType; }
  QELContainer* Parent() const { return _parent; }
  // The last value given to Init; -1 before any.
  int GetInitFlag() const { return _initFlag; }
  bool IsRemoved() const { return _removed; }
  bool IsStartUpContainer() const { return _type == "QELStartUpCont"; }
  // Members are compared by identity. AddMember takes a reference; E_FAIL for an
  // object already there or a removed container. Membership costs the same whatever
  // the count; a removal keeps the order of the others.
  HRESULT AddMember(QELBaseUnknown* member);
  HRESULT RemoveMember(QELBaseUnknown* member);
  int HasMember(const QELBaseUnknown* member) const;
  const std::vector<QELBaseUnknown*>& Members() const { return _members; }
  const std::vector<QELContainer*>& Catalogs() const { return _catalogs; }
  // A start-up of this start-up container, or of the catalogs loaded into this one.
  QELSpecObject* FindStartUp(const QELUnicodeString& type, const QELUnicodeString& name) const;
  // A name for a feature given none: "Type.n", n counting per container and type.
  QELUnicodeString NextFeatureName(const std::string& type);
  // The container behind any interface of it; null for anything else.
  static QELContainer* FromObject(const QELBaseUnknown* object);

 private:
  friend class QELDocument;
  void ForgetDocument();
  // The member list and its index change together through these only.
  void AppendMember(QELBaseUnknown* impl);
  void EraseMemberAt(std::size_t position);
  // The position of a member in the list; -1 for anything else.
  std::ptrdiff_t PositionOf(const QELBaseUnknown* impl) const;

  std::string _name;
  std::string _type;
  std::string _baseType;
  QELDocument* _document;                 // documents outlive what they hold
  QELContainer* _parent;                  // the parent holds this one
  std::vector<QELBaseUnknown*> _members;  // each with a reference
  // Members only ever join at the end, so the rank each was given on joining grows
  // along the list: a member's position is a binary search of its rank, and a removal
  // leaves the ranks of the others as they are. A container may hold thousands.
  std::vector<std::uint64_t> _ranks;  // beside _members, one for one
  std::unordered_map<const QELBaseUnknown*, std::uint64_t> _rankOf;
  std::uint64_t _nextRank = 0;
  std::vector<QELContainer*> _catalogs;  // start-up containers, with a reference
  std::vector<std::pair<std::string, int>> _nameCounters;
  int _initFlag = -1;
  bool _removed = false;
};
