#pragma once

#include <optional>

namespace brantwood {

// A key as the keyboard delivers it, in the classic codes: nothing (no key was waiting),
// an ordinary key with the one character it types, or an extended key (an arrow, Home, a
// function key ...) with its scan code. A scan code is any number, so a key the PC keyboard
// never had can be given a code of its own.
class Key {
 public:
  // No key.
  constexpr Key() = default;
  // The ordinary key that types this character (a byte of the PC character set).
  static constexpr Key ordinary(char character) {
    return {Kind::ordinary, static_cast<unsigned char>(character)};
  }
  // The extended key with this scan code.
  static constexpr Key extended(int scan_code) { return {Kind::extended, scan_code}; }

  // True for no key: nothing was waiting.
  constexpr bool empty() const { return kind_ == Kind::none; }
  // The character of an ordinary key; nothing for an extended key or no key.
  constexpr std::optional<char> character() const {
    if (kind_ != Kind::ordinary) {
      return std::nullopt;
    }
    return static_cast<char>(code_);
  }
  // The scan code of an extended key; nothing for an ordinary key or no key.
  constexpr std::optional<int> scan_code() const {
    if (kind_ != Kind::extended) {
      return std::nullopt;
    }
    return code_;
  }

  constexpr bool operator==(const Key&) const = default;

  // The keys the program names, defined below.
  static const Key enter;
  static const Key escape;
  static const Key backspace;
  static const Key tab;
  static const Key up;
  static const Key down;
  static const Key left;
  static const Key right;
  static const Key home;
  static const Key end;
  static const Key page_up;
  static const Key page_down;
  static const Key insert;
  static const Key del;
  static const Key f1;
  static const Key f2;
  static const Key f3;
  static const Key f4;
  static const Key f5;
  static const Key f6;
  static const Key f7;
  static const Key f8;
  static const Key f9;
  static const Key f10;

 private:
  enum class Kind : unsigned char { none, ordinary, extended };

  constexpr Key(Kind kind, int code) : kind_(kind), code_(code) {}

  Kind kind_ = Kind::none;
  int code_ = 0;  // the character as an unsigned byte, or the scan code
};

// Enter and Backspace are the PC's control characters; the others are PC scan codes.
inline constexpr Key Key::enter = Key::ordinary('\r');
inline constexpr Key Key::escape = Key::ordinary('\x1b');
inline constexpr Key Key::backspace = Key::ordinary('\b');
inline constexpr Key Key::tab = Key::ordinary('\t');
inline constexpr Key Key::up = Key::extended(72);
inline constexpr Key Key::down = Key::extended(80);
inline constexpr Key Key::left = Key::extended(75);
inline constexpr Key Key::right = Key::extended(77);
inline constexpr Key Key::home = Key::extended(71);
inline constexpr Key Key::end = Key::extended(79);
inline constexpr Key Key::page_up = Key::extended(73);
inline constexpr Key Key::page_down = Key::extended(81);
inline constexpr Key Key::insert = Key::extended(82);
inline constexpr Key Key::del = Key::extended(83);
inline constexpr Key Key::f1 = Key::extended(59);
inline constexpr Key Key::f2 = Key::extended(60);
inline constexpr Key Key::f3 = Key::extended(61);
inline constexpr Key Key::f4 = Key::extended(62);
inline constexpr Key Key::f5 = Key::extended(63);
inline constexpr Key Key::f6 = Key::extended(64);
inline constexpr Key Key::f7 = Key::extended(65);
inline constexpr Key Key::f8 = Key::extended(66);
inline constexpr Key Key::f9 = Key::extended(67);
inline constexpr Key Key::f10 = Key::extended(68);

}  // namespace brantwood
