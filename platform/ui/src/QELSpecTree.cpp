/*
 * Mirrors an object model as a tree of graph nodes. Each node references an object's
 * implementation, and its type name is the object's type with "_node" appended; QueryInterface
 * uses that name for late-bound interface lookup. QELSpecTree builds the tree from a root object
 * by following each reference's QELINavigateObject children. It reuses existing nodes for objects
 * still listed and skips objects already on the current branch. Refresh then walks the finished
 * tree depth first and lets any QELINavigModify extension update each node. Find locates a node by
 * object, and DoubleClick hands an object's path to its QELIEdit extension to get a command.
 */
#include "QELSpecTree.h"

#include <cctype>
#include <cstring>
#include <set>

#include "QELPathElement.h"
#include "QELSpecObject.h"

// Registers the three classes under "ApplicationFrame": the node as an implementation, the other
// two as data extensions.
QEL_IMPLEMENT_CLASS(QELGraphNode, QELBaseUnknown, Implementation, "ApplicationFrame")
QEL_IMPLEMENT_CLASS(QELNodeExtension, QELBaseUnknown, DataExtension, "ApplicationFrame")
QEL_IMPLEMENT_CLASS(QELExtIEdit, QELBaseUnknown, DataExtension, "ApplicationFrame")

QELGraphNode::QELGraphNode(QELBaseUnknown* reference, const std::string& objectType)
    : _reference(reference), _nodeType(objectType + "_node") {}

// Interfaces bound late to the node's type name are tried first (an object of type "Part" gives
// "Part_node"); only when none answers does the base class's own lookup run.
HRESULT QELGraphNode::QueryInterface(const IID& iid, void** out) {
  HRESULT hr = QueryByLateType(_nodeType.c_str(), iid, out);
  if (SUCCEEDED(hr)) return hr;
  return QELBaseUnknown::QueryInterface(iid, out);
}

