/*
 * Dialog agent that takes input for a state command. It listens only while its owner is active and
 * the owner's current state holds it, or while one of its agent sets has a listening command. A
 * notification is taken only if AcceptOnNotify declared its class and source. The notification is
 * then held by reference while Take runs the filter and reports the agent to the command through
 * OnAgentValued. States, sets and owners keep raw links to the agent, and destruction unlinks all
 * of them.
 */
#include "QELDialogAgent.h"

#include <algorithm>

#include "QELAgentSet.h"
#include "QELDialogState.h"
#include "QELNotification.h"
#include "QELStateCommand.h"
#include "QELStateCondition.h"

QEL_IMPLEMENT_CLASS(QELDialogAgent, QELEventSubscriber, Implementation, "DialogEngine")

QELDialogAgent::QELDialogAgent(const char* name, QELDlgEngBehavior behavior, int mode)
    : QELCommand(nullptr, name, mode), _behavior(behavior) {}

int QELDialogAgent::Activate(QELCommand*, QELNotification*) { return 0; }

int QELDialogAgent::Desactivate(QELCommand*, QELNotification*) { return 0; }

int QELDialogAgent::Cancel(QELCommand*, QELNotification*) { return 0; }

QELDialogAgent::~QELDialogAgent() {
  // Nothing that outlives the agent may keep pointing at it.
  for (QELDialogState* state : _states) state->Forget(this);
  for (QELAgentSet* set : _sets) {
    set->ForgetMember(this);
    // The set's owner command may also keep the agent, so it is told as well.
    if (set->_owner) set->_owner->ForgetAgent(this);
  }
  if (_owner) _owner->ForgetAgent(this);
  // Releases the reference held on the last notification.
  SetNotification(nullptr);
}

// Null or empty class names are ignored. A null source is stored and later matches any sender.
void QELDialogAgent::AcceptOnNotify(QELCommand* source, const char* notificationClass) {
  if (notificationClass && *notificationClass)
    _acceptances.push_back({static_cast<const void*>(source), notificationClass});
}

void QELDialogAgent::AcceptOnNotify(QELDlgObject* source, const char* notificationClass) {
  if (notificationClass && *notificationClass)
    _acceptances.push_back({static_cast<const void*>(source), notificationClass});
}

// A bare nullptr would be ambiguous between the two pointer overloads, so it goes to the command
// one and stores a null source.
void QELDialogAgent::AcceptOnNotify(std::nullptr_t, const char* notificationClass) {
  AcceptOnNotify(static_cast<QELCommand*>(nullptr), notificationClass);
}

int QELDialogAgent::ReceiveNotification(QELCommand* source, QELNotification* notification) {
  return ReceiveFrom(static_cast<const void*>(source), notification);
}

int QELDialogAgent::ReceiveNotification(QELDlgObject* source, QELNotification* notification) {
  return ReceiveFrom(static_cast<const void*>(source), notification);
}

int QELDialogAgent::ReceiveFrom(const void* source, QELNotification* notification) {
  if (!notification || !CanTakeInput()) return 0;
  // A notification matches when an entry has a null or equal source and the notification is a kind
  // of that entry's class.
  bool declared = std::any_of(_acceptances.begin(), _acceptances.end(), [&](const Acceptance& a) {
    return (!a.source || a.source == source) &&
           notification->IsAKindOf(a.notificationClass.c_str());
  });
  if (!declared) return 0;
  // The previous notification gets its own reference, so it stays alive while swapped out and can
  // be put back if Take refuses.
  QELNotification* previous = _notification;
  if (previous) previous->AddRef();
  SetNotification(notification);
  // Take reuses the modifier and mode of the last valuation.
  int taken = Take(_modifier, _mode);
  if (!taken) SetNotification(previous);
  if (previous) previous->Release();
  return taken;
}

void QELDialogAgent::SetNotification(QELNotification* notification) {
  // AddRef comes before Release, so setting the notification already held never drops its count to
  // zero on the way.
  if (notification) notification->AddRef();
  if (_notification) _notification->Release();
  _notification = notification;
}

// Values the agent as a click with no modifier.
int QELDialogAgent::Accept() { return CanTakeInput() ? Take(0, ClickValuation) : 0; }

void QELDialogAgent::InitializeAcquisition() {
  _valued = false;
  SetNotification(nullptr);
}

// The owner is tried first. Otherwise the first set whose listening command is non-null wins.
QELStateCommand* QELDialogAgent::GetListeningCommand() const {
  if (_owner && _owner->IsActiveCommand()) {
    QELDialogState* current = _owner->GetCurrentState();
    if (current && current->Holds(this)) return _owner;
  }
  for (QELAgentSet* set : _sets)
    if (QELStateCommand* command = set->GetListeningCommand()) return command;
  return nullptr;
}

int QELDialogAgent::CanTakeInput() const {
  // An agent already valued, which IsOutputSet reports, takes input again only in repeat mode.
  return GetListeningCommand() && (!IsOutputSet() || _repeat) ? 1 : 0;
}

const char* QELDialogAgent::GetResourceFilename(int level) {
  // Only level 0 or below names a resource file.
  return level <= 0 ? "QELDialogAgent" : nullptr;
}

// The modifier and mode are set before the filter runs, so the filter can read them. They are
// restored if the filter refuses, and on success the agent is marked valued and the command is
// told.
int QELDialogAgent::Take(int modifier, int mode) {
  QELStateCommand* command = GetListeningCommand();
  if (!command || (IsOutputSet() && !_repeat)) return 0;
  int previousModifier = _modifier;
  int previousMode = _mode;
  _modifier = modifier;
  _mode = mode;
  if (_filter && !_filter->Accept(this)) {
    _modifier = previousModifier;
    _mode = previousMode;
    return 0;
  }
  _valued = true;
  command->OnAgentValued(this);
  return 1;
}

// Lets the filter see a tentative modifier and mode without valuing the agent. Its result is
// ignored and both values are restored.
void QELDialogAgent::Prevaluate(int modifier, int mode) {
  if (!_filter || !GetListeningCommand()) return;
  int previousModifier = _modifier;
  int previousMode = _mode;
  _modifier = modifier;
  _mode = mode;
  _filter->Accept(this);
  _modifier = previousModifier;
  _mode = previousMode;
}

void QELDialogAgent::TakeSelection(QELCSO*) {}

void QELDialogAgent::ForgetState(QELDialogState* state) {
  // Erase-remove drops every copy of the pointer.
  _states.erase(std::remove(_states.begin(), _states.end(), state), _states.end());
}

void QELDialogAgent::ForgetSet(QELAgentSet* set) {
  _sets.erase(std::remove(_sets.begin(), _sets.end(), set), _sets.end());
}
