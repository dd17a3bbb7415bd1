// Basic types of the object kernel: result codes and 128-bit interface identifiers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using HRESULT = std::int32_t;
// The 16-bit strings of the scripting layer.
using BSTR = char16_t*;
using ULONG = std::uint32_t;

// S_OK and S_FALSE are both non-negative, so SUCCEEDED counts either as success; a caller that
// must tell them apart compares with S_OK.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
// These codes have the top bit set, so the cast to the signed 32-bit HRESULT makes them negative
// and FAILED reports them.
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// A 128-bit identifier, compared by value. Built at compile time from its usual
// textual form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces.
struct IID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  // A leading '{' drops the first and the last character. The rest must be 36 characters with
  // dashes at 8, 13, 18 and 23. A throw during constant evaluation is not a constant expression,
  // so QEL_DEFINE_IID with malformed text fails to compile.
  static constexpr IID FromString(std::string_view text) {
    if (!text.empty() && text.front() == '{') text = text.substr(1, text.size() - 2);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-')
      throw "malformed interface identifier";
    IID id;
    // Each field reads its own slice and skips the dashes. For example, "0000000A-0001-..." gives
    // Data1 = 10 and Data2 = 1.
    id.Data1 = static_cast<std::uint32_t>(Hex(text.substr(0, 8)));
    id.Data2 = static_cast<std::uint16_t>(Hex(text.substr(9, 4)));
    id.Data3 = static_cast<std::uint16_t>(Hex(text.substr(14, 4)));
    id.Data4[0] = static_cast<std::uint8_t>(Hex(text.substr(19, 2)));
    id.Data4[1] = static_cast<std::uint8_t>(Hex(text.substr(21, 2)));
    // The last group has no dashes: i = 0 reads characters 24 and 25, and i = 5 reads 34 and 35,
    // the final two.
    for (int i = 0; i < 6; ++i)
      id.Data4[2 + i] = static_cast<std::uint8_t>(Hex(text.substr(24 + 2 * i, 2)));
    return id;
  }

  std::string ToString() const;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case

  friend constexpr bool operator==(const IID& a, const IID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
  // Orders by Data1, then Data2, then Data3, then the Data4 bytes in turn. This gives a strict
  // weak order, so identifiers can key ordered maps.
  friend constexpr bool operator<(const IID& a, const IID& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
  }

 private:
  // Digits may be upper or lower case. "1f" gives 1 * 16 + 15 = 31, and any other character
  // throws. At most eight digits are passed, so the value fits.
  static constexpr std::uint64_t Hex(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits) {
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                       : -1;
      if (d < 0) throw "malformed interface identifier";
      value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return value;
  }
};

using CLSID = IID;

// Declares the exported identifier constant of an interface or class.
#define QEL_DEFINE_IID(Name, Text) inline constexpr IID IID_##Name = IID::FromString(Text)

// The identity interface every object answers; identity comparisons ask for it.
QEL_DEFINE_IID(IUnknown, "00000000-0000-0000-C000-000000000046");
QEL_DEFINE_IID(QELBaseUnknown, "D5CC6B4B-4A39-0000-0280-020B41000000");
QEL_DEFINE_IID(QELBaseDispatch, "D5CC6B4C-4A39-0000-0280-020B41000000");
