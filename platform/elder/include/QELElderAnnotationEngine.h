// The Elder annotation engine as the drawing code drives it: the current container,
// per container its drafting standard (parameters by code, numbered descriptions by
// class), the text and dimension entities, and the log of every routine call
// (QELElderRoutines.h). One engine per process.
#pragma once

#include <string>
#include <vector>

class QELBaseUnknown;
class QELElderAnnotationData;
class QELIAEntity;

class QELElderAnnotationEngine {
 public:
  // The standard's name as the engine keeps it: 16 characters, padded with spaces.
  static void SetCurrentStandard(const std::string& name);
  // Empty until a standard was made current.
  static const std::string& GetCurrentStandard();
  // The Elder data of an Elder annotation container (any interface of it), no
  // reference added: it lives as long as the container. Null for any other object.
  static QELElderAnnotationData* DataOf(QELBaseUnknown* container);

  // One routine call: its name and its arguments as texts, in order.
  struct Call {
    std::string routine;
    std::vector<std::string> arguments;
  };
  static const std::vector<Call>& GetLog();
  static void ClearLog();
  // From now on the routine fails: its error word (or result) becomes errorWord, and
  // it changes nothing. 0 makes it work again.
  static void SetFailure(const std::string& routine, int errorWord);
  static void ClearFailures();
  // The identifier of the current container; 0 when none.
  static int GetCurrentContainer();
  // The container an entity was made in (a container is its own); 0 when none.
  static int ContainerOf(int identifier);
  // The entity an identifier names (no reference added); null when none.
  static QELIAEntity* EntityOf(int identifier);
};

// The Elder entity of an object: an Elder entity itself, or the entity an Elder
// annotation container gets when first asked. No reference added; null otherwise.
QELIAEntity* GetQELIAEntity(QELBaseUnknown* object);
// The object-model object an entity stands for: the container of a container's
// entity, otherwise the entity itself. No reference added.
QELBaseUnknown* GetPlug(QELIAEntity* entity);
