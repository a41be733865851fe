#pragma once

#include <string>
#include <vector>

// A game's name and the file name its files are kept under (GameFolder names
// the files). A name is single-byte (Latin-1) text.

inline constexpr size_t kMaxGameNameLength = 100;

// Why `name` cannot be a game's name, as a phrase ("it holds \"/\""); empty when
// it can: printable Latin-1 text, not blanks alone, of at most
// kMaxGameNameLength characters, without "/", "\", "|", control characters or
// NUL, and whose file name is not "." or "..". Blanks at either end are
// allowed (the settings file keeps them).
std::string gameNameProblem(const std::string& name);

// The file name of a game: the name with every blank as "_", its Latin-1 text
// written in the file system's encoding ("Día" is the file name a user sees).
// One name gives one file name and two names that differ anywhere but in a
// blank against an "_" give two.
std::string gameFileNameOf(const std::string& name);

// The file names earlier versions used for the name: its bytes taken as the
// file system's text (each byte beyond ASCII lost to a replacement character),
// and the raw bytes. Empty when they are the file name itself.
std::vector<std::string> oldGameFileNames(const std::string& name);

// The name's Latin-1 text in the file system's encoding, for messages that
// also hold paths.
std::string nameText(const std::string& name);
