// An agent valued by a pick: one or several selection paths (QELPathElement). Its
// element types, interface or class names, say what it takes: a path is taken when an
// element of it, searched from the leaf up, answers one of the interfaces or is a kind
// of one of the classes; an agent without types takes every path. A pick of several
// paths keeps those taken, in order; a pick none of whose paths is taken is refused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELDialogAgent.h"

class QELPathElement;

class QELPathElementAgent : public QELDialogAgent {
  QEL_DECLARE_CLASS
 public:
  explicit QELPathElementAgent(const char* name = nullptr, QELDlgEngBehavior behavior = 0);
  ~QELPathElementAgent() override;

  // SetElementType replaces the types with one, AddElementType appends one.
  void SetElementType(const char* typeName);
  void AddElementType(const char* typeName);
  const std::vector<std::string>& GetElementTypes() const { return _types; }
  // Whether the path is of one of the element types.
  virtual int IsOfElementType(QELPathElement* path) const;

  // The first path taken, null when the agent holds none; the list of them. The agent
  // holds a reference on each until it is re-armed or valued anew.
  QELPathElement* GetValue() const;
  std::vector<QELPathElement*> GetListOfValues() const;

  // A pick (the user's, or a scripted one) with its modifier keys: 1 when taken.
  int ReceivePick(QELPathElement* path, int modifier = 0);
  int ReceivePick(const std::vector<QELPathElement*>& paths, int modifier = 0);

  void InitializeAcquisition() override;

 protected:
  // The selected objects as paths: a selected path as it is, another object as a path
  // of its own.
  void TakeSelection(QELCSO* selection) override;

 private:
  using HeldPath = std::shared_ptr<QELPathElement>;
  std::vector<std::string> _types;
  std::vector<HeldPath> _values;
};
