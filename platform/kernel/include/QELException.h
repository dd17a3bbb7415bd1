// The C++ exception that carries a raised QELError to its catch site. It owns one
// reference on the error, so that the error lives exactly as long as some copy of
// the exception does; a catch site that wants to keep the error keeps a CloneSelf.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "QELError.h"

class QELException : public std::exception {
 public:
  // Takes over the caller's reference on error.
  explicit QELException(QELError* error) : _error(error) {}
  QELException(const QELException& other) : std::exception(other), _error(other._error) {
    if (_error) _error->AddRef();
  }
  QELException(QELException&& other) noexcept : _error(std::exchange(other._error, nullptr)) {}
  QELException& operator=(const QELException&) = delete;
  ~QELException() override { Flush(); }

  // The raised error; null once flushed. Valid while this exception lives.
  QELError* Error() const { return _error; }
  // Lets go of the error now, as a handler does once it has dealt with it.
  void Flush() {
    if (_error) std::exchange(_error, nullptr)->Release();
  }
  const char* what() const noexcept override {
    if (_what.empty() && _error) {
      try {
        _what = _error->GetNLSMessage().ToUTF8();
      } catch (...) {
        _what = _error->GetMessageId();
      }
    }
    return _what.empty() ? "QELError" : _what.c_str();
  }

 private:
  QELError* _error;
  mutable std::string _what;
};
