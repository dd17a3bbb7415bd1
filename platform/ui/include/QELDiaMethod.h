// Member functions of a state command bound into its dialog graph: conditions,
// actions with their undo and redo members, hooks and acquisition filters. A bound
// member is called on the command that bound it, with the data given at binding.
// Any member of a class derived from QELStateCommand binds, whether it answers
// bool, int (non-zero is true) or nothing (taken as true).
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class QELDialogAgent;
class QELStateCommand;

// A member taking the bound data: `R C::Member(void* data)`.
class QELDiaMethod {
 public:
  QELDiaMethod() = default;
  QELDiaMethod(std::nullptr_t) {}
  template <class C, class R>
  QELDiaMethod(R (C::*member)(void*)) {
    if (!member) return;
    _call = [member](QELStateCommand* command, void* data) -> bool {
      C* self = static_cast<C*>(command);
      if constexpr (std::is_void_v<R>) {
        (self->*member)(data);
        return true;
      } else {
        return static_cast<bool>((self->*member)(data));
      }
    };
  }

  explicit operator bool() const { return static_cast<bool>(_call); }
  // A missing member answers true.
  bool operator()(QELStateCommand* command, void* data) const {
    return _call ? _call(command, data) : true;
  }

 private:
  std::function<bool(QELStateCommand*, void*)> _call;
};

// An acquisition filter member: `R C::Member(QELDialogAgent* agent, void* data)`.
class QELDiaFilterMethod {
 public:
  QELDiaFilterMethod() = default;
  QELDiaFilterMethod(std::nullptr_t) {}
  template <class C, class R>
  QELDiaFilterMethod(R (C::*member)(QELDialogAgent*, void*)) {
    if (!member) return;
    _call = [member](QELStateCommand* command, QELDialogAgent* agent, void* data) -> bool {
      return static_cast<bool>((static_cast<C*>(command)->*member)(agent, data));
    };
  }

  explicit operator bool() const { return static_cast<bool>(_call); }
  // A missing member accepts.
  bool operator()(QELStateCommand* command, QELDialogAgent* agent, void* data) const {
    return _call ? _call(command, agent, data) : true;
  }

 private:
  std::function<bool(QELStateCommand*, QELDialogAgent*, void*)> _call;
};