// Accepts a name that starts with a letter and continues with letters, digits or underscores:
// "Icon_2" gives 1, while "2Icon", "Icon-2" and a null or empty name give 0. The cast to unsigned
// char keeps the ctype calls defined for bytes above 127.
int QELGraphNode::isPixmapNameValid(const char* name) {
  if (!name || !std::isalpha(static_cast<unsigned char>(name[0]))) return 0;
  for (const char* c = name; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_') return 0;
  return 1;
}

// An invalid name returns E_INVALIDARG and leaves the current image unchanged.
HRESULT QELGraphNode::SetPixelImage(const char* name) {
  if (!isPixmapNameValid(name)) return E_INVALIDARG;
  _image = name;
  return S_OK;
}

// The three integer arguments are ignored. Only the name is kept, appended after earlier masks,
// and the counter rises once for each accepted mask.
HRESULT QELGraphNode::AddMask(const char* name, int, int, int) {
  if (!isPixmapNameValid(name)) return E_INVALIDARG;
  _masks.emplace_back(name);
  ++_masksAdded;
  return S_OK;
}

// Positions are 1-based: 1 gives the first child, while 0 or anything past the count gives null.
// Children are held as QELBaseUnknown handles, and Build stores only graph nodes there, so they
// are cast back.
QELGraphNode* QELGraphNode::GetChild(int position) const {
  if (position < 1 || position > GetChildCount()) return nullptr;
  return static_cast<QELGraphNode*>(static_cast<QELBaseUnknown*>(_children[position - 1]));
}

namespace {

// Prefers the spec object's own type. Otherwise it falls back to the class name of the object's
// implementation, and to an empty string when there is neither, which gives the node type "_node".
std::string TypeOf(QELBaseUnknown* object) {
  QELSpecObject* feature = QELSpecObject::FromObject(object);
  if (feature) return feature->Type();
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  return impl ? impl->IsA() : std::string();
}

// The node references the implementation when the object has one, which is what Build and Find
// compare against.
QELGraphNode* NewNode(QELBaseUnknown* object) {
  QELBaseUnknown* impl = object->GetImpl() ? object->GetImpl() : object;
  return new QELGraphNode(impl, TypeOf(impl));
}

// A node's children keep the nodes of objects still shown (so that what their
// extensions remember lives on) and get new nodes for the others. An object met higher
// up the same branch is not shown again: a model whose children loop cannot make the
// tree endless.
void Build(QELGraphNode* node, std::vector<QELBaseUnknown_var>& children, std::set<const QELBaseUnknown*>& branch) {
  // The old children are moved aside. Handles not claimed below are released when previous goes
  // out of scope, so objects no longer listed lose their nodes.
  std::vector<QELBaseUnknown_var> previous;
  previous.swap(children);
  QELINavigateObject_var navigate(node->GetReference());
  // An object without the navigation interface ends up with no children.
  if (!navigate) return;
  QELListValQELBaseUnknown_var objects = navigate->GetChildren();
  for (int i = 1; i <= objects.Size(); ++i) {
    QELBaseUnknown* object = objects[i];
    if (!object) continue;
    QELBaseUnknown* impl = object->GetImpl() ? object->GetImpl() : object;
    // Skipping an ancestor is what breaks cycles: a child that refers back to the root gets no
    // node on that branch.
    if (branch.count(impl)) continue;
    QELBaseUnknown_var child;
    // A matched old handle is cleared, so two occurrences of one object under the same parent take
    // two different old nodes, or a new one.
    for (QELBaseUnknown_var& old : previous) {
      auto* oldNode = static_cast<QELGraphNode*>(static_cast<QELBaseUnknown*>(old));
      if (old && oldNode->GetReference() == impl) {
        child = old;
        old = QELBaseUnknown_var();
        break;
      }
    }
    if (!child) child = QELBaseUnknown_var(NewNode(impl), QELAdopt);
    children.push_back(child);
  }
}

}  // namespace

// A null root leaves the tree empty, and Rebuild, Refresh and Find then return at once.
QELSpecTree::QELSpecTree(QELBaseUnknown* root) : _root(root ? NewNode(root) : nullptr) { Rebuild(); }

void QELSpecTree::Rebuild() {
  if (!_root) return;
  // The recursion keeps the set equal to the references on the path from the root to the node
  // being built, so Build can refuse ancestors. Erasing on the way out lets the same object appear
  // again on a sibling branch.
  struct Walk {
    static void Run(QELGraphNode* node, std::set<const QELBaseUnknown*>& branch) {
      branch.insert(node->GetReference());
      Build(node, node->_children, branch);
      for (int i = 1; i <= node->GetChildCount(); ++i) Run(node->GetChild(i), branch);
      branch.erase(node->GetReference());
    }
  };
  std::set<const QELBaseUnknown*> branch;
  Walk::Run(_root.get(), branch);
  // Extensions are updated only after the whole tree is built.
  Refresh();
}

void QELSpecTree::Refresh() {
  if (!_root) return;
  // Children are pushed last to first so they pop first to last, which visits nodes in pre-order,
  // as the recursive build does.
  std::vector<QELGraphNode*> pending{_root.get()};
  while (!pending.empty()) {
    QELGraphNode* node = pending.back();
    pending.pop_back();
    // The node is asked for QELINavigModify through its late-bound type name, so only node types
    // with such an extension are updated.
    QELINavigModify_var modify(node);
    if (modify) modify->UpdateElem(node);
    for (int i = node->GetChildCount(); i >= 1; --i) pending.push_back(node->GetChild(i));
  }
}

// Compares against the implementation, as Build stores it, and returns the first match in
// pre-order. An object shown under several parents yields its first occurrence.
QELGraphNode* QELSpecTree::Find(QELBaseUnknown* object) const {
  if (!_root || !object) return nullptr;
  QELBaseUnknown* impl = object->GetImpl() ? object->GetImpl() : object;
  std::vector<QELGraphNode*> pending{_root.get()};
  while (!pending.empty()) {
    QELGraphNode* node = pending.back();
    pending.pop_back();
    if (node->GetReference() == impl) return node;
    for (int i = node->GetChildCount(); i >= 1; --i) pending.push_back(node->GetChild(i));
  }
  return nullptr;
}

// Returns null when the node has no reference or the reference has no QELIEdit. The path made here
// is released as soon as Activate returns.
QELCommand* QELSpecTree::DoubleClick(QELGraphNode* node) {
  if (!node || !node->GetReference()) return nullptr;
  QELIEdit_var edit(node->GetReference());
  if (!edit) return nullptr;
  QELPathElement* path = new QELPathElement(node->GetReference());
  QELCommand* command = edit->Activate(path);
  path->Release();
  return command;
}
