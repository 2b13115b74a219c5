#pragma once

#include <cstdio>

class Lesson;

// The user's choices that outlast the program: for now whether the figure carries its labels.
// Kept in SettingsFiles::choicesFile(), read with the settings files' care (a FIFO, a folder
// or a huge file in its place is skipped with one line on the error stream, and the choice
// stays as the program starts), and written whole or not at all.
namespace SavedChoices {

// Sets the lesson's choices as they were saved; leaves them as they are where nothing was.
void restore(Lesson &lesson, std::FILE *errors = stderr);
// Replaces the file whole, or tells on the error stream why it cannot and returns false.
bool save(const Lesson &lesson, std::FILE *errors = stderr);

} // namespace SavedChoices
