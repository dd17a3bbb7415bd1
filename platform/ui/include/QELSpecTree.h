// The feature tree, headless: nodes on the objects of a document, their children
// as the objects' navigation extensions give them, their look as the node extensions
// of the node late type "<object type>_node" set it, and the double click that hands
// an object to its edit extension.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELIEdit.h"
#include "QELINavigModify.h"
#include "QELINavigateObject.h"
#include "QELINavigateObjectModify.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELCommand;

// A node of the tree. Its late type is its object's type followed by "_node", so node
// extensions registered on that late type serve it.
class QELGraphNode : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELGraphNode(QELBaseUnknown* reference, const std::string& objectType);
  ~QELGraphNode() override = default;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;

  // Image names are letters, digits and underscores, starting with a letter.
  static int isPixmapNameValid(const char* name);

  QELBaseUnknown* GetReference() const { return _reference; }
  const std::string& NodeType() const { return _nodeType; }

  int HasPixelImage() const { return _image.empty() ? 0 : 1; }
  const std::string& GetPixelImage() const { return _image; }
  // An invalid name changes nothing.
  HRESULT SetPixelImage(const char* name);
  void SetTexts(const QELListVal<QELUnicodeString>& texts) { _texts = texts; }
  const QELListVal<QELUnicodeString>& GetTexts() const { return _texts; }
  void RefreshTexts() { ++_refreshes; }
  int GetRefreshCount() const { return _refreshes; }
  // An invalid name adds no mask.
  HRESULT AddMask(const char* name, int x, int y, int visible);
  void RemoveAllMasks() { _masks.clear(); }
  const std::vector<std::string>& GetMasks() const { return _masks; }
  // How many masks were ever added, so that a caller can tell a mask added once from
  // one removed and added again.
  int GetMasksAdded() const { return _masksAdded; }
  int GetCurrentMark() const { return _mark; }
  void SetCurrentMark(int mark) { _mark = mark; }

  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // Position from 1; null outside.
  QELGraphNode* GetChild(int position) const;

 private:
  friend class QELSpecTree;
  QELBaseUnknown_var _reference;
  std::string _nodeType;
  std::string _image;
  QELListVal<QELUnicodeString> _texts;
  std::vector<std::string> _masks;
  int _masksAdded = 0;
  int _mark = 0;
  int _refreshes = 0;
  std::vector<QELBaseUnknown_var> _children;  // nodes
};

// The base of node extensions: selection is the node's own.
class QELNodeExtension : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT Select(int selected) {
    _selected = selected ? 1 : 0;
    return S_OK;
  }
  int IsSelected() { return _selected; }

 private:
  int _selected = 0;
};

// The base of edit extensions: no in-panel editor and no panel item.
class QELExtIEdit : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELBaseUnknown* GetInPanelEditor() { return nullptr; }
  QELBaseUnknown* GetPanelItem() { return nullptr; }
};

// A tree on one root object, built from the objects' children; every node is refreshed
// by its node extension when the tree is built or refreshed.
class QELSpecTree {
 public:
  explicit QELSpecTree(QELBaseUnknown* root);
  QELGraphNode* GetRoot() const { return _root.get(); }
  // Rebuilds the children from the objects, then refreshes every node.
  void Rebuild();
  void Refresh();
  // The node on that object, depth first; null when the tree does not show it.
  QELGraphNode* Find(QELBaseUnknown* object) const;
  // The object's edit extension's answer to a double click; null when it has none.
  QELCommand* DoubleClick(QELGraphNode* node);

 private:
  struct Release {
    void operator()(QELGraphNode* node) const { node->Release(); }
  };
  std::unique_ptr<QELGraphNode, Release> _root;
};
