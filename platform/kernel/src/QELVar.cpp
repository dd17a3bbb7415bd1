/*
 * Reference-counted handle over one QELBaseUnknown. Copy assignment, raw-pointer assignment and
 * Hold each AddRef the incoming object before passing it to Take. Move assignment instead hands
 * over the source's reference and empties the source. Drop releases the held object and clears the
 * handle, and Access throws std::logic_error when the handle is empty.
 */
#include "QELVar.h"

#include <stdexcept>

QELBaseUnknown_var& QELBaseUnknown_var::operator=(const QELBaseUnknown_var& other) {
  if (this != &other) {
    if (other._ptr) other._ptr->AddRef();
    Take(other._ptr);
  }
  return *this;
}

QELBaseUnknown_var& QELBaseUnknown_var::operator=(QELBaseUnknown_var&& other) noexcept {
  if (this != &other) Take(std::exchange(other._ptr, nullptr));
  return *this;
}

QELBaseUnknown_var& QELBaseUnknown_var::operator=(QELBaseUnknown* object) {
  if (object) object->AddRef();
  Take(object);
  return *this;
}

QELBaseUnknown* QELBaseUnknown_var::Access() const {
  if (!_ptr) throw std::logic_error("operation called through an empty handle");
  return _ptr;
}

void QELBaseUnknown_var::Hold(QELBaseUnknown* object) {
  if (object) object->AddRef();
  Take(object);
}

void QELBaseUnknown_var::Drop() {
  if (QELBaseUnknown* held = std::exchange(_ptr, nullptr)) held->Release();
}
