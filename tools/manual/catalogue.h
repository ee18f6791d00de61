// The translations of a compiled message catalogue (LANG/LC_MESSAGES/
// geosuite.mo of the build), for the texts the build translates itself: the
// options' help in each language's page and --help.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace manual {

// Each message of the catalogue with its translation; the header entry and
// the messages with plural forms are left out. Throws SourceError on a file
// that cannot be read or is not a catalogue.
std::map<std::string, std::string> readCatalogue(const std::filesystem::path& path);

}  // namespace manual
