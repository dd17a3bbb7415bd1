// Creation of commands by class name. A command class registers its creation function
// fctCreate<Class> when its library is loaded, with one line in a source file:
//
//   QEL_CREATE_CLASS(QELFrontView)                      // QELCommand* fctCreateQELFrontView()
//   QEL_CREATE_CLASS_ARG(QELSectionViewDlg, QELString)  // ...
//   fctCreateQELSectionViewDlg(QELString*)
//
// The workbench, the harness and other-document agents then create the command from
// its name. The creation functions answer null when memory is exhausted.
#pragma once

#include <new>
#include <string>
#include <vector>

class QELCommand;

class QELCommandFactory {
 public:
  using Creator = QELCommand* (*)(void* argument);

  // A second registration under a name replaces the first.
  static void Register(const char* className, Creator creator, const char* argumentType);
  static int IsRegistered(const char* className);
  // The type name of the argument the creation function takes; "" when it takes none;
  // null for an unknown class.
  static const char* GetArgumentType(const char* className);
  // A new command of the class, null when the class is unknown. The argument must point
  // at a value of the registered argument type (ignored for classes taking none). The
  // library name is recorded with the creation: every library is linked in.
  static QELCommand* Create(const char* className, void* argument = nullptr,
                            const char* library = nullptr);
  // Every creation made, "library/class" (or "class" without library), oldest first.
  static const std::vector<std::string>& GetCreations();
  static std::vector<std::string> GetRegisteredClasses();

  // Static registration object of the macros below.
  struct Registration {
    Registration(const char* className, Creator creator, const char* argumentType) {
      Register(className, creator, argumentType);
    }
  };
};

#define QEL_CREATE_CLASS(Class)                                               \
  QELCommand* fctCreate##Class() { return new (std::nothrow) Class(); }       \
  static const QELCommandFactory::Registration qelCommandRegistration##Class( \
      #Class, [](void*) -> QELCommand* { return fctCreate##Class(); }, "")

#define QEL_CREATE_CLASS_ARG(Class, ArgumentType)                             \
  QELCommand* fctCreate##Class(ArgumentType* argument) {                      \
    return argument ? new (std::nothrow) Class(*argument)                     \
                    : new (std::nothrow) Class(ArgumentType());               \
  }                                                                           \
  static const QELCommandFactory::Registration qelCommandRegistration##Class( \
      #Class,                                                                 \
      [](void* argument) -> QELCommand* {                                     \
        return fctCreate##Class(static_cast<ArgumentType*>(argument));        \
      },                                                                      \
      #ArgumentType)
