// Entries of the command framework's menus, headless. A menu entry knows its name, a
// kind word, a check mark and its successor: entries handed out together form a chain
// linked from the first. A starter entry launches a command by name when chosen; a
// container is a menu (or sub-menu) owning the chain of its entries. Nothing is drawn:
// callers and tests read the chain, names, commands and check marks.
#pragma once

#include <string>

#include "QELTypes.h"

class QELCmdAccess {
 public:
  // kind is the framework's word for how the entry is shown; kept as given.
  QELCmdAccess(const char* name, int kind);
  // Does not touch the successor: whoever owns the chain unlinks and deletes it.
  virtual ~QELCmdAccess();
  QELCmdAccess(const QELCmdAccess&) = delete;
  QELCmdAccess& operator=(const QELCmdAccess&) = delete;

  const char* GetName() const { return _name.c_str(); }
  int GetKind() const { return _kind; }

  QELCmdAccess* GetNext() const { return _next; }
  // Links the successor (not owned); null unlinks. E_FAIL, link unchanged, when the
  // chain would come back to this entry: a looping chain could never be walked or freed.
  HRESULT SetNext(QELCmdAccess* next);

  int IsChecked() const { return _checked; }
  void SetChecked(int checked) { _checked = checked ? 1 : 0; }

 private:
  std::string _name;
  int _kind;
  int _checked = 0;
  QELCmdAccess* _next = nullptr;
};

class QELCmdStarter : public QELCmdAccess {
 public:
  QELCmdStarter(const char* name, int kind);
  ~QELCmdStarter() override;

  // The command started when the entry is chosen, with the argument it is given.
  void SetCommand(const char* command, int argument = 0);
  const char* GetCommand() const { return _command.c_str(); }
  int GetCommandArgument() const { return _argument; }

 private:
  std::string _command;
  int _argument = 0;
};

class QELCmdContainer : public QELCmdAccess {
 public:
  QELCmdContainer(const char* name, int kind);
  // Deletes the entries it holds.
  ~QELCmdContainer() override;

  // Appends the chain that starts at first and takes it over. E_INVALIDARG for null;
  // E_FAIL, nothing taken, for the container itself or an entry already held.
  HRESULT AddChild(QELCmdAccess* first);
  QELCmdAccess* GetFirstChild() const { return _first; }
  int GetChildCount() const;
  // The first entry of that name; null when there is none.
  QELCmdAccess* FindChild(const char* name) const;

 private:
  QELCmdAccess* _first = nullptr;
};
