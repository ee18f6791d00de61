// The user's language for the texts outside the screens: messages on standard
// error, the reasons of refused lines, --help and --version. The texts are
// written in English in the code; the catalogue of the locale's language
// (geosuite.mo under share/locale beside the program's bin) gives them in
// Italian. The screens, the results and the header names never go through it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace language {

// Takes the language from the environment (LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE, as gettext reads them) and finds the catalogue. Only the
// messages' category is set: numbers are still read and written with the
// decimal point whatever the locale. Without the locale or the catalogue
// the texts stay English.
void useUserLanguage();

// The text in the user's language, or `text` itself.
const char* tr(const char* text);

// The text for `count` things in the user's language: `one` or `many` in
// English, the form the language's rule takes in a translation.
const char* trCount(const char* one, const char* many, unsigned long count);

// A text marked for the catalogue but translated where it is used rather
// than here: an option's help, which the build translates into the pages
// and the --help of each language. It is the English text itself.
constexpr const char* trLater(const char* text) { return text; }

// A text written once for each language, such as --help, which the build
// makes from each language's manual page: English, and its translations.
class Texts {
 public:
  struct Translation {
    const char* language;  // as the catalogue names it: "it"
    const char* text;
  };
  constexpr Texts(const char* english, std::span<const Translation> translations = {})
      : english_(english), translations_(translations) {}

  // The text in the user's language, as the messages are chosen; English
  // when it has no translation into it.
  const char* inUserLanguage() const;

 private:
  const char* english_;
  std::span<const Translation> translations_;
};

// `pattern` with {1}, {2}, ... replaced by the values, so that a translation
// may put them in its own order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace language
