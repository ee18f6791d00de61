// What the terminal's compiled description says about it: the one flag the
// renderer needs, whether erasing fills cells with the background in force.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terminal {

// Index of the flag "back colour erase" among the standard boolean capabilities.
constexpr int kBackColourErase = 28;

// The folders searched for descriptions, in order: $TERMINFO, ~/.terminfo,
// each folder of $TERMINFO_DIRS, then /etc/terminfo, /lib/terminfo and
// /usr/share/terminfo.
std::vector<std::string> terminfoFolders();

// The compiled description of the terminal called `name`, from the first of
// `folders` that holds one (under the name's first letter or under its code
// in two hexadecimal digits); nullopt when none does or the name is unusable.
std::optional<std::string> readTerminfo(std::string_view name,
                                        const std::vector<std::string>& folders);

// The boolean capability `index` of a compiled description, in either number
// format; nullopt when `entry` is not a compiled description.
std::optional<bool> terminfoFlag(std::string_view entry, int index);

// Whether the terminal called `term` erases in the background colour in
// force; false when there is no name or no readable description.
bool erasesInBackground(const char* term);

}  // namespace terminal
