// The user's language for the texts outside the screens: messages on standard
// error, the reasons of refused lines, --help and --version. The texts are
// written in English in the code; the catalogue of the locale's language
// (geosuite.mo under share/locale beside the program's bin) gives them in
// Italian. The screens, the results and the header names never go through it.
#pragma once

#include <initializer_list>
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

// `pattern` with {1}, {2}, ... replaced by the values, so that a translation
// may put them in its own order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace language
