// Drives state commands headless, for tests of this and later libraries: starts
// commands by class name, values one agent at a time with scripted inputs (each input
// marks its agent as the last modified and evaluates the transitions at once,
// reaching the holders of a command that ends), undoes and redoes steps, cancels,
// flushes the delayed destructions, and reads back what happened.
//
// The harness ends what it started: commands of its own still alive when it dies are
// destroyed (delayed destruction, then a flush).
#pragma once

#include <cstddef>
#include <vector>

#include "QELDlgNotify.h"
#include "QELPanelAcquisition.h"

class QELCommand;
class QELDialogAgent;
class QELDlgObject;
class QELFrmEditor;
class QELIndicationAgent;
class QELNotification;
class QELOtherDocumentAgent;
class QELPathElement;
class QELPathElementAgent;
class QELStateCommand;
class QELTopObject;
class QELDocument;

class QELCommandHarness {
 public:
  enum Event { Click = 0, Move = 1, Manipulate = 2, EndManipulate = 3 };

  QELCommandHarness();
  ~QELCommandHarness();
  QELCommandHarness(const QELCommandHarness&) = delete;
  QELCommandHarness& operator=(const QELCommandHarness&) = delete;

  // Creates the command by its registered class name (the argument is handed as a
  // QELString to classes registered with one, ignored for the others), then builds its
  // graph and activates it unless its constructor asked for its destruction. Null when
  // the class is unknown, is no state command or takes an argument of another type.
  QELStateCommand* Start(const char* className, const char* argument = nullptr);
  // The same for a command the test made itself (the harness then ends it too).
  QELStateCommand* Start(QELStateCommand* command);
  // The last started command still running, null when none.
  QELStateCommand* GetCurrentCommand() const;

  // Scripted inputs: 1 when the agent took the input (it listens in the current state
  // of a running command, is armed or repeating, and its types and filter accept).
  int Pick(QELPathElementAgent* agent, QELPathElement* path, int modifier = 0);
  int Pick(QELPathElementAgent* agent, const std::vector<QELPathElement*>& paths, int modifier = 0);
  int Indicate(QELIndicationAgent* agent, double x, double y, Event event = Click,
               int modifier = 0);
  int Panel(QELPanelAcquisition* acquisition, QELPanelAcquisition::Answer answer);
  // The agent starts its sub-command (unless one runs for it) and the path is picked by
  // the first agent waiting in that sub-command; the sub-command hands it back. With an
  // editor, that editor is the current one during the pick. 1 when the other-document
  // agent took the path (its command may have re-armed it at once).
  int OtherDocPick(QELOtherDocumentAgent* agent, QELPathElement* path, int modifier = 0,
                   QELFrmEditor* editor = nullptr);
  // Picks in the 3D window of a part document (QEL3DPickWindow): on one of its bodies
  // or on a face, an edge or a vertex of one. The path then values the agent as Pick
  // does, or is picked in the sub-command of the other-document agent as OtherDocPick
  // does; with an editor, that editor is activated in the frame's current layout first
  // (which tells the editor-activated callbacks) and stays current. 0 when the pick is
  // not on the part or the agent did not take it.
  int Pick3D(QELPathElementAgent* agent, QELDocument* part, QELTopObject* picked, int modifier = 0);
  int OtherDocPick3D(QELOtherDocumentAgent* agent, QELDocument* part, QELTopObject* picked,
                     int modifier = 0, QELFrmEditor* editor = nullptr);
  // A notification from a source, offered to the listening agents of the running
  // commands, the last started first: 1 when one took it.
  int Send(QELCommand* source, QELNotification* notification);
  int Send(QELDlgObject* source, QELNotification* notification);
  // Values the agent from code (QELDialogAgent::Accept).
  int Value(QELDialogAgent* agent);

  // Cancels the current command: 1 when it accepted and stopped.
  int Escape();
  // Undoes (redoes) the last step of the current command: 1 when one was.
  int Undo();
  int Redo();
  // Runs what waits for the event loop to be idle: the delayed destructions. Answers how
  // many objects were destroyed.
  int Flush();

  // Queries on a command started here, alive or destroyed since.
  const char* CurrentState(QELStateCommand* command) const;
  int IsEnded(QELStateCommand* command) const;
  int IsCancelled(QELStateCommand* command) const;
  int IsDestructionRequested(QELStateCommand* command) const;
  int IsDestroyed(QELStateCommand* command) const;
  // The notify boxes shown since the harness was made, oldest first.
  std::vector<QELDlgNotify::Record> GetNotifyBoxes() const;

 private:
  struct Started {
    QELStateCommand* command;
    unsigned long serial;
    // What was last seen of it, answered once it is destroyed.
    bool ended = false;
    bool cancelled = false;
    bool destructionRequested = false;
  };
  const Started* Find(const QELStateCommand* command) const;
  bool IsAlive(const Started& started) const;
  void Observe();
  template <class Source>
  int SendFrom(Source* source, QELNotification* notification);

  std::vector<Started> _started;
  std::size_t _notifyMark;
};
